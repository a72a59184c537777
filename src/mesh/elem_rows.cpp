/*
 * Rewrites part of the element table from a list of old indexes. move_elem_rows reads the listed
 * rows into a buffer, writes them back from `first` on and empties what is left over; ElemRowData
 * decides whether number and flags travel or stay with the slot. ascending_order turns sort keys
 * into positions.
 */
#include "mesh/elem_rows.h"

#include <algorithm>
#include <numeric>

#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv::mesh {

namespace {

struct ElemRow {
  std::vector<std::int32_t> conn;
  ElemRecord rec;
  std::uint8_t selected, older, region;
};

ElemRow read_row(std::int32_t e, std::int32_t width) {
  ElemRow r{std::vector<std::int32_t>(static_cast<std::size_t>(width) + 1), elem_rec[e], elem_flag.at(e, 2),
            elem_flag.at(e, 4), static_cast<std::size_t>(e) < sel_region.rows() ? sel_region.at(e, 2) : std::uint8_t{0}};
  for (std::int32_t c = 0; c <= width; ++c) r.conn[c] = elem_conn.at(e, c);
  return r;
}

void write_row(std::int32_t e, const ElemRow& r, const ElemRowData& data) {
  for (std::size_t c = 0; c < r.conn.size(); ++c) elem_conn.at(e, c) = r.conn[c];
  // The whole record is assigned next, so the slot's own number is saved first and put back unless
  // numbers travel.
  const std::int32_t label = elem_rec[e].label;
  elem_rec[e] = r.rec;
  if (!data.label) elem_rec[e].label = label;
  if (!data.flags) return;
  elem_flag.at(e, 2) = data.selection ? r.selected : 0;
  elem_flag.at(e, 4) = r.older;
  if (static_cast<std::size_t>(e) < sel_region.rows()) sel_region.at(e, 2) = r.region;
}

void empty_row(std::int32_t e, std::int32_t width) {
  for (std::int32_t c = 0; c <= width; ++c) elem_conn.at(e, c) = 0;
  elem_rec[e] = {1, 1, 1, 1, 1};
  elem_flag.at(e, 2) = 0;
  elem_flag.at(e, 4) = 0;
}

}  // namespace

std::int32_t conn_width() {
  return std::min<std::int32_t>(elem_conn_width, static_cast<std::int32_t>(elem_conn.width()) - 1);
}

void move_elem_rows(std::int32_t first, const std::vector<std::int32_t>& order, std::int32_t old_count,
                    const ElemRowData& data) {
  const std::int32_t width = conn_width();
  std::vector<ElemRow> rows;
  rows.reserve(order.size());
  // Reading finishes before writing begins, because a slot being filled may still be the source of
  // a later entry.
  for (std::int32_t old : order) rows.push_back(read_row(old, width));
  std::int32_t e = first;
  for (const ElemRow& r : rows) write_row(e++, r, data);
  // With first = 4, five entries and old_count = 10, slots 4 to 8 are written, 9 and 10 are
  // emptied and elem_count becomes 8.
  if (e - 1 >= old_count) return;
  for (std::int32_t s = e; s <= old_count; ++s) empty_row(s, width);
  elem_count = e - 1;
}

std::vector<std::int32_t> ascending_order(const std::vector<double>& keys) {
  std::vector<std::int32_t> order(keys.size());
  // Positions start in descending order, so the stable sort leaves equal keys reversed: keys 5, 3,
  // 5 give 1, 2, 0.
  std::iota(order.rbegin(), order.rend(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) { return keys[a] < keys[b]; });
  return order;
}

}  // namespace rv::mesh
