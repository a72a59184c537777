// I-DEAS universal files (nodes, elements, groups, restraint sets) read into the model.
// fuzz-seeds: fuzz/seeds/universal_file
#include "fuzz_support.h"
#include "import/universal_file_reader.h"

RV_FUZZ_FILE_READER("deck.unv", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_universal_file(path);
})
