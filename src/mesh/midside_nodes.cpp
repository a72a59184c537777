/*
 * Numbers element edges through an open-addressing hash and then turns each numbered edge into a
 * node at its middle. keys_ and values_ serve the lookup, while ends_ lists the edges in index
 * order and alone defines the size. Callers collect all edges first and append the nodes
 * afterwards, so edge k becomes label first_label + k.
 */
#include "mesh/midside_nodes.h"

#include <algorithm>
#include <bit>

#include "mesh/node_table.h"
#include "shell/model_tables.h"

namespace rv::mesh {

namespace {

// Sorting the ends gives both directions one key: (7, 3) and (3, 7) both pack 3 above 7.
std::uint64_t key_of(std::int32_t a, std::int32_t b) {
  const auto lo = static_cast<std::uint32_t>(std::min(a, b)), hi = static_cast<std::uint32_t>(std::max(a, b));
  return (static_cast<std::uint64_t>(lo) << 32 | hi) + 1;  // never 0
}

// The mask keeps only low bits, so the shifts fold the smaller node number, held in the high half,
// into them.
std::size_t slot_of(std::uint64_t key, std::size_t mask) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return static_cast<std::size_t>(key) & mask;
}

}  // namespace

EdgeTable::EdgeTable(std::size_t expected_edges) {
  // A power of two lets mask_ replace a modulo, and doubling leaves half the slots empty: 10 edges
  // give 32 slots.
  const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, expected_edges * 2));
  keys_.assign(capacity, 0);
  values_.assign(capacity, 0);
  mask_ = capacity - 1;
  ends_.reserve(2 * expected_edges);
}

void EdgeTable::grow() {
  std::vector<std::uint64_t> keys(keys_.size() * 2, 0);
  std::vector<std::int64_t> values(keys.size(), 0);
  const std::size_t mask = keys.size() - 1;
  for (std::size_t s = 0; s < keys_.size(); ++s) {
    if (keys_[s] == 0) continue;
    // A slot depends on the mask, so every key is placed anew in the larger table.
    std::size_t t = slot_of(keys_[s], mask);
    while (keys[t] != 0) t = (t + 1) & mask;
    keys[t] = keys_[s];
    values[t] = values_[s];
  }
  keys_.swap(keys);
  values_.swap(values);
  mask_ = mask;
}

std::int64_t EdgeTable::index_of(std::int32_t a, std::int32_t b, bool shared) {
  const std::int64_t next = size();
  if (shared) {
    // Growing comes before the probe because it moves the slots. It also keeps empty slots
    // available, without which the probe loop would not end.
    if (static_cast<std::size_t>(next + 1) * 2 > keys_.size()) grow();
    const std::uint64_t key = key_of(a, b);
    std::size_t s = slot_of(key, mask_);
    while (keys_[s] != 0) {
      if (keys_[s] == key) return values_[s];
      s = (s + 1) & mask_;
    }
    keys_[s] = key;
    values_[s] = next;
  }
  // An unshared edge gets an index and ends but no key, so later calls cannot find it.
  ends_.push_back(a);
  ends_.push_back(b);
  return next;
}

void append_midside_nodes(const EdgeTable& table, std::int32_t first_label, bool temperature) {
  for (std::int64_t k = 0; k < table.size(); ++k) {
    const std::int32_t a = node_slot(table.end_a(k)), b = node_slot(table.end_b(k));
    const std::int32_t s = ++node_count;
    const auto label = static_cast<std::int32_t>(first_label + k);
    node_label[s] = label;
    node_index_of_label[static_cast<std::size_t>(label)] = s;
    for (std::size_t c = 1; c <= 3; ++c) node_xyz.at(s, c) = (node_xyz.at(a, c) + node_xyz.at(b, c)) / 2;
    for (std::size_t c = 0; c < node_flag.width(); ++c) node_flag.at(s, c) = 0;
    node_flag.at(s, 2) = 1;
    // The result table may have fewer rows than there are nodes, so both the ends and the new slot
    // are tested.
    if (temperature && static_cast<std::size_t>(std::max(a, b)) < res_node_vec.rows() && static_cast<std::size_t>(s) < res_node_vec.rows())
      res_node_vec.at(s, 4) = (res_node_vec.at(a, 4) + res_node_vec.at(b, 4)) / 2;
  }
}

}  // namespace rv::mesh
