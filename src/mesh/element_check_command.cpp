// The element check command: the shape check of the selected elements (allowed corner angle
// and shortest edge), the handedness check of the selected solids ("hida", "left") or the
// family check ("bar", "shell", "solid"). Cell 3 = 3 reports without stopping the run.
#include <cstdint>
#include <string>

#include "decks/card_template_checks.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/element_measures.h"
#include "mesh/element_shape_check.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/element_kinds.h"
#include "selection/selection_model.h"
#include "selection/strip_ranges.h"
#include "shell/model_tables.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_fitting.h"
#include "view/view_state.h"

namespace rv {

namespace {

using mesh::num;
using words::J;

// Runs the solid selection in kSelWithin mode and reads its result back from sel_elem_count, so
// the mode must be set before the call and the count taken after it. Cell 3 = 3 drops only the
// error words; the count is still reported.
void check_handedness(int i, int c3) {
  sel_mode = kSelWithin;
  TForm3::solid_uraomo_Select(0, -2);
  const std::int32_t n = sel_elem_count;
  const bool error = n >= 1 && c3 != 3;
  mesh::say(i, (error ? "Error  Error " : "") + std::string("Rotation of element is not collect.   Num. of illegurar Elements =") + num(n),
            (error ? J("エラー ") : "") + J("左回転要素があります　該当個数＝") + num(n));
}

// A false result from shell_solid_check ends the command with no message from here. The count is
// taken after that call, over the elements whose flag in column 2 is set.
void check_family(int i, int family) {
  if (!TForm3::shell_solid_check(i, family)) return;
  std::int32_t n = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (elem_flag.at(e, 2)) ++n;
  const char* word = family == 1 ? " (Bar)" : family == 2 ? " (Shell)" : " (Solid)";
  mesh::say(i, "Elements has checked " + std::string(word) + " Number of the element =" + num(n),
            J("要素タイプ確認完了") + word + J("　要素数=") + num(n));
}

void check_shapes(int i, int c3) {
  // Check_kakudo has already evaluated cell 3, and an error there must end the command before the
  // selection and view state below are changed.
  if (scr_error_stop) return;
  const double k_max = TForm2::Buf_To_Float(i, scr_field[1]);
  const double nagasa = TForm2::Buf_To_Float(i, scr_field[2]);
  TForm4::define_elem_0();
  sel_label_step = 1;
  sel_mode = kSelNew;
  mesh::refresh_node_index();
  for (std::int32_t e = 1; e <= elem_count; ++e) sel_region.at(e, 2) = 1;
  // The report form passes -2 instead of 2 and leaves here, so the view mode, focus and size stay
  // as they were.
  if (c3 == 3) {
    TForm1::elem_check_from_eok(i, -2, k_max, nagasa);
    return;
  }
  view_mode = 12;
  TForm4::Auto_Focus();
  TForm4::Auto_Size();
  TForm1::elem_check_from_eok(i, 2, k_max, nagasa);
  if (!TForm1::Edit11.Visible) return;
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
  TForm1::Byouga_e(false);
  TForm4::set_kcheck_combo(scr_field[1], scr_field[2]);
}

}  // namespace

// Field 1 is either a keyword or the angle limit. The handedness words match on their first four
// letters, so "lefthand" works too, while the family words must match whole: "shells" falls
// through to check_shapes and is evaluated as a number.
void TForm2::Check_kakudo(int i) {
  const std::int32_t c3 = scr_field[3].empty() ? 0 : Buf_to_Int(i, scr_field[3]);
  const std::string word = words::lower(scr_field[1]);
  const std::string head = word.substr(0, 4);
  if (head == "hida" || head == "left") return check_handedness(i, c3);
  if (word == "bar") return check_family(i, 1);
  if (word == "shell") return check_family(i, 2);
  if (word == "solid") return check_family(i, 3);
  check_shapes(i, c3);
}

}  // namespace rv
