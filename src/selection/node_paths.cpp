/*
 * Selects nodes by their place along a path. The distance form walks consecutive node numbers from
 * a start node until the wanted distance falls within a step, and picks the nearer end of that
 * step. The line form gets two ends from nodes or from typed coordinates, fills a LineGeometry,
 * then tests each node above the floor first against the widened box and then against the line,
 * and combines the result with the selection mode. Both prepare the node index before numbers are
 * turned into slots.
 */
#include "selection/node_paths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"

namespace rv {
namespace {

using mesh::num;
using mesh::say;
using words::J;
using Point = std::array<double, 3>;

double distance(const Point& a, const Point& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Slot of node number `label`, 0 when it has no node.
std::int32_t path_slot_of(std::int64_t label) {
  // The range test comes first because the walk asks for the neighbour of its current number,
  // which may lie outside the table.
  if (label < 1 || label >= cap_node_label) return 0;
  return mesh::node_slot(label);
}

std::string point_text(const Point& p) {
  std::string t = "(";
  for (int a = 0; a < 3; ++a) t += (a ? "," : "") + TForm1::henkan_xxx_keta_e2(p[a], 6, 2);
  return t + ")";
}

// The geometry of a line selection: parameter axes u, v, w (0-based), the widened box and
// whether the strip is unbounded across a plane.
struct LineGeometry {
  // lo and hi are the smaller and larger end coordinates on each axis, and t widens them. u and v
  // are the axes the line is followed on; w is the one left free when a plane is given.
  Point P{}, Q{}, lo{}, hi{};
  int u = 0, v = 1, w = 2;
  bool plane = false, unbounded = false;
  double t = 0;

  bool inside(const Point& n) const {
    for (int a = 0; a < 3; ++a) {
      // Unbounded lifts the limits along u and v, so the line runs on past its ends; w keeps its
      // limits unless a plane frees it too.
      if (a != w && unbounded) continue;
      const double l = a == w && plane ? -1e50 : lo[a], h = a == w && plane ? 1e50 : hi[a];
      if (n[a] < l - t || n[a] > h + t) return false;
    }
    return true;
  }
  // Passes along parameter axis p: the predicted `others` are within t of the node's.
  bool passes(const Point& n, int p, std::initializer_list<int> others) const {
    const double span = Q[p] - P[p];
    // Without extent along p the slope below would divide by almost nothing, so the node only has
    // to share the line's coordinate on p.
    if (std::abs(span) < t) return std::abs(n[p] - hi[p]) <= t;
    for (int c : others)
      if (std::abs(P[c] + (Q[c] - P[c]) / span * (n[p] - P[p]) - n[c]) >= t) return false;
    return true;
  }
  bool on_line(const Point& n) const {
    // In a plane, predicting v from u is enough. In space all three axes must agree, since an axis
    // without extent checks nothing but itself.
    if (plane) return passes(n, u, {v});
    return passes(n, u, {v, w}) && passes(n, v, {u, w}) && passes(n, w, {u, v});
  }
};

// Chooses the main axes from the ends, or from a plane word; returns the plane note.
std::string choose_axes(LineGeometry& g, const std::string& word) {
  const auto agree = [&](int a) { return std::abs(g.P[a] - g.Q[a]) < g.t; };
  // The later assignments win. A line along z has equal ends in x and y, so both tests hold and u,
  // v, w end as y, z, x; a plane word then overrides either choice.
  if (agree(1) && (!agree(0) || !agree(2))) g.u = 0, g.v = 2, g.w = 1;
  if (agree(0) && (!agree(1) || !agree(2))) g.u = 1, g.v = 2, g.w = 0;
  if (word == "xy" || word == "yx" || word == "zline") g.u = 0, g.v = 1, g.w = 2, g.plane = true;
  else if (word == "xz" || word == "zx") g.u = 0, g.v = 2, g.w = 1, g.plane = true;
  else if (word == "yz" || word == "zy") g.u = 1, g.v = 2, g.w = 0, g.plane = true;
  if (!g.plane) return {};
  const std::string letter(1, "XYZ"[g.w]);
  return mesh::en() ? " do not consider normal sence "
                    : J(" 平面") + scr_field[2] + J("に対する法線向(") + letter + J(")は全て選択 ");
}

bool line_ends(int i, std::int32_t k1, std::int32_t k2, LineGeometry& g) {
  if (k1 == -1 && k2 == -1) {
    for (int a = 0; a < 3; ++a) g.P[a] = TForm2::Buf_To_Float(i, scr_field[3 + a]);
    for (int a = 0; a < 3; ++a) g.Q[a] = TForm2::Buf_To_Float(i, scr_field[6 + a]);
    return !scr_error_stop;
  }
  if (k1 <= 0 || k2 <= 0 || k1 >= cap_node_label || k2 >= cap_node_label) {
    say(i, "ERROR ERROR Wrong Node Number", J("エラー　節点番号が不適切です"));
    return false;
  }
  const std::int32_t s1 = path_slot_of(k1), s2 = path_slot_of(k2);
  // Both ends are looked up before reporting, so one message names every missing number.
  if (!s1 || !s2) {
    std::string missing;
    if (!s1) missing += num(k1) + " ";
    if (!s2) missing += num(k2) + " ";
    TForm2::Write_Message(i, J("エラー　節点 ") + missing + J(" が存在しません"));
    return false;
  }
  g.P = mesh::node_position(s1);
  g.Q = mesh::node_position(s2);
  return true;
}

}  // namespace

std::int32_t TForm3::set_nsel_nkyori(int i) {
  const double a = TForm2::Buf_To_Float(i, scr_field[3]);
  const std::int32_t s = TForm2::Buf_to_Int(i, scr_field[4]);
  const std::int32_t b = TForm2::Buf_to_Int(i, scr_field[5]);
  if (scr_error_stop) return 0;
  // A negative start number or "short" measures straight from the start node instead of summing
  // the steps; the sign then plays no part in the number.
  const bool straight = s < 0 || words::lower(scr_field[7]) == "short";
  const std::int64_t j = std::llabs(static_cast<std::int64_t>(s));
  // The sign of item 6 sets the direction, or the two numbers do if it is empty. A direction that
  // leads away from the limit makes the loop run zero times, and the result is 0.
  const bool down = scr_field[6].empty() ? b < j : TForm2::Buf_to_Int(i, scr_field[6]) < 0;
  mesh::ensure_node_index();
  const std::int32_t start = path_slot_of(j);
  double u = 0;
  std::int64_t found = 0;
  // Stops one short of the limit because each turn also looks at the next number: 1 to 5 runs k
  // from 1 to 4.
  const std::int64_t last = down ? b + 1 : b - 1;
  for (std::int64_t k = j; down ? k >= last : k <= last; k += down ? -1 : 1) {
    const std::int64_t far = down ? k - 1 : k + 1;
    const std::int32_t sn = path_slot_of(k), sf = path_slot_of(far);
    double f = u;
    if (!sn || !sf) {
      // A gap in the numbers ends the walk: the error has stopped the run.
      say(i, "ERROR No Node Defined " + num(k) + " " + num(far), J("エラー節点が存在しません") + num(k) + " " + num(far));
      break;
    } else if (straight) {
      f = start ? distance(mesh::node_position(start), mesh::node_position(sf)) : u;
    } else {
      f = u + distance(mesh::node_position(sn), mesh::node_position(sf));
    }
    // The step holds its near end but not its far end. With nodes 1, 2, 3 at path distances 0, 3
    // and 7, a = 4 gives node 2, a = 5 is a tie and gives node 3, and a = 7 is not found if the
    // walk ends there.
    if (u <= a && a < f) {
      found = a - u >= f - a ? far : k;
      break;
    }
    u = f;
  }
  const std::string c1 = words::lower(scr_field[1]);
  // Under other command words only the number is returned; when nothing was found the selection
  // stays as it was.
  if (found && (c1 == "nkyori" || c1 == "ndis")) {
    for (std::int32_t n = 1; n <= node_count; ++n) selection::set_node_selected(n, false);
    selection::set_node_selected(path_slot_of(found), true);
  }
  return static_cast<std::int32_t>(straight ? -found : found);
}

void TForm3::sel_nsel_Nline(int i, std::int32_t k1, std::int32_t k2, double delt) {
  // Node positions are compared as stored, in global coordinates, so another input system is
  // refused.
  if (std::lround(scr_csys.kind) != 0) {
    TForm2::Write_Message(i, J("エラー　全体系に指定願います"));
    return;
  }
  const std::int32_t before = selection::count_selected_nodes();
  mesh::ensure_node_index();
  LineGeometry g;
  g.t = delt;
  // The word is looked for in both items, whichever form the line has; with typed points, items 3
  // to 8 are taken by coordinates.
  g.unbounded = words::lower(scr_field[6]) == "mugen" || words::lower(scr_field[10]) == "mugen";
  if (!line_ends(i, k1, k2, g)) return;
  const bool remove = sel_mode < 0;
  std::string en, ja;
  if (k1 == -1 && k2 == -1) {
    en = std::string(remove ? "Delete" : "Select") + " Node between 2 Points " + point_text(g.P) + " " + point_text(g.Q);
    ja = J("２点 ") + point_text(g.P) + " " + point_text(g.Q) + J("　を結ぶ 直線上にある点を") + J(remove ? "削除" : "選択") +
         J("します  ");
  } else {
    en = std::string(remove ? "Delete" : "Select") + " Node between 2 Nodes  " + num(k1) + " to " + num(k2);
    ja = J("２節点 ") + num(k1) + J("　　") + num(k2) + J("　を結ぶ 直線上にある点を") + J(remove ? "削除" : "選択") +
         J("します  ");
  }
  for (int a = 0; a < 3; ++a) g.lo[a] = std::min(g.P[a], g.Q[a]), g.hi[a] = std::max(g.P[a], g.Q[a]);
  const std::string note = choose_axes(g, words::lower(scr_field[2]));
  for (std::int32_t s = 1; s <= node_count; ++s) {
    // Nodes below the floor are skipped and keep their present state.
    if (!selection::node_above_floor(s)) continue;
    const Point n = mesh::node_position(s);
    // `on` is the state the geometry asks for. With a negative mode a node on the line gets false
    // and every other node true, which the mode step below can combine with its old state, so that
    // unaffected nodes stay as they were.
    bool on = remove;
    if (g.inside(n)) on = g.on_line(n) != remove;
    const bool was = selection::node_selected(s);
    if (sel_mode == kSelWithin || sel_mode == kSelRemove) on = on && was;
    if (sel_mode == kSelAdd) on = on || was;
    selection::set_node_selected(s, on);
  }
  const std::string tail = " a_mode=" + num(sel_mode) + "  ";
  const std::string after = J("　処理後選択数=") + num(selection::count_selected_nodes());
  say(i, en + note + tail + " Number of nodes sellected (before processing)=" + num(before) + after,
      ja + note + tail + J(" 処理前の選択点数=") + num(before) + after);
}

}  // namespace rv
