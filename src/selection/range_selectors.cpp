/*
 * Marks the node or element slots that match a range, a coordinate band or a flag, then merges the
 * marks with the selected flags by sel_mode in one pass, so that all repeats act as one match set.
 * The range selectors put one value per slot into a ValueIndex and query it once or more per
 * repeat. The two number selectors run their checks on mode, repeat total and overlap first and
 * leave the flags as they were when one fails. Bounds, counts and steps come from the shared sel_
 * registers and the items in scr_field, which must be filled before the call.
 */
#include "selection/range_selectors.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "selection/value_index.h"
#include "view/main_window.h"

namespace rv {
namespace selection {

// A field number outside 0 to 4 reads as 0 instead of failing.
std::int32_t elem_field(const ElemRecord& r, int k) {
  switch (k) {
    case 0: return r.kind;
    case 1: return r.property;
    case 2: return r.material;
    case 3: return r.type;
    case 4: return r.label;
    default: return 0;
  }
}

// "ab[12]" gives name "ab" and index 12, and "a[1][2]" gives name "a[1]" and index 2 because the
// last bracket counts. "[3]", "ab[]" and "ab[1234]" are refused, and name and index then keep
// their old contents.
bool array_reference(const std::string& item, std::string& name, std::int32_t& index) {
  if (item.empty() || item.back() != ']') return false;
  const std::size_t open = item.rfind('[');
  if (open == std::string::npos || open == 0) return false;
  const std::string digits = item.substr(open + 1, item.size() - open - 2);
  // Three digits keep the index at 999 or below, so atoi below cannot overflow.
  if (digits.empty() || digits.size() > 3) return false;
  for (char ch : digits)
    if (ch < '0' || ch > '9') return false;
  name = item.substr(0, open);
  index = std::atoi(digits.c_str());
  return true;
}

}  // namespace selection

namespace {

using selection::ValueIndex;
using words::J;

// Clamping a negative count to 0 keeps the mark vectors, sized slots + 1, valid; entry 0 is unused
// because slots start at 1.
std::int32_t range_node_slots() { return std::max<std::int32_t>(node_count, 0); }
std::int32_t elem_slots() { return std::max<std::int32_t>(elem_count, 0); }

// The outer repeat count and increment of items 8 and 9.
void outer_repeats(int i, std::int64_t& c2, std::int64_t& d2) {
  c2 = scr_field[8].empty() ? 1 : TForm2::Buf_to_Int(i, scr_field[8]);
  // The outer loop must run at least once, so 0 and negative counts become 1. The increment d2 is
  // not limited and may be negative.
  if (c2 < 1) c2 = 1;
  d2 = scr_field[9].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[9]);
}

// Repeats of a number range need a mode that can combine several matches.
bool repeat_mode_allowed(int i) {
  // A single range passes in every mode; only a count above 1 restricts the mode.
  if (sel_repeat_count > 1 && sel_mode != kSelNew && sel_mode != kSelAdd && sel_mode != kSelRemove &&
      sel_mode != kSelOutside) {
    mesh::say(i, "ERROR ERROR 1st Item must be \"n\" oterwise 6th Item must be blunk",
              J("エラー、6番目をブランク　または　１番目はn、として下さい") + mesh::num(sel_mode));
    TForm1::ProgressBar1.Visible = false;
    return false;
  }
  if (sel_repeat_count > 1000) TForm1::ProgressBar1.Visible = true;
  return true;
}

// Outer repeats are bounded like the inner ones: together at most a million ranges.
bool outer_repeats_allowed(int i, std::int64_t c2) {
  // The product is taken in 64 bits so that it cannot wrap before the comparison: 2000 x 500 still
  // passes, 2000 x 501 is refused.
  if (static_cast<std::int64_t>(sel_repeat_count) * c2 <= 1000000) return true;
  mesh::say(i, J("ERROR ERROR　Number of Operation =") + mesh::num(sel_repeat_count) + " x " + mesh::num(c2),
            J("エラー　(選択許容限界突破) 繰返数が多過ぎです　繰返数=") + mesh::num(sel_repeat_count) + " x " +
                mesh::num(c2));
  return false;
}

// In kSelOutside mode the callers run this before combine_nodes, so the combination starts from a
// full set and not from the earlier selection.
void select_all_range_nodes() {
  for (std::int32_t s = 1; s <= range_node_slots(); ++s) selection::set_node_selected(s, true);
}

// Combines the marks with the selected flags of the nodes at or above the floor; returns the
// number of selected nodes.
std::int32_t combine_nodes(const std::vector<std::uint8_t>& marks, std::int32_t mode) {
  std::int32_t count = 0;
  for (std::int32_t s = 1; s <= range_node_slots(); ++s) {
    // Nodes below the floor keep the flag they had, yet the count below includes them when they
    // are selected.
    if (selection::node_above_floor(s))
      selection::set_node_selected(s, combine_selection(mode, selection::node_selected(s), marks[s] != 0));
    count += selection::node_selected(s);
  }
  return count;
}

// Number of the node slots at or above the floor, sorted when it is searched many times.
ValueIndex label_index(bool many) {
  ValueIndex index;
  for (std::int32_t s = 1; s <= range_node_slots(); ++s)
    if (selection::node_above_floor(s)) index.add(node_label[s], s);
  // Sorting pays only when several ranges are looked up; one range is searched in the order the
  // slots were added.
  if (many) index.sort();
  return index;
}

// The coordinate of node s that the coordinate selector tests.
double node_value(std::int32_t s, int axis, int iw) {
  const double x = node_xyz.at(s, 1), y = node_xyz.at(s, 2), z = node_xyz.at(s, 3);
  if (iw == 11) {
    // The result arrives in the shared scr_csys_out, so calling node_value for iw 11 overwrites
    // it; setten_zahyou_sel saves and restores it around its loop.
    TForm2::Define_r_the(x, y, z);
    return scr_csys_out[axis];
  }
  if (iw == 12) {
    const auto& o = scr_csys.origin;
    // Here the value is the distance from the origin of the current system, whatever the axis.
    return std::sqrt((x - o[0]) * (x - o[0]) + (y - o[1]) * (y - o[1]) + (z - o[2]) * (z - o[2]));
  }
  return node_xyz.at(s, axis);
}

// Bounds of one array-form item: the array's name and first index, or none.
struct ArrayBound {
  bool given = false;
  std::string name;
  std::int32_t index = 0;
  double at(int i, std::int64_t k) const {
    // The element is read through the expression evaluator: name "a", index 3 and k = 4 evaluate
    // the text "a[7]".
    return TForm2::Buf_To_Float(i, name + "[" + std::to_string(index + k) + "]");
  }
};

ArrayBound array_bound(const std::string& item) {
  ArrayBound b;
  // An index of 0 counts as no array reference, and that bound then stays unchanged over the
  // repeats.
  b.given = selection::array_reference(item, b.name, b.index) && b.index >= 1;
  return b;
}

}  // namespace

