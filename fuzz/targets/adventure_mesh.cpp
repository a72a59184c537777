// ADVENTURE meshes read as a user reads them: by the File > Read menu (the mesh kind told
// from its first lines) and by a script's input_file statement ("adv") run to its end.
// fuzz-dict: fuzz/dicts/adventure_mesh.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("mesh.msh", [](const std::string& path) {
  rv::fuzz::read_by_menu_or_script(rv::TForm1::Read_Msh, path, "mesh", ".msh", "adv");
})
