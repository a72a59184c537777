/*
 * Sorts the nodes of a cover's arc by angle and judges whether the result is a usable open arc.
 * search_Node_thmin proposes start nodes, narabi_node_theat orders the arc from each, and the
 * first accepted order stays in cover_arc_order. Angles pass through the shared scr_csys_out, so a
 * result must be read before the next conversion. While the search tries turned frames it changes
 * scr_csys itself and then puts it back. Two reports of earlier orderings survive between calls
 * and supply the numbers for the final error message.
 */
#include "mesh/cover_arc_order.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/cover_settings.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/edge_list.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

std::vector<std::int32_t> cover_arc_order;

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;

// What the last ordering left for the error of the start search: the widest step G, the
// swept angle S, whether a step above the judgement angle was found, and the nodes (numbers)
// before and after the widest step.
struct OrderReport {
  bool gap = false;
  double widest = 0, swept = 0;
  std::int32_t before = 0, after = 0;
};
OrderReport last_report;   // the last ordering refused for a step above the judgement angle
OrderReport last_attempt;  // the last ordering of all

std::int32_t arc_rows() { return std::clamp(edge_count, 0, kEdgeRows); }
std::int32_t arc_slot(std::int32_t row) { return edge_list[static_cast<std::size_t>(row)].a; }

// Overwrites scr_csys_out. The answer is an angle only in a cylindrical system; in any other,
// entry 2 is the plain y coordinate.
double theta_of(std::int32_t s) {
  TForm2::Define_r_the(node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3));
  return scr_csys_out[2];
}

// An angle difference plus 720, brought below 360 by steps of 360.
double reduced(double d) {
  // Adding 720 makes the difference of two angles between -180 and 180 positive, so the loop ends
  // at 0 or more and below 360: -90 becomes 630, then 270.
  d += 720;
  while (d >= 360) d -= 360;
  return d;
}

double arc_squared_distance(std::int32_t a, std::int32_t b) {
  double d2 = 0;
  for (std::size_t c = 1; c <= 3; ++c) d2 += (node_xyz.at(a, c) - node_xyz.at(b, c)) * (node_xyz.at(a, c) - node_xyz.at(b, c));
  return d2;
}

// Places node number `label` at the next position; false after the error of a node that does
// not exist or is not selected.
bool place_given(int i, std::int32_t label, std::vector<std::int32_t>& order, std::vector<std::uint8_t>& placed_row,
                 const std::vector<std::int32_t>& row_of_slot) {
  // The list starts with a dummy at position 0, so its size is the position this node is about to
  // take.
  const std::int32_t position = static_cast<std::int32_t>(order.size());
  const std::int32_t s = mesh::node_slot_refreshed(label);
  if (s == 0) {
    say(i, "ERROR NO existtence of node " + num(label), J("エラー　節点") + num(label) + J("が存在しません  k=") + num(position));
    return false;
  }
  // Both tests are needed: a node may carry the flag without being in the arc rows, and its row
  // indexes placed_row below.
  if (!node_flag.at(s, 2) || row_of_slot[static_cast<std::size_t>(s)] == 0) {
    say(i, "ERROR NO NODE has sellected", J("エラー　節点") + num(label) + J("が選択されていません k=") + num(position));
    return false;
  }
  order.push_back(s);
  placed_row[static_cast<std::size_t>(row_of_slot[static_cast<std::size_t>(s)])] = 1;
  return true;
}

}  // namespace

bool TForm4::Define_r_the_180(double x, double y, double z, int kijun) {
  TForm2::Define_r_the(x, y, z);
  const double the = scr_csys_out[2];
  const bool below = the < 0;  // the local y lies below -0.00001
  // A point on the axis has no angle and counts as 90. The cut shifts only the magnitude and the
  // sign returns afterwards: under cut 90, 30 becomes 390 and -30 becomes -390, while 120 stays.
  // Cuts 180 and -90 change nothing here.
  double a = scr_csys_out[1] > 0 ? std::abs(the) : 90.0;
  switch (kijun) {
    case 0: if (a == 0) a = 360; break;
    case 90: if (a <= 90) a += 360; break;
    case -360: a -= 360; break;
    case -270: if (a >= 90 && a <= 180) a -= 360; break;
    default: break;
  }
  scr_csys_out[2] = below ? -a : a;
  return true;
}

