/*
 * Holds the old-to-new table shared by the commands that move nodes or elements. Each command
 * sizes it before filling it.
 */
#include "mesh/renumber_table.h"

#include <algorithm>

#include "shell/model_tables.h"

namespace rv {

ColumnTable<std::int32_t> renumber_table;

}  // namespace rv

namespace rv::mesh {

void prepare_renumber_table(std::int64_t last_row) {
  // The extra row lets last_row itself be used as an index; a negative last_row still gives row 0.
  renumber_table.allocate(static_cast<std::size_t>(std::max<std::int64_t>(last_row, 0)) + 1, kRenumberColumns);
}

std::int32_t renumber_entry(std::int64_t row, int col) {
  // The sign is tested before the cast, which would turn a negative row into a huge one.
  if (row < 0 || static_cast<std::size_t>(row) >= renumber_table.rows() || col < 0 || col >= kRenumberColumns) return 0;
  return renumber_table.at(static_cast<std::size_t>(row), static_cast<std::size_t>(col));
}

std::vector<std::int32_t> record_node_labels() {
  std::vector<std::int32_t> labels;
  labels.reserve(static_cast<std::size_t>(std::max(node_count, 0)));
  for (std::int32_t s = 1; s <= node_count; ++s) {
    renumber_table.at(s, 1) = node_label[s];
    labels.push_back(node_label[s]);
  }
  return labels;
}

}  // namespace rv::mesh
