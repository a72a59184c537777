// Moving nodes between table slots: the commands that delete or merge nodes build the list
// of old slots in their new order and rewrite the node table from it in one pass.
#pragma once

#include <cstdint>
#include <vector>

namespace rv::mesh {

// What moves with a node besides its number, coordinates, flag [4] (made before the current
// script file) and evaluation-region mark.
struct NodeRowData {
  bool selection = false;      // selected flag [2]; otherwise it is cleared
  bool result_col4 = false;    // column 4 of res_node_vec
  bool result_values = false;  // columns 1 to 3 of res_node_vec, res_value and the stress rows
};

// Rewrites slots 1 .. order.size(): new slot k + 1 takes what old slot order[k] held. The
// slots after them up to old_count lose their number and flags. node_count becomes
// order.size(). The number index is not touched: see rebuild_node_index.
void move_node_rows(const std::vector<std::int32_t>& order, std::int32_t old_count, const NodeRowData& data);

// Clears the index entries of `old_labels` and enters every node of slots 1 .. node_count, so
// that no removed number still leads to a slot.
void rebuild_node_index(const std::vector<std::int32_t>& old_labels);

}  // namespace rv::mesh
