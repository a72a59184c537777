/*
 * Counts the elements that meet at each node by corner. The node index is refreshed first because
 * element rows hold node numbers, which node_slot turns into table slots; the counters are then
 * zeroed and filled in one pass, with corner_slots choosing the slots to read for each node count.
 */
#include "mesh/element_counts_per_node.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "mesh/node_table.h"
#include "shell/model_tables.h"
#include "view/model_counts.h"

namespace rv::TForm4 {

namespace {

// The connectivity slots that are corners for the element kind of define_nm.
std::span<const int> corner_slots(int kind) {
  // The arrays are static because the returned spans point into them. The wedge form skips slots 4
  // and 8, and an unlisted kind gets an empty span, so its elements add nothing.
  static constexpr std::array<int, 8> all{1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr std::array<int, 6> wedge{1, 2, 3, 5, 6, 7};
  switch (kind) {
    case 2: return std::span<const int>(all).first(2);
    case 4: return std::span<const int>(all).first(4);
    case 6: return wedge;
    case 8: return all;
    default: return {};
  }
}

}  // namespace

void check_mesh_1b() {
  mesh::refresh_node_index();
  const std::int64_t slots = static_cast<std::int64_t>(node_color_key.size());
  // Entry 0 of the counters is not a node, so the usable range ends at the size minus one even if
  // node_count is larger.
  const std::int32_t nodes = static_cast<std::int32_t>(std::min<std::int64_t>(node_count, slots - 1));
  for (std::int32_t s = 1; s <= nodes; ++s) node_color_key[static_cast<std::size_t>(s)] = 0;
  const std::int32_t elems =
      static_cast<std::int32_t>(std::min<std::int64_t>(elem_count, static_cast<std::int64_t>(elem_conn.rows()) - 1));
  for (std::int32_t e = 1; e <= elems; ++e) {
    std::array<std::int32_t, 8> seen{};
    int seen_count = 0;
    for (int c : corner_slots(TForm1::define_nm(e))) {
      const std::int32_t s = mesh::node_slot(elem_conn.at(e, c));
      // A node number that resolves to no slot in range is passed over.
      if (s < 1 || s > nodes) continue;
      // A row with nodes 5, 6, 7, 7 adds one to node 7, not two.
      if (std::find(seen.begin(), seen.begin() + seen_count, s) != seen.begin() + seen_count) continue;
      seen[static_cast<std::size_t>(seen_count++)] = s;
      ++node_color_key[static_cast<std::size_t>(s)];
    }
  }
}

}  // namespace rv::TForm4
