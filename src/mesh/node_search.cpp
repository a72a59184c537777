/*
 * Finds nodes by position with linear passes over slots 1 to node_count, and compares two nodes
 * given by number. The searches return slots, not node numbers. Coordinate conversions and node
 * lookups hand back their result through the shared scr_csys_out, so it is copied out before the
 * next call.
 */
#include "mesh/node_search.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "interpreter/coordinate_queries.h"
#include "mesh/coordinate_systems.h"
#include "mesh/node_table.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

// Compared with squared distances, so the reach is about 316 length units: a node 317 away gives
// 100489 and is not found.
constexpr double kFar = 100000.0;

std::array<double, 3> local(std::int32_t s) {
  const auto p = mesh::node_position(s);
  TForm2::Define_r_the(p[0], p[1], p[2]);
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

}  // namespace

std::int32_t TForm2::node_search(double x, double y, double z) {
  std::int32_t best = kNoNode;
  double best_d = kFar;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const auto p = mesh::node_position(s);
    const double d = (p[0] - x) * (p[0] - x) + (p[1] - y) * (p[1] - y) + (p[2] - z) * (p[2] - z);
    if (d < best_d) {
      best_d = d;
      best = s;
    }
  }
  return best;
}

std::int32_t TForm2::node_search_th1(double r, double the, double z) {
  std::int32_t best = kNoNode;
  double best_d = kFar;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const auto n = local(s);
    // Radius only filters; it does not enter the distance, so a node 0.9 off in radius ranks equal
    // to one exactly on it.
    if (std::fabs(n[0] - r) > 1.0) continue;
    // The angle difference is scaled by the requested r: with r = 10, a difference of 0.2 and z
    // off by 1, d is 4 + 1 = 5.
    const double a = r * (the - n[1]), b = z - n[2];
    const double d = a * a + b * b;
    if (d < best_d) {
      best_d = d;
      best = s;
    }
  }
  return best;
}

std::vector<std::int32_t> TForm2::node_search_th(double r, double the1, double the2, double z1, double z2) {
  struct Hit {
    std::int32_t slot;
    double the, z;
  };
  std::vector<Hit> hits;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const auto n = local(s);
    if (std::fabs(n[0] - r) <= 0.1 && n[2] > z1 - 0.1 && n[2] < z2 + 0.1 && n[1] > the1 - 0.1 && n[1] < the2 + 0.1)
      hits.push_back({s, n[1], n[2]});
  }
  // When both ranges are narrow, the z order wins.
  if (std::fabs(the1 - the2) < 0.1) {
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.z < b.z; });
  } else if (std::fabs(z1 - z2) < 0.1) {
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.the < b.the; });
  }
  // Braces make this one element holding the count, not that many zeros; hits in slots 7, 4, 9
  // give {3, 7, 4, 9}.
  std::vector<std::int32_t> result{static_cast<std::int32_t>(hits.size())};
  for (const Hit& h : hits) result.push_back(h.slot);
  return result;
}

bool TForm2::Node_zahyou_check(int i, int n1, int n2, double tolerance) {
  if (!Node_To_Zahyou(i, n1)) return false;
  // Copied because the second lookup overwrites scr_csys_out.
  const std::array<double, 3> a{scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
  if (!Node_To_Zahyou(i, n2)) return false;
  const double d = std::fabs(a[0] - scr_csys_out[1]) + std::fabs(a[1] - scr_csys_out[2]) + std::fabs(a[2] - scr_csys_out[3]);
  // Offsets of 0.3 and 0.4 add up to 0.7, so a tolerance of 0.6 fails; a tolerance of 0 is never
  // met.
  return d < tolerance;
}

}  // namespace rv
