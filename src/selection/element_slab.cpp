/*
 * Selects the nodes inside a coordinate slab together with the elements whose existing tested
 * nodes all lie inside it. Nodes and elements are indexed by coordinate once; each repeat then
 * moves the slab and only adds marks to two byte tables. After the last repeat the marks are
 * merged with the current selection and both kinds are counted. The slab's bounds travel in the
 * shared registers sel_coord_min and sel_coord_max, which are put back at the end.
 */
#include "selection/element_slab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/statement_fields.h"
#include "mesh/node_table.h"
#include "selection/element_selection.h"
#include "selection/range_selectors.h"
#include "selection/selection_model.h"
#include "selection/value_index.h"
#include "shell/model_tables.h"

namespace rv {
namespace {

using selection::ValueIndex;

// A bound written as an array element. While given is false, the bound keeps its register value
// through the repeats of the array form.
struct ArrayItem {
  bool given = false;
  std::string name;
  std::int32_t index = 0;
};

ArrayItem array_item(const std::string& item) {
  ArrayItem a;
  a.given = selection::array_reference(item, a.name, a.index) && a.index >= 1;
  return a;
}

}  // namespace

void TForm5::youso_zahyou_sel(int i, int kx, int, double add) {
  sel_node_count = 0;
  if (sel_mode == kSelOutside) {
    // This mode starts from a full selection, so whatever was selected before has no influence on
    // the merge below.
    selection::select_elements_from_floor();
    for (std::int32_t s = 1; s <= node_count; ++s)
      if (selection::node_above_floor(s)) selection::set_node_selected(s, true);
  }
  mesh::refresh_node_index();
  const double keep_min = sel_coord_min, keep_max = sel_coord_max;
  const bool either = !scr_field[5].empty() && TForm2::Buf_To_Float(i, scr_field[5]) == -1;
  const bool array_form = kx > 30;
  const int axis = array_form ? kx - 30 : kx;
  const std::int64_t step = array_form ? TForm2::Roundoff(i, scr_field[7], add) : 0;  // refused past 32 bits
  const ArrayItem from = array_form ? array_item(scr_field[3]) : ArrayItem{};
  const ArrayItem to = array_form ? array_item(scr_field[4]) : ArrayItem{};
  const double t = node_tolerance;
  const bool many = sel_repeat_count > 1;
  // Nodes by coordinate; elements by the smallest coordinate of their tested nodes, with the
  // largest beside it.
  ValueIndex nodes, elems;
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (selection::node_above_floor(s)) nodes.add(node_xyz.at(s, axis), s);
  std::vector<double> largest(static_cast<std::size_t>(std::max(elem_count, 0)) + 1, -1e300);
  std::vector<std::uint8_t> elem_marks(largest.size(), 0), node_marks(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  for (std::int32_t e = selection::first_elem(); e <= elem_count; ++e) {
    // The inverted start values survive only when no tested label finds a node, which is what hi <
    // lo detects.
    double lo = 1e300, hi = -1e300;
    for (int c = 1; c <= selection::tested_slots(e); ++c)
      if (const std::int32_t label = elem_conn.at(e, c); label >= 1)
        if (const std::int32_t s = mesh::node_slot(label)) {
          lo = std::min(lo, node_xyz.at(s, axis));
          hi = std::max(hi, node_xyz.at(s, axis));
        }
    if (hi < lo) elem_marks[e] = 1;  // no existing node: the element passes
    else elems.add(lo, e), largest[e] = hi;
  }
  if (many) nodes.sort(), elems.sort();
  for (std::int64_t r = 0; r < sel_repeat_count; ++r) {
    double lo = sel_coord_min, hi = sel_coord_max;
    if (either && lo > hi) std::swap(lo, hi);
    nodes.for_each_in(lo - t, hi + t, [&](std::int32_t s, double) { node_marks[s] = 1; });
    elems.for_each_in(lo - t, hi + t, [&](std::int32_t e, double) {
      // The index was searched by smallest coordinate, so the other end is tested here. With t = 0
      // and a slab from 0 to 10, an element spanning 4 to 12 is found by its 4 and dropped by its
      // 12.
      if (largest[e] <= hi + t) elem_marks[e] = 1;
    });
    if (array_form) {
      // The first pass used the registers as they came. With index 5 and step 2, the second and
      // third passes read elements 7 and 9.
      if (from.given) sel_coord_min = TForm2::Buf_To_Float(i, from.name + "[" + std::to_string(from.index + (r + 1) * step) + "]");
      if (to.given) sel_coord_max = TForm2::Buf_To_Float(i, to.name + "[" + std::to_string(to.index + (r + 1) * step) + "]");
    } else {
      sel_coord_min += add;
      sel_coord_max += add;
    }
  }
  // Merging once after all repeats makes the slabs a union; merging inside the loop would, in a
  // narrowing mode, keep only what lies in every slab.
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (selection::node_above_floor(s))
      selection::set_node_selected(s, combine_selection(sel_mode, selection::node_selected(s), node_marks[s] != 0));
  for (std::int32_t e = selection::first_elem(); e <= elem_count; ++e)
    selection::set_elem_selected(e, combine_selection(sel_mode, selection::elem_selected(e), elem_marks[e] != 0));
  sel_node_count = selection::count_selected_nodes();
  sel_elem_count = selection::count_selected_elems();
  sel_coord_min = keep_min;
  sel_coord_max = keep_max;
  selection::deselect_elements_below_floor();
}

}  // namespace rv
