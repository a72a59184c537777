// The node delete: removes the selected nodes, or the nodes whose numbers lie in a range with
// a step, and compacts the node table keeping the order of what remains. An element that uses
// a removed node refuses the command, or goes with it when the fourth item is 2. Named node
// and element sets and the flags of the items follow; no node is selected afterwards.
#pragma once

#include <cstdint>
#include <vector>

namespace rv::TForm2 {

// Declared with the command routines: void Set_Node_Del(int i).

// Remove the node numbered n (found through the number index, or the first slot holding n);
// the following slots move one down. False, with nothing changed, when there is no such node
// or an element uses it.
bool Node_Seiri_2(std::int32_t n);
bool Node_Seiri_1(std::int32_t n);

}  // namespace rv::TForm2

namespace rv::mesh {

// For every element 1 .. elem_count: true when one of its filled slots names a node whose
// slot is marked in `gone` (indexed by node slot).
std::vector<std::uint8_t> elements_using(const std::vector<std::uint8_t>& gone);

}  // namespace rv::mesh
