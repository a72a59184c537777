// The body-plate correction of the join whose gap is closed by refining the plates: at the
// lowest level of the body plates, where the plate reaches ahead of the front plate beside
// the seam but not at it, the nearest line of plate nodes on each side of the seam is
// collected, the two lines are paired node by node from the end nearest the body, a row of
// nodes is placed midway between each pair and quadrilaterals close the plate across the
// seam; the new row and its shells are then mirrored to the back of the body.
//
// A new node that lands on a node already there (within the join's merge distance) is that
// node, so the correction leaves no coincident pair; lines of different length are paired as
// far as the shorter one reaches.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

#include "heat_exchanger/combined_mesh.h"
#include "interpreter/model_queries.h"
#include "mesh/node_table.h"
#include "mesh/surface_strips.h"
#include "selection/edge_list.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "shell/vec3.h"

namespace rv {

namespace {

constexpr std::int32_t kBodyPlate = 3;
constexpr double kMergeDistance = 0.1;  // the join merges nodes closer than this

using Point = std::array<double, 3>;

Point position(std::int32_t s) { return mesh::node_position(s); }

double line_tolerance() { return std::abs(node_tolerance); }

// The node slots of the elements of one property, each once, in element order.
std::vector<std::int32_t> nodes_of_property(std::int32_t property) {
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  std::vector<std::int32_t> out;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (elem_rec[e].property != property) continue;
    for (int c = 1; c <= hx::corner_count(e); ++c) {
      const std::int32_t s = mesh::node_slot(std::llabs(elem_conn.at(e, c)));
      if (s == 0 || seen[static_cast<std::size_t>(s)]) continue;
      seen[static_cast<std::size_t>(s)] = 1;
      out.push_back(s);
    }
  }
  return out;
}

// z below zz (zz negative), above zz (zz above 1), or anywhere.
bool in_z_range(double z, double zz, double tol) {
  if (zz < 0) return z < zz + tol;
  if (zz > 1) return z > zz - tol;
  return true;
}

std::vector<std::int32_t> line_nodes(double xx, double yy, double zz) {
  const double tol = line_tolerance();
  std::vector<std::int32_t> out;
  for (std::int32_t s : nodes_of_property(kBodyPlate)) {
    const Point p = position(s);
    if (std::abs(p[0] - xx) <= tol && std::abs(p[1] - yy) <= tol && in_z_range(p[2], zz, tol)) out.push_back(s);
  }
  return out;
}

std::int32_t& edge_column(EdgeRow& row, int kx) { return kx == 2 ? row.b : kx == 3 ? row.c : row.a; }
std::int32_t& edge_column_rows(int kx) {
  return kx == 2 ? edge_column_count[0] : kx == 3 ? edge_column_count[1] : edge_count;
}

// The nodes of the model by position, to find the node at a point.
class NodeGrid {
 public:
  explicit NodeGrid(double tol) : tol_(tol), cell_(std::max(tol, 1e-6)) {
    for (std::int32_t s = 1; s <= node_count; ++s) add(s);
  }
  void add(std::int32_t s) { cells_[key(cell_of(position(s)))].push_back(s); }
  // The first node within the tolerance of p, or 0.
  std::int32_t find(const Point& p) const {
    const std::array<std::int64_t, 3> c = cell_of(p);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          const auto it = cells_.find(key({c[0] + dx, c[1] + dy, c[2] + dz}));
          if (it == cells_.end()) continue;
          for (std::int32_t s : it->second) {
            const Point q = position(s);
            if (std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]) < tol_) return s;
          }
        }
    return 0;
  }

 private:
  std::array<std::int64_t, 3> cell_of(const Point& p) const {
    return {static_cast<std::int64_t>(std::floor(p[0] / cell_)), static_cast<std::int64_t>(std::floor(p[1] / cell_)),
            static_cast<std::int64_t>(std::floor(p[2] / cell_))};
  }
  static std::uint64_t key(const std::array<std::int64_t, 3>& c) {
    return static_cast<std::uint64_t>(c[0]) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(c[1]) * 0xC2B2AE3D27D4EB4FULL ^
           static_cast<std::uint64_t>(c[2]) * 0x165667B19E3779F9ULL;
  }
  double tol_, cell_;
  std::unordered_map<std::uint64_t, std::vector<std::int32_t>> cells_;
};

using vec3::cross;
using vec3::dot;
using vec3::minus;

// The normal of a quadrilateral of node slots (cross product of its diagonals).
Point quad_normal(const std::array<std::int32_t, 4>& q) {
  return cross(minus(position(q[2]), position(q[0])), minus(position(q[3]), position(q[1])));
}

// A four-node body-plate element using node slot s: its slot, or 0.
std::int32_t plate_element_at(std::int32_t s) {
  const std::int32_t label = node_label[s];
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (elem_rec[e].property != kBodyPlate || hx::corner_count(e) != 4) continue;
    for (int c = 1; c <= 4; ++c)
      if (std::llabs(elem_conn.at(e, c)) == label) return e;
  }
  return 0;
}

