/*
 * Ranks nodes or elements by their squared distance to a point and turns the nearest ones into new
 * selected flags. Both searches choose the measured axes from the mode and the coordinates given,
 * collect (distance, slot) pairs in one pass, cut them to the k nearest, mark those in a per-slot
 * array and pass old flag and mark through apply_mode. The node search can also work in the
 * cylindrical system and move the nodes it finds. Its coordinate conversions leave their result in
 * the shared scr_csys_out, which has to be read before the next conversion overwrites it.
 */
#include "mesh/nearest_queries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"
#include "view/model_counts.h"

namespace rv {
namespace {

// A count of nearest items above the capacity: no model holds that many.
bool count_past_tables(int i, std::int32_t count) {
  // Widened before the absolute value, since the most negative 32-bit count has no positive 32-bit
  // counterpart.
  if (std::llabs(static_cast<long long>(count)) <= cap_count) return false;
  mesh::say_count_past_tables(i, count);
  return true;
}

using mesh::num;
using mesh::say;
using words::J;
using Point = std::array<double, 3>;
constexpr double kAbsent = -123456789;

// Axes (0-based) a search measures along: the code's single axis or all three, then only
// the coordinates the point gives. An absent coordinate never enters a distance.
std::vector<int> search_axes(int am, const Point& p) {
  // The code narrows the axes first, but a point that gives a single coordinate overrides it: code
  // 101 with only y present measures along y, not x.
  std::vector<int> axes{0, 1, 2};
  if (am == 101 || am == 111) axes = {0};
  if (am == 102 || am == 112) axes = {1};
  if (am == 103 || am == 113) axes = {2};
  const bool x = p[0] != kAbsent, y = p[1] != kAbsent, z = p[2] != kAbsent;
  if (!x && !y) return {2};
  if (!y && !z) return {0};
  if (!x && !z) return {1};
  std::erase_if(axes, [&](int a) { return p[a] == kAbsent; });
  return axes;
}

// These modes and codes take their candidates from the present selection. Code 114 names no single
// axis in search_axes, so it measures along the coordinates given.
bool selected_only(int am) { return am == 1 || am == -1 || (am >= 111 && am <= 114); }

double squared(double d) { return d * d; }

// Centre of the corner nodes of element e: slots 1 .. n of its kind, the wedge's
// eight-slot form by its six distinct corners. A missing node counts as the origin.
Point element_centre(std::int32_t e) {
  static constexpr int kWedge[6] = {1, 2, 3, 5, 6, 7};
  const int n = TForm1::define_nm(e);
  Point c{};
  // An element without corners gets the origin as its centre, which also keeps the division below
  // away from zero.
  if (n < 1) return c;
  for (int k = 0; k < n; ++k) {
    const std::int32_t label = std::abs(elem_conn.at(e, n == 6 ? kWedge[k] : k + 1));
    const std::int32_t s = label ? mesh::node_slot(label) : 0;
    if (!s) continue;
    const Point p = mesh::node_position(s);
    for (int a = 0; a < 3; ++a) c[a] += p[a];
  }
  for (double& v : c) v /= n;
  return c;
}

double element_distance(std::int32_t e, const std::vector<int>& axes, const Point& p) {
  const Point c = element_centre(e);
  double d = 0;
  for (int a : axes) d += squared(c[a] - p[a]);
  return d;
}

// The selected flags after a search found `found` (mark per slot): 0 and 1 exactly the
// found, 2 add them, -1 remove them, -2 all others; any other mode leaves them.
bool apply_mode(int am, bool selected, bool found) {
  switch (am) {
    case 0:
    // Mode 1 can share the answer of mode 0: selected_only has already limited its candidates to
    // selected items, so a found one was selected before.
    case 1: return found;
    case 2: return selected || found;
    case -1: return selected && !found;
    case -2: return !found;
    default: return selected;
  }
}

// Candidates as (distance, slot) pairs; the k nearest first, ties by the lower slot.
using Ranked = std::vector<std::pair<double, std::int32_t>>;
void keep_nearest(Ranked& r, std::size_t k) {
  k = std::min(k, r.size());
  // Pairs compare by distance and then by slot, which gives the tie rule. With k = 2, (4, 7), (1,
  // 9), (1, 2) become (1, 2), (1, 9). The clamp above keeps the middle iterator inside the list
  // when k exceeds its size.
  std::partial_sort(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(k), r.end());
  r.resize(k);
}

// ---- node search ----

struct NodeSearch {
  int line = 0;
  // 0-based; the first entry is also the axis along which kmax = -1 looks for level nodes.
  std::vector<int> axes;
  Point point{};
  bool cylindrical = false;
};

// Coordinates of node s in the search's system (global, or r, θ, z).
Point node_coords(const NodeSearch& q, std::int32_t s) {
  const Point g = mesh::node_position(s);
  if (!q.cylindrical) return g;
  TForm2::Define_r_the(g[0], g[1], g[2]);
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

// Difference along axis a; a cylindrical angle by the shortest way round.
double axis_gap(const NodeSearch& q, int a, double value) {
  const double d = std::abs(q.point[a] - value);
  if (!q.cylindrical || a != 1) return d;
  // For a point at 350 degrees and a node at 10 the three candidates are 340, 20 and 700, so the
  // gap is 20.
  return std::min({d, std::abs(q.point[a] - value - 360), std::abs(q.point[a] - value + 360)});
}

double node_distance(const NodeSearch& q, const Point& c) {
  double d = 0;
  // In the cylindrical system a sum over several axes would mix lengths and degrees;
  // node_search_allowed refuses such a search before its distances are used.
  for (int a : q.axes) d += squared(axis_gap(q, a, c[a]));
  return d;
}

// Puts node s on the search point along the given axes only and keeps its other coordinates. In
// the cylindrical system the replacement is done in r, θ, z, so a move in r keeps the angle, and
// the result is converted back to global values.
void move_to_nearest(const NodeSearch& q, std::int32_t s, const std::vector<int>& axes) {
  Point c = node_coords(q, s);
  for (int a : axes) c[a] = q.point[a];
  if (q.cylindrical) {
    TForm2::Define_xyz(c[0], c[1], c[2]);
    c = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
  }
  mesh::set_node_position(s, c);
}

// Refusals of the search's set-up; true when the search may run.
bool node_search_allowed(const NodeSearch& q, int kmax, int idou, std::int32_t candidates) {
  const long sys = std::lround(scr_csys.kind);
  // Three axes outside the global system get a message of their own; the next test catches the
  // remaining case of two. A cylindrical search therefore runs on one axis only.
  if (q.axes.size() == 3 && sys != 0) {
    say(q.line, "ERROR Must be Global coordinate", J("エラー　NEAR　全体系で利用願います　NEARY等は円筒系で可能"));
    return false;
  }
  if (q.axes.size() > 1 && sys != 0) {
    TForm2::Write_Message(q.line, J("エラー　全体座標にて行うか、又は　XYZ個別選択に設定して下さい　【　Snearは、円筒座標系では利用できません】"));
    return false;
  }
  if (idou == 10 && q.axes.size() > 1) {
    TForm2::Write_Message(q.line, J("エラー　節点移動は　XYZいずれか一つの座標についてのみ実施できます　Nearxなど"));
    return false;
  }
  const std::int64_t wanted = std::abs(static_cast<std::int64_t>(kmax));
  if (candidates < wanted) {
    say(q.line, J("ERROR　sellected nodes are not  sufficent must be exceed ") + num(kmax),
        J("エラー　選択節点数 ") + num(kmax) + J(" に対し、現在の対象節点数") + num(candidates) + J(" が少な過ぎます"));
    return false;
  }
  return true;
}

}  // namespace

double TForm4::kyori_e(std::int32_t ii, int kz1, int kz2, double a, double b, double c) {
  std::vector<int> axes;
  // Axis numbers outside 1 to 3 are cut off; a range left empty, such as 3 to 2, gives the
  // distance 0.
  for (int k = std::max(kz1, 1); k <= std::min(kz2, 3); ++k) axes.push_back(k - 1);
  return element_distance(ii, axes, {a, b, c});
}

std::int32_t TForm4::elem_sel_near(int i, int am, int kosu, double xx, double yy, double zz) {
  if (count_past_tables(i, kosu)) return 0;
  const Point p{xx, yy, zz};
  const std::vector<int> axes = search_axes(am, p);
  const bool only_selected = selected_only(am);
  Ranked ranked;
  std::int32_t nearest = 0;
  // Also a limit: an element whose squared distance exceeds 1e10, that is, farther than 100,000
  // length units, cannot become the nearest.
  double best = 1e10;
  for (std::int32_t e = selection::first_elem(); e <= elem_count; ++e) {
    if (only_selected && !selection::elem_selected(e)) continue;
    const double d = element_distance(e, axes, p);
    ranked.emplace_back(d, e);
    // On equal distances the later element wins here, whereas keep_nearest prefers the lower slot.
    // Both results are marked in found, so a tie can mark one element more than kosu.
    if (d <= best) best = d, nearest = e;
  }
  if (!nearest) {
    say(i, "ERROR ERROR No Element sellected", J("エラー　選択要素がありません。"));
    return 0;
  }
  std::vector<std::uint8_t> found(static_cast<std::size_t>(std::max(elem_count, 0)) + 1, 0);
  found[nearest] = 1;
  if (const long long wanted = std::llabs(static_cast<long long>(kosu)); wanted >= 2) {
    keep_nearest(ranked, static_cast<std::size_t>(wanted));
    for (const auto& r : ranked) found[r.second] = 1;
  }
  const bool replaces = am == 0 || am == 1 || am == 2 || am == -1 || am == -2;
  if (replaces)
    for (std::int32_t e = 1; e <= elem_count; ++e)
      selection::set_elem_selected(e, apply_mode(am, selection::elem_selected(e), found[e]));
  return nearest;
}

void TForm4::setten_sel_Near_Nsel(int i, int am, int kmax, int idou, double xx, double yy, double zz) {
  if (count_past_tables(i, kmax)) return;
  NodeSearch q;
  q.line = i;
  q.point = {xx, yy, zz};
  q.axes = search_axes(am, q.point);
  const long sys = std::lround(scr_csys.kind);
  q.cylindrical = sys == 11;
  const bool only_selected = selected_only(am);
  Ranked ranked;
  std::int32_t candidates = 0;
  // In other systems the candidates are counted but not ranked; a one-axis search with enough of
  // them then ends at the empty-list refusal below, unless kmax is 0.
  const bool searchable = sys == 0 || sys == 11;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    if (!selection::node_above_floor(s) || (only_selected && !selection::node_selected(s))) continue;
    ++candidates;
    if (searchable) ranked.emplace_back(node_distance(q, node_coords(q, s)), s);
  }
  if (!node_search_allowed(q, kmax, idou, candidates)) return;
  if (kmax != 0 && ranked.empty()) {
    say(i, "ERROR ERROR No Element sellected", J("エラー　選択節点がありません。"));
    return;
  }
  std::vector<std::uint8_t> found(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  // The full list is copied before keep_nearest cuts ranked to one entry, because the level search
  // has to look at the discarded nodes again.
  Ranked all = kmax == -1 ? ranked : Ranked{};
  keep_nearest(ranked, static_cast<std::size_t>(std::abs(static_cast<std::int64_t>(kmax))));
  for (const auto& r : ranked) found[r.second] = 1;
  std::vector<std::int32_t> level_nodes;
  if (kmax == -1 && !ranked.empty()) {
    // Every candidate level with the nearest node along the first searched axis.
    const int a = q.axes[0];
    NodeSearch level = q;
    // Level is measured from the nearest node, not from the point: for a point at x = 10 and a
    // nearest node at 9.8, nodes within node_tolerance of 9.8 are taken.
    level.point[a] = node_coords(q, ranked[0].second)[a];
    for (const auto& r : all)
      if (!found[r.second] && axis_gap(level, a, node_coords(q, r.second)[a]) <= node_tolerance) {
        found[r.second] = 1;
        level_nodes.push_back(r.second);
      }
  }
  if (idou == 1) {
    // The ranked nodes take over the point's coordinates on the searched axes. The level nodes
    // share just the first axis with the nearest one, so they move along that axis alone and do
    // not collapse onto one place.
    for (const auto& r : ranked) move_to_nearest(q, r.second, q.axes);
    for (std::int32_t s : level_nodes) move_to_nearest(q, s, {q.axes[0]});
  }
  for (std::int32_t s = 1; s <= node_count; ++s)
    selection::set_node_selected(s, apply_mode(am, selection::node_selected(s), found[s]));
  // Mode -2 also flags nodes below the floor, since they were not candidates and so not found.
  // They are dropped before the count, so that sel_node_count agrees with the flags.
  selection::deselect_nodes_below_floor();
  sel_node_count = selection::count_selected_nodes();
  buf_atai = mesh::en() ? " Sellect number of Point =" + num(kmax) + " " : J(" 一番近い節点を ") + num(kmax) + J(" 個選択");
}

}  // namespace rv
