#include "selection/pipe_walls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/edge_list.h"
#include "shell/model_tables.h"

namespace rv {
namespace {

constexpr double kWallHeight = 3.0;
constexpr double kFlat = 1e-4;

std::int32_t conn(std::int32_t e, int c) { return elem_conn.at(e, c); }

// A side marked as part of an outline found already carries its first label negated.
bool marked(const EdgeRow& r) { return r.a < 0; }
std::int32_t first_of(const EdgeRow& r) { return std::abs(r.a); }

std::array<double, 3> position(std::int32_t label) {
  const std::int32_t s = mesh::node_slot(label);
  return s ? mesh::node_position(s) : std::array<double, 3>{};
}

// Rows of the edge list by their first and by their second label, ascending.
struct SideIndex {
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> by_first, by_second;
  SideIndex() {
    for (std::int32_t k = 1; k <= edge_count; ++k) {
      by_first[first_of(edge_list[k])].push_back(k);
      by_second[edge_list[k].b].push_back(k);
    }
  }
};

// The lowest unmarked row from `from` on, other than `current`, among `rows`; 0 when none.
std::int32_t lowest_unmarked(const std::vector<std::int32_t>* rows, std::int32_t from, std::int32_t current) {
  if (!rows) return 0;
  for (auto it = std::lower_bound(rows->begin(), rows->end(), from); it != rows->end(); ++it)
    if (*it != current && !marked(edge_list[*it])) return *it;
  return 0;
}

const std::vector<std::int32_t>* rows_of(const std::unordered_map<std::int32_t, std::vector<std::int32_t>>& m,
                                         std::int32_t label) {
  const auto it = m.find(label);
  return it == m.end() ? nullptr : &it->second;
}

// Marks the outline through row `start`: from the current row, the lowest unmarked row that
// continues it (its second label is the current first, or its first the current second)
// is marked and becomes current; the scan starts again from row 1, or goes on after the
// start row when the chain has come back to it. The start row is marked at the end, so
// that an outline that does not close is still used up.
void mark_chain(std::int32_t start) {
  const SideIndex index;
  std::int32_t current = start, from = 1;
  while (true) {
    const EdgeRow& c = edge_list[current];
    const std::int32_t a = lowest_unmarked(rows_of(index.by_second, first_of(c)), from, current);
    const std::int32_t b = lowest_unmarked(rows_of(index.by_first, c.b), from, current);
    const std::int32_t k = a && b ? std::min(a, b) : std::max(a, b);
    if (!k) break;
    edge_list[k].a = -first_of(edge_list[k]);
    current = k;
    from = k == start ? k + 1 : 1;
  }
  edge_list[start].a = -first_of(edge_list[start]);
}

// The unmarked row holding the node that scores best; 0 when every row is marked.
template <class Better>
std::int32_t best_row(double start_value, Better&& better) {
  std::int32_t row = 0;
  double best = start_value;
  for (std::int32_t k = 1; k <= edge_count; ++k) {
    if (marked(edge_list[k])) continue;
    for (std::int32_t label : {first_of(edge_list[k]), edge_list[k].b})
      if (const double v = better(position(label)); v > best) best = v, row = k;
  }
  return row;
}

void clear_marks() {
  for (std::int32_t k = 1; k <= edge_count; ++k) edge_list[k].a = first_of(edge_list[k]);
}

// A side (p, q) of element e for the interior test: its key in the directed-side set.
std::uint64_t side_key(std::int32_t p, std::int32_t q) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p)) << 32) | static_cast<std::uint32_t>(q);
}

// The sides of a class-4 element in its node order, the repeated corner of a triangle left out.
std::vector<std::pair<std::int32_t, std::int32_t>> element_sides(std::int32_t e) {
  std::vector<std::pair<std::int32_t, std::int32_t>> sides;
  for (int c = 1; c <= 4; ++c) {
    const std::int32_t p = conn(e, c), q = conn(e, c % 4 + 1);
    if (p != q) sides.emplace_back(p, q);
  }
  return sides;
}

