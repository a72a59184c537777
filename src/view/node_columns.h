// The columns of the node table as plain arrays, for the passes of the view over every node:
// the table is kept column by column, so the rows of one column lie side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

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

// Smallest and largest of v[1 .. n] as one pass from the first to the last takes them (a value
// that is not a number is passed over; of two equal ones the first is kept). Four running
// extremes in turn keep the pass at the speed of the memory; they find the same values but
// for the sign of a zero: an extreme of zero is the first zero of the column, as the pass in
// order keeps it (nothing before it is nearer that extreme).
inline std::pair<double, double> column_extent(const double* v, std::int32_t n) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double lo[4] = {kInf, kInf, kInf, kInf}, hi[4] = {-kInf, -kInf, -kInf, -kInf};
  std::int32_t i = 1;
  for (; i + 3 <= n; i += 4)
    for (int l = 0; l < 4; ++l) {
      lo[l] = v[i + l] < lo[l] ? v[i + l] : lo[l];
      hi[l] = v[i + l] > hi[l] ? v[i + l] : hi[l];
    }
  for (; i <= n; ++i) {
    lo[0] = v[i] < lo[0] ? v[i] : lo[0];
    hi[0] = v[i] > hi[0] ? v[i] : hi[0];
  }
  for (int l = 1; l < 4; ++l) {
    lo[0] = lo[l] < lo[0] ? lo[l] : lo[0];
    hi[0] = hi[l] > hi[0] ? hi[l] : hi[0];
  }
  auto first_zero = [&] {
    for (std::int32_t k = 1; k <= n; ++k)
      if (v[k] == 0) return v[k];
    return 0.0;
  };
  if (lo[0] == 0) lo[0] = first_zero();
  if (hi[0] == 0) hi[0] = first_zero();
  return {lo[0], hi[0]};
}

}  // namespace rv
