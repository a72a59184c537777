/*
 * Builds and rearranges geometry along chains of node slots kept in the columns of edge_list. The
 * routines reach the rows through chain and chain_rows, which choose the column and its length,
 * and test slots with valid_slot before reading positions. The band routine makes its checks and
 * computes its positions before it creates the first node, so a refusal leaves the mesh as it was.
 * The reordering likewise writes its chain back only after the path is found. The point
 * construction returns its result in the shared scr_csys_out.
 */
#include "mesh/node_chains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "import/frontistr_mesh_reader.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/cover_settings.h"
#include "mesh/mesh_text.h"
#include "mesh/nearest_points.h"
#include "mesh/node_table.h"
#include "selection/edge_list.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

constexpr std::size_t kReferenceEntry = 20000;  // h, then o

// Returns a reference, so callers also write through it. A column other than 2 or 3 means column
// 1, and the row is not checked here: callers keep it within 1 .. kEdgeRows.
std::int32_t& chain(std::int32_t row, int c) {
  EdgeRow& r = edge_list[static_cast<std::size_t>(row)];
  return c == 2 ? r.b : c == 3 ? r.c : r.a;
}

std::int32_t chain_rows(int c) {
  const std::int32_t n = c == 2 ? edge_column_count[0] : c == 3 ? edge_column_count[1] : edge_count;
  return std::clamp(n, 0, kEdgeRows);
}

bool valid_slot(std::int32_t s) { return s >= 1 && s <= node_count; }

// An entry past the end reads as 0. With both reference entries absent h equals o, which the band
// routine takes as even spacing.
double spacing(std::size_t entry) { return entry < work_value.size() ? work_value[entry] : 0.0; }

double distance2(const std::array<double, 3>& p, const std::array<double, 3>& q) {
  return (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]);
}

// Point at distance h from p1 on the line towards p0.
std::array<double, 3> towards(const std::array<double, 3>& p0, const std::array<double, 3>& p1, double h) {
  const double D = std::sqrt(distance2(p0, p1));
  if (D == 0) return p0;
  // From p0 at x = 0 and p1 at x = 10, h = 3 gives f = 0.7 and the point x = 7. An h above D
  // passes beyond p0: h = 12 gives x = -2.
  const double f = (D - h) / D;
  return {p0[0] + (p1[0] - p0[0]) * f, p0[1] + (p1[1] - p0[1]) * f, p0[2] + (p1[2] - p0[2]) * f};
}

// Smaller squared distance between first and last node of chains 1 and 2 below the largest
// squared segment length of either: both are rings.
bool chains_closed(std::int32_t b) {
  // Lengths are compared as squares, which needs no roots. With a longest segment of 2 (square 4),
  // an end gap of 1.5 (2.25) closes the chains and one of 3 (9) leaves them open. The smaller gap
  // decides, so one chain with near ends is enough.
  double longest = 0;
  for (int c = 1; c <= 2; ++c)
    for (std::int32_t k = 1; k < b; ++k)
      longest = std::max(longest, distance2(mesh::node_position(chain(k, c)), mesh::node_position(chain(k + 1, c))));
  const double ends = std::min(distance2(mesh::node_position(chain(1, 1)), mesh::node_position(chain(b, 1))),
                               distance2(mesh::node_position(chain(1, 2)), mesh::node_position(chain(b, 2))));
  return ends < longest;
}

}  // namespace

int TForm2::Sgn(double x1) { return x1 >= 0 ? 1 : -1; }

double TForm2::Define_z(int, std::int32_t nn, std::int32_t k, double r) {
  if (k < 1 || k > kEdgeRows || !valid_slot(nn) || !valid_slot(chain(k, 1))) return 0;
  const double d = std::sqrt(distance2(mesh::node_position(nn), mesh::node_position(chain(k, 1))));
  // With r = 5 and d = 2, u is 3 and the height is 4; from d = 5 on u stays 0 and the height is 5.
  const double u = std::max(0.0, r - d);
  return std::sqrt(std::max(0.0, r * r - u * u)) * Sgn(r);
}

void TForm2::Define_xyz_haba(double xp, double yp, double zp, double haba, std::int32_t kk) {
  // An invalid row or slot returns without touching scr_csys_out, which then still holds the
  // result of an earlier conversion.
  if (kk < 1 || kk > kEdgeRows || !valid_slot(chain(kk, 1))) return;
  const std::array<double, 3> p0{xp, yp, zp}, p1 = mesh::node_position(chain(kk, 1));
  double h = haba;
  std::array<double, 3> x = towards(p0, p1, h);
  const std::int32_t n = chain_rows(1);
  // Each pass finds the chain-1 node nearest to the trial point and rescales h so that this
  // distance approaches haba: with haba 2 and the nearest node 1.6 away, h grows from 2 to 2.5.
  for (int pass = 0; pass < 4; ++pass) {
    std::int32_t best = 0;
    double best_d2 = 1e300;
    for (std::int32_t k = 1; k <= n; ++k) {
      if (!valid_slot(chain(k, 1))) continue;
      const double d2 = distance2(x, mesh::node_position(chain(k, 1)));
      if (d2 < best_d2) best_d2 = d2, best = chain(k, 1);
    }
    if (best == 0) break;
    chain(kk, 3) = best;
    double s = std::sqrt(best_d2);
    // Limits the growth of h in one pass and avoids a division by zero when the trial point falls
    // on a node.
    if (s <= 0.1) s = 0.1;
    h = h * haba / s;
    x = towards(p0, p1, h);
  }
  scr_csys_out[1] = x[0];
  scr_csys_out[2] = x[1];
  scr_csys_out[3] = x[2];
}

