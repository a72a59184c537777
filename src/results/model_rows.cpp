/*
 * Writes model rows into the shared tables, keeping node count, coordinates and label index in
 * step.
 */
#include "results/model_rows.h"

#include "shell/model_tables.h"

namespace rv::results {

std::int32_t append_model_node(std::int32_t label, const std::array<double, 3>& xyz) {
  const std::int32_t s = ++node_count;
  node_label[s] = label;
  for (std::size_t c = 0; c < 3; ++c) node_xyz.at(s, c + 1) = xyz[c];
  node_index_of_label[label] = s;
  return s;
}

// Zeros overwrite what an earlier model left in the row.
void fill_element_nodes(std::int32_t e, const std::int32_t* nodes, std::size_t kept) {
  for (std::size_t c = 1; c < elem_conn.width(); ++c) elem_conn.at(e, c) = c <= kept ? nodes[c - 1] : 0;
}

}  // namespace rv::results
