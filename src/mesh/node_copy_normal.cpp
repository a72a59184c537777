// The normal-offset copy ("n" on the y and z items in a cylindrical input system): a planar
// row of nodes is offset along the in-plane normal of the row, towards the axis of the
// cylindrical system, in ngen - 1 even steps of the offset length.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/element_bands.h"
#include "mesh/mesh_text.h"
#include "mesh/node_copy.h"
#include "mesh/node_copy_core.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"

namespace rv {

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;

// Source numbers: every number from n1 to n2 for a step of ±1, every nstep-th for nstep >= 2.
std::vector<std::int64_t> source_numbers(std::int64_t n1, std::int64_t n2, std::int64_t nstep) {
  std::vector<std::int64_t> numbers;
  if (std::llabs(nstep) != 1 && nstep < 2) return numbers;
  const std::int64_t dir = n2 >= n1 ? 1 : -1;
  const std::int64_t stride = std::llabs(nstep) == 1 ? 1 : nstep;
  for (std::int64_t s = n1; dir > 0 ? s <= n2 : s >= n2; s += dir * stride) numbers.push_back(s);
  return numbers;
}

// Unit normal of the segment from p to q in the plane of components (u, v).
std::array<double, 2> segment_normal(const std::array<double, 3>& p, const std::array<double, 3>& q, int u, int v) {
  const double du = q[u] - p[u], dv = q[v] - p[v];
  const double len = std::hypot(du, dv);
  if (len == 0) return {0, 0};
  return {-dv / len, du / len};
}

}  // namespace

void TForm2::Set_Node_copy_n(int i, int ngen, int zoub, int n1, int n2, int nstep, int n12, double hh) {
  const std::vector<std::int64_t> numbers = source_numbers(n1, n2, nstep);
  mesh::ensure_node_index();
  std::vector<std::int32_t> slots;
  for (std::int64_t s : numbers) {
    const std::int32_t a = mesh::node_slot(s);
    if (a == 0) {
      say(i, "ERROR Node " + num(s) + " Does not exist.", J("エラー　コピー元節点 ") + num(s) + J(" が、存在しない"));
      return;
    }
    slots.push_back(a);
  }
  if (slots.empty()) {
    mesh::range_has_sources(i, {n1, n2, nstep == 0 ? 1 : nstep});
    return;
  }
  double zmin = 1e300, zmax = -1e300;
  for (std::int32_t a : slots) {
    const double z = mesh::point_in_system(a, 11)[2];
    zmin = std::min(zmin, z);
    zmax = std::max(zmax, z);
  }
  if (zmax - zmin > node_tolerance) {
    say(i, "ERROR local cylindrical coordinate is not correct.", J("エラー　円筒系設定に問題があります　コピー元節点群の（Z座標不一致）"));
    return;
  }
  int flat = -1, equal = 0;
  for (int c : {2, 0, 1}) {
    const double first = mesh::node_position(slots.front())[c];
    const bool same = std::all_of(slots.begin(), slots.end(), [&](std::int32_t a) { return mesh::node_position(a)[c] == first; });
    if (same && ++equal == 1) flat = c;
  }
  if (equal != 1) {
    say(i, "ERROR coordinate eatch nodes are not correct.", J("エラー　コピー元節点座標に問題ありです）"));
    return;
  }
  const int u = flat == 0 ? 1 : 0, v = flat == 2 ? 1 : 2;
  // Offset direction of every source: its segment's normal at the ends, the mean of both
  // segments' normals between them; the side is chosen at the first segment, towards the axis.
  const std::size_t n = slots.size();
  std::vector<std::array<double, 2>> normal(n, {0, 0});
  std::vector<int> segments(n, 0);
  double side = 1;
  const auto& C = scr_csys.origin;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const auto p = mesh::node_position(slots[k]), q = mesh::node_position(slots[k + 1]);
    const auto nn = segment_normal(p, q, u, v);
    if (k == 0) {
      const double plus = std::hypot(p[u] + hh * nn[0] - C[u], p[v] + hh * nn[1] - C[v]);
      const double minus = std::hypot(p[u] - hh * nn[0] - C[u], p[v] - hh * nn[1] - C[v]);
      side = plus <= minus ? 1 : -1;
    }
    for (std::size_t m : {k, k + 1}) {
      normal[m][0] += side * nn[0];
      normal[m][1] += side * nn[1];
      ++segments[m];
    }
  }
  const bool bands = n12 >= 1 && n12 <= 4 && ngen > 1;
  if (bands && !mesh::band_room(i, ngen, {n1, n2, nstep == 0 ? 1 : nstep}, n12)) return;
  mesh::NodeCopyWriter writer(false, false);
  for (int k = 1; k < ngen; ++k) {
    const double length = hh * k / (ngen - 1);
    for (std::size_t m = 0; m < n; ++m) {
      auto p = mesh::node_position(slots[m]);
      const double share = segments[m] ? 1.0 / segments[m] : 0.0;
      p[u] += length * normal[m][0] * share;
      p[v] += length * normal[m][1] * share;
      const mesh::PlaceError e = writer.place(numbers[m] + static_cast<std::int64_t>(k) * zoub, slots[m], p);
      if (e != mesh::PlaceError::none) {
        mesh::say_place_error(i, e);
        return;
      }
    }
  }
  writer.keep();
  if (bands) TForm3::elem_set_node_copy(i, ngen, zoub, n1, n2, nstep, n12);
  say(i,
      "Node copy  =" + num(ngen) + "  Node Number " + num(n1) + " to " + num(n2) + " Step=" + num(nstep) + J("　Add=") +
          num(zoub) + J("　 Add at Normal Sence") + real(hh),
      J("節点コピー（コピー数=") + num(ngen) + J(" 節点増分=") + num(zoub) + J(" 節点番号") + num(n1) + J("～") + num(n2) +
          J("　選択区切=") + num(nstep) + ")");
}

}  // namespace rv
