// Atlas files read as a user reads them: by the File > Read menu and by a script's
// input_file statement ("atlas") run to its end.
// fuzz-dict: fuzz/dicts/atlas_mesh.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("model", [](const std::string& path) {
  rv::fuzz::read_by_menu_or_script(rv::TForm1::read_atlas, path, "model", "*", "atlas");
})
