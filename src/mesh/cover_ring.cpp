/*
 * Builds a cover layer by layer from the ordered arc in edge list column 1. make_cover settles the
 * layer counts and the centre pattern, refuses what cannot be made, then appends the rounded
 * layers, the flat layers, the centre where one is wanted, and last the quadrilaterals between
 * layers. Slots and numbers both advance by one per node, in blocks of n per layer; later
 * repositioning and the element corners are computed from that layout, so the order of the append
 * loops must stay.
 */
#include "mesh/cover_ring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/cover_centre.h"
#include "mesh/cover_frame.h"
#include "mesh/cover_settings.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/edge_list.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::Cylindrical;
using mesh::say;
using words::J;


enum class Pattern { none, quarter, half };

Pattern pattern_of_type(int type) {
  if (type == 187) type = 180;
  if (type >= -93 && type <= -89) return Pattern::quarter;
  if (type >= 89 && type <= 93) return Pattern::quarter;
  if ((type >= 179 && type <= 183) || type == 2) return Pattern::half;
  return Pattern::none;
}

// The swept angle of the arc as the automatic choice measures it: steps below 90° count; a
// larger step only across the ±180° cut.
double swept_angle(const std::vector<Cylindrical>& arc) {
  double a = 0;
  for (std::size_t k = 1; k + 1 < arc.size(); ++k) {
    const double t = arc[k].the, next = arc[k + 1].the;
    const double step = std::abs(next - t);
    // From 180 to -170 the plain step is 350, so the second branch measures it across the cut:
    // |180 + 170 - 360| = 10.
    if (step < 90) a += step;
    else if (t >= 180 && next >= -180 && next <= -120 && std::abs(t - next - 360) < 30) a += std::abs(t - next - 360);
  }
  return a;
}

// Shifts `the` by -360 or +360 when that brings it nearer `to` (the +360 test second).
double nearer(double the, double to) {
  double result = the;
  if (std::abs(the - 360 - to) < std::abs(result - to)) result = the - 360;
  if (std::abs(the + 360 - to) < std::abs(result - to)) result = the + 360;
  return result;
}

}  // namespace

