// The gap mesh of a join: every seam edge of the current half is swept across the gap to its
// partner on the kept body in seven equal strips; strips swept from solids become hexahedra
// down to the second-lowest level of the solids. And the packing shells that close the body
// plate over the solids under the gap.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_set>
#include <vector>

#include "heat_exchanger/combined_mesh.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/value_range.h"
#include "mesh/node_table.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

// Seven strips need eight points per swept line; the node room and the slot arithmetic in
// Aida_sakusei both follow from this value.
constexpr int kDivisions = 7;

using hx::slot_of;

// Corners 3, 4, 5, 7 and 8 must all be set; a solid with one of them 0 does not count. Corners 1,
// 2 and 6 are not tested.
bool hexahedron(std::int32_t e) {
  for (int c : {3, 4, 7, 8})
    if (elem_conn.at(e, c) == 0) return false;
  return elem_conn.at(e, 5) != 0;
}
bool quadrilateral(std::int32_t e) {
  return elem_conn.at(e, 3) != 0 && elem_conn.at(e, 4) != 0 && !hexahedron(e);
}

using hx::ValueRange;

// A seam edge: two node slots, their marks (1 front seam, 2 next layer, 0 on the seam x),
// the element it came from and whether that is a solid.
struct SeamEdge {
  std::array<std::int32_t, 2> node{};
  std::array<int, 2> mark{};
  std::int32_t elem = 0;
  bool solid = false;
};

// xs and xk are the seam x of the current half and of the kept body, ys the greatest y on the
// current half's next layer. ylow and ylow2 are the two lowest distinct heights of hexahedron
// nodes; both are empty without hexahedra, and ylow2 also when all their nodes lie at one height.
struct Levels {
  double xs = 0, xk = 0, ys = 0;
  std::optional<double> ylow, ylow2;
};

Levels levels(const hx::GapInput& in) {
  Levels l;
  const std::int32_t ss = slot_of(static_cast<std::int64_t>(in.current.last) + in.k1);
  const std::int32_t sk = slot_of(static_cast<std::int64_t>(in.kept.last) + in.k2);
  l.xs = ss ? node_xyz.at(ss, 1) : 0;
  l.xk = sk ? node_xyz.at(sk, 1) : 0;
  ValueRange ys;
  for (std::int64_t h = in.current.first; h <= in.current.last; ++h)
    if (const std::int32_t s = slot_of(h + in.k1)) ys.add(node_xyz.at(s, 2));
  l.ys = ys.hi.value_or(0);
  ValueRange low;
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (hexahedron(e))
      for (int c = 1; c <= 8; ++c)
        if (const std::int32_t s = slot_of(elem_conn.at(e, c))) low.add(node_xyz.at(s, 2));
  l.ylow = low.lo;
  if (!l.ylow) return l;
  // A second pass is needed because the lowest height must be final before the next one can be
  // found. Node heights 0, 2 and 5 give ylow 0 and ylow2 2. The comparison is exact, so heights
  // that differ only by rounding are separate levels.
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (hexahedron(e))
      for (int c = 1; c <= 8; ++c)
        if (const std::int32_t s = slot_of(elem_conn.at(e, c)); s && node_xyz.at(s, 2) > *l.ylow)
          l.ylow2 = l.ylow2 ? std::min(*l.ylow2, node_xyz.at(s, 2)) : node_xyz.at(s, 2);
  return l;
}

// With current nodes 101 to 110 and k1 = 20, label 105 gives 1, 125 gives 2 and 111 gives 0. The
// sums are taken in 64 bits so that a large offset cannot overflow.
int mark_of(std::int32_t label, const hx::GapInput& in) {
  const std::int32_t a = std::abs(label);
  if (a >= in.current.first && a <= in.current.last) return 1;
  if (static_cast<std::int64_t>(a) >= static_cast<std::int64_t>(in.current.first) + in.k1 &&
      static_cast<std::int64_t>(a) <= static_cast<std::int64_t>(in.current.last) + in.k1)
    return 2;
  return 0;
}

