// Legacy VTK files as foamToVTK writes them: read by the VTK menu item as a model (the mesh
// only), lying in the VTK folder of an OpenFOAM case as the case's result (the mesh with its U
// and p arrays), or the one then the other.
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
  fuzz::input_bytes(data, size);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::one_road_or_all({[bytes] {
                           platform::queue_file_answer(fuzz::input_file(bytes, "mesh.vtk"));
                           TForm1::Read_VTKGClick();
                         },
                         [bytes] { results::read_result_file(fuzz::input_file(bytes, "cavity\\VTK\\cavity_5.vtk")); }});
  return 0;
}
