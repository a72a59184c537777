/*
 * Finds the nearest remaining node of a set with a k-d tree stored in the point array itself: the
 * middle of each index range is its tree node, and the two halves are its subtrees. The
 * constructor copies positions and builds the tree, remove takes points out by marking and
 * counting, and nearest searches what is left. All three derive the middle by the same formula,
 * which must stay identical, since no child links are stored. Nodes moved after construction are
 * not noticed.
 */
#include "mesh/nearest_points.h"

#include <algorithm>

#include "mesh/node_table.h"

namespace rv::mesh {

namespace {

// Distances are only compared, so the square root is not needed.
double squared_distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return dx * dx + dy * dy + dz * dz;
}

// Squared distance from p to the box; never more than the squared distance to any point in
// it, also in floating point (each step of the sum is monotonic).
double box_distance(const std::array<double, 3>& p, const std::array<double, 3>& lo,
                    const std::array<double, 3>& hi) {
  double d2 = 0;
  for (int a = 0; a < 3; ++a) {
    double gap = 0;
    if (p[a] < lo[a]) gap = lo[a] - p[a];
    else if (p[a] > hi[a]) gap = p[a] - hi[a];
    d2 += gap * gap;
  }
  return d2;
}

}  // namespace

NearestPoints::NearestPoints(const std::vector<std::int32_t>& slots) {
  points_.reserve(slots.size());
  std::int32_t top = 0;
  for (std::int32_t s : slots) {
    points_.push_back({node_position(s), s});
    top = std::max(top, s);
  }
  const std::size_t n = points_.size();
  axis_.assign(n, 0);
  box_.assign(n, {});
  present_.assign(n, 0);
  gone_.assign(n, 0);
  build(0, n);
  position_of_.assign(static_cast<std::size_t>(top) + 1, 0);
  // Filled after build, which reorders points_. Positions are stored plus one, so 0 means that the
  // slot is not in the set.
  for (std::size_t k = 0; k < n; ++k) position_of_[static_cast<std::size_t>(points_[k].slot)] = static_cast<std::int32_t>(k + 1);
}

void NearestPoints::build(std::size_t lo, std::size_t hi) {
  if (lo >= hi) return;
  Box box{points_[lo].xyz, points_[lo].xyz};
  for (std::size_t k = lo; k < hi; ++k)
    for (int a = 0; a < 3; ++a) {
      box.lo[a] = std::min(box.lo[a], points_[k].xyz[a]);
      box.hi[a] = std::max(box.hi[a], points_[k].xyz[a]);
    }
  int axis = 0;
  // Splitting the widest side keeps boxes compact, which lets the search discard more of them.
  for (int a = 1; a < 3; ++a)
    if (box.hi[a] - box.lo[a] > box.hi[axis] - box.lo[axis]) axis = a;
  const std::size_t mid = lo + (hi - lo) / 2;
  // Puts the median at mid with no larger coordinate before it and no smaller one after it. For
  // the range 0 to 7, mid is 3 and the halves are 0 to 3 and 4 to 7, ends excluded; halving keeps
  // the recursion shallow.
  std::nth_element(points_.begin() + static_cast<std::ptrdiff_t>(lo), points_.begin() + static_cast<std::ptrdiff_t>(mid),
                   points_.begin() + static_cast<std::ptrdiff_t>(hi),
                   [axis](const Point& p, const Point& q) { return p.xyz[axis] < q.xyz[axis]; });
  axis_[mid] = static_cast<std::uint8_t>(axis);
  box_[mid] = box;
  present_[mid] = static_cast<std::int32_t>(hi - lo);
  build(lo, mid);
  build(mid + 1, hi);
}

void NearestPoints::remove(std::int32_t slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= position_of_.size() || position_of_[static_cast<std::size_t>(slot)] == 0) return;
  const std::size_t k = static_cast<std::size_t>(position_of_[static_cast<std::size_t>(slot)]) - 1;
  // A second removal must stop here, or the counts below would drop twice and hide points still
  // present.
  if (gone_[k]) return;
  gone_[k] = 1;
  std::size_t lo = 0, hi = points_.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    // Each range on the way down to k contains it, so each loses one. Boxes are not shrunk; a box
    // that is too large still gives a valid lower bound, so no point is missed.
    --present_[mid];
    if (k == mid) break;
    if (k < mid) hi = mid;
    else lo = mid + 1;
  }
}

// Slot 0 means that no point is left. d2 is then 0 as well, so a caller must test the slot and not
// the distance.
std::int32_t NearestPoints::nearest(const std::array<double, 3>& p, double& d2) const {
  double best = 0;
  std::int32_t best_slot = 0;
  search(0, points_.size(), p, best, best_slot);
  d2 = best;
  return best_slot;
}

void NearestPoints::search(std::size_t lo, std::size_t hi, const std::array<double, 3>& p, double& best,
                           std::int32_t& best_slot) const {
  if (lo >= hi) return;
  const std::size_t mid = lo + (hi - lo) / 2;
  // Skips a subtree whose points have all been removed.
  if (present_[mid] == 0) return;
  // A box exactly as far as the best may still hold a lower slot at that distance.
  if (best_slot != 0 && box_distance(p, box_[mid].lo, box_[mid].hi) > best) return;
  // A removed point is no candidate, but its coordinate still divides the range below.
  if (!gone_[mid]) {
    const double d2 = squared_distance(p, points_[mid].xyz);
    // Equal distances go to the lower slot, so the answer does not depend on how the tree was
    // arranged.
    if (best_slot == 0 || d2 < best || (d2 == best && points_[mid].slot < best_slot)) {
      best = d2;
      best_slot = points_[mid].slot;
    }
  }
  const int axis = axis_[mid];
  // The side holding p goes first, so that best shrinks early and the other side can often be
  // skipped by its box. The order affects speed, not the result.
  if (p[axis] < points_[mid].xyz[axis]) {
    search(lo, mid, p, best, best_slot);
    search(mid + 1, hi, p, best, best_slot);
  } else {
    search(mid + 1, hi, p, best, best_slot);
    search(lo, mid, p, best, best_slot);
  }
}

}  // namespace rv::mesh
