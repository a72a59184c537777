// STAR-CD cell files read into the model with the vertex and boundary files made from the
// same input (the input is each of the three files in turn).
#include "fuzz_support.h"
#include "import/star_cd_reader.h"
#include "platform/files.h"

RV_FUZZ_FILE_READER("mesh.cel", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  const std::string base = path.substr(0, path.size() - 4);
  const auto text = rv::platform::read_bytes_file(path);
  rv::platform::write_bytes_file(base + ".vrt", text ? *text : std::string());
  rv::platform::write_bytes_file(base + ".bnd", text ? *text : std::string());
  rv::import::read_star_cd_mesh(path);
})
