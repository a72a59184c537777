/*
 * Sweeps a line of selected nodes along a vector and covers the band between the layers with
 * quadrilaterals. Both commands run through sweep_strip, which gathers the selected slots, drops
 * coincident ones, orders the rest by nearest neighbours and then numbers the new nodes layer by
 * layer. Lines are vectors of node slots counted from 1, with position 0 as a filler, so that they
 * match the edge list's own counting. The same reduction and ordering can be run on an edge list
 * column, which is copied out, worked on and written back.
 */
#include "mesh/surface_strips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/cover_settings.h"
#include "mesh/mesh_text.h"
#include "mesh/nearest_points.h"
#include "mesh/node_table.h"
#include "selection/edge_list.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

namespace mesh {

// Pairs are judged on the line as it came in, so an entry already dropped can still drop another.
// With delt 1 and nodes 1, 2, 3 at x = 0, 0.9 and 1.8, node 2 goes because of node 1 and node 3
// because of node 2, and node 1 alone is left although node 3 lies 1.8 away from it.
std::int32_t remove_coincident(std::vector<std::int32_t>& line, std::int32_t n, int kk1, int kk2, double delt,
                               bool inclusive) {
  if (n <= 1) return std::max(n, 0);
  // The bounds become valid coordinate numbers with kk2 not below kk1: a call with kk1 = 2 and kk2
  // = 1 compares y alone.
  kk1 = std::clamp(kk1, 1, 3);
  kk2 = std::clamp(kk2, kk1, 3);
  auto coord = [&](std::int32_t pos, int c) { return node_xyz.at(line[static_cast<std::size_t>(pos)], static_cast<std::size_t>(c)); };
  // Sweep along the compared coordinate of the widest spread: only entries within delt on it
  // can coincide.
  int axis = kk1;
  // Starting at -1 lets the first coordinate win even when its spread is 0, so the axis comes from
  // a real comparison on a line of identical points too.
  double widest = -1;
  for (int c = kk1; c <= kk2; ++c) {
    double lo = coord(1, c), hi = lo;
    for (std::int32_t p = 2; p <= n; ++p) lo = std::min(lo, coord(p, c)), hi = std::max(hi, coord(p, c));
    if (hi - lo > widest) widest = hi - lo, axis = c;
  }
  // Holds positions in the line, not node slots: the drop rule and the final compaction both need
  // the original order, which sorting the line itself would lose.
  std::vector<std::int32_t> by_axis(static_cast<std::size_t>(n));
  std::iota(by_axis.begin(), by_axis.end(), 1);
  std::stable_sort(by_axis.begin(), by_axis.end(), [&](std::int32_t x, std::int32_t y) { return coord(x, axis) < coord(y, axis); });
  const double limit = delt * delt;
  std::vector<std::uint8_t> dropped(static_cast<std::size_t>(n) + 1, 0);
  for (std::size_t u = 0; u < by_axis.size(); ++u)
    for (std::size_t w = u + 1; w < by_axis.size(); ++w) {
      const std::int32_t pu = by_axis[u], pw = by_axis[w];
      // The entries are sorted on this axis, so once the gap exceeds the tolerance the later ones
      // are at least as far away. The absolute value matches limit, where squaring has removed the
      // sign of delt.
      if (coord(pw, axis) - coord(pu, axis) > std::abs(delt)) break;
      double d2 = 0;
      for (int c = kk1; c <= kk2; ++c) d2 += (coord(pu, c) - coord(pw, c)) * (coord(pu, c) - coord(pw, c));
      if (!(inclusive ? d2 <= limit : d2 < limit)) continue;
      const std::int32_t j = std::min(pu, pw), k = std::max(pu, pw);
      const std::int32_t lj = node_label[line[static_cast<std::size_t>(j)]], lk = node_label[line[static_cast<std::size_t>(k)]];
      // The larger node number goes. On equal numbers the test is false and k goes, which is the
      // later position.
      dropped[static_cast<std::size_t>(lj > lk ? j : k)] = 1;
    }
  // kept does not run ahead of p, so the compaction in place reads entries it has not overwritten
  // yet.
  std::int32_t kept = 0;
  for (std::int32_t p = 1; p <= n; ++p)
    if (!dropped[static_cast<std::size_t>(p)]) line[static_cast<std::size_t>(++kept)] = line[static_cast<std::size_t>(p)];
  return kept;
}

// A greedy walk: from the last node placed it goes on to the nearest one not yet used. The result
// depends on the start, which is why an extreme node is chosen; a start in the middle would run to
// one end and then jump back.
void order_line_from_end(std::vector<std::int32_t>& line, std::int32_t n, int kkx) {
  if (n <= 1) return;
  const int axis = std::abs(kkx);
  std::int32_t start = 1;
  if (axis >= 1 && axis <= 3) {
    std::int32_t lo = 1, hi = 1;
    for (std::int32_t p = 2; p <= n; ++p) {
      const double v = node_xyz.at(line[static_cast<std::size_t>(p)], static_cast<std::size_t>(axis));
      // The strict comparisons keep the first of several equal extremes.
      if (v < node_xyz.at(line[static_cast<std::size_t>(lo)], static_cast<std::size_t>(axis))) lo = p;
      if (v > node_xyz.at(line[static_cast<std::size_t>(hi)], static_cast<std::size_t>(axis))) hi = p;
    }
    start = kkx >= 0 ? hi : lo;
  }
  // The search works on a copy of the slots, and a node is taken out as soon as it joins the path;
  // otherwise the nearest node to the path's end would be that end itself.
  const std::vector<std::int32_t> slots(line.begin() + 1, line.begin() + n + 1);
  NearestPoints search(slots);
  std::vector<std::int32_t> path{line[static_cast<std::size_t>(start)]};
  search.remove(path.back());
  while (static_cast<std::int32_t>(path.size()) < n) {
    double d2 = 0;
    const std::int32_t s = search.nearest(node_position(path.back()), d2);
    if (s == 0) break;
    path.push_back(s);
    search.remove(s);
  }
  std::copy(path.begin(), path.end(), line.begin() + 1);
}

}  // namespace mesh

