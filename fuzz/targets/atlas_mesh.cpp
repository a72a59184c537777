// Atlas files read into the model.
#include "fuzz_support.h"
#include "import/atlas_reader.h"

RV_FUZZ_FILE_READER("model", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_atlas_mesh(path);
})