// The seam edges of the model in element order, and the smallest property of the solids
// that met the seam.
std::vector<SeamEdge> seam_edges(const hx::GapInput& in, const Levels& l, std::int32_t& smallest_solid) {
  std::vector<SeamEdge> edges;
  std::optional<std::int32_t> solid_prop;
  bool one_solid_prop = true;
  auto on = [&](double v, double w) { return std::abs(v - w) <= in.tolerance; };
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const bool solid = hexahedron(e);
    if (!solid && !quadrilateral(e)) continue;
    SeamEdge edge{{}, {}, e, solid};
    int picked = 0;
    for (int c = 1; c <= (solid ? 8 : 4); ++c) {
      const std::int32_t label = elem_conn.at(e, c), s = slot_of(label);
      if (s == 0) continue;
      const int mark = solid ? 0 : mark_of(label, in);
      // A solid offers only nodes on the seam x that lie exactly at the lowest level. A
      // quadrilateral offers nodes that carry a seam mark or lie on the seam x.
      const bool chosen = solid ? on(node_xyz.at(s, 1), l.xs) && l.ylow && node_xyz.at(s, 2) == *l.ylow
                                : mark != 0 || on(node_xyz.at(s, 1), l.xs);
      if (!chosen) continue;
      // Two nodes are stored but every hit is counted, so an element with three or more chosen
      // nodes is rejected below instead of giving an edge from its first two.
      if (picked < 2) {
        edge.node[static_cast<std::size_t>(picked)] = s;
        edge.mark[static_cast<std::size_t>(picked)] = mark;
      }
      ++picked;
    }
    if (solid && picked > 0) {
      // Once a solid with a different property touches the seam, this flag stays false and no
      // further solid gives an edge; edges taken earlier remain.
      if (solid_prop && *solid_prop != elem_rec[e].property) one_solid_prop = false;
      solid_prop = solid_prop ? std::min(*solid_prop, elem_rec[e].property) : elem_rec[e].property;
    }
    if (picked == 2 && (!solid || one_solid_prop)) edges.push_back(edge);
  }
  // The result is at most 1000, and exactly 1000 when no solid met the seam.
  smallest_solid = solid_prop ? std::min<std::int32_t>(*solid_prop, 1000) : 1000;
  return edges;
}

// The swap that orients the strip of an edge.
void orient(SeamEdge& edge, const hx::GapInput& in, const Levels& l) {
  const std::int32_t p = elem_rec[edge.elem].property;
  const double y0 = node_xyz.at(edge.node[0], 2), y1 = node_xyz.at(edge.node[1], 2);
  const double z0 = node_xyz.at(edge.node[0], 3), z1 = node_xyz.at(edge.node[1], 3);
  // Later rules override earlier ones: first the property and the side, then edges whose lower end
  // is at ys, then level edges of property 3 more than 3 beyond either end of the exchange length.
  bool swap = (p == 3 && in.migi) || ((p == 99 || p == 100 || p == 101) && !in.migi) ||
              (p == 100 && in.migi && std::max(y0, y1) == in.ymin);
  if (std::min(y0, y1) == l.ys) swap = !in.migi;
  if (p == 3 && y0 == y1 && (std::min(z0, z1) < -3 || std::max(z0, z1) > hx_exch_length() + 3)) swap = in.migi;
  if (swap) {
    // The marks must move with their nodes, because sweep_line finds the partner of a node from
    // its mark.
    std::swap(edge.node[0], edge.node[1]);
    std::swap(edge.mark[0], edge.mark[1]);
  }
}

}  // namespace

// Raises both the node count and the caller's label, so successive calls number nodes
// consecutively. Room is not checked here; Aida_sakusei does that before its first call.
std::int32_t hx::append_node(std::int32_t& label, double x, double y, double z, double value) {
  const std::int32_t s = ++node_count;
  node_label[s] = ++label;
  node_xyz.at(s, 1) = x;
  node_xyz.at(s, 2) = y;
  node_xyz.at(s, 3) = z;
  res_node_vec.at(s, 4) = value;
  if (mesh::label_in_range(label)) node_index_of_label[label] = s;
  return s;
}

std::int32_t hx::append_element(const std::array<std::int32_t, 8>& nodes, const ElemRecord& like,
                                const std::array<double, 2>& values) {
  // The whole connection row is cleared first so that nothing from an earlier use of the slot
  // remains. The record is copied from `like`, but the label becomes the element's own index. The
  // two values go to columns 0 and 1 of res_node_vec by element index, while append_node fills
  // column 4 by node slot.
  const std::int32_t e = ++elem_count;
  for (std::size_t c = 0; c < elem_conn.width(); ++c) elem_conn.at(e, c) = 0;
  for (std::size_t c = 0; c < 8; ++c) elem_conn.at(e, c + 1) = nodes[c];
  elem_rec[e] = like;
  elem_rec[e].label = e;
  res_node_vec.at(e, 0) = values[0];
  res_node_vec.at(e, 1) = values[1];
  return e;
}

