/*
 * Measures distances, line intersections and protruding chain nodes directly from the node table.
 * The intersection works with slopes and uses one huge value for vertical lines, so its special
 * cases go together with that constant. The chain search reads a column of edge_list, which must
 * have been filled with its row count beforehand.
 */
#include "selection/cover_geometry.h"

#include <algorithm>
#include <cmath>

#include "mesh/coordinate_systems.h"
#include "selection/edge_list.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {
namespace {

// Must stay above the 1e20 that kouten_xy tests for.
constexpr double kVertical = 1.05e20;

double x_of(std::int32_t k) { return node_xyz.at(k, 1); }
double y_of(std::int32_t k) { return node_xyz.at(k, 2); }

// Slope of line a-b in the x-y plane; a vertical line gets kVertical.
double slope(std::int32_t a, std::int32_t b) {
  const double dx = x_of(b) - x_of(a);
  return dx == 0 ? kVertical : (y_of(b) - y_of(a)) / dx;
}

}  // namespace

double TForm5::kyori_k(std::int32_t k1, std::int32_t k2) {
  const double dx = node_xyz.at(k1, 1) - node_xyz.at(k2, 1);
  const double dy = node_xyz.at(k1, 2) - node_xyz.at(k2, 2);
  const double dz = node_xyz.at(k1, 3) - node_xyz.at(k2, 3);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double TForm5::kouten_xy(std::int32_t k1, std::int32_t k2, std::int32_t k3, std::int32_t k4, int kx) {
  const double s1 = slope(k1, k2), s2 = slope(k3, k4);
  // Two vertical lines share kVertical and so also count as parallel.
  if (s1 == s2) return 0;
  const double x1 = x_of(k1), y1 = y_of(k1), x3 = x_of(k3), y3 = y_of(k3);
  const double x = (y3 - y1 + s1 * x1 - s2 * x3) / (s1 - s2);
  // y is taken along the flatter line, where an error in x matters less. Lines (0,0)-(2,2) and
  // (0,4)-(4,0) have slopes 1 and -1, giving x = 4 / 2 = 2 and y = 4 - 2 = 2.
  const double y = std::abs(s1) >= std::abs(s2) ? y3 + s2 * (x - x3) : y1 + s1 * (x - x1);
  if (kx == 1) {
    double r = x;
    // The general formula loses precision with the huge slope, so a vertical line supplies its own
    // x.
    if (std::abs(s1) >= 1e20) r = x1;
    if (std::abs(s2) >= 1e20) r = x3;
    return r;
  }
  if (kx != 2) return 0;
  if (std::abs(s1) >= 1e20) return (x1 - x3) * s2 + y3;
  if (std::abs(s2) >= 1e20) return (x3 - x1) * s1 + y1;
  if (s1 == 0) return y1;
  if (s2 == 0) return y3;
  return y;
}

std::int32_t TForm5::define_kk12(int ii, int j) {
  if (j < 1 || j > 3) return ii == 2 ? 0 : -1;
  const std::int32_t a = std::min(j == 1 ? edge_count : edge_column_count[static_cast<std::size_t>(j - 2)], kEdgeRows);
  const auto r = [j](std::int32_t k) {
    const EdgeRow& row = edge_list[static_cast<std::size_t>(k)];
    const std::int32_t s = j == 1 ? row.a : j == 2 ? row.b : row.c;
    if (s < 1 || s > node_count) return 0.0;
    // The result arrives in the shared scr_csys_out, so it is read before the next call overwrites
    // it.
    TForm2::Define_r_the(node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3));
    return scr_csys_out[1];
  };
  const std::int32_t middle = (a + 1) / 2;
  // The ends are left out because both neighbours are compared. For a = 9 the middle is 5, so the
  // halves are 2 to 5 and 5 to 8.
  const std::int32_t from = ii == 2 ? middle : 2, to = ii == 1 ? middle : a - 1;
  std::int32_t winner = 0;
  double best = node_tolerance;
  for (std::int32_t k = std::max(from, 2); k <= to; ++k) {
    const double protrusion = r(k) - std::max(r(k - 1), r(k + 1));
    // Strictly greater, so the first of equal peaks wins.
    if (protrusion > best) best = protrusion, winner = k;
  }
  // With a = 9, winner 7 gives 2 counted from the end, and winner 4 in the first half gives 3.
  if (ii == 2) return a - winner;
  return winner ? winner - 1 : -1;
}

}  // namespace rv
