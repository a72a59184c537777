// The ring lip: over node pairs (an inner and an outer ring node per row of the edge list) a
// lip of quadrilaterals rising by SR: an inner quarter arc, straight layers across between the
// pairs, and an outer quarter arc back down; closed round when the rows sweep past 300°.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/cover_frame.h"
#include "mesh/cover_settings.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/edge_list.h"
#include "shell/model_tables.h"

namespace rv {

namespace {


using Cyl = mesh::Cylindrical;
Cyl cylindrical(std::int32_t s) { return mesh::cylindrical_of(s); }
std::array<double, 3> global(const Cyl& c) { return mesh::global_of(c); }

// Both slots of each pair must name an existing node, because the layers below read their
// coordinates without further checks.
bool pairs_valid(std::int32_t n) {
  for (std::int32_t k = 1; k <= n; ++k) {
    const EdgeRow& row = edge_list[static_cast<std::size_t>(k)];
    if (row.a < 1 || row.a > node_count || row.b < 1 || row.b > node_count) return false;
  }
  return true;
}

}  // namespace

// Gathers all points in `made` before touching the model, so a refusal for lack of room leaves the
// tables as they were. The order of `made`, layer by layer with n rows each, fixes the node
// numbers that the quadrilaterals use.
void TForm2::make_wakka(int i, double sr) {
  using words::J;
  const std::int32_t n = std::min(edge_count, kEdgeRows);
  const double a1 = Buf_To_Float(i, scr_field[1]), a2 = Buf_To_Float(i, scr_field[2]);
  const std::int64_t first = Buf_to_Int(i, scr_field[4]);
  const std::int32_t m = Buf_to_Int(i, scr_field[5]);
  if (scr_error_stop) return;
  if (scr_csys.kind != 11) {
    mesh::say(i, "ERROR coordinate must be cylindrical", J("エラー　円筒座標系に指定されていません"));
    return;
  }
  if (n < 2 || !pairs_valid(n) || m < 2 || std::abs(a1 - a2) < 1e-12) {
    mesh::say(i, "ERROR ring lip needs two or more node pairs, 2 or more straight layers (5th item) and two different widths",
              J("エラー　輪の作成には節点対２組以上、直線層数（５番目）２以上、異なる２つの幅が必要です"));
    return;
  }
  // An SR below 0.01 in size gives k = 0: both arc loops then run no pass and only the straight
  // layers remain.
  const int k = std::abs(sr) < 0.01 ? 0 : 5;
  const double v = std::abs(sr);
  std::vector<std::array<double, 3>> made;  // layer by layer, rows within a layer
  for (int w = 1; w <= k - 1; ++w) {
    // With k = 5 the angles are 0, 22.5, 45 and 67.5 degrees. The 90 degree point is left out
    // because the first straight layer lies there.
    const double phi = (w - 1.0) / (k - 1.0) * std::numbers::pi / 2;
    for (std::int32_t row = 1; row <= n; ++row) {
      const Cyl c = cylindrical(edge_list[static_cast<std::size_t>(row)].a);
      made.push_back(global({c.r - v + v * std::cos(phi), c.the, c.z + sr * std::sin(phi)}));
    }
  }
  double swept = 0;
  for (std::int32_t row = 1; row < n; ++row) {
    const double d = std::abs(cylindrical(edge_list[static_cast<std::size_t>(row + 1)].a).the -
                              cylindrical(edge_list[static_cast<std::size_t>(row)].a).the);
    // A step of 180 degrees or more is the jump where the angle wraps, so it is not counted. For
    // 36 rows at 10 degrees with one such jump, 34 steps give 340, which closes the ring.
    if (d < 180) swept += d;
  }
  // The straight part stops short of both pair nodes by the arc radius. Widths 30 and 20 with SR 2
  // give t2 = 0.8, so between radius 30 and radius 20 the layers run from 28 to 22.
  const double t2 = 1 - v / std::abs(a1 - a2);
  for (int w = 1; w <= m; ++w) {
    // t1 falls from 1 to 0 over the layers; the check for m >= 2 keeps the divisor from being 0.
    const double t1 = 1 - (w - 1.0) / (m - 1.0);
    for (std::int32_t row = 1; row <= n; ++row) {
      const EdgeRow& e = edge_list[static_cast<std::size_t>(row)];
      const auto p1 = mesh::node_position(e.a), p2 = mesh::node_position(e.b);
      std::array<double, 3> q{};
      for (int x = 0; x < 3; ++x)
        q[x] = t1 * (t2 * p1[x] + (1 - t2) * p2[x]) + (1 - t1) * ((1 - t2) * p1[x] + t2 * p2[x]);
      // The point is mixed in global coordinates and converted so that SR can be added along the
      // system's own z. The result is left in scr_csys_out and must be used before the next
      // conversion.
      TForm2::Define_r_the(q[0], q[1], q[2]);
      made.push_back(global({scr_csys_out[1], scr_csys_out[2], scr_csys_out[3] + sr}));
    }
  }
  // Runs backwards to go down from the straight part; the last layer, at angle 0, lies on the b
  // nodes themselves.
  for (int w = k - 1; w >= 1; --w) {
    const double phi = (w - 1.0) / (k - 1.0) * std::numbers::pi / 2;
    for (std::int32_t row = 1; row <= n; ++row) {
      const Cyl c = cylindrical(edge_list[static_cast<std::size_t>(row)].b);
      made.push_back(global({c.r + v - v * std::cos(phi), c.the, c.z + sr * std::sin(phi)}));
    }
  }
  const std::int64_t count = static_cast<std::int64_t>(made.size());
  // With k = 5 and m = 3 there are 4 + 3 + 4 = 11 layers and 10 bands. Room is asked for n
  // quadrilaterals per band, although an open lip needs one fewer.
  const std::int64_t bands = count / n - 1;
  const bool closed = swept > 300;
  if (!mesh::room_for_block(i, first, count, bands * n)) return;
  for (std::int64_t q = 0; q < count; ++q)
    mesh::set_node_position(mesh::take_node_slot(static_cast<std::int32_t>(first + q)), made[static_cast<std::size_t>(q)]);
  std::int64_t c = first - 1;
  for (std::int64_t b = 0; b < bands; ++b)
    for (std::int32_t row = 1; row <= n; ++row) {
      // Counts on even when the last row of an open lip gets no element, so that the next band
      // starts at its own first node.
      ++c;
      if (row < n)
        append_cover_quad(sr < 0 ? std::array<std::int64_t, 4>{c + n, c, c + 1, c + n + 1}
                                 : std::array<std::int64_t, 4>{c, c + n, c + n + 1, c + 1},
                          false);
      else if (closed)
        append_cover_quad(sr < 0 ? std::array<std::int64_t, 4>{c + n, c, c + 1 - n, c + 1}
                                 : std::array<std::int64_t, 4>{c, c + n, c + 1, c + 1 - n},
                          false);
    }
}

}  // namespace rv
