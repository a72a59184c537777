/*
 * Sorts the shown elements into shell, solid or other by node count and the sign of the property
 * or type, and colours the layer box by the first shell met.
 */
#include "mesh/shell_presence.h"

#include "results/post_panel.h"
#include "shell/model_tables.h"
#include "view/model_counts.h"

namespace rv::TForm3 {

namespace {

enum class Family { Other, Shell, Solid };

Family family_of(std::int32_t e) {
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  switch (TForm1::define_nm(e)) {
    case 4: return r.property >= 0 ? Family::Shell : Family::Solid;
    case 6:
    case 8: return r.type < 0 ? Family::Shell : Family::Solid;
    default: return Family::Other;  // bars and ten-node elements
  }
}

}  // namespace

bool shell_check() {
  platform::ComboBox& box = TForm11::ura_omo_combo;
  // White is set before the walk, so that a model without shown shells also loses the colour left
  // by an earlier call.
  box.Color = platform::clWhite;
  bool solid_before = false;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!elem_flag.at(e, 1)) continue;
    const Family f = family_of(e);
    if (f == Family::Solid) solid_before = true;
    if (f != Family::Shell) continue;
    box.Color = solid_before ? platform::rgb(210, 255, 210) : platform::rgb(255, 210, 210);
    return true;
  }
  return false;
}

}  // namespace rv::TForm3