namespace {

using hx::append_element;
using hx::append_node;

// The line of 8 points from node p to its partner (the kept node or the point (xk, y)).
void sweep_line(std::int32_t p, int mark, bool paired, const hx::GapInput& in, const Levels& l, std::int32_t& label) {
  // These defaults lead straight across to xk at the node's own height. They stay in force when
  // the marks of the edge differ, the mark is 0 or the partner number has no slot.
  double qx = l.xk, qy = node_xyz.at(p, 2), qv = res_node_vec.at(p, 4);
  if (paired && mark != 0) {
    // The partner holds the same position in the kept range. With current.first 101, kept.first
    // 301, k1 = 20 and k2 = 30, node 105 goes to 305, and node 125 of the next layer to 325 + 10 =
    // 335.
    std::int64_t partner = std::abs(node_label[p]) - in.current.first + in.kept.first;
    if (mark == 2) partner += in.k2 - in.k1;
    if (const std::int32_t q = slot_of(partner)) {
      qx = node_xyz.at(q, 1);
      qy = node_xyz.at(q, 2);
      qv = res_node_vec.at(q, 4);
    }
  }
  const double px = node_xyz.at(p, 1), py = node_xyz.at(p, 2), pz = node_xyz.at(p, 3);
  // All eight points carry the mean of both ends; without a partner that is the node's own value.
  const double value = 0.5 * (res_node_vec.at(p, 4) + qv);
  // Point i weighs the ends (7 - i) to i, so i = 2 lies at (5 px + 2 qx) / 7. Point 0 is a new
  // node at the place of p, and z stays that of p throughout.
  for (int i = 0; i <= kDivisions; ++i)
    append_node(label, ((kDivisions - i) * px + i * qx) / kDivisions, ((kDivisions - i) * py + i * qy) / kDivisions, pz, value);
}

// Solid strips take four more nodes at the second-lowest level and become hexahedra.
void deepen_solid_strips(std::int32_t first_new, const hx::GapInput& in, double ylow2, std::int32_t smallest, std::int32_t& label) {
  for (std::int32_t e = first_new; e <= elem_count; ++e) {
    // Property 1000 is the mark Aida_sakusei puts on strips swept from solids; it is replaced by
    // the solids' smallest property at the end of the pass.
    if (elem_rec[e].property != 1000) continue;
    std::array<std::int32_t, 8> n{};
    for (int c = 0; c < 4; ++c) {
      const std::int32_t s = slot_of(elem_conn.at(e, c + 1));
      n[static_cast<std::size_t>(c)] = elem_conn.at(e, c + 1);
      // The new corner lies at the same x and z as corner c, at height ylow2. Every strip gets
      // four nodes of its own, which the room check counts per solid strip.
      n[static_cast<std::size_t>(c + 4)] = node_label[append_node(label, node_xyz.at(s, 1), ylow2, node_xyz.at(s, 3), res_node_vec.at(s, 4))];
    }
    if (in.migi) {
      // Each face is reversed by itself, 1234 5678 becoming 4321 8765, so corner c + 4 still pairs
      // with corner c.
      std::reverse(n.begin(), n.begin() + 4);
      std::reverse(n.begin() + 4, n.end());
    }
    for (std::size_t c = 0; c < 8; ++c) elem_conn.at(e, c + 1) = n[c];
    elem_rec[e].property = smallest;
  }
}

}  // namespace