// With i1 = 1, i2 = 10, i3 = 1 and three repeats, e is 9, so add1 = 9 is refused and add1 = 10
// passes. With add1 = 10 the three ranges reach 30, f is 29, and the outer increment add2 must be
// at least 30. Only the size of the increments counts, not their sign.
bool TForm3::add_hantei(int i, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t iter7,
                        std::int32_t add1, std::int32_t nrep, std::int32_t add2) {
  // One inner repeat, or a step other than 1 or -1, is accepted without comparing either
  // increment.
  if (iter7 <= 1 || std::abs(static_cast<std::int64_t>(i3)) != 1) return true;
  bool ok = true;
  const std::int64_t e = std::llabs(static_cast<std::int64_t>(i2) - i1);
  if (e >= std::llabs(add1)) {
    mesh::say(i, J("Error 　8th Item muset be greter than ") + mesh::num(e + 1),
              J("エラー　増分値が小さく不適切です　入力⑦　増分値は ") + mesh::num(e + 1) + J("　以上の値が必要です  現在値=") +
                  mesh::num(add1) + J(" 繰返数=") + mesh::num(iter7) + J(" 第一の増分=") + mesh::num(i3));
    ok = false;
  }
  if (nrep <= 1) return ok;
  // The distance from the start of the first inner range to the end of the last one, in 64 bits
  // because add1 * (iter7 - 1) may exceed 32.
  const std::int64_t f = std::llabs(static_cast<std::int64_t>(i2) + static_cast<std::int64_t>(add1) * (iter7 - 1) - i1);
  if (f >= std::llabs(add2)) {
    mesh::say(i, J("Error 　8th Item muset be greter than ") + mesh::num(f + 1),
              J("エラー　増分値が小さく不適切です　入力⑨　増分値は ") + mesh::num(f + 1) + J("　以上の値が必要です"));
    return false;
  }
  return ok;
}

