// NISA input decks read as a user reads them: by the File > Read menu and by a script's
// input_file statement run to its end.
// fuzz-seeds: fuzz/seeds/nisa_deck
// fuzz-dict: fuzz/dicts/nisa_deck.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("deck.nis", [](const std::string& path) {
  rv::fuzz::read_by_menu_or_script(rv::TForm1::Read_Nisa, path, "deck", ".nis");
})
