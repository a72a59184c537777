// STAR-CD meshes read by the File > Read menu from their cell file: the input is the cell,
// vertex and boundary files (".cel", ".vrt", ".bnd") one after the other, parted by form feeds.
// fuzz-seeds: fuzz/seeds/star_cd_mesh
// fuzz-dict: fuzz/dicts/star_cd_mesh.dict
#include <string_view>

#include "fuzz_support.h"
#include "view/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rv;
  fuzz::fresh_read();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* file : {"mesh.cel", "mesh.vrt", "mesh.bnd"}) {
    const std::size_t cut = rest.find('\f');
    fuzz::input_file(rest.substr(0, cut), file);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  fuzz::read_by_menu(TForm1::Read_star, "C:\\fuzz\\mesh.cel");
  return 0;
}