std::array<std::int32_t, 4> corner_slots(std::int32_t e) {
  std::array<std::int32_t, 4> q{};
  for (int c = 0; c < 4; ++c) q[static_cast<std::size_t>(c)] = mesh::node_slot(std::llabs(elem_conn.at(e, c + 1)));
  return q;
}

bool distinct(const std::array<std::int32_t, 4>& q) {
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t b = a + 1; b < 4; ++b)
      if (q[a] == q[b] || q[a] == 0) return false;
  return q[3] != 0;
}

const ElemRecord kPlateRecord{0, kBodyPlate, 3, 1, 0};

// A plate shell on four node slots, turned to face like `facing` (when not zero); none when
// corners repeat or it has no area.
void append_plate(std::array<std::int32_t, 4> q, const Point& facing, const std::array<double, 2>& values) {
  if (!distinct(q)) return;
  const Point n = quad_normal(q);
  if (dot(n, n) <= 1e-18) return;
  if (dot(n, facing) < 0) std::reverse(q.begin(), q.end());
  hx::append_element({node_label[q[0]], node_label[q[1]], node_label[q[2]], node_label[q[3]], 0, 0, 0, 0}, kPlateRecord,
                     values);
}

// The line kx of the edge list as node slots, positions 1 .. n.
std::vector<std::int32_t> edge_line(int kx, std::int32_t n) {
  std::vector<std::int32_t> line;
  for (std::int32_t p = 1; p <= n; ++p) line.push_back(edge_column(edge_list[static_cast<std::size_t>(p)], kx));
  return line;
}

// The x of the nearest line of plate nodes at y = ybody ahead of zz on each side of xk.
std::optional<std::array<double, 2>> line_positions(const std::vector<std::int32_t>& body, double xk, double ybody, double zz) {
  const double tol = line_tolerance();
  std::optional<double> below, above;
  for (std::int32_t s : body) {
    const Point p = position(s);
    if (std::abs(p[1] - ybody) > tol || !in_z_range(p[2], zz, tol)) continue;
    if (p[0] < xk - tol) below = below ? std::max(*below, p[0]) : p[0];
    if (p[0] > xk + tol) above = above ? std::min(*above, p[0]) : p[0];
  }
  if (!below || !above) return std::nullopt;
  return std::array<double, 2>{*below, *above};
}

}  // namespace

double TForm5::mat_xyzmax(int m, int kx) {
  const bool largest = m >= 1;
  double v = largest ? -100000.0 : 100000.0;
  if (kx < 1 || kx > 3) return v;
  for (std::int32_t s : nodes_of_property(std::abs(m))) {
    const double c = node_xyz.at(s, static_cast<std::size_t>(kx));
    v = largest ? std::max(v, c) : std::min(v, c);
  }
  return v;
}

std::int32_t TForm5::count_num_Z(double xx, double yy, double zz) {
  return static_cast<std::int32_t>(line_nodes(xx, yy, zz).size());
}

std::int32_t TForm5::Select_Line_z(double xx, double yy, double zz, int kx) {
  const std::vector<std::int32_t> nodes = line_nodes(xx, yy, zz);
  if (edge_list.size() < static_cast<std::size_t>(kEdgeRows) + 1) reset_edge_list();
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(nodes.size(), kEdgeRows));
  for (std::int32_t p = 1; p <= n; ++p) edge_column(edge_list[static_cast<std::size_t>(p)], kx) = nodes[static_cast<std::size_t>(p - 1)];
  edge_column_rows(kx) = n;
  TForm2::narabi_kae_3(kx, zz < 0 ? 3 : -3);
  return n;
}

bool TForm5::Set_taishou(std::int32_t nodm, std::int32_t ne) {
  const std::int32_t last_node = node_count, last_elem = elem_count;
  if (nodm < 1 || ne < 1 || (nodm > last_node && ne > last_elem)) return true;
  const std::int64_t copies = std::max(last_node - nodm + 1, 0) + 4LL * std::max(last_elem - ne + 1, 0);
  std::int32_t label = TForm2::Nodemax();
  if (!mesh::node_room(copies) || !mesh::elem_room(last_elem - ne + 1) || !mesh::label_in_range(label + copies)) return false;
  const double zmid = 0.5 * (mat_xyzmax(-kBodyPlate, 3) + mat_xyzmax(kBodyPlate, 3));
  const std::int32_t offset = nodm <= last_node ? label - node_label[nodm] + 1 : 0;
  NodeGrid grid(kMergeDistance);
  std::unordered_map<std::int32_t, std::int32_t> mirror;
  auto mirrored = [&](std::int32_t s) {
    const Point p = position(s);
    return Point{p[0], p[1], 2 * zmid - p[2]};
  };
  auto copy_to = [&](std::int32_t s, std::int32_t new_label) {
    const Point p = mirrored(s);
    std::int32_t l = new_label - 1;
    const std::int32_t t = hx::append_node(l, p[0], p[1], p[2], res_node_vec.at(s, 4));
    label = std::max(label, new_label);
    grid.add(t);
    return t;
  };
  for (std::int32_t s = nodm; s <= last_node; ++s) {
    const std::int32_t there = grid.find(mirrored(s));
    mirror[s] = there ? there : copy_to(s, node_label[s] + offset);
  }
  auto mirror_of = [&](std::int32_t s) {
    if (const auto it = mirror.find(s); it != mirror.end()) return it->second;
    const std::int32_t there = grid.find(mirrored(s));
    return mirror[s] = there ? there : copy_to(s, label + 1);
  };
  for (std::int32_t e = ne; e <= last_elem; ++e) {
    if (hx::corner_count(e) != 4) continue;
    const std::array<std::int32_t, 4> q = corner_slots(e);
    if (!distinct(q)) continue;
    std::array<std::int32_t, 4> m{mirror_of(q[3]), mirror_of(q[2]), mirror_of(q[1]), mirror_of(q[0])};
    if (std::is_permutation(m.begin(), m.end(), q.begin())) continue;  // a shell on the mirror plane
    if (!distinct(m)) continue;
    hx::append_element({node_label[m[0]], node_label[m[1]], node_label[m[2]], node_label[m[3]], 0, 0, 0, 0}, kPlateRecord,
                       {res_node_vec.at(e, 0), res_node_vec.at(e, 1)});
  }
  mesh::refresh_node_index();
  return true;
}

