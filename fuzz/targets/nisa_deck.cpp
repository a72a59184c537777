// NISA input decks read into the model.
// fuzz-seeds: fuzz/seeds/nisa_deck
#include "fuzz_support.h"
#include "import/nisa_deck_reader.h"

RV_FUZZ_FILE_READER("deck.nis", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_nisa_deck(path, false);
})
