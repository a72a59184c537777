/*
 * Puts the selected nodes into positions 1 to n of face_order, either by sorting on a key or by
 * chaining each node to its nearest neighbour, and joins such a line to its copies with
 * quadrilaterals. The band routine reads whatever line was placed last, so the line must be made
 * first and no other sort may come between. Coordinates of the cylindrical system pass through
 * scr_csys_out, which changes with every node examined.
 */
#include "mesh/node_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/element_attributes.h"
#include "mesh/mesh_text.h"
#include "mesh/nearest_points.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/merge_sort.h"
#include "shell/model_tables.h"

namespace rv {

std::int32_t edge_count = 0;

namespace {

using mesh::num;
using mesh::say;
using words::J;

bool line_node_selected(std::int32_t s) { return node_flag.at(static_cast<std::size_t>(s), 2) != 0; }

// Coordinate a (1 to 3) of node slot s for ordering: of the current cylindrical system for
// iw = 11 (a node on the seam θ = 180 counts as -180), else global.
double line_coordinate(std::int32_t s, int a, int iw) {
  if (iw != 11) return node_xyz.at(static_cast<std::size_t>(s), static_cast<std::size_t>(a));
  TForm2::Define_r_the(node_xyz.at(static_cast<std::size_t>(s), 1), node_xyz.at(static_cast<std::size_t>(s), 2),
                       node_xyz.at(static_cast<std::size_t>(s), 3));
  double v = scr_csys_out[static_cast<std::size_t>(a)];
  // 180 and -180 are the same ray, so one value is used for both; otherwise rounding could put
  // nodes of the seam at opposite ends of the line.
  if (a == 2 && std::fabs(v - 180) < node_tolerance) v = -180;
  return v;
}

double line_squared_distance(std::int32_t s, std::int32_t t) {
  const auto a = mesh::node_position(s), b = mesh::node_position(t);
  const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return dx * dx + dy * dy + dz * dz;
}

std::int32_t line_slot(std::int32_t p) { return face_order[static_cast<std::size_t>(p)]; }
std::int32_t line_label(std::int32_t p) { return node_label[static_cast<std::size_t>(line_slot(p))]; }

void say_line_coincident(int i, int kx, int iw, int jsm, std::int32_t l1, std::int32_t l2) {
  static const char* const axis_text[] = {" X ", " Y ", " Z "};
  const int a = std::abs(kx);
  const std::string axis = a >= 1 && a <= 3 ? J(axis_text[a - 1]) : "kx=" + num(a) + " jsm=" + num(jsm) + " ";
  std::string english = "ERROR Node" + num(l1) + " and Node" + num(l2) + " exists on same coordinate.";
  std::string japanese = J("エラー、同一") + axis + J("座標上に  節点 ") + num(l1) + J(" 節点 ") + num(l2) +
                         J(" が存在します。 KX=") + num(a);
  if (iw == 11) {
    english += " if 5th input is j node order at global cordinate";
    japanese += J(" 入力⑤が j の時、並び順は、全体座標系で決定します ");
  } else if (iw == 0) {
    english += "Global";
    japanese += J(" 全体系");
  }
  say(i, english, japanese);
}

// Places start node `label` at the next chain position; false after an error.
bool place_start(int i, std::int32_t label, int k, std::int32_t& q, std::vector<std::uint8_t>& placed,
                 mesh::NearestPoints& search) {
  const std::int32_t s = mesh::node_slot_refreshed(label);
  if (s == 0) {
    say(i, "ERROR NO existtence of node " + num(label), J("エラー　節点") + num(label) + J("が存在しません  k=") + num(k));
    return false;
  }
  if (!line_node_selected(s)) {
    say(i, "ERROR NO NODE has sellected", J("エラー　節点") + num(label) + J("が選択されていません k=") + num(k));
    return false;
  }
  face_order[static_cast<std::size_t>(++q)] = s;
  placed[static_cast<std::size_t>(s)] = 1;
  search.remove(s);
  return true;
}

void say_chain_coincidences(int i, std::int32_t q) {
  const double tol2 = node_tolerance * node_tolerance;
  // Position q + 1 must already repeat position 1, so that the last step compares the last node
  // with the first. Pairs are only reported; the chain stays as it is.
  for (std::int32_t p = 1; p <= q; ++p)
    if (line_squared_distance(line_slot(p), line_slot(p + 1)) <= tol2)
      say(i, "ERROR ERROR Try  doing node merge before sellecting Nodes ",
          J("エラー　選択節点に対し、節点マージを行って下さい (2)  同一節点（ ") + num(line_label(p)) + " , " +
              num(line_label(p + 1)) + " )");
}

// a and b are neighbours on one line, A and B their partners on the next. All four orders go round
// the quadrilateral; 1 and 4 turn one way, 2 and 3 the other, and within each pair the starting
// corner differs.
void append_band_quad(int n12, std::int64_t a, std::int64_t b, std::int64_t A, std::int64_t B) {
  std::array<std::int64_t, 4> c{};
  switch (n12) {
    case 1: c = {a, b, B, A}; break;
    case 2: c = {b, a, A, B}; break;
    case 3: c = {a, A, B, b}; break;
    default: c = {A, a, b, B}; break;
  }
  for (std::int64_t label : c)
    if (mesh::node_slot(label) == 0) return;
  const std::int32_t e = ++elem_count;
  for (int k = 0; k < 4; ++k) elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(k + 1)) = static_cast<std::int32_t>(c[static_cast<std::size_t>(k)]);
  for (std::int32_t k = 5; k <= elem_conn_width && static_cast<std::size_t>(k) < elem_conn.width(); ++k)
    elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(k)) = 0;
  elem_rec[static_cast<std::size_t>(e)].property = elem_default_attr[1];
  elem_rec[static_cast<std::size_t>(e)].material = elem_default_attr[2];
  elem_rec[static_cast<std::size_t>(e)].type = elem_default_attr[3];
}

}  // namespace

