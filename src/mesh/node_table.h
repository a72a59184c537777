// Access of the mesh commands to the node and element tables: number-to-slot lookups,
// room checks against the capacities, placing nodes and appending elements.
//
// Every builder asks for room before it writes: a node or element count never passes
// last_slot(), which stays inside both the capacity and the allocated tables.
#pragma once

#include <array>
#include <cstdint>

namespace rv::mesh {

// Highest node or element slot a builder may fill: cap_count - 2 (the counts stay below
// cap_count - 1, as the end of a run requires), never beyond the allocated tables.
std::int32_t last_node_slot();
std::int32_t last_elem_slot();
// True when `extra` more nodes (elements) fit; a large model then gets its tables ready
// (expect_model_items).
bool node_room(std::int64_t extra);
bool elem_room(std::int64_t extra);

// True for a node number the tables can hold: 1 to cap_node_label - 1.
bool label_in_range(std::int64_t label);

// Enters every node of slots 1 .. node_count into node_index_of_label.
void refresh_node_index();
// Refreshes the index unless it is known to hold every node: the mesh commands keep it up
// to date as they add nodes, and commands that renumber or compact rebuild it; nodes added
// elsewhere change node_count, which makes the next call refresh. One refresh per change
// keeps scripts of many node and element commands linear.
void ensure_node_index();
// Forgets that the index was complete (run start): the next lookup refreshes it.
void forget_node_index();
// Slot of node number `label`, or 0 when no node has it. The index entry is checked against
// node_label, so a stale entry never names a wrong node.
std::int32_t node_slot(std::int64_t label);
// node_slot over the tables as they stand when it is made, for a pass that looks up many
// numbers while the tables stay as they are (a large deck's elements name millions of nodes):
// the tables' places and sizes are read once.
class NodeSlots {
 public:
  NodeSlots();
  std::int32_t operator()(std::int64_t label) const {
    if (label < 1 || label >= labels_end_) return 0;
    const std::int32_t s = slot_of_[label];
    return s >= 1 && s <= nodes_ && label_of_[s] == label ? s : 0;
  }

 private:
  const std::int32_t* slot_of_;
  const std::int32_t* label_of_;
  std::int64_t labels_end_;
  std::int32_t nodes_;
};
// The slot of `label` after ensure_node_index().
std::int32_t node_slot_refreshed(std::int64_t label);

// The slot that node number `label` takes: its own when it exists, else node_count + 1
// (node_count grows). The caller has checked the number and the room.
std::int32_t take_node_slot(std::int32_t label);

// Global coordinates of node slot s.
std::array<double, 3> node_position(std::int32_t s);
void set_node_position(std::int32_t s, const std::array<double, 3>& p);

// Largest node number in use; 0 without nodes.
std::int32_t highest_node_label();

}  // namespace rv::mesh
