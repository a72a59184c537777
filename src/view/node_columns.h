// The columns of the node table as plain arrays, for the passes of the view over every node:
// the table is kept column by column, so the rows of one column lie side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/model_tables.h"

namespace rv {

// Column c of node_xyz (1 .. 3 model x, y, z; 4 .. 6 screen x, y and depth); entry i is row i.
// Null while the table has no rows (before the model tables are made, the view may already be
// turned, by the settings read at the start): there is then no node to read.
inline double* node_column(int c) {
  static_assert(std::is_same_v<decltype(node_xyz), ColumnTable<double>>, "node_xyz is kept by column");
  if (node_xyz.empty()) return nullptr;
  return &node_xyz.at(0, static_cast<std::size_t>(c));
}

// Row `slot` of a column from node_column(c): read from the column while the slot is a row of
// the table, else by the table, whose check refuses it.
inline double node_entry(const double* column, std::int32_t slot, int c) {
  const auto row = static_cast<std::size_t>(slot);
  return column && row < node_xyz.rows() ? column[row] : node_xyz.at(row, static_cast<std::size_t>(c));
}

}  // namespace rv
