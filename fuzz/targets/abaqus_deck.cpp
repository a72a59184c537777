// ABAQUS and CalculiX input decks read as a user reads them: by the File > Read menu (the deck
// recognised, read into a cleared model with its include lines and shown) and by a script's
// input_file statement run to its end.
// fuzz-seeds: fuzz/seeds/abaqus_deck
// fuzz-dict: fuzz/dicts/abaqus_deck.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("deck.inp", [](const std::string& path) {
  rv::fuzz::read_by_menu_or_script(rv::TForm1::Read_ABAQ, path, "deck", ".inp");
})
