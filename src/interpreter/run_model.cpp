// What a run does to the model tables. Every write stays inside the tables as they are
// allocated: before the start-up allocates them a run sees an empty model.
#include "interpreter/run_model.h"

#include "selection/named_sets.h"
#include "selection/selection_model.h"

#include <algorithm>

#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv::run_model {

namespace {

// Slots 1 .. n of a table with `rows` rows (slot 0 holds no item).
std::int32_t last_slot(std::int64_t n, std::size_t rows) {
  const std::int64_t top = rows == 0 ? 0 : static_cast<std::int64_t>(rows) - 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, top));
}

std::int32_t highest_node_label() {
  std::int32_t top = 0;
  const std::int32_t n = last_slot(node_count, node_label.size());
  for (std::int32_t k = 1; k <= n; ++k) top = std::max(top, node_label[k]);
  return top;
}

// Bounds of the clearing: node numbers 1..L and slots 1..E that can hold data.
void clearing_bounds(std::int64_t& L, std::int64_t& E) {
  if (node_count < 0) {
    // No model yet, or one left by a batch series: the whole capacity.
    L = std::max<std::int64_t>(cap_node_label - 1, 100000);
    E = std::max<std::int64_t>(cap_count - 1, 100000);
  } else {
    L = static_cast<std::int64_t>(highest_node_label()) + 200000;
    E = static_cast<std::int64_t>(std::max(node_count, elem_count)) + 200000;
  }
  L = std::min<std::int64_t>(L, cap_node_label);
  E = std::min<std::int64_t>(E, cap_count);
}

// Slots 1 .. E of the tables whose start value is not zero: nodes shown and neither selected
// nor made before a file (flags 1, 2 and 4 of node_flag), element records 1. Each slot takes
// them on its first use, so slots a model never reaches cost nothing.
void set_slot_start_values(std::int32_t E) {
  const auto end = static_cast<std::size_t>(std::max<std::int32_t>(E, 0)) + 1;
  node_flag.start_rows(1, end, {{1, 1}, {2, 0}, {4, 0}});
  elem_rec.start_entries(1, end, ElemRecord{1, 1, 1, 1, 1});
}

// Slots 1 .. E of a table (the top clipped to the table by zero_rows).
std::size_t slot_end(std::int32_t E) { return static_cast<std::size_t>(std::max<std::int32_t>(E, 0)) + 1; }

void clear_node_slots(std::int32_t E) {
  // One named set a column: each column's slots are one run of memory.
  set_member.zero_rows(1, slot_end(E), 0, set_member.width());
  res_node_vec.zero_rows(1, slot_end(E), 1, 5);
}

void clear_element_slots(std::int32_t E) {
  elem_conn.zero_rows(1, slot_end(E), 1, 11);
  elem_flag.zero_rows(1, slot_end(E), 2, 3);
  elem_flag.zero_rows(1, slot_end(E), 4, 5);
}

void clear_sets() {
  selection::reset_named_sets();
  for (std::size_t k = 0; k < set_kind.size() && k <= static_cast<std::size_t>(cap_set); ++k) set_kind[k] = -1;
  for (std::size_t k = 1; k < face_set_entry.size() && k <= static_cast<std::size_t>(cap_set); ++k)
    face_set_entry[k] = 0;
  for (std::size_t k = 1; k < face_set_size.size() && k <= static_cast<std::size_t>(cap_set); ++k)
    face_set_size[k] = 0;
}

}  // namespace

std::int32_t nodes() { return node_count; }
std::int32_t elems() { return elem_count; }
void set_elems(std::int32_t n) { elem_count = n; }

void clear_for_run() {
  std::int64_t L = 0, E = 0;
  clearing_bounds(L, E);
  const auto slots = static_cast<std::int32_t>(E);
  set_slot_start_values(slots);
  // Tables fresh from their allocation, with no model in them yet, hold zeros everywhere:
  // writing zeros again would only touch every page of the capacity.
  if (!(model_tables_fresh && node_count < 0)) {
    const std::int32_t labels = last_slot(L, node_index_of_label.size());
    if (labels >= 1) node_index_of_label.zero_range(1, static_cast<std::size_t>(labels) + 1);
    clear_node_slots(slots);
    clear_element_slots(slots);
  }
  model_tables_fresh = false;
  node_count = 0;
  elem_count = 0;
  clear_sets();
}

void mark_made_before_file(int& nodes_seen, int& elems_seen) {
  const std::int32_t n = last_slot(node_count, node_flag.rows());
  const std::int32_t e = last_slot(elem_count, elem_flag.rows());
  for (std::int32_t s = 1; s <= n; ++s) node_flag.at(s, 4) = 1;
  for (std::int32_t s = 1; s <= e; ++s) elem_flag.at(s, 4) = 1;
  for (std::int32_t s = n + 1; s <= last_slot(nodes_seen, node_flag.rows()); ++s) node_flag.at(s, 4) = 0;
  for (std::int32_t s = e + 1; s <= last_slot(elems_seen, elem_flag.rows()); ++s) elem_flag.at(s, 4) = 0;
  nodes_seen = std::max(nodes_seen, n);
  elems_seen = std::max(elems_seen, e);
}

void region_and_labels_after_run() {
  for (std::int32_t s = 1; s <= last_slot(node_count, sel_region.rows()); ++s) sel_region.at(s, 1) = 1;
  for (std::int32_t s = 1; s <= last_slot(elem_count, sel_region.rows()); ++s) sel_region.at(s, 2) = 1;
  for (std::int32_t s = 1; s <= last_slot(elem_count, elem_rec.size()); ++s) elem_rec[s].label = s;
}

void reset_select_floors() { selection::end_selection_run(); }

}  // namespace rv::run_model
