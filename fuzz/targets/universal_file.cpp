// I-DEAS universal files (nodes, elements, groups, restraint sets) read by the File > Read
// menu into a cleared model and shown.
// fuzz-seeds: fuzz/seeds/universal_file
// fuzz-dict: fuzz/dicts/universal_file.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("deck.unv", [](const std::string& path) { rv::fuzz::read_by_menu(rv::TForm1::Read_univ, path); })