void TForm4::set_nselm_n(int i) {
  if (!repeat_mode_allowed(i)) return;
  std::int64_t c2 = 1, d2 = 0;
  outer_repeats(i, c2, d2);
  if (!outer_repeats_allowed(i, c2)) return;
  const std::int64_t L = sel_node_label_min, U = sel_node_label_max, c = sel_repeat_count, d = sel_repeat_step;
  const std::int64_t s = sel_label_step;
  if (!TForm3::add_hantei(i, sel_node_label_min, sel_node_label_max, sel_label_step, sel_repeat_count,
                          sel_repeat_step, static_cast<std::int32_t>(c2), static_cast<std::int32_t>(d2)))
    return;
  sel_node_count = 0;
  if (sel_mode == kSelOutside) select_all_range_nodes();
  // The step is used as a divisor below, so 0 becomes 1; its sign matters only for the reversal.
  const std::int64_t step = s == 0 ? 1 : std::llabs(s);
  // A descending range is scanned upwards: 10 to 1 with step -3 becomes 1 to 10 with step 3 and
  // takes 1, 4, 7 and 10.
  const bool reversed = s <= -1 && L > U;
  const ValueIndex index = label_index(c * c2 > 1);
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(range_node_slots()) + 1, 0);
  for (std::int64_t k = 0; k < c2; ++k)
    for (std::int64_t r = 0; r < c; ++r) {
      // With d = 100 and d2 = 1000, r = 2 and k = 1 shift both bounds by 1200.
      const std::int64_t shift = r * d + k * d2;
      const std::int64_t lo = (reversed ? U : L) + shift, hi = (reversed ? L : U) + shift;
      index.for_each_in(static_cast<double>(lo), static_cast<double>(hi), [&](std::int32_t slot, double n) {
        // The step is counted from lo of the current repeat, so each shifted range starts its own
        // sequence. A node hit by several repeats is simply marked again.
        if ((static_cast<std::int64_t>(n) - lo) % step == 0) marks[slot] = 1;
      });
    }
  sel_node_count = combine_nodes(marks, sel_mode);
  TForm1::ProgressBar1.Visible = false;
}

void TForm4::setten_zahyou_sel(int i, int kx, int iw, double add) {
  sel_node_count = 0;
  const bool array_form = kx > 30;
  const int axis = array_form ? kx - 30 : kx;
  // Radius is the only value node_value offers for iw 12, so axes 2 and 3 are refused before any
  // flag changes.
  if (iw == 12 && (axis == 2 || axis == 3)) {
    mesh::say(i, "ERRPR ERROR iregal use", J("エラー、球座標では利用できません"));
    return;
  }
  if (sel_mode == kSelOutside) select_all_range_nodes();
  const double keep_min = sel_coord_min, keep_max = sel_coord_max;
  // A -1 in item 5 allows the two bounds to be given in either order.
  const bool either_order = !scr_field[5].empty() && TForm2::Buf_To_Float(i, scr_field[5]) == -1;
  ArrayBound from, to;
  std::int64_t step = 0;
  if (array_form) {
    from = array_bound(scr_field[3]);
    to = array_bound(scr_field[4]);
    step = TForm2::Roundoff(i, scr_field[7], add);  // an index step: refused past 32 bits
  }
  const double t = node_tolerance;
  const bool angle = iw == 11 && axis == 2;
  // node_value overwrites this for iw 11, so the caller's last conversion result is put back after
  // the loop.
  const auto keep_out = scr_csys_out;
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(range_node_slots()) + 1, 0);
  ValueIndex index;
  for (std::int32_t s = 1; s <= range_node_slots(); ++s) {
    if (!selection::node_above_floor(s)) continue;
    index.add(node_value(s, axis, iw), s);
    // A node on the cylinder's axis has every angle.
    if (angle && node_value(s, 1, iw) <= t) marks[s] = 1;
  }
  scr_csys_out = keep_out;
  if (sel_repeat_count > 1) index.sort();
  const auto mark = [&](std::int32_t slot, double) { marks[slot] = 1; };
  for (std::int64_t r = 1; r <= sel_repeat_count; ++r) {
    // The swap works on local copies; the registers keep their order, so the shift at the end of
    // the pass still reaches the right bound.
    double lo = sel_coord_min, hi = sel_coord_max;
    if (either_order && lo > hi) std::swap(lo, hi);
    index.for_each_in(lo - t, hi + t, mark);
    // Angles repeat every 360 degrees, so the range is also looked up one turn lower and one turn
    // higher: 350 to 370 finds a node at 5 through -10 to 10.
    if (angle) {
      index.for_each_in(lo - t - 360, hi + t - 360, mark);
      index.for_each_in(lo - t + 360, hi + t + 360, mark);
    }
    if (array_form) {
      // The first pass used the registers as the caller set them; pass r prepares the next one.
      // From index 1 with step 2, the second pass reads element 3 and the third element 5.
      if (from.given) sel_coord_min = from.at(i, r * step);
      if (to.given) sel_coord_max = to.at(i, r * step);
    } else {
      sel_coord_min += add;
      sel_coord_max += add;
    }
  }
  combine_nodes(marks, sel_mode);
  // The repeats moved the shared bounds, so they are put back for later readers.
  sel_coord_min = keep_min;
  sel_coord_max = keep_max;
  selection::deselect_nodes_below_floor();
  // The count is taken after the nodes below the floor are cleared, which is why the return value
  // of combine_nodes is not used.
  sel_node_count = selection::count_selected_nodes();
}

