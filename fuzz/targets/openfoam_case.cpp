// OpenFOAM cases in ASCII: the input is the polyMesh files "points", "faces" and "owner" and
// the case's "system/controlDict", one after the other, parted by form feeds. The case read
// by the OpenFOAM menu item from its points file (the mesh and the controlDict), the result
// read from the controlDict (its times, the last time folder, the polyMesh as model), or the
// one then the other.
// fuzz-seeds: fuzz/seeds/openfoam_case
#include <string_view>

#include "fuzz_support.h"
#include "import/import_entry.h"
#include "platform/dialogs.h"
#include "results/result_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rv;
  fuzz::fresh_read();
  fuzz::input_bytes(data, size);
  for (const char* folder : {"cavity\\0", "cavity\\0.1", "cavity\\constant\\polyMesh", "cavity\\system"})
    fuzz::input_folder(folder);
  const std::string c = "C:\\fuzz\\cavity\\";
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* file : {"constant\\polyMesh\\points", "constant\\polyMesh\\faces", "constant\\polyMesh\\owner",
                           "system\\controlDict"}) {
    const std::size_t cut = rest.find('\f');
    fuzz::input_file(rest.substr(0, cut), std::string("cavity\\") + file);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  fuzz::input_file("", "cavity\\constant\\polyMesh\\neighbour");
  fuzz::input_file("", "cavity\\constant\\polyMesh\\boundary");
  fuzz::one_road_or_all({[&] {
                           platform::queue_file_answer(c + "constant\\polyMesh\\points");
                           TForm1::Read_FoamClick();
                         },
                         [&] { results::read_result_file(c + "system\\controlDict"); }});
  return 0;
}
