// Legacy VTK files as foamToVTK writes them: read by the VTK menu item as a model (the mesh
// only), then, lying in the VTK folder of an OpenFOAM case, as the case's result (the mesh
// with its U and p arrays).
// fuzz-seeds: fuzz/seeds/legacy_vtk
#include "fuzz_support.h"
#include "import/import_entry.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "results/result_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rv;
  fuzz::fresh_read();
  const std::string mesh = fuzz::input_file(data, size, "mesh.vtk");
  platform::queue_file_answer(mesh);
  TForm1::Read_VTKGClick();
  for (const char* folder : {"C:\\fuzz\\cavity", "C:\\fuzz\\cavity\\constant", "C:\\fuzz\\cavity\\VTK"})
    platform::make_dir(folder);
  const std::string result = "C:\\fuzz\\cavity\\VTK\\cavity_5.vtk";
  platform::copy_file(mesh, result);
  results::read_result_file(result);
  return 0;
}