void TForm4::set_nselm_v(int) {
  if (sel_mode == kSelOutside) select_all_range_nodes();
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(range_node_slots()) + 1, 0);
  for (std::int32_t s = 1; s <= range_node_slots(); ++s) marks[s] = node_flag.at(s, 4) == 0;
  combine_nodes(marks, sel_mode);
}

void TForm4::set_eselm(int i, int kpr) {
  if (!repeat_mode_allowed(i)) return;
  std::int64_t c2 = 1, d2 = 0;
  outer_repeats(i, c2, d2);
  if (!outer_repeats_allowed(i, c2)) return;
  if (!TForm3::add_hantei(i, sel_node_label_min, sel_node_label_max, sel_elem_step, sel_repeat_count,
                          sel_repeat_step, static_cast<std::int32_t>(c2), static_cast<std::int32_t>(d2)))
    return;
  if (sel_mode == kSelOutside) selection::select_elements_from_floor();
  sel_elem_count = 0;
  const std::int64_t L = sel_node_label_min, U = sel_node_label_max, c = sel_repeat_count, d = sel_repeat_step;
  const std::int64_t step = sel_elem_step == 0 ? 1 : std::llabs(static_cast<std::int64_t>(sel_elem_step));
  ValueIndex index;
  // The attribute fields are compared by size only, so a property of -5 matches 5; with kpr 0 the
  // slot index itself is compared.
  for (std::int32_t e = selection::first_elem(); e <= elem_slots(); ++e)
    index.add(kpr == 0 ? e : std::abs(selection::elem_field(elem_rec[e], kpr)), e);
  if (c * c2 > 1) index.sort();
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(elem_slots()) + 1, 0);
  std::int32_t previous_mode = sel_mode;
  constexpr int kTextRepeats = 100;  // the range text names the first repeats only
  for (std::int64_t j = 0; j < c2; ++j)
    for (std::int64_t k = 0; k < c; ++k) {
      const std::int64_t lo = L + k * d + j * d2, hi = U + k * d + j * d2;
      // j * c + k is the running number of the repeat; without this limit up to a million ranges
      // would be added to the text.
      if (j * c + k < kTextRepeats)
        buf_atai += mesh::en() ? " " + mesh::num(lo) + "-" + mesh::num(hi) + " Step=" + mesh::num(step)
                               : " " + mesh::num(lo) + J("～") + mesh::num(hi) + " Step=" + mesh::num(step) +
                                     " mode=" + mesh::num(previous_mode);
      // previous_mode serves only the range text; the flags are combined after the loops with
      // sel_mode itself.
      previous_mode = sel_mode == kSelNew && c > 1 && (j > 0 || k > 0) ? kSelAdd : sel_mode;
      // The values are whole numbers held as doubles; a margin of 0.1 lets in no further whole
      // number, and llround restores the exact one for the step test.
      index.for_each_in(static_cast<double>(lo) - 0.1, static_cast<double>(hi) + 0.1, [&](std::int32_t e, double v) {
        if (std::llround(v - static_cast<double>(lo)) % step == 0) marks[e] = 1;
      });
    }
  for (std::int32_t e = selection::first_elem(); e <= elem_slots(); ++e)
    selection::set_elem_selected(e, combine_selection(sel_mode, selection::elem_selected(e), marks[e] != 0));
  sel_elem_count = selection::count_selected_elems();
  TForm1::ProgressBar1.Visible = false;
}

}  // namespace rv
