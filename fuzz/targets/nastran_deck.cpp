// Nastran bulk data in fixed and free fields read into the model.
// fuzz-seeds: fuzz/seeds/nastran_deck
#include "fuzz_support.h"
#include "import/nastran_deck_reader.h"

RV_FUZZ_FILE_READER("deck.nas", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_nastran_deck(path, false);
})
