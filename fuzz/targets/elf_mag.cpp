// ELF results (".mag") read into the model and the node vectors.
#include "fuzz_support.h"
#include "import/elf_files.h"

RV_FUZZ_FILE_READER("result.mag", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_elf_mag_file(path);
})
