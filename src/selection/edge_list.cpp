#include "selection/edge_list.h"

#include "shell/start_values.h"

namespace rv {

// Row 0's first integer holds the attribute the elements are coloured by: 1, the property.
std::vector<EdgeRow> edge_list = [] {
  std::vector<EdgeRow> rows(kEdgeRows + 1);
  rows[0].a = 1;
  return rows;
}();
std::array<std::int32_t, 2> edge_column_count{};

namespace {

const StartValues kEdgeListStart(edge_list, edge_column_count);

}  // namespace

void reset_edge_list() {
  kEdgeListStart.restore();
  edge_count = 0;
}

}  // namespace rv
