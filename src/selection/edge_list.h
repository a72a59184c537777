// The shared list of sides and node chains: rows 1 to kEdgeRows of three integers that the
// shell-boundary, outline, cover and colouring routines fill and read. Row 0 is not a side.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rv {

struct EdgeRow {
  std::int32_t a = 0, b = 0, c = 0;
};
constexpr std::int32_t kEdgeRows = 9999;
extern std::vector<EdgeRow> edge_list;  // rows 0 .. kEdgeRows
// Row counts of columns 1, 2 and 3 when the list holds chains per column; edge_count (kept
// with the node lines, which count their positions in it) is the number of rows when it
// holds sides.
extern std::int32_t edge_count;
extern std::array<std::int32_t, 2> edge_column_count;  // columns 2 and 3

void reset_edge_list();

}  // namespace rv
