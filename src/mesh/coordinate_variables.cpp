/*
 * Copies a node's position, expressed in the current input system, into a fixed triple of script
 * variables. The two entry points differ only in the names they hand to the shared helper, which
 * converts through the global scr_csys_out.
 */
#include "mesh/coordinate_variables.h"

#include <array>

#include "interpreter/run_messages.h"
#include "interpreter/script_variables.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"

namespace rv {

namespace {

// Sets the three named variables to the node's coordinates in the current system.
void set_coordinates(int i, int n, const std::array<const char*, 3>& names) {
  const auto p = mesh::node_position(n);
  TForm2::Define_r_the(p[0], p[1], p[2]);
  for (int c = 0; c < 3; ++c) {
    const double value = scr_csys_out[c + 1];
    if (const std::int32_t v = find_variable(names[c])) {
      var_value[v] = value;
      continue;
    }
    // A zero answer means there was no room: the remaining names are skipped, while those already
    // set keep their new values.
    if (add_variable(names[c], value, place_of_line(i)) == 0) {
      mesh::say(i, "Error Error too mutch use of Temporary Max.=" + mesh::num(cap_var),
                words::J("エラー 変数設定が多過ぎます Max=") + mesh::num(cap_var));
      return;
    }
  }
}

}  // namespace

void TForm2::Set_hensuu_zah1(int i, int n) { set_coordinates(i, n, {"xsel", "ysel", "zsel"}); }
void TForm2::Set_hensuu_zah2(int i, int n) { set_coordinates(i, n, {"xmot", "ymot", "zmot"}); }

}  // namespace rv
