/*
 * Classifies elements by which node slots of their connectivity row are filled, and builds
 * selection and checks on that. define_kinds stores each element's kind in its record and the kind
 * to draw in column 0 of the connectivity. shape_class and corner_count work from the slots afresh
 * and group elements differently from the stored kind. Set_esel_solid selects by shape word or by
 * left-handedness, and elem_type_check demands one corner count throughout the selection.
 */
#include "selection/element_kinds.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/command_routines.h"
#include "mesh/element_measures.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "platform/work_sharing.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {
namespace selection {
namespace {

using words::J;

// A column beyond the table's width reads as 0, so narrow tables behave as if those slots were
// empty.
std::int32_t slot(std::int32_t e, int c) {
  return static_cast<std::size_t>(c) < elem_conn.width() ? elem_conn.at(e, c) : 0;
}
bool filled(std::int32_t e, int c) { return slot(e, c) >= 1; }
// A third node repeated in slot 4 marks a triangle or wedge. Two empty slots would also compare
// equal, so callers first make sure both are filled.
bool repeated_third(std::int32_t e) { return slot(e, 4) == slot(e, 3); }

// Kind test of a kind word for an element of shape class l.
bool kind_matches(const std::string& word, std::int32_t e) {
  const std::int32_t l = shape_class(e);
  const std::int32_t type = elem_rec[e].type;
  // The bar test accepts any word starting with "bar"; the other words must match in full.
  if (words::begins(word, "bar")) return l == 2;
  if (word == "shell") return l == 3 || l == 4;
  if (word == "shell3") return l == 3;
  if (word == "shell4") return l == 4;
  if (word == "shell6" || word == "solid6") return l == 6;
  if (word == "shell8") return type < 0;
  // The type must be positive as well, so shapes that fit but have type 0 or less are left out.
  if (word == "solid") return type >= 1 && (l == -4 || l == 6 || l == 8 || l == 10);
  if (word == "solid8") return l == 8;
  if (word == "tetra") return l == -4 || l == 10;
  return false;
}

// Reversal check: a left-handed hexahedron, wedge or tetrahedron; with r = -2 or -3 it is
// turned around in place (first or second form).
bool left_handed(std::int32_t e, std::int32_t r) {
  const std::int32_t l = shape_class(e);
  bool found = false;
  // A negative volume means left-handed; wedges go through the hexahedron's routine. Other shapes,
  // ten-node ones included, are never reported.
  if (l == 6 || l == 8) found = TForm3::Hexa_taiseki(e) < 0;
  else if (l == -4) found = TForm3::tetra_taiseki(e) < 0;
  // The sign of the element number tells the routine which form to use. `found` keeps the state
  // before the turn, so a turned element is still selected.
  if (found && r == -2) TForm3::solid_kaiten_rev(e);
  if (found && r == -3) TForm3::solid_kaiten_rev(-e);
  return found;
}

}  // namespace

// Tests the slots from few to many, later findings overriding earlier ones. Five filled slots give
// 5, seven give 7, eight give 8, and eight with slot 4 equal to slot 3 give 6.
std::int32_t elem_kind(std::int32_t e) {
  if (!filled(e, 3) || !filled(e, 4)) return 2;
  if (!filled(e, 5)) return 4;
  std::int32_t kind = 4;
  if (!filled(e, 8)) {
    kind = slot(e, 6) == 0 ? 5 : 4;
    if (filled(e, 7)) kind = 7;
  } else {
    kind = repeated_third(e) ? 6 : 8;
  }
  // Checked last, so filled slots 9 and 10 override whatever the first eight gave.
  if (elem_conn.width() > 10 && filled(e, 9) && filled(e, 10)) kind = 10;
  return kind;
}

std::int32_t drawn_kind(std::int32_t kind, std::int32_t property, std::int32_t type) {
  if ((kind == 8 || kind == 6) && type < 0) return 4;
  if (kind == 10) return 4;
  // A kind 7 element keeps its own number only with a negative property.
  if (kind == 7 && property >= 0) return 4;
  return kind;
}

namespace {

// Below this many elements the kinds are set on the calling thread alone.
constexpr std::size_t kElementsForHelpers = 50000;

// Sets the kinds of elements first .. last; true when one of them is a wedge, a quadratic
// tetrahedron or of negative property (the face numbers' label then turns blue).
bool define_kinds_of(std::int32_t first, std::int32_t last) {
  bool blue = false;
  for (std::int32_t e = first; e <= last; ++e) {
    ElemRecord& r = elem_rec[e];
    r.kind = elem_kind(e);
    // The negative sign marks the element for later tests such as the one in shape_class. Using
    // the absolute value lets repeated runs leave it negative.
    if (r.kind == 10) r.property = -std::abs(r.property);
    elem_conn.at(e, 0) = drawn_kind(r.kind, r.property, r.type);
    blue = blue || r.kind == 6 || r.kind == 10 || r.property < 0;
  }
  return blue;
}

}  // namespace

void define_kinds() {
  // Elements count from 1, so the last usable record is size - 1.
  const std::int32_t last = std::min<std::int32_t>(elem_count, static_cast<std::int32_t>(elem_rec.size()) - 1);
  if (last < 1) return;
  // Records still due their start values take them here, not on the threads.
  elem_rec[static_cast<std::size_t>(last)];
  const auto count = static_cast<std::size_t>(last);
  const std::size_t runs = platform::sharing_threads(count, kElementsForHelpers);
  // One char per run, not vector<bool>, whose packed bits would make threads write to the same
  // byte.
  std::vector<char> blue(runs, 0);
  platform::run_shared_slots(last, runs, [&](std::size_t p, std::int32_t first, std::int32_t end) {
    blue[p] = define_kinds_of(first, end);
  });
  // The label is coloured here and not inside the runs, so the helper threads leave the window
  // alone.
  if (std::find(blue.begin(), blue.end(), 1) != blue.end()) TForm1::face_label.Font.Color = platform::clBlue;
}

std::int32_t shape_class(std::int32_t e) {
  if (!filled(e, 3) || !filled(e, 4)) return 2;
  std::int32_t l = repeated_third(e) ? 3 : 4;
  // A negative property means a tetrahedron, unless slots 5 and 8 are filled and decide otherwise
  // below.
  if (elem_rec[e].property < 0) l = -4;
  if (filled(e, 5) && filled(e, 8)) {
    l = repeated_third(e) ? 6 : 8;
    // Eight distinct nodes with a negative type form a shell, counted as 4.
    if (l == 8 && elem_rec[e].type < 0) l = 4;
    if (filled(e, 9) && filled(e, 10)) l = 10;
  }
  return l;
}

// Ignores type and property, unlike shape_class: a shell with eight distinct nodes gives 8 here
// but 4 there.
std::int32_t corner_count(std::int32_t e) {
  if (!filled(e, 3) || !filled(e, 4)) return 2;
  std::int32_t c = repeated_third(e) ? 3 : 4;
  if (filled(e, 5) && filled(e, 8)) c = repeated_third(e) ? 6 : 8;
  return c;
}

}  // namespace selection

