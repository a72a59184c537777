/*
 * Scans the node and element tables from slot 1 up to their counts and reduces them to one number:
 * a label extreme, a count, a coordinate extreme or span, or an element centre. The selected-node
 * extremes filter through taking_part, and the coordinate ones also read through query_coordinate,
 * which depends on the system in scr_csys. Xyzmax_s and xyzmin_s share one ranked search that
 * takes its rank and result form from the statement cells and leaves the node it found in
 * scr_extreme_node. A failing query writes its message under statement i and still returns a
 * number, so the caller has to recognise the sentinels.
 */
#include "interpreter/model_queries.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/coordinate_queries.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/element_attributes.h"
#include "mesh/node_table.h"
#include "results/post_panel.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/model_counts.h"

namespace rv {

double scr_extreme_node = kNotFound;

}  // namespace rv

namespace rv::TForm2 {

using words::J;

namespace {

// Two conditions: flag column 2 is 1 and the label reaches the floor. Nsel_s tests the flag alone,
// so with a floor of 1000 and nodes 10 and 1200 selected it counts 2 while Nodemin_s gives 1200.
bool taking_part(std::int32_t s) { return node_flag.at(s, 2) == 1 && node_label[s] >= sel_node_label_floor; }

void no_selected_node(int i) { Write_Message(i, J("エラー　選択節点がありません")); }

void no_selected_coordinate(int i) {
  Write_Message(i, ui_english ? std::string("ERROR ERROR No nodes are selected.") : J("エラー節点が選択されていません。"));
}

// Callers return 0 at once when this is true; the message has then already been written.
bool spherical_refused(int i) {
  if (scr_csys.kind != 12) return false;
  Write_Message(i, J("エラー 球座標では利用できません"));
  return true;
}

// Coordinate kx of node slot s for the coordinate queries (current input system).
double query_coordinate(std::int32_t s, int kx) {
  // The sign handed on depends on the system kind, so kx must arrive positive here; xyzmax_min_s
  // strips its own sign first.
  return scr_csys.kind == 11 ? query::node_coordinate(s, kx) : query::node_coordinate(s, -kx);
}

// Without a matching node the start value comes back: 0 for the largest, cap_node_label + 10000
// for the smallest. With skip_made_before, nodes whose flag column 4 is non-zero are left out.
std::int32_t label_extreme(bool largest, bool skip_made_before, bool floor_1000) {
  const std::int32_t none = cap_node_label + 10000;
  std::int32_t best = largest ? 0 : none;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const std::int32_t n = node_label[s];
    if (skip_made_before && node_flag.at(s, 4) != 0) continue;
    // A floor below 1000 has no effect here: with a floor of 500 node 20 still counts, with a
    // floor of 1000 it is passed over.
    if (floor_1000 && sel_node_label_floor >= 1000 && n < sel_node_label_floor) continue;
    best = largest ? std::max(best, n) : std::min(best, n);
  }
  return best;
}

// Smallest and largest selected node number at or above the floor; false when none.
bool selected_label_range(std::int32_t& lo, std::int32_t& hi) {
  lo = cap_node_label + 10000;
  hi = 0;
  bool any = false;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    if (!taking_part(s)) continue;
    any = true;
    lo = std::min(lo, node_label[s]);
    hi = std::max(hi, node_label[s]);
  }
  return any;
}

// The scan runs upward, so the first hit is the lowest index and the last hit the highest. 0 means
// that no element is selected.
std::int32_t selected_element(bool highest) {
  std::int32_t found = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (elem_flag.at(e, 2) != 1) continue;
    found = e;
    if (!highest) break;
  }
  if (found == 0) return 0;
  // The label is returned while the TForm11 window is visible or the top of the label range
  // reaches elem_count; otherwise the caller receives the table index.
  if (TForm11::Form.Visible || elem_label_range[1] >= elem_count) return elem_rec[static_cast<std::size_t>(found)].label;
  return found;
}

// Rank of the extreme-coordinate query from the statement: 1 unless the variable command
// gives an order count in cell 3.
int statement_rank(int i) {
  const std::string cell3 = words::lower(scr_field[3]);
  const std::string cell0 = words::lower(scr_field[0]);
  // In "xmax_s" characters 1 to 3 are "max", so a cell holding such a query name is not parsed as
  // a rank. The empty test comes first because substr(1, 3) throws on an empty string.
  if (cell3.empty() || cell3.substr(1, 3) == "max") return 1;
  if (cell0 != "temp" && scr_field[0] != J("変数")) return 1;
  const std::int32_t r = Buf_to_Int(i, scr_field[3]);
  return r == 0 ? 1 : r;
}