bool TForm5::Dfr_shuusei(double xk) {
  mesh::refresh_node_index();
  const double ybody = mat_xyzmax(-kBodyPlate, 2);
  if (ybody >= 100000.0) return true;
  const std::vector<std::int32_t> body = nodes_of_property(kBodyPlate);
  // The plate at the seam: its z extent in front of the body (z below 0.1) at the lowest level.
  std::optional<double> zlo, zhi;
  for (std::int32_t s : body) {
    const Point p = position(s);
    if (std::abs(p[1] - ybody) > 0.1 || p[2] >= 0.1 || std::abs(p[0] - xk) > 3) continue;
    zlo = zlo ? std::min(*zlo, p[2]) : p[2];
    zhi = zhi ? std::max(*zhi, p[2]) : p[2];
  }
  if (!zlo || *zhi - *zlo > 5 || std::abs(mat_xyzmax(-kBodyPlate, 3) - *zlo) < 1) return true;
  // The plate ahead of the seam's front edge: half of the one unit the test above asks for.
  const double zz = *zlo - 0.5;
  const std::optional<std::array<double, 2>> xs = line_positions(body, xk, ybody, zz);
  if (!xs) return true;
  const std::int32_t ga = count_num_Z((*xs)[0], ybody, zz), gb = count_num_Z((*xs)[1], ybody, zz);
  const std::int32_t g = std::min({ga, gb, kEdgeRows});
  if (g < 2) return true;
  std::int32_t label = TForm2::Nodemax();
  if (!mesh::node_room(g) || !mesh::elem_room(2LL * (g - 1)) || !mesh::label_in_range(static_cast<std::int64_t>(label) + g))
    return false;
  const std::vector<std::int32_t> line_a = edge_line(2, Select_Line_z((*xs)[0], ybody, zz, 2));
  const std::vector<std::int32_t> line_b = edge_line(3, Select_Line_z((*xs)[1], ybody, zz, 3));
  // The plate's facing, from the shell that the first node of a line belongs to.
  Point facing{0, 0, 0};
  for (std::int32_t s : {line_a[0], line_b[0]})
    if (const std::int32_t e = plate_element_at(s); e && dot(facing, facing) == 0) facing = quad_normal(corner_slots(e));
  std::array<double, 2> values{0, 0};
  if (const std::int32_t e = plate_element_at(line_a[0])) values = {res_node_vec.at(e, 0), res_node_vec.at(e, 1)};

  const std::int32_t nodm = node_count + 1, ne = elem_count + 1;
  NodeGrid grid(kMergeDistance);
  std::vector<std::int32_t> row;
  for (std::int32_t j = 0; j < g; ++j) {
    const Point a = position(line_a[static_cast<std::size_t>(j)]), b = position(line_b[static_cast<std::size_t>(j)]);
    const Point p{0.5 * (a[0] + b[0]), ybody, 0.5 * (a[2] + b[2])};
    std::int32_t s = grid.find(p);
    if (s == 0) {
      s = hx::append_node(label, p[0], p[1], p[2],
                          0.5 * (res_node_vec.at(line_a[static_cast<std::size_t>(j)], 4) + res_node_vec.at(line_b[static_cast<std::size_t>(j)], 4)));
      grid.add(s);
    }
    row.push_back(s);
  }
  // Rows A, new, B: with K a node of one row and G nodes a row, slots K + G, K + G + 1, K + 1, K.
  const std::array<const std::vector<std::int32_t>*, 3> rows{&line_a, &row, &line_b};
  for (std::size_t r = 0; r < 2; ++r)
    for (std::size_t j = 0; j + 1 < static_cast<std::size_t>(g); ++j)
      append_plate({(*rows[r + 1])[j], (*rows[r + 1])[j + 1], (*rows[r])[j + 1], (*rows[r])[j]}, facing, values);
  mesh::refresh_node_index();
  return Set_taishou(nodm, ne);
}

}  // namespace rv