bool TForm4::Aida_sakusei(const hx::GapInput& in) {
  const Levels l = levels(in);
  std::int32_t smallest = 1000;
  std::vector<SeamEdge> edges = seam_edges(in, l, smallest);
  const std::int64_t solids = std::count_if(edges.begin(), edges.end(), [](const SeamEdge& e) { return e.solid; });
  const auto count = static_cast<std::int64_t>(edges.size());
  std::int32_t label = mesh::highest_node_label();
  // Each edge needs two lines of 8 nodes, each solid strip 4 more. Three edges, one of them from a
  // solid, take 3 * 16 + 7 * 4 = 76 nodes and 21 elements. Testing this before the first append
  // means a false result leaves the model tables unchanged.
  const std::int64_t new_nodes = count * 2 * (kDivisions + 1) + solids * kDivisions * 4;
  if (!mesh::node_room(new_nodes) || !mesh::elem_room(count * kDivisions) || !mesh::label_in_range(label + new_nodes)) return false;
  const std::int32_t first_new = elem_count + 1;
  for (SeamEdge& edge : edges) {
    orient(edge, in, l);
    // Both ends must carry the same mark to follow their partners; otherwise both go straight
    // across.
    const bool paired = edge.mark[0] == edge.mark[1];
    const std::int32_t start = node_count;
    for (int k = 0; k < 2; ++k)
      sweep_line(edge.node[static_cast<std::size_t>(k)], edge.mark[static_cast<std::size_t>(k)], paired, in, l, label);
    ElemRecord like = elem_rec[edge.elem];
    if (edge.solid) like.property = 1000;
    for (int i = 1; i <= kDivisions; ++i) {
      // Slot labels of the two lines: first line start+1 .. start+8, second start+9 ..
      const std::int32_t a = node_label[start + 1 + i], a0 = node_label[start + i];
      // For i = 1 the strip joins slots start + 2 and start + 1 of the first line to start + 9 and
      // start + 10 of the second, in the order a, a0, b0, b. The swap in orient therefore decides
      // which way round the strip runs.
      const std::int32_t b = node_label[start + kDivisions + 2 + i], b0 = node_label[start + kDivisions + 1 + i];
      append_element({a, a0, b0, b, 0, 0, 0, 0}, like);
    }
  }
  if (l.ylow2) deepen_solid_strips(first_new, in, *l.ylow2, smallest, label);
  mesh::refresh_node_index();
  return true;
}

void TForm4::pakkin_to_dou(double xt1, double xt2, double) {
  const double xt = 0.5 * (xt1 + xt2);
  std::unordered_set<std::int32_t> body;
  ValueRange ybot, z1, z2;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (elem_rec[e].property != 3) continue;
    for (int c = 1; c <= 8; ++c) {
      const std::int32_t s = slot_of(elem_conn.at(e, c));
      // The set lets each node of the property 3 elements count once and later tells whether a
      // solid's node belongs to them. z2 spans all these nodes, z1 just those with y from 2 to 12.
      if (s == 0 || !body.insert(s).second) continue;
      const double y = node_xyz.at(s, 2), z = node_xyz.at(s, 3);
      ybot.add(y);
      z2.add(z);
      if (y >= 2 && y <= 12) z1.add(z);
    }
  }
  if (!ybot.lo) return;
  const std::int32_t last = elem_count;
  for (std::int32_t e = 1; e <= last; ++e) {
    if (!hexahedron(e)) continue;
    std::vector<std::int32_t> picked;
    ValueRange x;
    bool all_body = true;
    for (int c = 1; c <= 8; ++c) {
      const std::int32_t s = slot_of(elem_conn.at(e, c));
      if (s == 0) continue;
      const double nx = node_xyz.at(s, 1), y = node_xyz.at(s, 2), z = node_xyz.at(s, 3);
      const bool beside_packing = z1.lo && z >= *z1.lo - 0.1 && z <= *z1.hi + 0.1;
      // A node is picked within 50 of the middle x, exactly at the lowest body height and strictly
      // inside the z range of the body, but outside the z1 band widened by 0.1.
      if (std::abs(nx - xt) >= 50 || y != *ybot.lo || z <= *z2.lo || z >= *z2.hi || beside_packing) continue;
      picked.push_back(node_label[s]);
      x.add(nx);
      all_body = all_body && body.count(s) != 0;
    }
    // Exactly four picked nodes form a face to close. A face whose nodes all belong to the body
    // already gets no shell, and neither does one for which the element table has no room.
    if (picked.size() != 4 || all_body || !mesh::elem_room(1)) continue;
    // The order is reversed only when the face lies strictly between xt1 and xt2. With 0 and 40, a
    // face from x = 10 to 20 is reversed and one from -5 to 5 is kept.
    const bool in_order = xt1 >= *x.lo || xt2 <= *x.hi;
    std::array<std::int32_t, 8> n{};
    for (std::size_t c = 0; c < 4; ++c) n[c] = in_order ? picked[c] : picked[3 - c];
    append_element(n, ElemRecord{0, 3, 3, 1, 0});
    res_node_vec.at(elem_count, 0) = res_node_vec.at(elem_count, 1) = 0;
  }
}

}  // namespace rv
