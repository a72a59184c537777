// ELF models (".meg", either element layout) read by the File > Read menu into a cleared
// model and shown.
// fuzz-seeds: fuzz/seeds/elf_meg
// fuzz-dict: fuzz/dicts/elf.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("model.meg", [](const std::string& path) { rv::fuzz::read_by_menu(rv::TForm1::readELF_MEG, path); })