bool mesh::line_room(int i, std::int64_t n) {
  // Position n + 1 takes the ring closure and positions start at 1, so a line of 10 needs 12
  // entries in face_order and face_depth.
  const std::int64_t last = n + 1;
  if (last < static_cast<std::int64_t>(face_order.size()) && last < static_cast<std::int64_t>(face_depth.size()) &&
      n <= static_cast<std::int64_t>(node_color_key.size()) && n <= static_cast<std::int64_t>(sort_key_buffer.size()))
    return true;
  say(i, "ERROR ERROR Too many nodes in a node line: " + num(n), J("エラー　節点列の節点数が多すぎます　節点数=") + num(n));
  return false;
}

std::int64_t mesh::band_element_count(int ngen, int jsm) {
  const std::int64_t n = std::llabs(static_cast<std::int64_t>(jsm));
  // |ngen| counts lines, so the bands between them are one fewer, and a negative jsm adds the band
  // from the source line: ngen 3 gives 8 elements for jsm 5 and 12 for jsm -5.
  const std::int64_t levels = std::llabs(static_cast<std::int64_t>(ngen)) - 1 + (jsm < 0 ? 1 : 0);
  return n < 2 || levels < 1 ? 0 : (n - 1) * levels;
}

int TForm3::line_get_all(int i, int iw, int kx, bool check) {
  // The sort is ascending, so descending orders negate the key: x values 2 and 5 become -2 and -5,
  // and 5 comes first.
  const double sign = kx >= 1 ? 1 : -1;
  const int a = std::abs(kx);
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) n += line_node_selected(s);
  if (!mesh::line_room(i, n)) return 0;
  std::int32_t p = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    if (!line_node_selected(s)) continue;
    ++p;
    face_order[static_cast<std::size_t>(p)] = s;
    const double key = a >= 1 && a <= 3 ? line_coordinate(s, a, iw) : node_label[static_cast<std::size_t>(s)];
    face_depth[static_cast<std::size_t>(p)] = sign * key;
  }
  if (a >= 1) TForm1::MergeSort_Perfect(1, n);
  edge_count = n;
  if (check) line_get_all_check(i, a, iw, n);
  return n;
}

int TForm3::line_get_all_check(int i, int kx, int iw, int jsm) {
  // Equal keys lie next to each other after the sort, so comparing neighbours is enough. The test
  // is on the key, not the distance: nodes with the same x but different y are reported on an x
  // line, whose order they leave open.
  for (std::int32_t p = 1; p < jsm; ++p)
    if (std::fabs(face_depth[static_cast<std::size_t>(p)] - face_depth[static_cast<std::size_t>(p + 1)]) < node_tolerance)
      say_line_coincident(i, kx, iw, jsm, line_label(p), line_label(p + 1));
  return jsm;
}