// Weak while the view keeps its placeholder of the same routine.
void TForm4::define_elem_0() { selection::define_kinds(); }

bool TForm4::elem_type_check(int i) {
  using words::J;
  // Start values outside any corner count; hi is still -1 afterwards when nothing was selected.
  std::int32_t lo = 1000, hi = -1;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!selection::elem_selected(e)) continue;
    const std::int32_t c = selection::corner_count(e);
    lo = std::min(lo, c);
    hi = std::max(hi, c);
  }
  if (hi < 0) {
    mesh::say(i, "ERROR ERROR No sellected output elements.", J("エラー　選択要素が存在しません"));
    return false;
  }
  // Only corner counts are compared: quadrilaterals with hexahedra give 4 and 8 and fail.
  if (lo == hi) return true;
  mesh::say(i, "ERROR ERROR sellected output elements are not unique",
            J("エラー　選択された出力要素は（シェル・ソリッドなど）構成単位が、同一である必要があります  要素構成節点　最小,最大=") +
                mesh::num(lo) + "," + mesh::num(hi));
  return false;
}

void TForm2::Set_esel_solid(int i) {
  using words::J;
  const std::string c1 = words::lower(scr_field[1]), c2 = words::lower(scr_field[2]);
  std::string mode_text;
  // Any other letter leaves sel_mode as an earlier command set it, with no mode text in the
  // message.
  if (c1 == "n") sel_mode = kSelNew, mode_text = J("　新規選択");
  else if (c1 == "r") sel_mode = kSelWithin, mode_text = J("　選択域から選択");
  else if (c1 == "a") sel_mode = kSelAdd, mode_text = J("　追加選択");
  else if (c1 == "d") sel_mode = kSelRemove, mode_text = J("　除外");
  const bool reversal = c2 == "solid" && words::begins(words::lower(scr_field[3]), "rev");
  // Without a fourth field r is 0, which selects left-handed elements without turning them.
  const std::int32_t r = reversal && !scr_field[4].empty() ? TForm2::Buf_to_Int(i, scr_field[4]) : 0;
  // Adding and removing are refused for the reversal check, and the selection count is cleared.
  if (reversal && sel_mode != kSelNew && sel_mode != kSelWithin) {
    TForm2::Write_Message(i, J("エラー　入力１番目は　n　又は r　に設定願います　　ソリッドの回転確認は、『新規選択』『選択域から選択』 のみ利用可能です"));
    sel_elem_count = 0;
    return;
  }
  selection::deselect_elements_below_floor();
  std::int32_t count = 0;
  for (std::int32_t e = selection::first_elem(); e <= elem_count; ++e) {
    const bool found = reversal ? selection::left_handed(e, r) : selection::kind_matches(c2, e);
    // The outside mode is combined as a new selection here, while sel_mode itself stays unchanged.
    const std::int32_t m = sel_mode == kSelOutside ? kSelNew : sel_mode;
    selection::set_elem_selected(e, combine_selection(m, selection::elem_selected(e), found));
    // Counts the state after combining, so elements kept from before are included.
    count += selection::elem_selected(e);
  }
  TForm2::Write_Message(i, scr_field[2].substr(0, 5) + J(" を要素選択します。選択用素数＝") + mesh::num(count) + mode_text);
  // With r = 0 the left-handed elements are selected without this message.
  if (reversal && r >= -3 && r <= -1 && count >= 1) TForm2::Write_Message(i, J("エラー　左回転のソリッド要素があります"));
  sel_elem_count = count;
}

}  // namespace rv