namespace {

using mesh::num;
using mesh::real;
using words::J;

// A column number other than 2 or 3 means the first column, the same fallback as in column_count,
// so that entries and count stay matched.
std::int32_t& column(EdgeRow& row, int kk) { return kk == 2 ? row.b : kk == 3 ? row.c : row.a; }

// Returns a reference, so a caller can shorten the column by assigning to it. Columns 2 and 3 have
// counts of their own; column 1 shares edge_count with the rest of the program.
std::int32_t& column_count(int kk) {
  return kk == 2 ? edge_column_count[0] : kk == 3 ? edge_column_count[1] : edge_count;
}

std::vector<std::int32_t> column_line(int kk, std::int32_t n) {
  std::vector<std::int32_t> line(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t p = 1; p <= n; ++p) line[static_cast<std::size_t>(p)] = column(edge_list[static_cast<std::size_t>(p)], kk);
  return line;
}

void store_column(int kk, const std::vector<std::int32_t>& line, std::int32_t n) {
  for (std::int32_t p = 1; p <= n; ++p) column(edge_list[static_cast<std::size_t>(p)], kk) = line[static_cast<std::size_t>(p)];
}

// The one difference of the two forms besides the list they keep: their messages.
struct StripForm {
  bool both_languages;  // Set_men_mk; Set_men writes its Japanese texts in both languages
  bool inclusive;       // the edge list form counts a distance equal to the tolerance as coincident
  bool in_edge_list;
};

void say_form(int i, const StripForm& f, const std::string& english, const std::string& japanese) {
  TForm2::Write_Message(i, f.both_languages && mesh::en() ? english : japanese);
}

// The automatic ordering axis: 3 when z differs between neighbouring entries somewhere, else
// 2 for y, 1 for x, 0 when nothing differs. The pairs run over `count` entries, past the
// reduced line into what those positions still hold.
int automatic_axis(const std::vector<std::int32_t>& line, std::int32_t count) {
  std::array<bool, 4> differs{};
  for (std::int32_t p = 1; p < count; ++p)
    for (int c = 1; c <= 3; ++c)
      if (std::abs(node_xyz.at(line[static_cast<std::size_t>(p)], static_cast<std::size_t>(c)) -
                   node_xyz.at(line[static_cast<std::size_t>(p + 1)], static_cast<std::size_t>(c))) >= 2 * node_tolerance)
        differs[static_cast<std::size_t>(c)] = true;
  // z wins over y and y over x, however large the differences are; one neighbouring pair at least
  // two tolerances apart is enough.
  return differs[3] ? 3 : differs[2] ? 2 : differs[1] ? 1 : 0;
}

// Script fields: 1 the number of divisions, 2 the first new node number, 3 to 5 the whole sweep
// vector, 6 an optional ordering axis. The checks come before the first node is placed, so a
// rejected command adds no nodes or elements.
void sweep_strip(int i, const StripForm& form) {
  const std::int32_t a = TForm2::Buf_to_Int(i, scr_field[1]);
  const std::int64_t first = TForm2::Buf_to_Int(i, scr_field[2]);
  if (scr_error_stop) return;
  if (a < 1) {  // a negative count would make nothing and still report a strip
    say_form(i, form, "Error Ist Item nbumber of division must be greater than 1 ", J("エラー、分割数は、１以上を指定して下さい。"));
    return;
  }
  const double X = TForm2::Buf_To_Float(i, scr_field[3]), Y = TForm2::Buf_To_Float(i, scr_field[4]),
               Z = TForm2::Buf_To_Float(i, scr_field[5]);
  if (scr_error_stop) return;
  // The vector covers the whole sweep: X = 10 with 4 divisions gives steps of 2.5 and five layers
  // of nodes, the first on the line itself.
  const std::array<double, 3> d{X / a, Y / a, Z / a};
  mesh::refresh_node_index();
  // The test is on one step, not on the whole vector: X = 0.03 alone passes with 2 divisions
  // (0.015) but stops with 4 (0.0075).
  if (std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2]) < 0.01) {
    say_form(i, form, "Cannot make surface. omit processing", J("面が作成できません。　面要素作成処理を飛ばします"));
    return;
  }
  std::vector<std::int32_t> line{0};
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 2)) line.push_back(s);
  const std::int32_t count = static_cast<std::int32_t>(line.size()) - 1;
  if (count >= 10000) {
    say_form(i, form, "ERROR ERROR Number of sellected points exceed limitation 10000  now=" + num(count),
             form.both_languages ? J("エラー、選択節点が多すぎます。上限10000　選択節点数=") + num(count) : J("エラー、選択節点が多すぎます。"));
    return;
  }
  if (count < 2) {
    say_form(i, form, J("エラー、節点が選択さあれておりません。　選択節点数=") + num(count),
             (form.both_languages ? J("エラー、節点が選択さあれておりません。　選択節点数=") : J("エラー、節点が選択されておりません。　選択節点数=")) +
                 num(count));
    return;
  }
  const std::int32_t R = mesh::remove_coincident(line, count, 1, 3, node_tolerance, form.inclusive);
  int axis = automatic_axis(line, count);
  // A given axis replaces the automatic one, and its sign picks the end: -1 starts at the smallest
  // x, 1 at the largest.
  if (!scr_field[6].empty()) axis = TForm2::Buf_to_Int(i, scr_field[6]);
  if (scr_error_stop) return;
  mesh::order_line_from_end(line, R, axis);
  if (form.in_edge_list) {
    store_column(1, line, R);
    edge_count = R;
  }
  // Counted in 64 bits so that a large division count does not overflow before room_for_block sees
  // it. With R = 3 and a = 2 this asks for 9 nodes and 4 quadrilaterals.
  const std::int64_t nodes = static_cast<std::int64_t>(R) * (a + 1);
  if (!mesh::room_for_block(i, first, nodes, static_cast<std::int64_t>(a) * (R - 1))) return;
  // The line's positions first: a new number may overwrite a line node in place.
  std::vector<std::array<double, 3>> base(static_cast<std::size_t>(R) + 1);
  for (std::int32_t p = 1; p <= R; ++p) base[static_cast<std::size_t>(p)] = mesh::node_position(line[static_cast<std::size_t>(p)]);
  for (std::int32_t p = 1; p <= R; ++p)
    for (std::int32_t s = 1; s <= a + 1; ++s) {
      // Numbers run along the line first and then from layer to layer. With first = 101 and R = 3,
      // the second node of the second layer is 105.
      const std::int64_t z = first + (p - 1) + static_cast<std::int64_t>(R) * (s - 1);
      const auto& b = base[static_cast<std::size_t>(p)];
      mesh::set_node_position(mesh::take_node_slot(static_cast<std::int32_t>(z)),
                              {b[0] + (s - 1) * d[0], b[1] + (s - 1) * d[1], b[2] + (s - 1) * d[2]});
      // Corners are given by node number, and at this point the loop has placed just z; the other
      // three follow in later passes. With first = 101 and R = 3 the first quadrilateral is 102,
      // 101, 104, 105. The last layer and the last node of the line start none.
      if (s <= a && p <= R - 1) append_cover_quad({z + 1, z, z + R, z + R + 1}, scr_reverse_new != 0);
    }
  mesh::refresh_node_index();
  const std::string japanese = J("面要素作成。座標=") + real(X) + "," + real(Y) + "," + real(Z) + J(" 節点番号＝") + num(first) + J("～");
  say_form(i, form, "Surface has cleated", japanese);
}

}  // namespace

// Here two nodes exactly node_tolerance apart both stay in the line; Set_men drops one of them.
void TForm2::Set_men_mk(int i) { sweep_strip(i, {true, false, false}); }
void TForm2::Set_men(int i) { sweep_strip(i, {false, true, true}); }

// n refers to the column's own count, so assigning the result shortens the column. The whole old
// length is written back, which leaves the former entries standing behind the new end. The cap at
// kEdgeRows keeps the copy inside the table.
void TForm2::kasanari_shoukyo(int kk, int kk1, double delt, int kk2) {
  std::int32_t& n = column_count(kk);
  const std::int32_t rows = std::min(n, kEdgeRows);
  std::vector<std::int32_t> line = column_line(kk, rows);
  n = mesh::remove_coincident(line, rows, kk1, kk2, delt, true);
  store_column(kk, line, rows);
}

// Reorders the column without changing its count, so duplicates have to be removed beforehand if
// they are not wanted in the path.
void TForm2::narabi_kae_3(int kk, int kkx) {
  const std::int32_t rows = std::min(column_count(kk), kEdgeRows);
  std::vector<std::int32_t> line = column_line(kk, rows);
  mesh::order_line_from_end(line, rows, kkx);
  store_column(kk, line, rows);
}

}  // namespace rv
