// Marc input decks read into the model, with their sets and face sets.
// fuzz-seeds: fuzz/seeds/marc_deck
#include "fuzz_support.h"
#include "import/marc_deck_reader.h"

RV_FUZZ_FILE_READER("deck.dat", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_marc_deck(path);
})