bool TForm2::make_cover(int i, std::int32_t istart, int type_5B, double sr, bool Rev) {
  const std::int32_t n = std::clamp(edge_count, 0, kEdgeRows);
  const std::int32_t I = bunc[1], Jc = bunc[2];
  // p - 1 rounded layers and s flat ones are made, the first flat layer standing for the p-th
  // rounded one. With a radius, I = 3 and J = 2 give p = 4 and s = 3: six layers, five bands.
  std::int32_t s = std::abs(Jc) + 1;
  if ((Jc >= -4 && Jc <= -1) || type_5B == -90 || type_5B == -91) s = 1;
  std::int32_t p = std::abs(I) + 1;
  const double v = std::abs(sr);
  if (v < 1e-6) {
    p = 1;
    if (bunc[6] >= 1) s += scr_field[4].empty() ? 0 : Buf_to_Int(i, scr_field[4]);
    if (scr_error_stop) return false;
    s = std::max(s, 1);
  }
  std::vector<Cylindrical> arc(static_cast<std::size_t>(n) + 1);
  for (std::int32_t k = 1; k <= n; ++k) arc[static_cast<std::size_t>(k)] = mesh::cylindrical_of(edge_list[static_cast<std::size_t>(k)].a);
  // Pattern and the checks on the swept angle come before anything is made.
  Pattern pattern = pattern_of_type(type_5B);
  double A = 0;
  if (pattern == Pattern::none) {
    A = swept_angle(arc);
    if (A > 300) {
      say(i, "ERROR Angle must be less than 300", J("エラー、コピー元角度を300度以下に指定するか。円作成の場合、入力5番目を　360として下さい"));
      return false;
    }
    pattern = A >= 132 ? Pattern::half : Pattern::quarter;
  }
  if (n == 2 && !(A > 20 && A <= 150)) {
    say(i, "ERROR add sellected nodes otherwise Put nodes for making sphere",
        J("エラー、90度扇のみ作成可。　選択節点を増やすか。扇輪郭に配置願います　選択点数= ") + mesh::num(n));
    return false;
  }
  const std::int64_t layer_nodes = static_cast<std::int64_t>(n) * (p - 1 + s);
  // Room is asked for the layers and their bands before the first append, so a refusal here leaves
  // the node and element tables untouched.
  if (!mesh::room_for_block(i, istart, layer_nodes, static_cast<std::int64_t>(n - 1) * std::max(p + s - 2, 0))) return false;
  bunc[0] = node_count;
  std::int64_t label = istart;
  const std::int32_t first_slot = node_count + 1;
  std::vector<double> reference(static_cast<std::size_t>(n) + 1);
  for (std::int32_t k = 1; k <= n; ++k) reference[static_cast<std::size_t>(k)] = arc[static_cast<std::size_t>(k)].r;
  // End angles for the even spread of the ring forms.
  double theta1 = arc[1].the, thetan = arc[static_cast<std::size_t>(n)].the;
  // The end angle is unwrapped by way of the middle node, because an end far from the start could
  // be taken the wrong way round. Angles 170, -100, -10 become 170, 260, 350, a sweep of 180.
  const double thetam = nearer(arc[static_cast<std::size_t>(std::max(n / 2, 1))].the, theta1);
  thetan = nearer(thetan, thetam);
  if (Jc == -4 && type_5B == 187) thetan = thetan > theta1 ? theta1 + 180 : theta1 - 180;
  if (p > 1) {
    for (std::int32_t g = 1; g <= p - 1; ++g)
      for (std::int32_t k = 1; k <= n; ++k) {
        Cylindrical c = arc[static_cast<std::size_t>(k)];
        // g stops at p - 1, so t stays below 1: with p = 4 phi is 0°, 30° and 60°, and the 90° row
        // is the first flat layer, at r - v and z + sr.
        const double t = (g - 1.0) / (p - 1.0);
        if (Jc >= 0) {
          const double phi = t * std::numbers::pi / 2;
          c.r = c.r - v + v * std::cos(phi);
          c.z = c.z + sr * std::sin(phi);
        } else if (Jc == -1 || Jc == -2) {
          c.r = c.r - v * t;
        } else {
          c.r = c.r - (c.r - v) * t;
        }
        mesh::append_node(label++, mesh::global_of(c));
      }
    bunc[0] = node_count;
  }
  for (std::int32_t g = 1; g <= s; ++g) {
    const double f = s == 1 ? 1.0 : static_cast<double>(s - g) / (s - 1);
    for (std::int32_t k = 1; k <= n; ++k) {
      Cylindrical c = arc[static_cast<std::size_t>(k)];
      const double r = c.r;
      // The radius shrinks from r - v to 0.7 of it: s = 3 gives the factors 1, 0.85 and 0.7.
      c.r = (r - v) * (f + 0.7 * (1 - f));
      if (v <= 1e-6 && type_5B < 0) c.r = r;
      if (Jc >= 0) {
        c.z += sr;
      } else {
        c.r = Jc <= -3 ? v : r - sr;
        if (Jc == -2 || Jc == -4) c.the = ((n - k) * theta1 + (k - 1) * thetan) / std::max(n - 1, 1);
      }
      const std::int32_t slot = mesh::append_node(label++, mesh::global_of(c));
      EdgeRow& row = edge_list[static_cast<std::size_t>(k)];
      if (g == 1) row.b = slot;
      if (g == s) row.c = slot;
    }
  }
  if (Jc == -2 || Jc == -4)
    for (std::int32_t g = 2; g <= p - 1; ++g)
      for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t first = first_slot + (k - 1), slot = first_slot + (g - 1) * n + (k - 1);
        const EdgeRow& row = edge_list[static_cast<std::size_t>(k)];
        // The inner rim has evenly spread angles in these two forms, so the layers between are
        // laid anew on straight lines from the first layer to the rim.
        mesh::set_node_position(slot, mesh::blend(mesh::node_position(first), mesh::node_position(row.c), (g - 1.0) / (p - 1.0)));
      }
  bool made = true;
  if (Jc < 0 && type_5B >= 0) {
    bunc[5] = node_label[node_count];
  } else {
    const double r1 = reference[1];
    bool boko = 0.4 * r1 > r1 - v;
    if (boko && I < 0 && 0.1 * r1 < r1 - v) boko = false;
    if (boko)
      for (std::int32_t g = 1; g <= p + s - 1; ++g)
        for (std::int32_t k = 1; k <= n; ++k) {
          Cylindrical c = arc[static_cast<std::size_t>(k)];
          c.r = reference[static_cast<std::size_t>(k)] * (1 - 0.4 * (g - 1.0) / std::max(p + s - 2, 1));
          mesh::set_node_position(first_slot + (g - 1) * n + (k - 1), mesh::global_of(c));
        }
    const std::int32_t next = static_cast<std::int32_t>(label);
    made = pattern == Pattern::half ? cover_make_180(i, next, boko, Rev, sr, arc[1].z) : Cover_make_90(i, next, boko, Rev, sr, arc[1].z);
  }
  scr_reverse_new = 0;
  const bool forward = (sr >= 0 && !Rev) || (sr < 0 && Rev);
  std::int64_t c = static_cast<std::int64_t>(istart) - 1;
  for (std::int32_t band = 1; band <= p + s - 2; ++band)
    for (std::int32_t k = 1; k <= n; ++k) {
      // c also counts the last row, which starts no quadrilateral, so that it stays the number of
      // node k in layer `band`: with istart = 100 and n = 5 the second band starts at 105.
      ++c;
      if (k == n) continue;
      append_cover_quad(forward ? std::array<std::int64_t, 4>{c + n + 1, c + n, c, c + 1} : std::array<std::int64_t, 4>{c + n, c + n + 1, c + 1, c},
                        false);
    }
  return made;
}

}  // namespace rv