void TForm2::Aida_sakusei(int i, std::int32_t istart, std::int32_t kosu) {
  using words::J;
  const std::int32_t b = chain_rows(1);
  if (b != chain_rows(2)) {
    Write_Message(i, J("エラー　　接続辺に存在する節点の数が一致しません。"));
    return;
  }
  for (std::int32_t k = 1; k <= b; ++k)
    if (!valid_slot(chain(k, 1)) || !valid_slot(chain(k, 2))) {
      mesh::say(i, "ERROR node chain holds no node at row " + mesh::num(k), J("エラー　節点列の行 ") + mesh::num(k) + J(" に節点がありません"));
      return;
    }
  if (b < 1 || kosu < 0) return;
  const std::int64_t per_row = static_cast<std::int64_t>(kosu) + 2, nodes = per_row * b;
  // Two rows are not closed into a ring, because the joining strip would cover the same rows
  // again. For b = 3 and kosu = 2 there are 12 nodes, with 6 shells when open and 9 when closed.
  const bool closed = b > 2 && chains_closed(b);
  const std::int64_t shells = (static_cast<std::int64_t>(b) - 1 + (closed ? 1 : 0)) * (kosu + 1);
  if (!mesh::label_in_range(istart) || !mesh::label_in_range(istart + nodes - 1)) return mesh::say_node_number_range(i);
  if (!mesh::node_room(nodes)) return mesh::say_node_table_full(i);
  if (!mesh::elem_room(shells)) return mesh::say_elem_table_full(i);
  const double h = spacing(kReferenceEntry), o = spacing(kReferenceEntry + 1);
  // Share of the chain-1 node in the l-th point of a row. The ends are set to exactly 1 and 0, so
  // the band begins and ends on the chain nodes whatever the spacing table holds. For kosu = 3 and
  // even spacing, l = 2 gives 0.75.
  auto weight = [&](std::int64_t l) {
    if (l == 1) return 1.0;
    if (l == per_row) return 0.0;
    if (std::abs(h - o) < 1e-30) return 1.0 - (l - 1.0) / (per_row - 1.0);  // no reference span: even spacing
    return 1.0 - (spacing(static_cast<std::size_t>(l - 1)) - h) / std::abs(h - o);
  };
  // Positions are gathered before any is stored: if a new number already belongs to a chain node,
  // storing it at once would move a node that later rows still have to read.
  std::vector<std::array<double, 3>> made;
  for (std::int32_t k = 1; k <= b; ++k) {
    const auto A = mesh::node_position(chain(k, 1)), B = mesh::node_position(chain(k, 2));
    for (std::int64_t l = 1; l <= per_row; ++l) {
      const double w = weight(l);
      made.push_back({w * A[0] + (1 - w) * B[0], w * A[1] + (1 - w) * B[1], w * A[2] + (1 - w) * B[2]});
    }
  }
  for (std::size_t q = 0; q < made.size(); ++q)
    mesh::set_node_position(mesh::take_node_slot(static_cast<std::int32_t>(istart + static_cast<std::int64_t>(q))), made[q]);
  auto number = [&](std::int64_t k, std::int64_t l) { return istart + (k - 1) * per_row + (l - 1); };
  for (std::int64_t k = 1; k <= b; ++k) {
    // The last row starts a strip only in a ring, where its neighbour is row 1.
    if (k == b && !closed) break;
    const std::int64_t next = k == b ? 1 : k + 1;
    for (std::int64_t l = 1; l <= kosu + 1; ++l)
      append_cover_quad({number(k, l + 1), number(k, l), number(next, l), number(next, l + 1)}, scr_reverse_new != 0);
  }
}

void TForm2::narabi_kae_z(int kk, double xp, double yp, double zp) {
  if (kk < 1 || kk > 3) return;
  const std::int32_t n = chain_rows(kk);
  if (n <= 1) return;
  std::vector<std::int32_t> slots;
  for (std::int32_t k = 1; k <= n; ++k) {
    // One invalid slot ends the routine with the chain unchanged.
    if (!valid_slot(chain(k, kk))) return;
    slots.push_back(chain(k, kk));
  }
  mesh::NearestPoints search(slots);
  std::vector<std::int32_t> path;
  std::array<double, 3> from{xp, yp, zp};
  while (path.size() < slots.size()) {
    double d2 = 0;
    const std::int32_t s = search.nearest(from, d2);
    if (s == 0) break;
    path.push_back(s);
    // Without the removal the next search, which starts at this node, would find the same node
    // again at distance 0.
    search.remove(s);
    from = mesh::node_position(s);
  }
  for (std::size_t k = 0; k < path.size(); ++k) chain(static_cast<std::int32_t>(k + 1), kk) = path[k];
}

}  // namespace rv