bool TForm4::narabi_node_theat(int i, std::int32_t kk1, std::int32_t kk2, bool rev) {
  const std::int32_t n = arc_rows();
  // Maps a node slot to its arc row; 0 marks a node outside the arc, which place_given refuses.
  std::vector<std::int32_t> row_of_slot(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  for (std::int32_t k = 1; k <= n; ++k)
    if (arc_slot(k) >= 1 && arc_slot(k) <= node_count) row_of_slot[static_cast<std::size_t>(arc_slot(k))] = k;
  std::vector<std::uint8_t> placed(static_cast<std::size_t>(n) + 1, 0);
  std::vector<std::int32_t> order{0};
  const bool second = kk2 != kk1;
  if (!place_given(i, kk1, order, placed, row_of_slot)) return true;
  if (second && !place_given(i, kk2, order, placed, row_of_slot)) return true;
  const std::int32_t given = static_cast<std::int32_t>(order.size()) - 1;
  // The unplaced node nearest in space to the last placed one: the ordering must take it next.
  std::int32_t nearest = 0;
  double best = 1e20;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (placed[static_cast<std::size_t>(k)]) continue;
    const double d2 = arc_squared_distance(arc_slot(k), order.back());
    if (d2 < best) best = d2, nearest = arc_slot(k);
  }
  // Walking by angle from the last placed node takes the unplaced nodes in the order of their
  // reduced angle from it (the earlier row on equal angles): one sort instead of a scan per step.
  double current = theta_of(order.back());
  std::vector<std::int32_t> rest;
  std::vector<double> key(static_cast<std::size_t>(n) + 1, 0.0);
  for (std::int32_t k = 1; k <= n; ++k) {
    if (placed[static_cast<std::size_t>(k)]) continue;
    const double t = theta_of(arc_slot(k));
    key[static_cast<std::size_t>(k)] = reduced(rev ? current - t : t - current);
    rest.push_back(k);
  }
  std::stable_sort(rest.begin(), rest.end(), [&](std::int32_t a, std::int32_t b) { return key[static_cast<std::size_t>(a)] < key[static_cast<std::size_t>(b)]; });
  OrderReport report;
  std::int32_t same_a = 0, same_b = 0;
  const double tol2 = node_tolerance * node_tolerance;
  for (std::int32_t k : rest) {
    const std::int32_t s = arc_slot(k);
    const double t = theta_of(s);
    // The sort keys were measured from the last given node, but here each step is measured from
    // the node just placed. The step between two given nodes is not among them.
    const double d = reduced(rev ? current - t : t - current);
    if (d > TForm2::bunc[7]) report.gap = true;
    if (std::abs(t - current) <= tol2) same_a = node_label[order.back()], same_b = node_label[s];
    if (d > report.widest) report.widest = d, report.before = node_label[order.back()], report.after = node_label[s];
    order.push_back(s);
    current = t;
  }
  const double first = theta_of(order[1]), last = theta_of(order.back());
  report.swept = reduced(rev ? first - last : last - first);
  const bool nearest_ok = static_cast<std::int32_t>(order.size()) - 1 <= given || order[static_cast<std::size_t>(given + 1)] == nearest;
  // An open arc sweeps more than its widest step. Nodes at 0, 30, 60 and 90 started from 0 have
  // steps of 30 and a sweep of 90, which passes if the judgement angle allows 30. Started from 30,
  // the order ends at 0 and the sweep is reduced(-30) = 330, which is refused.
  const bool accepted = report.swept < 300 && report.widest < report.swept && nearest_ok && !report.gap;
  if (report.gap && nearest_ok) last_report = report;
  last_attempt = report;
  if (same_a != 0)
    say(i, "ERROR ERROR Try  Node " + num(same_a) + "," + num(same_b) + " Located on same Place.",
        J("エラー　同一θ座標に、節点（ ") + num(same_a) + "," + num(same_b) + J(" ) が存在。  円弧を形成できません。"));
  if (!nearest_ok && rev)
    say(i, "ERROR ERROR cannot order propery from node " + num(kk1),
        J("エラー　円弧状点群において、") + num(kk1) + J(" から、座標系のθ方向逆向きの、円形成が困難です。(Rev.)"));
  // Stored even when the order is refused, so callers must go by the answer; a reversed attempt
  // replaces it.
  cover_arc_order = order;
  // Only a separate second node gives a reason to try the other direction, and passing rev = true
  // keeps the recursion to one level.
  if (second && !rev && !accepted) return narabi_node_theat(i, kk1, kk2, true);
  return accepted;
}

