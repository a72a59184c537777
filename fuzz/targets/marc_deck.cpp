// Marc input decks read as a user reads them: by the File > Read menu (the deck recognised,
// read into a cleared model with its sets and face sets, and shown) and by a script's
// input_file statement run to its end.
// fuzz-seeds: fuzz/seeds/marc_deck
// fuzz-dict: fuzz/dicts/marc_deck.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("deck.dat", [](const std::string& path) {
  rv::fuzz::read_by_menu_or_script(rv::TForm1::Read_Marc, path, "deck", ".dat");
})
