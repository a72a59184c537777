// Mid-side nodes of element edges, shared through a hash of edges: the edge between node
// numbers a and b (either order) gets one new node at its middle, however many elements share
// it, so a million hexahedra are converted in one pass without a pairwise search.
#pragma once

#include <cstdint>
#include <vector>

namespace rv::mesh {

class EdgeTable {
 public:
  explicit EdgeTable(std::size_t expected_edges);
  // The index (0, 1, 2 ... in the order edges are first met) of the edge (a, b); a new edge
  // takes the next index. `shared` false gives every call a new index (no sharing).
  std::int64_t index_of(std::int32_t a, std::int32_t b, bool shared = true);
  std::int64_t size() const { return static_cast<std::int64_t>(ends_.size() / 2); }
  // The two end node numbers of edge k.
  std::int32_t end_a(std::int64_t k) const { return ends_[2 * static_cast<std::size_t>(k)]; }
  std::int32_t end_b(std::int64_t k) const { return ends_[2 * static_cast<std::size_t>(k) + 1]; }

 private:
  void grow();
  std::vector<std::uint64_t> keys_;   // 0: empty
  std::vector<std::int64_t> values_;
  std::vector<std::int32_t> ends_;
  std::size_t mask_ = 0;
};

// Appends one node per edge of the table at the middle of its ends, numbered first_label,
// first_label + 1, ... in edge order, selected (node_flag [2]) and entered in
// node_index_of_label; with `temperature` the node's res_node_vec [4] is the mean of its ends'.
// The caller has checked the room for table.size() nodes and numbers.
void append_midside_nodes(const EdgeTable& table, std::int32_t first_label, bool temperature);

}  // namespace rv::mesh
