// ELF results (".mag") read by the File > Read menu's ELF item: the result file rebuilds the
// model and its node vectors.
// fuzz-dict: fuzz/dicts/elf.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("result.mag", [](const std::string& path) { rv::fuzz::read_by_menu(rv::TForm1::readELF_MEG, path); })