std::int32_t TForm3::define_ntarget(int, int iw, int kx) {
  const int a = std::abs(kx);
  if (a < 1 || a > 3) return 0;
  double low = 1e20, high = -1e20;
  std::int32_t low_label = 0, high_label = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    if (!line_node_selected(s)) continue;
    const double v = line_coordinate(s, a, iw);
    // Fills the entry that the cylindrical conversion would have set. On return it belongs to the
    // last selected node examined, not to the node found.
    if (iw != 11) scr_csys_out[static_cast<std::size_t>(a)] = v;
    if (v < low) {
      low = v;
      low_label = node_label[static_cast<std::size_t>(s)];
    }
    if (v > high) {
      high = v;
      high_label = node_label[static_cast<std::size_t>(s)];
    }
  }
  return kx >= 1 ? low_label : high_label;
}

int TForm4::narabi_node_kyori(int i, int kk1, int kk2, int kk3, int m) {
  std::vector<std::int32_t> candidates;
  std::int32_t count = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    if (!node_flag.at(static_cast<std::size_t>(s), static_cast<std::size_t>(m))) continue;
    ++count;
    if (node_label[static_cast<std::size_t>(s)] >= 1) candidates.push_back(s);
  }
  // Up to three start nodes are placed before the count is looked at, hence the extra 3.
  if (!mesh::line_room(i, static_cast<std::int64_t>(count) + 3)) return 0;
  mesh::NearestPoints search(candidates);
  std::vector<std::uint8_t> placed(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  std::int32_t q = 0;
  const std::array<std::int32_t, 3> starts{std::abs(kk1), kk2 > 0 ? kk2 : 0, kk2 > 0 && kk3 > 0 ? kk3 : 0};
  for (int k = 1; k <= 3; ++k) {
    const std::int32_t label = starts[static_cast<std::size_t>(k - 1)];
    if (label < 1) continue;
    // The starts placed so far are returned, without ring closure or coincidence check.
    if (!place_start(i, label, k, q, placed, search)) return q;
  }
  if (q == 0) return 0;
  const std::int32_t end_label = kk2 < 0 ? -kk2 : 0;
  // Greedy, with no look back: from the node at x = 1 among 0, 1, 3 and 7 the chain runs 1, 0, 3,
  // 7.
  for (std::int32_t step = count - q; step > 0; --step) {
    double d2 = 0;
    const std::int32_t s = search.nearest(mesh::node_position(line_slot(q)), d2);
    if (s == 0 || !(d2 < 1e19)) continue;
    face_order[static_cast<std::size_t>(++q)] = s;
    placed[static_cast<std::size_t>(s)] = 1;
    search.remove(s);
    // Without an end node end_label is 0, which no candidate carries, so the chain runs on until
    // the candidates are used up.
    if (node_label[static_cast<std::size_t>(s)] == end_label) break;
  }
  face_order[static_cast<std::size_t>(q + 1)] = face_order[1];
  say_chain_coincidences(i, q);
  return q;
}

void TForm3::elem_set_node_copy_s(int i, int ngen, int zoub, int n12, int jsm) {
  if (n12 < 1 || n12 > 4) return;
  const std::int64_t made = mesh::band_element_count(ngen, jsm);
  if (made == 0) return;
  // The largest possible number is tested in advance, so a band is refused whole rather than cut
  // off; missing corners can make the real number smaller.
  if (!mesh::elem_room(made)) {
    mesh::say_elem_table_full(i);
    return;
  }
  mesh::ensure_node_index();
  const std::int32_t n = std::abs(jsm);
  // The caller must have put the node numbers of the source line in node_color_key, in the same
  // order as the line.
  if (jsm < 0)
    for (std::int32_t t = 1; t < n; ++t)
      append_band_quad(n12, node_color_key[static_cast<std::size_t>(t)], node_color_key[static_cast<std::size_t>(t + 1)],
                       line_label(t), line_label(t + 1));
  for (std::int64_t s = 1; s <= std::llabs(static_cast<std::int64_t>(ngen)) - 1; ++s)
    for (std::int32_t t = 1; t < n; ++t) {
      // With labels 11 and 12 and zoub 100, level 1 joins 11, 12 to 111, 112 and level 2 joins
      // those to 211, 212.
      const std::int64_t a = line_label(t) + (s - 1) * zoub, b = line_label(t + 1) + (s - 1) * zoub;
      append_band_quad(n12, a, b, a + zoub, b + zoub);
    }
}

}  // namespace rv