// The ranked extreme: passes 1 to r, each finding the next extreme among the nodes not found
// before. `sign` is +1 for the largest, -1 for the smallest (values are compared negated).
double ranked_extreme(int i, int kx, int sign) {
  if (spherical_refused(i)) return 0;
  const int r = statement_rank(i);
  if (r >= 11) {
    Write_Message(i, J("エラー　順番設定は10以下として下さい"));
    return 0;
  }
  // One mark per slot, with index 0 unused because slots start at 1. It keeps a node found in one
  // pass out of the later ones.
  std::vector<bool> found(static_cast<std::size_t>(std::max(node_count, 0)) + 1, false);
  const double start = -1e10;
  double extreme = start, previous = start;
  std::int32_t last_label = 0;
  bool any_in_pass = false;
  for (int pass = 1; pass <= r; ++pass) {
    extreme = start;
    std::int32_t best = 0;
    any_in_pass = false;
    for (std::int32_t s = 1; s <= node_count; ++s) {
      if (!taking_part(s) || found[static_cast<std::size_t>(s)]) continue;
      any_in_pass = true;
      // Negating turns the search for the smallest into one for the largest. Coordinates 3, 5 and
      // 9 with sign -1 and rank 2 give -3, then -5, and the final multiplication by sign returns
      // 5.
      const double v = sign * query_coordinate(s, kx);
      if (v > extreme) {
        extreme = v;
        best = s;
        scr_extreme_node = node_label[s];
      }
    }
    if (best != 0) {
      found[static_cast<std::size_t>(best)] = true;
      last_label = node_label[best];
    }
    // Ranks must be strictly decreasing. Coordinates 8, 8 and 5 with rank 2 find 8 twice, so the
    // query stops with an error instead of counting the tie as second place.
    if (pass >= 2 && !(previous > extreme)) {
      const std::string text = sign > 0 ? J("エラー　同じ座標に点が存在しています　　xyzmax_s zmax=")
                               : scr_csys.kind == 11 ? J("エラー　同じ座標に点が存在しています　xyzmin_s  zmin=")
                                                     : J("エラー　同じ座標に点が存在しています　xyzmin_s　zmin=");
      Write_Message(i, text + general_real_text(sign * extreme));
      return 0;
    }
    previous = extreme;
  }
  // Reached with no pass made, as for a negative rank, or with a last pass that had no candidate
  // left, as for rank 3 with two selected nodes.
  if (r < 1 || !any_in_pass) no_selected_coordinate(i);
  if (words::lower(scr_field[4]) == "node") return last_label != 0 ? last_label : kNotFound;
  return sign * extreme;
}

}  // namespace

std::int32_t Nodemax() { return label_extreme(true, false, false); }
std::int32_t Nodemin() { return label_extreme(false, false, true); }
std::int32_t Nodemax_v() { return label_extreme(true, true, false); }
std::int32_t Nodemin_v() { return label_extreme(false, true, false); }

std::int32_t Nsel_s() {
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) n += node_flag.at(s, 2) == 1;
  return n;
}

std::int32_t Elem_sel() {
  std::int32_t n = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) n += elem_flag.at(e, 2) == 1;
  return n;
}

std::int32_t Nodemax_s(int i) {
  std::int32_t lo, hi;
  if (selected_label_range(lo, hi)) return hi;
  no_selected_node(i);
  return static_cast<std::int32_t>(kNotFound);
}

std::int32_t Nodemin_s(int i) {
  std::int32_t lo, hi;
  if (!selected_label_range(lo, hi)) {
    no_selected_node(i);
    return static_cast<std::int32_t>(kNotFound);
  }
  // A smallest label at or above cap_node_label is reported as not found too, here without a
  // message.
  return lo < cap_node_label ? lo : static_cast<std::int32_t>(kNotFound);
}

std::int32_t Nodemaxmin_s(int i) {
  std::int32_t lo, hi;
  if (selected_label_range(lo, hi)) return hi - lo;
  no_selected_node(i);
  return static_cast<std::int32_t>(kNoSpan);
}

std::int32_t Elemmax_s() { return selected_element(true); }
std::int32_t Elemmin_s() { return selected_element(false); }

double xyzmax_min_s(int i, int kx) {
  if (spherical_refused(i)) return 0;
  // Brings kx into 1 to 3 for the lookup, so 0 reads coordinate 1; the original sign still picks
  // the result below.
  const int k = std::max(1, std::min(3, std::abs(kx)));
  double hi = -1e20, lo = 1e20;
  bool any = false;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    if (!taking_part(s)) continue;
    any = true;
    const double v = query_coordinate(s, k);
    hi = std::max(hi, v);
    lo = std::min(lo, v);
  }
  if (!any) no_selected_coordinate(i);
  // With coordinates 4 and 10, kx = 2 gives the span 6 and kx = -2 the middle 7. With nothing
  // selected the start limits remain, giving -2e20 or 0 after the message.
  return kx >= 1 ? hi - lo : (hi + lo) / 2;
}

double xyzmax_s(int i, int kx) { return ranked_extreme(i, kx, +1); }
double xyzmin_s(int i, int kx) { return ranked_extreme(i, kx, -1); }

double Elem_xyz(int i, int ii, int kx) {
  if (ii < 1 || ii > elem_count || kx < 1 || kx > 3) return kNotFound;
  // Connectivity columns of a six-node element: the fourth corner is in column 5, and columns 4
  // and 8 are not read. Other node counts read columns 1 to n in sequence.
  static constexpr int kWedge[6] = {1, 2, 3, 5, 6, 7};
  const int n = TForm1::define_nm(ii);
  if (n < 1) return kNotFound;
  double sum = 0;
  for (int c = 0; c < n; ++c) {
    const std::int32_t label = elem_conn.at(static_cast<std::size_t>(ii), static_cast<std::size_t>(n == 6 ? kWedge[c] : c + 1));
    const std::int32_t s = query::node_slot_of(label);
    // A centre without one of its corners would be wrong: report the corner instead.
    if (s == 0) {
      Write_Message(i, query::node_not_defined_text(label));
      return kNotFound;
    }
    sum += mesh::node_position(s)[static_cast<std::size_t>(kx - 1)];
  }
  return sum / n;
}

}  // namespace rv::TForm2
