// Legacy VTK files as foamToVTK writes them: read by the VTK menu item as a model (the mesh
// only), then, lying in the VTK folder of an OpenFOAM case, as the case's result (the mesh
// with its U and p arrays).
// fuzz-seeds: fuzz/seeds/legacy_vtk
#include "fuzz_support.h"
#include "import/import_entry.h"
#include "platform/dialogs.h"
#include "results/result_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rv;
  fuzz::fresh_read();
  // The case's folders stay from input to input: made first, every read finds them there.
  fuzz::input_folder("cavity\\constant");
  fuzz::input_folder("cavity\\VTK");
  const std::string mesh = fuzz::input_file(data, size, "mesh.vtk");
  platform::queue_file_answer(mesh);
  TForm1::Read_VTKGClick();
  const std::string result =
      fuzz::input_file(std::string_view(reinterpret_cast<const char*>(data), size), "cavity\\VTK\\cavity_5.vtk");
  results::read_result_file(result);
  return 0;
}
