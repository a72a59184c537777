// ABAQUS and CalculiX input decks read into the model, include lines followed.
// fuzz-seeds: fuzz/seeds/abaqus_deck
#include "fuzz_support.h"
#include "import/abaqus_deck_reader.h"

RV_FUZZ_FILE_READER("deck.inp", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_abaqus_deck(path, false);
})
