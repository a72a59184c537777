// FrontISTR meshes read as a user reads them: by the File > Read menu (the mesh kind told
// from its first lines, include files followed) and by a script's input_file statement
// ("front") run to its end.
// fuzz-seeds: fuzz/seeds/frontistr_mesh
// fuzz-dict: fuzz/dicts/frontistr_mesh.dict
#include "fuzz_support.h"
#include "view/main_window.h"

RV_FUZZ_READER("mesh.msh", [](const std::string& path) {
  rv::fuzz::read_by_menu_or_script(rv::TForm1::Read_Msh, path, "mesh", ".msh", "front");
})
