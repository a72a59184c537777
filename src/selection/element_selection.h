// The element selection command: mode words, the whole-model criteria, the criteria derived
// from the node selection, the shared-node count, the boundary loop of shells, and the
// criteria by numbers, attributes and coordinates.
#pragma once

#include <cstdint>

namespace rv::selection {
// Number of node slots the node-derived criteria test for element e: 2, 4 or 8.
int tested_slots(std::int32_t e);
}  // namespace rv::selection

namespace rv::TForm3 {
// Boundary loop of the shells on flag column m; returns the number of selected nodes.
std::int32_t sellect_elem_line(std::int32_t m);
}  // namespace rv::TForm3

// TForm2::Set_esel_new(int i) is declared with the command routines.