// Builds the wall of the rows marked in this pass: two copied nodes and one quadrilateral
// per side; false after an error (tables full, numbers out of range).
bool build_walls(int i, const std::vector<std::int32_t>& rows, std::int32_t outline, std::int32_t& next_label) {
  const std::int64_t n = static_cast<std::int64_t>(rows.size());
  if (!mesh::node_room(2 * n)) {
    mesh::say_node_table_full(i);
    return false;
  }
  if (!mesh::elem_room(n)) {
    mesh::say_elem_table_full(i);
    return false;
  }
  if (n > 0 && !mesh::label_in_range(static_cast<std::int64_t>(next_label) + 2 * n - 1)) {
    mesh::say_node_number_range(i);
    return false;
  }
  for (std::int32_t k : rows) {
    const EdgeRow& r = edge_list[k];
    const std::int32_t owner = r.c;
    if (elem_rec[owner].property == 1) elem_rec[owner].property = outline;
    std::int32_t copy[2];
    const std::int32_t ends[2] = {first_of(r), r.b};
    for (int j = 0; j < 2; ++j) {
      std::array<double, 3> p = position(ends[j]);
      p[2] += kWallHeight;
      copy[j] = next_label++;
      const std::int32_t s = mesh::take_node_slot(copy[j]);
      mesh::set_node_position(s, p);
      for (std::size_t f = 0; f < node_flag.width(); ++f) node_flag.at(s, f) = 0;
    }
    const std::int32_t e = ++elem_count;
    const std::int32_t slots[4] = {ends[0], ends[1], copy[1], copy[0]};
    for (std::size_t c = 1; c < elem_conn.width(); ++c) elem_conn.at(e, c) = c <= 4 ? slots[c - 1] : 0;
    elem_conn.at(e, 0) = 4;
    elem_rec[e] = ElemRecord{4, 101, elem_rec[owner].material, 2, e};
    for (std::size_t f = 0; f < elem_flag.width(); ++f) elem_flag.at(e, f) = 0;
  }
  return true;
}

}  // namespace

std::int32_t TForm3::deine_nm(std::int32_t j) {
  if (conn(j, 3) <= 0 || conn(j, 4) <= 0) return 2;
  if (conn(j, 5) <= 0) return 4;
  if (conn(j, 8) > 0) return 8;
  if (conn(j, 7) > 0) return 7;
  return conn(j, 6) == 0 ? 5 : 4;
}

bool TForm3::select_line(int i) {
  std::unordered_map<std::uint64_t, int> directed;
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (deine_nm(e) == 4)
      for (const auto& [p, q] : element_sides(e)) ++directed[side_key(p, q)];
  edge_count = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (deine_nm(e) != 4) continue;
    for (const auto& [p, q] : element_sides(e)) {
      if (std::abs(position(p)[2] - position(q)[2]) > kFlat) continue;
      if (directed.count(side_key(q, p))) continue;  // shared with a neighbour: interior
      if (edge_count >= kEdgeRows) {
        mesh::say(i, "ERROR ERROR Number of outline sides exceeds " + mesh::num(kEdgeRows),
                  words::J("エラー　外形線の辺の数が ") + mesh::num(kEdgeRows) + words::J(" を超えています"));
        edge_count = 0;
        return false;
      }
      edge_list[++edge_count] = EdgeRow{p, q, e};
    }
  }
  return true;
}

void TForm3::delete_outline(int) {
  mesh::ensure_node_index();
  const std::int32_t start = best_row(-10000, [](const std::array<double, 3>& p) { return -p[0]; });
  if (!start) return;
  mark_chain(start);
  std::int32_t kept = 0;
  for (std::int32_t k = 1; k <= edge_count; ++k)
    if (!marked(edge_list[k])) edge_list[++kept] = edge_list[k];
  edge_count = kept;
}

void TForm3::Pick_outline(int i, int) {
  mesh::ensure_node_index();
  std::int32_t next_label = TForm2::Nodemax() + 1, outline = 100;
  std::vector<std::uint8_t> was_marked(static_cast<std::size_t>(edge_count) + 1, 0);
  while (true) {
    std::int32_t unmarked = 0;
    for (std::int32_t k = 1; k <= edge_count; ++k) unmarked += !marked(edge_list[k]);
    const std::int32_t start = best_row(-10000, [](const std::array<double, 3>& p) { return p[0] + 0.01 * p[1]; });
    if (!start) break;
    mark_chain(start);
    --outline;
    std::vector<std::int32_t> rows;
    for (std::int32_t k = 1; k <= edge_count; ++k)
      if (marked(edge_list[k]) && !was_marked[k]) rows.push_back(k), was_marked[k] = 1;
    if (!build_walls(i, rows, outline, next_label)) break;
    if (unmarked < 2) break;
  }
  mesh::refresh_node_index();
  clear_marks();
}

void TForm3::Npick_wa(int i) {
  if (!select_line(i)) return;
  delete_outline(i);
  Pick_outline(i, 1);
}

}  // namespace rv
