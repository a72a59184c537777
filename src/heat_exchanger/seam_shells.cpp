// Shell patches at the seam of a joined body (mode 1): where the body plate's bottom misses
// the seam, the faces of the solids at the plate's lowest level between the columns beside
// the seam become plate shells.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "heat_exchanger/combined_mesh.h"
#include "heat_exchanger/value_range.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using hx::slot_of;

using hx::ValueRange;

// Calls visit(slot) for the first four nodes of every body plate, or its first two when node
// 3 or 4 is empty.
template <typename Visit>
void plate_nodes(Visit visit) {
  // A node shared by several plates is visited once per plate, so a visitor must not mind repeats;
  // the ones below only take extremes or set a flag.
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (elem_rec[e].property != 3) continue;
    const int n = elem_conn.at(e, 3) == 0 || elem_conn.at(e, 4) == 0 ? 2 : 4;
    for (int c = 1; c <= n; ++c)
      if (const std::int32_t s = slot_of(elem_conn.at(e, c))) visit(s);
  }
}

bool at(std::int32_t s, int c, double v) { return std::abs(node_xyz.at(s, c) - v) <= node_tolerance; }

}  // namespace

void TForm3::refine_dou_fr(double xt) {
  const double tol = node_tolerance;
  ValueRange y, z;
  // The extents need a pass of their own, because the second pass compares each node with the
  // final lowest y and z.
  plate_nodes([&](std::int32_t s) {
    y.add(node_xyz.at(s, 2));
    z.add(node_xyz.at(s, 3));
  });
  if (!y.lo) return;
  const double y1 = *y.lo, zlo = *z.lo, zhi = *z.hi;
  std::optional<double> x1, x2, z2, z3;
  bool on_seam = false;
  plate_nodes([&](std::int32_t s) {
    const double x = node_xyz.at(s, 1), nz = node_xyz.at(s, 3);
    if (at(s, 3, zlo)) {
      // x1 and x2 close in on the seam from both sides: with xt = 100 and bottom nodes at x = 80,
      // 90, 110 and 130 they end as 90 and 110.
      if (x < xt - tol) x1 = x1 ? std::max(*x1, x) : x;
      if (x > xt + tol) x2 = x2 ? std::min(*x2, x) : x;
      if (std::abs(x - xt) <= tol) on_seam = true;
    }
    if (at(s, 2, y1) && std::abs(x - xt) <= tol) {
      z2 = z2 ? std::min(*z2, nz) : nz;
      z3 = z3 ? std::max(*z3, nz) : nz;
    }
  });
  // A bottom node already on the seam leaves nothing to patch, and both z bands, zlo to z2 and z3
  // to zhi, must have some height.
  if (on_seam || !x1 || !x2 || !z2 || std::abs(*z2 - zlo) < tol || std::abs(*z3 - zhi) < tol) return;
  add_dou_fr(*x1, *x2, zlo, *z2, *z3, zhi, y1);
}

void TForm3::add_dou_fr(double x1, double x2, double z1, double z2, double z3, double z4, double y1) {
  const double tol = node_tolerance;
  // elem_count grows inside the loop, so the bound is taken first and the scan covers just the
  // elements present at the start.
  const std::int32_t last = elem_count;
  for (std::int32_t e = 1; e <= last; ++e) {
    bool solid = true;
    for (int c : {3, 4, 7, 8}) solid = solid && elem_conn.at(e, c) != 0;
    if (!solid) continue;
    std::array<std::int32_t, 9> s{};
    ValueRange x, z;
    bool all = true;
    for (int c = 1; c <= 8; ++c) {
      s[static_cast<std::size_t>(c)] = slot_of(elem_conn.at(e, c));
      if (s[static_cast<std::size_t>(c)] == 0) {
        all = false;
        break;
      }
      x.add(node_xyz.at(s[static_cast<std::size_t>(c)], 1));
      z.add(node_xyz.at(s[static_cast<std::size_t>(c)], 3));
    }
    if (!all || !x.inside(x1, x2, tol)) continue;
    // The whole solid has to fit one of the two bands; one reaching into the gap between z2 and z3
    // is skipped.
    if (!z.inside(z1, z2, tol) && !z.inside(z3, z4, tol)) continue;
    auto level = [&](int from) {
      for (int c = from; c < from + 4; ++c)
        if (!at(s[static_cast<std::size_t>(c)], 2, y1)) return false;
      return true;
    };
    // Nodes 1 to 4 are taken in reverse and 5 to 8 in order, so with the usual brick numbering
    // either face winds the same way seen from outside.
    std::array<int, 4> face{};
    if (level(1))
      face = {4, 3, 2, 1};
    else if (level(5))
      face = {5, 6, 7, 8};
    else
      continue;
    // When the table has no room the scan ends, and shells added so far stay.
    if (!mesh::elem_room(1)) return;
    const std::int32_t n = ++elem_count;
    // The whole row is cleared because only nodes 1 to 4 are filled next; zeros in 7 and 8 keep
    // the shell from passing the solid test above.
    for (std::size_t c = 0; c < elem_conn.width(); ++c) elem_conn.at(n, c) = 0;
    for (std::size_t c = 0; c < 4; ++c) elem_conn.at(n, c + 1) = elem_conn.at(e, face[c]);
    elem_rec[n] = ElemRecord{0, 3, 3, 1, n};
  }
}

}  // namespace rv
