// Nastran bulk data in fixed and free fields read as a user reads it: by the File > Read menu
// and by a script's input_file statement run to its end.
// fuzz-seeds: fuzz/seeds/nastran_deck
// fuzz-dict: fuzz/dicts/nastran_deck.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("deck.nas", [](const std::string& path) {
  rv::fuzz::read_by_menu_or_script(rv::TForm1::Read_nas, path, "deck", ".nas");
})
