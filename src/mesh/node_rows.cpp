/*
 * Rewrites the node table from a list of old slots, which serves sorting and deletion alike: a
 * full permutation reorders, a shorter list also drops nodes. move_node_rows passes each column
 * through move_values and then clears the slots left over at the end. Labels change slots here
 * while the number index stays stale, so rebuild_node_index has to follow before numbers are
 * looked up.
 */
#include "mesh/node_rows.h"

#include <algorithm>
#include <array>

#include "mesh/node_table.h"
#include "shell/model_tables.h"

namespace rv::mesh {

namespace {

// Gathers column values of the old slots in their new order, then writes them back.
template <class Get, class Put>
void move_values(const std::vector<std::int32_t>& order, Get get, Put put) {
  using Value = decltype(get(std::int32_t{}));
  // Reading everything before writing keeps a permutation intact: labels 10, 20 with order {2, 1}
  // are gathered as 20, 10, whereas direct copying would overwrite slot 1 before it is read.
  std::vector<Value> moved;
  moved.reserve(order.size());
  for (std::int32_t old : order) moved.push_back(get(old));
  for (std::size_t k = 0; k < moved.size(); ++k) put(static_cast<std::int32_t>(k + 1), moved[k]);
}

template <class T, TableLayout Layout>
void move_row_columns(BlockTable<T, Layout>& table, const std::vector<std::int32_t>& order, std::size_t first_col,
                      std::size_t last_col) {
  // An empty table has no last column, so it leaves before width() - 1 is formed.
  if (table.empty()) return;
  last_col = std::min(last_col, table.width() - 1);
  const std::size_t rows = table.rows();
  for (std::size_t c = first_col; c <= last_col; ++c)
    move_values(
        order, [&](std::int32_t s) { return static_cast<std::size_t>(s) < rows ? table.at(s, c) : T{}; },
        [&](std::int32_t s, T v) {
          if (static_cast<std::size_t>(s) < rows) table.at(s, c) = v;
        });
}

}  // namespace

void move_node_rows(const std::vector<std::int32_t>& order, std::int32_t old_count, const NodeRowData& data) {
  move_values(order, [](std::int32_t s) { return node_label[s]; }, [](std::int32_t s, std::int32_t v) { node_label[s] = v; });
  move_row_columns(node_xyz, order, 1, 6);
  move_row_columns(node_flag, order, 4, 4);
  move_row_columns(sel_region, order, 1, 1);
  if (data.selection) move_row_columns(node_flag, order, 2, 2);
  if (data.result_col4) move_row_columns(res_node_vec, order, 4, 4);
  if (data.result_values) {
    move_row_columns(res_node_vec, order, 1, 3);
    // The width is one past the last column; move_row_columns clamps it.
    move_row_columns(res_node_stress, order, 0, res_node_stress.width());
    const std::size_t rows = res_value.size();
    move_values(
        order, [&](std::int32_t s) { return static_cast<std::size_t>(s) < rows ? res_value[s] : 0.0f; },
        [&](std::int32_t s, float v) {
          if (static_cast<std::size_t>(s) < rows) res_value[s] = v;
        });
  }
  const auto kept = static_cast<std::int32_t>(order.size());
  for (std::int32_t s = 1; s <= kept; ++s)
    if (!data.selection) node_flag.at(s, 2) = 0;
  // With 10 old slots and 8 kept, slots 9 and 10 are cleared; a pure reordering clears none.
  for (std::int32_t s = kept + 1; s <= old_count; ++s) {
    node_label[s] = 0;
    node_flag.at(s, 2) = 0;
    node_flag.at(s, 4) = 0;
  }
  node_count = kept;
}

void rebuild_node_index(const std::vector<std::int32_t>& old_labels) {
  // Clearing comes first because surviving nodes are among the old labels too; done after the
  // refresh, it would erase their new entries.
  for (std::int32_t label : old_labels)
    if (label_in_range(label)) node_index_of_label[label] = 0;
  refresh_node_index();
}

}  // namespace rv::mesh
