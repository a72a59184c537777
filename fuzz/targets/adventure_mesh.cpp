// ADVENTURE meshes read into the model.
#include "fuzz_support.h"
#include "import/adventure_mesh_reader.h"

RV_FUZZ_FILE_READER("mesh.msh", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_adventure_mesh(path);
})