std::int32_t TForm4::search_Node_thmin(int i) {
  const std::int32_t n = arc_rows();
  last_report = {};
  // The cut only decides which node has the smallest angle and so becomes the start; the ordering
  // itself works with uncut angles.
  for (int cut : {180, -90, 0, 90, -270, -360}) {
    std::int32_t start = 0;
    double smallest = 1e20;
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::int32_t s = arc_slot(k);
      Define_r_the_180(node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3), cut);
      if (scr_csys_out[2] < smallest) smallest = scr_csys_out[2], start = s;
    }
    if (start == 0) break;
    if (narabi_node_theat(i, node_label[start], node_label[start], false)) return node_label[start];
    if (scr_error_stop) return 0;
  }
  // Drops a gap met under the cuts, so that the error reports one from the turned frames, or else
  // the last attempt.
  last_report.gap = false;
  const double saved = scr_csys.angle[2];
  // With 45 added before each try, the nine frames lie at -75, -30, 15 and so on up to 285 degrees
  // from the saved angle. Both the accepted exit and the path after the loop must restore it.
  scr_csys.angle[2] = saved - 120;
  for (int turn = 0; turn < 9 && n >= 1; ++turn) {
    scr_csys.angle[2] += 45;
    std::int32_t start = arc_slot(1);
    double smallest = 1e20;
    for (std::int32_t k = 1; k <= n; ++k) {
      const double t = theta_of(arc_slot(k));
      if (t < smallest) smallest = t, start = arc_slot(k);
    }
    if (narabi_node_theat(i, node_label[start], node_label[start], false)) {
      scr_csys.angle[2] = saved;
      return node_label[start];
    }
    if (scr_error_stop) break;
  }
  scr_csys.angle[2] = saved;
  if (scr_error_stop) return 0;
  const OrderReport& r = last_report.gap ? last_report : last_attempt;
  const std::string J7 = num(TForm2::bunc[7]);
  if (r.gap)
    say(i, "ERROR.  Angle between node" + num(r.before) + " and " + num(r.after) + " is " + real(r.widest) +
               J(" degree. too large. 　Rcover_ij item 7th　Now=") + J7,
        J("エラー 二点 ") + num(r.before) + J("～") + num(r.after) + J(" が作る角 ") + real(r.widest) +
            J(" が大き過ぎます。　(Rカバー分割数 入力⑦)　現判定角設定=") + J7 + J(" 判定角UPで解消かも知れません"));
  else
    say(i, "ERROR loation of points are not suitable.  Angle between " + num(r.before) + " to " + num(r.after) + " is " +
               real(r.widest) + J(" degtree.　rcover_ij item 7th　Now=") + J7,
        J("エラー　選択(円弧)点群不適切。　開始～終了点を検知不可。 円弧開始～終了=") + num(r.before) + J("～") + num(r.after) +
            J(" Rカバー⑥で円弧端を設定で解消かも知れません。 点群扇角=") + real(r.swept) + J("  二点が作る最大角=") + real(r.widest) +
            J("　(Rカバー分割数　入力⑦)　現判定角度設定=") + J7);
  return 0;
}

}  // namespace rv
