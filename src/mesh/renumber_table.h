// The old-to-new table of the commands that delete, merge, compress or reorder nodes and
// elements: one row of six numbers per old node or element index. The commands fill the
// columns they name and the named-set upkeep (selection/named_sets.h) reads them. Each column
// is one run of memory, so a command that fills one column of a large model touches only it.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/zeroed_vector.h"

namespace rv {

extern ColumnTable<std::int32_t> renumber_table;

}  // namespace rv

namespace rv::mesh {

constexpr int kRenumberColumns = 6;

// Gives the table rows 0 .. last_row, every entry 0.
void prepare_renumber_table(std::int64_t last_row);
// Entry (row, col), or 0 outside the table.
std::int32_t renumber_entry(std::int64_t row, int col);
// Before a delete or merge moves the node rows: column 1 of rows 1 .. node_count takes the
// label of each node slot (node_sakujyo_fromset follows set members through it). Returns
// the same labels in slot order. The table must already hold node_count rows.
std::vector<std::int32_t> record_node_labels();

}  // namespace rv::mesh
