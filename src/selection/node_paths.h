// Node selections along a path: the node at a distance along a numbered chain, and the
// nodes on the segment (or plane strip) between two nodes or two points.
#pragma once

#include <cstdint>

namespace rv::TForm3 {
// Distance form of line i: the found node number (negated with the straight measure), 0
// when none. Items 1 "nkyori" or "ndis" also make it the only selected node.
std::int32_t set_nsel_nkyori(int i);
// Line form of line i between nodes k1 and k2 (both -1: the points of items 3 to 8) with
// tolerance delt.
void sel_nsel_Nline(int i, std::int32_t k1, std::int32_t k2, double delt);
}  // namespace rv::TForm3
