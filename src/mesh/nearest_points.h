// Nearest-point search over a fixed set of node slots from which the found points are taken
// out one by one, as a nearest-neighbour chain does: a k-d tree over the points that counts
// the points still present in every subtree, so that searches skip the emptied parts and a
// chain over n points costs about n log n instead of n squared.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rv::mesh {

class NearestPoints {
 public:
  // Indexes the given node slots at their global coordinates (node_xyz).
  explicit NearestPoints(const std::vector<std::int32_t>& slots);

  // Takes the slot out of the search; a slot not indexed, or already out, is ignored.
  void remove(std::int32_t slot);

  // The present slot of least squared distance to p (the distance computed as
  // dx*dx + dy*dy + dz*dz), the lowest slot on equal distances; 0 when none is present.
  // d2 receives the squared distance.
  std::int32_t nearest(const std::array<double, 3>& p, double& d2) const;

 private:
  struct Point {
    std::array<double, 3> xyz;
    std::int32_t slot;
  };
  struct Box {
    std::array<double, 3> lo, hi;
  };
  void build(std::size_t lo, std::size_t hi);
  void search(std::size_t lo, std::size_t hi, const std::array<double, 3>& p, double& best,
              std::int32_t& best_slot) const;

  std::vector<Point> points_;
  std::vector<std::uint8_t> axis_;        // split axis of the subtree whose middle is k
  std::vector<Box> box_;                  // bounding box of that subtree
  std::vector<std::int32_t> present_;     // points still present in that subtree
  std::vector<std::uint8_t> gone_;        // point k was removed
  std::vector<std::int32_t> position_of_; // slot -> position + 1 (0: not indexed)
};

}  // namespace rv::mesh
