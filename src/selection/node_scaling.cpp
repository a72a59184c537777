/*
 * Multiplies the coordinates of the selected nodes by up to three factors and reports them. All
 * factors are read before the first node is moved, so a bad expression leaves the model untouched.
 * Cylindrical scaling converts each node to r, θ, z and back through the shared scr_csys_out.
 */
#include "selection/node_scaling.h"

#include <array>
#include <cstdint>
#include <string>

#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/node_array_common.h"
#include "shell/number_text.h"

namespace rv {

namespace {

using words::J;

// The factor of axis j (1 .. 3) from item 5 + j, with its part of the report; false after an
// expression error in the item.
bool read_factor(int i, int j, double& factor, std::string& report) {
  static const char* const kKept[] = {" X 座標は元の値 ", " Y 座標は元の値 ", " Z 座標は元の値 "};
  static const char* const kScaled[] = {"X座標拡大率", "Y座標拡大率", "Z座標拡大率"};
  const std::string& item = scr_field[static_cast<std::size_t>(5 + j)];
  factor = 1.0;
  bool kept = words::lower(item) == "m";
  if (!kept && !item.empty()) {
    factor = TForm2::Buf_To_Float(i, item);
    if (scr_error_stop) return false;
    // A factor of 0 would flatten the nodes onto one coordinate, so it means "keep", as "m" does.
    // An empty item also leaves 1.0 but is reported as a factor.
    if (factor == 0.0) kept = true, factor = 1.0;
  }
  report += kept ? J(kKept[j - 1]) : J(kScaled[j - 1]) + TForm1::henkan_xxx_keta_e2(factor, 10, 2) + "  ";
  return true;
}

}  // namespace

void TForm5::set_node_copy_scale(int i, int iw) {
  // Entry 0 is unused, so that f[1] to f[3] line up with scr_csys_out.
  std::array<double, 4> f{1.0, 1.0, 1.0, 1.0};
  std::string factors;
  for (int j = 1; j <= 3; ++j)
    if (!read_factor(i, j, f[static_cast<std::size_t>(j)], factors)) return;
  std::string prefix;
  if (iw == 0) {
    prefix = J("全体系 ");
    for (std::int32_t s : selection::selected_node_slots()) {
      auto p = mesh::node_position(s);
      for (int a = 0; a < 3; ++a) p[static_cast<std::size_t>(a)] *= f[static_cast<std::size_t>(a + 1)];
      mesh::set_node_position(s, p);
    }
  } else if (iw == 11) {
    prefix = J("円筒系 ");
    for (std::int32_t s : selection::selected_node_slots()) {
      const auto p = mesh::node_position(s);
      TForm2::Define_r_the(p[0], p[1], p[2]);
      // The products are formed before the call, which then replaces the same three entries with
      // x, y, z.
      TForm2::Define_xyz(scr_csys_out[1] * f[1], scr_csys_out[2] * f[2], scr_csys_out[3] * f[3]);
      mesh::set_node_position(s, {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]});
    }
  }
  mesh::say(i, prefix + factors, prefix + factors);
}

}  // namespace rv
