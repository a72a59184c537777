#include "selection/edge_list.h"

namespace rv {

std::vector<EdgeRow> edge_list(kEdgeRows + 1);
std::array<std::int32_t, 2> edge_column_count{};

void reset_edge_list() {
  edge_list.assign(kEdgeRows + 1, EdgeRow{});
  edge_count = 0;
  edge_column_count = {};
}

}  // namespace rv
