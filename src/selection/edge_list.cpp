#include "selection/edge_list.h"

#include "shell/start_values.h"

namespace rv {

std::vector<EdgeRow> edge_list(kEdgeRows + 1);
std::array<std::int32_t, 2> edge_column_count{};

namespace {

const StartValues kEdgeListStart(edge_list, edge_column_count);

}  // namespace

void reset_edge_list() {
  kEdgeListStart.restore();
  edge_count = 0;
}

}  // namespace rv
