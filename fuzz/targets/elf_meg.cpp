// ELF models (".meg") read into the model, in either element layout.
#include "fuzz_support.h"
#include "import/elf_files.h"

RV_FUZZ_FILE_READER("model.meg", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::import::read_elf_meg(path);
})
