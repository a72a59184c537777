/*
 * Answers geometric and property questions about elements by going from an element's node labels
 * to node slots and from there to coordinates. The rv::hx helpers all build on corner_slot, which
 * turns a bad element, a bad position or an unknown node into slot 0. The extreme-value search
 * refreshes the node index itself, whereas elem_xyz reads the label index directly and so depends
 * on it being current.
 */
#include "heat_exchanger/element_regions.h"

#include <algorithm>
#include <cstdlib>

#include "decks/card_members.h"
#include "mesh/node_table.h"
#include "shell/model_tables.h"
#include "view/model_counts.h"

namespace rv::hx {

bool element_exists(std::int64_t e) {
  // The count alone does not bound the access, so the sizes of both tables are tested too; the
  // callers index them right after this check.
  return e >= 1 && e <= elem_count && static_cast<std::size_t>(e) < elem_conn.rows() &&
         static_cast<std::size_t>(e) < elem_rec.size();
}

std::int32_t corner_slot(std::int64_t e, int c) {
  if (!element_exists(e) || c < 1 || static_cast<std::size_t>(c) >= elem_conn.width()) return 0;
  const std::int32_t label = elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c));
  // Label 0 marks an unused node position and is not looked up.
  if (label == 0) return 0;
  const std::int32_t slot = mesh::node_slot(label);
  return slot >= 1 && static_cast<std::size_t>(slot) < node_xyz.rows() ? slot : 0;
}

double corner_coordinate(std::int64_t e, int c, int axis) {
  const std::int32_t s = corner_slot(e, c);
  return s > 0 ? node_xyz.at(static_cast<std::size_t>(s), static_cast<std::size_t>(axis)) : 0;
}

double corner_mean(std::int64_t e, int axis) {
  double sum = 0;
  for (int c = 1; c <= 4; ++c) sum += corner_coordinate(e, c, axis);
  // The divisor stays 4 even with nodes missing: three nodes at 10 and one missing give 7.5.
  return sum / 4;
}

bool corner_in_set(std::int64_t e, int c, std::int32_t set) {
  const std::int32_t s = corner_slot(e, c);
  return s > 0 && decks::is_set_member(s, set);
}

}  // namespace rv::hx

namespace rv::TForm5 {

namespace {

// Properties 3 and 4 match each other in both directions; any other number matches only itself.
bool same_property(std::int32_t p, std::int32_t wanted) {
  if (wanted == 3 || wanted == 4) return p == 3 || p == 4;
  return p == wanted;
}

// The extreme coordinate over the nodes 1 .. 4 of the elements of a property; `start` when
// none: the first value found replaces it, so geometry wholly beyond the start value is still
// measured.
template <typename Better>
double extreme(int axis, std::int32_t property, double start, Better better) {
  // corner_slot looks nodes up by label, so the index must be current before the loop starts.
  mesh::refresh_node_index();
  // The sign of the axis is dropped and the result kept in 1 .. 3: -2 reads axis 2, and 0 reads
  // axis 1.
  const int a = std::clamp(std::abs(axis), 1, 3);
  bool found = false;
  double result = start;
  for (std::int64_t e = 1; e <= elem_count; ++e) {
    if (!same_property(elem_rec[static_cast<std::size_t>(e)].property, property)) continue;
    for (int c = 1; c <= 4; ++c) {
      const std::int32_t s = hx::corner_slot(e, c);
      if (s == 0) continue;
      const double v = node_xyz.at(static_cast<std::size_t>(s), static_cast<std::size_t>(a));
      // The found flag makes the first node win whatever the start value is: nodes at 250000 and
      // 260000 give a minimum of 250000, not 100000.
      if (!found || better(v, result)) result = v;
      found = true;
    }
  }
  return result;
}

}  // namespace

double elem_xyz(std::int64_t k, int axis) {
  if (!hx::element_exists(k)) return 0;
  int n = elem_rec[static_cast<std::size_t>(k)].kind;
  // A kind below 1 means that the node count is not stored, so it is worked out from the element.
  if (n < 1) n = TForm1::define_nm(static_cast<std::int32_t>(k));
  n = std::clamp(n, 1, 10);
  const int a = std::clamp(axis, 1, 3);
  double sum = 0;
  for (int c = 1; c <= n; ++c) {
    const std::int32_t label = elem_conn.at(static_cast<std::size_t>(k), static_cast<std::size_t>(c));
    // A node that cannot be resolved adds nothing to the sum but still counts in the divisor n.
    if (label < 1 || static_cast<std::size_t>(label) >= node_index_of_label.size()) continue;
    const std::int32_t s = node_index_of_label[static_cast<std::size_t>(label)];
    if (s >= 1 && s <= node_count) sum += node_xyz.at(static_cast<std::size_t>(s), static_cast<std::size_t>(a));
  }
  return sum / n;
}

double case_kenti_ymin(int axis, std::int32_t property) {
  return extreme(axis, property, 100000, [](double v, double r) { return v < r; });
}

double case_kenti_ymax(int axis, std::int32_t property) {
  return extreme(axis, property, -100000, [](double v, double r) { return v > r; });
}

// Tests the property as stored, without treating 3 and 4 as one. Both bounds are inclusive, and
// low above high gives false.
bool real_kenti(std::int32_t low, std::int32_t high) {
  for (std::int64_t e = 1; e <= elem_count; ++e) {
    const std::int32_t p = elem_rec[static_cast<std::size_t>(e)].property;
    if (low <= p && p <= high) return true;
  }
  return false;
}

}  // namespace rv::TForm5
