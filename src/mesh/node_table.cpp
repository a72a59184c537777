/*
 * Keeps the link between node numbers and table slots, and guards the limits of the node and
 * element tables. Builders first ask for room, then take a slot for a number, then write its
 * coordinates. Lookups go through node_index_of_label, and indexed_count remembers the node count
 * for which that index was last complete. A changed node_count therefore triggers a refresh at the
 * next ensure_node_index, while taking a slot moves both counts on together.
 */
#include "mesh/node_table.h"

#include <algorithm>

#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv::mesh {

namespace {

// Row 0 is not used as a slot, so 50 rows give 49 as the highest slot; an empty table gives 0
// rather than -1.
std::int64_t allocated_slots(std::size_t rows) { return rows == 0 ? 0 : static_cast<std::int64_t>(rows) - 1; }

// The node count for which node_index_of_label is known to hold every node; -2: unknown.
std::int32_t indexed_count = -2;

// A model that has grown past kAheadRows nodes into a large table: every kAheadRows new
// slots, the pages of the coordinates of the next two stretches of kAheadRows slots are mapped
// beside the writes (platform::map_pages_ahead), at most that far past the last slot taken. A
// small model is left as it is.
constexpr std::size_t kAheadRows = 65536;

void map_rows_after(std::int32_t slot) {
  const auto first = static_cast<std::size_t>(slot);
  // The first call that maps is for slot 65537, which covers rows 65537 to 196608. The width test
  // keeps columns 1 to 3 inside the table.
  if (first <= kAheadRows || first % kAheadRows != 1 || node_xyz.rows() < 4 * kAheadRows || node_xyz.width() < 4) return;
  const std::size_t rows = std::min(2 * kAheadRows, node_xyz.rows() - first);
  for (std::size_t c = 1; c <= 3; ++c) node_xyz.map_column_ahead(c, first, first + rows);
}

}  // namespace

std::int32_t last_node_slot() {
  std::int64_t top = static_cast<std::int64_t>(cap_count) - 2;
  top = std::min(top, allocated_slots(node_label.size()));
  top = std::min(top, allocated_slots(node_xyz.rows()));
  return static_cast<std::int32_t>(std::max<std::int64_t>(top, 0));
}

std::int32_t last_elem_slot() {
  std::int64_t top = static_cast<std::int64_t>(cap_count) - 2;
  top = std::min(top, allocated_slots(elem_conn.rows()));
  top = std::min(top, allocated_slots(elem_rec.size()));
  return static_cast<std::int32_t>(std::max<std::int64_t>(top, 0));
}

bool node_room(std::int64_t extra) {
  const std::int64_t items = std::max(node_count, 0) + extra;
  // With cap_count 100 and larger tables the last slot is 98, so 96 nodes leave room for 2 more
  // but not 3.
  if (items > last_node_slot()) return false;
  expect_model_items(items);
  return true;
}

bool elem_room(std::int64_t extra) {
  const std::int64_t items = std::max(elem_count, 0) + extra;
  if (items > last_elem_slot()) return false;
  expect_model_items(items);
  return true;
}

bool label_in_range(std::int64_t label) {
  return label >= 1 && label < cap_node_label && label < static_cast<std::int64_t>(node_index_of_label.size());
}

// Slots are entered in rising order, so the highest slot wins when a number occurs twice. Entries
// of vanished numbers stay, and NodeSlots rejects them.
void refresh_node_index() {
  const std::int32_t n = std::min<std::int32_t>(node_count, last_node_slot() + 1);
  for (std::int32_t s = 1; s <= n; ++s) {
    const std::int32_t label = node_label[s];
    if (label_in_range(label)) node_index_of_label[label] = s;
  }
  indexed_count = node_count;
}

void ensure_node_index() {
  // Only the counts are compared, so a change of numbers that keeps node_count must call
  // refresh_node_index or forget_node_index itself.
  if (node_count != indexed_count) refresh_node_index();
}

void forget_node_index() { indexed_count = -2; }

NodeSlots::NodeSlots()
    : slot_of_(node_index_of_label.data()),
      label_of_(node_label.data()),
      labels_end_(std::min<std::int64_t>(cap_node_label, static_cast<std::int64_t>(node_index_of_label.size()))),
      nodes_(node_count) {}

std::int32_t node_slot(std::int64_t label) { return NodeSlots()(label); }

std::int32_t node_slot_refreshed(std::int64_t label) {
  if (!label_in_range(label)) return 0;
  ensure_node_index();
  return node_slot(label);
}

std::int32_t take_node_slot(std::int32_t label) {
  ensure_node_index();
  if (const std::int32_t s = node_slot(label)) return s;
  // Carrying indexed_count along spares the next call a full refresh: with 10 nodes indexed, a new
  // number takes slot 11 and both counts become 11.
  const bool complete = indexed_count == node_count;
  node_count = std::max(node_count, 0) + 1;
  map_rows_after(node_count);
  node_label[node_count] = label;
  node_index_of_label[label] = node_count;
  if (complete) indexed_count = node_count;
  return node_count;
}

std::array<double, 3> node_position(std::int32_t s) {
  return {node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3)};
}

void set_node_position(std::int32_t s, const std::array<double, 3>& p) {
  for (int c = 0; c < 3; ++c) node_xyz.at(s, c + 1) = p[c];
}

std::int32_t highest_node_label() {
  std::int32_t top = 0;
  for (std::int32_t s = 1; s <= node_count && s < static_cast<std::int32_t>(node_label.size()); ++s)
    top = std::max(top, node_label[s]);
  return top;
}

}  // namespace rv::mesh
