// Named node and element sets and face sets, as far as the commands that delete, merge or
// reorder nodes and elements keep them current: the set counts, the highest indexes the set
// command has stored, and the upkeep that moves memberships to new indexes.
//
// A set is a column of set_member (shell/model_tables.h): row n, column s is true when node
// or element index n belongs to set s; set_kind[s] is 1 for a node set, 2 for an element set.
// Face sets hold element index + face number / 100 in face_set_entry.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace rv {

extern std::int32_t face_set_count;  // number of face sets

}  // namespace rv

namespace rv::TForm4 {

// [1] the highest node index, [2] the highest element index that the set command has put into
// a named set that is not temporary in this run.
extern std::array<std::int32_t, 3> set_max;

// Moves the members of every element set after elements were deleted or reordered: old index
// a (sel_elem_floor .. nelemb) goes to renumber_table column km of row a, 0 dropping it;
// rows below the floor stay. Leaves the report in buf_atai.
void elem_sakujyo_fromset(std::int32_t nelemb, int km);

// Moves the members of every node set after nodes were deleted or merged: old slot m
// (1 .. nodesb) goes to the node whose number renumber_table column km holds for it (sign
// ignored); a number no node has drops the member. Losing a member is an error of line i
// unless a set name begins or ends with "temp" or statement item 3 is 2. Leaves the report in
// buf_atai.
void node_sakujyo_fromset(int i, std::int32_t nodesb, int km);

}  // namespace rv::TForm4

namespace rv::selection {

// Moves the members of every element set among rows first .. last to new_index(row), a
// result below 1 dropping the member; returns the names of the sets that lost a member, each
// after a blank.
std::string move_element_sets(std::int32_t first, std::int32_t last,
                              const std::function<std::int32_t(std::int32_t)>& new_index);

// Run start and program reset: no named set, no face set, set_max 0, the set panel hidden.
void reset_named_sets();

// True for a set name that begins or ends with "temp" (any case).
bool temp_at_either_end(const std::string& name);

}  // namespace rv::selection
