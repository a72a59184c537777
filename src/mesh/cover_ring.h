// The ring builder of the covers: over an ordered arc (edge list column 1, rows 1 ..
// edge_count) it makes the rounded-edge layers and the flat layers, has the centre pattern
// fill the middle, and joins neighbouring layers with quadrilaterals.
#pragma once

#include <cstdint>

namespace rv::TForm2 {

// istart: number of the first new node; type_5B: the pattern type of the R cover (negative
// types, 187 the half of a full circle); sr: signed SR; Rev: reversed elements. Nodes are
// appended after node_count (a number already in use is left to the caller's merge by
// number). False when nothing could be made (an error was written).
bool make_cover(int i, std::int32_t istart, int type_5B, double sr, bool Rev);

}  // namespace rv::TForm2
