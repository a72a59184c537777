/*
 * Finds the node nearest to a point, measured along one axis or in space, and on request moves it
 * or the nodes level with it. setten_sel_near has make_search decode its arguments into a Search,
 * sweeps the nodes once per pass, taking the next nearest each time, and then hands the result to
 * move_nodes. It returns a node number, or a coordinate for idou 1000, and 0 after an error.
 * Conversions leave their result in the shared scr_csys_out, so it has to be read before the next
 * conversion.
 */
#include "selection/nearest_node.h"

#include <array>
#include <cmath>
#include <vector>

#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"

namespace rv {

// Set only by the move of all nodes on a level; the other moves leave the earlier count standing.
std::int32_t sel_near_moved_count = 0;

namespace {

const StartValues kNearestNodeStart(sel_near_moved_count);

}  // namespace

void reset_nearest_node() { kNearestNodeStart.restore(); }

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;
using Point = std::array<double, 3>;
// Compared exactly, so a caller has to pass this very value for a coordinate it does not give.
constexpr double kAbsent = -123456789;

// make_search leaves at least one axis in axes, and the limits lo and hi apply to the first one
// only. cylindrical is true only for a search along a single axis.
struct Search {
  int line = 0;
  int kind = 104, half = 0;
  bool selected_only = false, cylindrical = false;
  std::vector<int> axes;  // 0-based
  Point point{};
  double lo = -1e100, hi = 1e100;
};

// Coordinates of node s in the search's system; angles moved next to the point's angle.
Point coords(const Search& q, std::int32_t s) {
  const Point g = mesh::node_position(s);
  if (!q.cylindrical) return g;
  TForm2::Define_r_the(g[0], g[1], g[2]);
  Point c{scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
  // For a point at 350 degrees, a node at 10 becomes 370, so the two are 20 degrees apart and not
  // 340.
  if (std::abs(c[1] - 360 - q.point[1]) < std::abs(c[1] - q.point[1])) c[1] -= 360;
  if (std::abs(c[1] + 360 - q.point[1]) < std::abs(c[1] - q.point[1])) c[1] += 360;
  return c;
}

double distance2(const Search& q, const Point& c, int pass) {
  if (!q.cylindrical) {
    double d = 0;
    for (int a : q.axes) d += (q.point[a] - c[a]) * (q.point[a] - c[a]);
    return d;
  }
  const int a = q.axes[0];
  if (a != 1) return (q.point[a] - c[a]) * (q.point[a] - c[a]);
  // From the second pass on, nodes are taken by rising angle instead of by nearness. An angle of
  // 30 ranks as 900, while an angle of 0 ranks as 360 squared and so comes last.
  if (q.kind == 118 && pass >= 2) {
    const double v = c[1] > 0 && c[1] < 180 ? c[1] : 360;
    return v * v;
  }
  // The angle difference becomes an arc length at the node's own radius: 10 degrees at radius 36
  // give about 6.283. At equal angles the node with the smaller radius is nearer.
  const double arc = std::abs(q.point[1] - c[1]) / 360 * 2 * 3.1415 * c[0];
  return arc * arc;
}

Search make_search(int i, int amb, double xx, double yy, double zz) {
  Search q;
  q.line = i;
  // The thousands pick the side of the point to search and the rest the kind: 2114 gives half 2
  // and kind 114, which looks at selected nodes only.
  q.half = amb / 1000;
  int c = amb % 1000;
  if (c == 0 || c == 2) c = 104;
  if (c == 1) c = 114;
  q.kind = c;
  q.selected_only = c >= 111 && c <= 114;
  q.point = {xx, yy, zz};
  // Kinds that name no axis take it from the coordinates given: z alone searches along z, and all
  // three search in space.
  const bool x = xx != kAbsent, y = yy != kAbsent, z = zz != kAbsent;
  if (c == 101 || c == 111) q.axes = {0};
  else if (c == 102 || c == 112) q.axes = {1};
  else if (c == 103 || c == 113) q.axes = {2};
  else if (c == 118) q.axes = {1};
  else if (!x && !y) q.axes = {2};
  else if (!y && !z) q.axes = {0};
  else if (!x && !z) q.axes = {1};
  else q.axes = {0, 1, 2};
  const long sys = std::lround(scr_csys.kind);
  // A search in space runs in global coordinates even while system 11 is active.
  q.cylindrical = sys == 11 && q.axes.size() == 1;
  const double p = q.point[q.axes[0]], t = node_tolerance;
  // Halves 1 and 2 keep nodes level with the point, 3 and 4 leave them out. With the point at 10
  // and a tolerance of 0.01, half 1 accepts from 9.99 upward and half 3 from 10.01.
  if (q.half == 1) q.lo = p - t;
  if (q.half == 2) q.hi = p + t;
  if (q.half == 3) q.lo = p + t;
  if (q.half == 4) q.hi = p - t;
  if (c == 118) q.lo = 0, q.hi = 120;
  return q;
}

void say_nothing_found(const Search& q) {
  const std::string w = words::lower(scr_field[8]);
  const std::string axis = q.axes.size() == 1 ? std::string(1, "XYZ"[q.axes[0]]) : std::string();
  std::string en = "ERROR ERROR No Nodes sellected. ", ja = J("エラー　選択節点がありません。");
  if (w == "p" || w == "pp") {
    en += " Please note 8th input " + scr_field[8] + " No Node Exist at location of larger value of " + axis + "cordinate " + real(q.lo) + ".";
    ja += J(" 入力⑧番目注意願います ") + scr_field[8] + J(" 設定範囲より大きい") + axis + J("座標") + real(q.lo) + J("の節点が存在しない可能性があります");
  } else if (w == "m" || w == "mm") {
    en += " Please note 8th input " + scr_field[8] + " No Node Exist at location of smaller value of " + axis + "cordinate " + real(q.hi) + ".";
    ja += J(" 入力⑧番目注意願います ") + scr_field[8] + J(" 設定範囲より小さい") + axis + J("座標") + real(q.hi) + J("の節点が存在しない可能性があります");
  }
  say(q.line, en, ja);
}

// Moves the found node (or the nodes level with it) onto the point; false after an error.
bool move_nodes(const Search& q, int idou, std::int32_t found, std::int32_t first) {
  const double t = node_tolerance;
  const auto put = [&](std::int32_t s, const Point& c) {
    Point g = c;
    if (q.cylindrical) {
      TForm2::Define_xyz(c[0], c[1], c[2]);
      g = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
    }
    mesh::set_node_position(s, g);
  };
  if (idou == 10 || idou == -10 || idou == -1) {
    if (q.axes.size() != 1) {
      say(q.line, "ERROR ERROR No Nodes sellected", J("エラー　入力６番目の指定ミス　nearx や　snearx　などにてのみ利用可能です"));
      return false;
    }
    const int a = q.axes[0];
    // Read before the loop, because the found node is moved in it too and the level must stay
    // fixed.
    const double f = coords(q, found)[a];
    sel_near_moved_count = 0;
    for (std::int32_t s = 1; s <= node_count; ++s) {
      if (!selection::node_above_floor(s) || (q.selected_only && !selection::node_selected(s))) continue;
      Point c = coords(q, s);
      if (std::abs(c[a] - f) > t) continue;
      c[a] = q.point[a];
      put(s, c);
      ++sel_near_moved_count;
    }
  } else if (idou == 1) {
    Point c = coords(q, found);
    for (int a : q.axes) c[a] = q.point[a];
    put(found, c);
  } else if (idou == 7 && first && first != found) {
    Point A = coords(q, first);
    const Point B = coords(q, found);
    const int a = q.axes[0];
    // Slides the first node along its line through the second until it reaches the wanted
    // coordinate. With A at x 4, y 3, B at x 10, y 0 and a target x of 6, p / e is -4 / -6, which
    // puts A at x 6, y 2. Nodes level with each other (e is 0) stay put, and a cylindrical search
    // keeps the angle.
    const double e = A[a] - B[a], p = q.point[a] - B[a];
    if (e != 0) {
      for (int k = 0; k < 3; ++k)
        if (!q.cylindrical || k != 1) A[k] = B[k] + (A[k] - B[k]) * p / e;
      put(first, A);
    }
  }
  return true;
}

}  // namespace

double TForm5::setten_sel_near(int i, int amb, int idou, int jun_ban, double xx, double yy, double zz) {
  const Search q = make_search(i, amb, xx, yy, zz);
  const long sys = std::lround(scr_csys.kind);
  if (sys == 12 && q.axes.size() == 1) {
    say_nothing_found(q);
    return 0;
  }
  // The last pass yields the node of rank jun_ban, since earlier finds are marked as taken; a rank
  // below 1 counts as 1. Mode 7 needs exactly two nodes.
  const int passes = std::max(idou == 7 ? 2 : jun_ban, 1);
  const double t = node_tolerance;
  std::vector<std::uint8_t> taken(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  std::int32_t found = 0, first = 0;
  for (int pass = 1; pass <= passes; ++pass) {
    std::int32_t best_slot = 0;
    double best = 1e30, best_angle = 0;
    for (std::int32_t s = 1; s <= node_count; ++s) {
      if (taken[s] || !selection::node_above_floor(s) || (q.selected_only && !selection::node_selected(s))) continue;
      const Point c = coords(q, s);
      if (c[q.axes[0]] < q.lo || c[q.axes[0]] > q.hi) continue;
      const double d = distance2(q, c, pass);
      // The strict comparison gives a tie to the lower slot.
      if (d < best) best = d, best_slot = s, best_angle = c[1];
    }
    if (!best_slot && q.cylindrical) {
      say(i, "ERROR Canot Sellect Nodes Lack Maybe of Sellected Nodes" + std::string(" am=") + num(q.kind) + " jj=" + num(pass) + " th_min[1]=" + real(best_angle) + " jun_ban=" + num(jun_ban),
          J("エラー　(円筒系) 節点が選択できません　選択節点数不足　配列不適切が考えらます。") + " am=" + num(q.kind) + " jj=" + num(pass) + " th_min[1]=" + real(best_angle) + " jun_ban=" + num(jun_ban));
      return 0;
    }
    const std::int32_t previous = found;
    if (best_slot) found = best_slot;
    if (!found) break;
    if (pass == 1) first = found;
    if (passes > 1) taken[found] = 1;
    // The numbers found are left in the slots behind the last node: with 500 nodes, passes 1 to 3
    // fill slots 501 to 503. node_count is not raised, so they do not become nodes.
    if (q.kind == 118 && q.cylindrical && node_count + pass < static_cast<std::int32_t>(node_label.size()) && node_count + pass <= cap_count)
      node_label[static_cast<std::size_t>(node_count + pass)] = node_label[found];
    // Compares global positions, and only with the node of the pass before.
    if (pass >= 2 && previous) {
      const Point a = mesh::node_position(found), b = mesh::node_position(previous);
      if (std::abs(a[0] - b[0]) <= t && std::abs(a[1] - b[1]) <= t && std::abs(a[2] - b[2]) <= t) {
        const std::string c = real(coords(q, found)[q.axes[0]]);
        const std::string an = num(node_label[found]), bn = num(node_label[previous]);
        say(i, "ERROR 2 Nodes Exists at same Position   Node=" + an + " " + c + "   Node=" + bn + " " + c,
            J(q.cylindrical ? "エラー　(円筒系)同じ座標に点が存在しています 節点=" : "エラー　(全体系)同じ座標に点が存在しています 節点=") + an + " " + c + J("   節点=") + bn + " " + c);
        return 0;
      }
    }
  }
  if (!found) {
    say_nothing_found(q);
    return 0;
  }
  if (!move_nodes(q, idou, found, first)) return 0;
  // In mode 7 the first node is the one that was moved, so its number is returned.
  if (idou == 7) found = first;
  if (idou == 1000) return coords(q, found)[q.axes[0]];
  return node_label[found];
}

}  // namespace rv
