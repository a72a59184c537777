// FrontISTR meshes read into the model, include files followed.
#include "fuzz_support.h"
#include "import/frontistr_mesh_reader.h"

RV_FUZZ_FILE_READER("mesh.msh", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_frontistr_mesh(path, false);
})
