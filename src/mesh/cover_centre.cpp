/*
 * Fills the middle of a cover with quads inside the layers already built around it. Cover_make_90
 * lays a grid with one corner at the centre, cover_make_180 a grid across a half. Both pick the
 * arc's corner rows, check for room, turn row 1 to angle 0, pull the last flat layer inwards if
 * there are layer steps, append the core, and let close_frame raise the dome and turn the nodes
 * back. They share the slots in edge_list, the bunc settings and the node and element tables. Core
 * nodes must be appended in number order, because quad corners are computed from nstart.
 */
#include "mesh/cover_centre.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/cover_frame.h"
#include "mesh/cover_settings.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/cover_geometry.h"
#include "selection/edge_list.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::blend;
using mesh::Point;
using mesh::num;
using mesh::say;
using words::J;


// The layers the ring builder left, the turned frame and what both patterns share.
struct Frame {
  int i = 0;
  std::int32_t nstart = 0;
  bool dome = false, forward = true;
  double sr = 0, takasa = 0, theta0 = 0;
  std::int32_t n = 0, s = 1;
  bool turned = false;
  Point centre{};
  std::int32_t first_layer(std::int32_t row) const { return edge_list[static_cast<std::size_t>(row)].b; }
  std::int32_t last_layer(std::int32_t row) const { return edge_list[static_cast<std::size_t>(row)].c; }
  // Slots run through all n rows of one layer before the next begins, so neighbouring layers of a
  // row are n apart.
  std::int32_t layer(std::int32_t row, std::int32_t g) const { return first_layer(row) + (g - 1) * n; }
};

Point centre_node_at(std::int32_t s) { return mesh::node_position(s); }

int statement_int(int i, int c) { return scr_field[static_cast<std::size_t>(c)].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[static_cast<std::size_t>(c)]); }

Frame open_frame(int i, std::int32_t nstart, bool boko, bool Rev, double sr, double takasa) {
  Frame f;
  f.i = i;
  f.nstart = nstart;
  f.dome = boko;
  f.sr = sr;
  f.takasa = takasa;
  // A negative sr flips the winding of the quads, and Rev flips it once more.
  f.forward = (sr >= 0 && !Rev) || (sr < 0 && Rev);
  f.n = std::clamp(edge_count, 0, kEdgeRows);
  // With n = 8, first slot 101 and last slot 117, this gives 16 / 8 + 1 = 3 layers. Without rows,
  // s keeps its default of 1.
  if (f.n >= 1 && f.last_layer(1) >= f.first_layer(1)) f.s = (f.last_layer(1) - f.first_layer(1)) / f.n + 1;
  f.centre = mesh::global_of({0, 0, takasa + sr});
  return f;
}

// Turns the first and the last flat layer so that the last-layer node of row 1 lies at angle 0.
void turn_into_frame(Frame& f) {
  f.theta0 = mesh::cylindrical_of(f.last_layer(1)).the;
  f.turned = f.theta0 != 0 || f.dome;
  if (!f.turned) return;
  std::vector<std::int32_t> slots;
  for (std::int32_t k = 1; k <= f.n; ++k) slots.push_back(f.first_layer(k)), slots.push_back(f.last_layer(k));
  std::sort(slots.begin(), slots.end());
  // With a single layer, first and last are the same slot; without removing duplicates it would be
  // turned twice.
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  for (std::int32_t s : slots) mesh::turn_node(s, -f.theta0);
}

// Moves last-layer node of `row` to radius r at angle `the` (its own angle when NaN), its own z.
void place_at_radius(std::int32_t slot, double r, double the) {
  mesh::Cylindrical c = mesh::cylindrical_of(slot);
  c.r = r;
  if (!std::isnan(the)) c.the = the;
  mesh::set_node_position(slot, mesh::global_of(c));
}

double first_radius(const Frame& f, std::int32_t row) { return mesh::cylindrical_of(f.first_layer(row)).r; }
double first_theta(const Frame& f, std::int32_t row) { return mesh::cylindrical_of(f.first_layer(row)).the; }

// Last-layer nodes of rows from+1 .. to-1 evenly on the segment between those of rows from and to.
void straighten(const Frame& f, std::int32_t from, std::int32_t to) {
  const Point a = centre_node_at(f.last_layer(from)), b = centre_node_at(f.last_layer(to));
  for (std::int32_t row = from + 1; row < to; ++row)
    mesh::set_node_position(f.last_layer(row), blend(a, b, static_cast<double>(row - from) / (to - from)));
}

// The flat layers between the first and the moved last one, re-placed on straight lines.
void replace_inner_layers(const Frame& f) {
  for (std::int32_t row = 1; row <= f.n; ++row) {
    const Point a = centre_node_at(f.first_layer(row)), b = centre_node_at(f.last_layer(row));
    // For one or two layers the loop is empty, so s - 1 is never a zero divisor.
    for (std::int32_t g = 2; g <= f.s - 1; ++g) {
      double t = (g - 1.0) / (f.s - 1.0);
      // Crowds the layers towards the first one: with three layers the middle one moves from 0.5
      // to about 0.30 of the way.
      if (f.dome) t = std::pow(t, 1.75);
      mesh::set_node_position(f.layer(row, g), blend(a, b, t));
    }
  }
}

// Lifts a node onto the lid: N the reference radius of its row, z0 its own z (layer nodes)
// or takasa (core nodes).
void lift(const Frame& f, std::int32_t slot, double N, double z0) {
  mesh::Cylindrical c = mesh::cylindrical_of(slot);
  N = std::max(N, 1e-20);
  const double v = std::abs(f.sr);
  if (v > N) {
    // An lid deeper than the radius is an ellipse: with N = 10 and sr = 20, a node at r = 6 rises
    // 20 * 0.8 = 16 above takasa, and one at r = 10 stays there. The max covers nodes slightly
    // outside N.
    c.z = f.takasa + f.sr * std::sqrt(std::max(0.0, 1 - (c.r / N) * (c.r / N)));
  } else {
    // Otherwise only the rim is rounded, with radius v, and the middle is flat. With N = 10 and sr
    // = 4, r = 8 gives d = 2 and a rise of about 3.46; from r = 6 inwards d is 0 and the rise is
    // the full 4.
    const double d = std::max(0.0, v - (N - c.r));
    c.z = z0 + (v > 0 ? f.sr * std::sqrt(std::max(0.0, v * v - d * d)) / v : 0.0);
  }
  mesh::set_node_position(slot, mesh::global_of(c));
}

// Dome step over the flat layers and the core (core slot -> its arc row), then every node
// after the rounded layers turned back.
void close_frame(const Frame& f, std::int32_t core_first, const std::vector<std::int32_t>& core_row) {
  if (f.dome) {
    for (std::int32_t row = 1; row <= f.n; ++row) {
      const double N = first_radius(f, row);
      for (std::int32_t g = 1; g <= f.s; ++g) {
        const std::int32_t s = f.layer(row, g);
        lift(f, s, N, mesh::cylindrical_of(s).z);
      }
    }
    for (std::size_t q = 0; q < core_row.size(); ++q)
      lift(f, core_first + static_cast<std::int32_t>(q), first_radius(f, core_row[q]), f.takasa);
  }
  // Must come after the dome step and undoes turn_into_frame. It covers the core too, which was
  // built in the turned frame.
  if (f.turned)
    for (std::int32_t s = TForm2::bunc[0] + 1; s <= node_count; ++s) mesh::turn_node(s, f.theta0);
}

// Quarter pattern: the corner row k of the arc.
std::int32_t quarter_corner(const Frame& f, std::int32_t& a, bool& grading) {
  const std::int32_t e4 = statement_int(f.i, 4);
  std::int32_t k = 0;
  // A corner given in bunc[6] changes the meaning of the fourth field: it then adds to the layer
  // count a instead of shifting the corner.
  if (TForm2::bunc[6] >= 1) {
    k = TForm2::bunc[6];
    a += e4;
  } else if (f.sr == 0 && TForm2::bunc[2] == 0) {
    k = TForm5::define_kk12(0, 1);
    grading = k > 1;
  }
  // A corner below 2, also one from bunc[6], falls back to the middle of the arc: n = 9 and n = 10
  // both give 4 when the fourth field is 0.
  if (k < 2) k = f.n % 2 == 1 ? (f.n - 1) / 2 + e4 : f.n / 2 + e4 - 1;
  return k;
}

// Removes the single flat layer of the slots bunc[0] + 1 .. + n: the core moves down by n
// slots and its numbers and element corners by n.
void drop_flat_layer(const Frame& f, std::int32_t core_first, std::int32_t elem_first) {
  const std::int32_t n = f.n;
  // Runs upwards because each target lies n slots lower; a downward run would overwrite nodes not
  // yet copied.
  for (std::int32_t s = core_first; s <= node_count; ++s) {
    const std::int32_t to = s - n;
    node_label[to] = node_label[s] - n;
    mesh::set_node_position(to, centre_node_at(s));
  }
  // The last n slots are left over after the move, so their numbers are cleared before the count
  // shrinks.
  for (std::int32_t s = node_count - n + 1; s <= node_count; ++s) node_label[s] = 0;
  node_count -= n;
  for (std::int32_t e = elem_first; e <= elem_count; ++e)
    for (int c = 1; c <= 4; ++c) elem_conn.at(e, c) -= n;
}

}  // namespace

bool TForm2::Cover_make_90(int i, std::int32_t nstart, bool boko, bool Rev, double sr, double takasa) {
  Frame f = open_frame(i, nstart, boko, Rev, sr, takasa);
  const std::int32_t n = f.n;
  std::int32_t a = std::abs(bunc[2]) + 1;
  bool grading = false;
  const std::int32_t k = quarter_corner(f, a, grading);
  if (scr_error_stop) return false;
  if (!(k > 0 && k < n)) {
    say(i, "ERROR ERROR 4th item at Rcover is ordinary 0",
        J("エラー、(90) Rカバー中間点位置に問題があります。Rカバー4番目は通常0を指定願います。k1=") + num(k) + J(" k2=") + num(n - k - 1) +
            J(" ir[1]=") + num(n));
    return false;
  }
  const std::int32_t v = n - k;  // columns: arc rows k + 1 .. n
  // Asked before any node is turned or moved, so a refusal leaves the geometry as it was.
  if (!mesh::room_for_block(i, nstart, static_cast<std::int64_t>(k + 1) * v, static_cast<std::int64_t>(k) * (v - 1))) return false;
  turn_into_frame(f);
  const std::int32_t o = f.last_layer(1), t = f.last_layer(k + 1), u = f.last_layer(n);
  if (a > 1) {
    const double r1 = first_radius(f, 1), rt = first_radius(f, k + 1), ru = first_radius(f, n);
    const double e = n - k - 1;
    // The line from the centre to row 1 is shared evenly by e core cells and a - 1 layer steps.
    // With n = 9, k = 4 and a = 3, e is 4 and the node goes to 4/6 of its radius. Row n does the
    // same below with k cells.
    place_at_radius(o, e * r1 / (a + e - 1), NAN);
    const double F = n - 1;
    // Below 600000 the built-in weight 0.75 applies: n = 9 and a = 3 give 6 / (2 + 6) = 0.75 of
    // the radius. From 600000 on, bunc[3] is a factor in millionths on a weight of 0.5.
    const double radius_t = bunc[3] < 600000 ? F * 0.75 * rt / (a - 1 + 0.75 * F) : rt * 0.5 * F / (a - 1 + 0.5 * F) * bunc[3] / 1000000.0;
    // The angle is held in ten-thousandths of a degree, counted from row 1: 450000 puts the corner
    // at 45 degrees from it. Smaller magnitudes keep the node's own angle.
    place_at_radius(t, radius_t, std::abs(bunc[4]) > 99999 ? first_theta(f, 1) + bunc[4] / 10000.0 : NAN);
    place_at_radius(u, k * ru / (a + k - 1), NAN);
    straighten(f, 1, k + 1);
    straighten(f, k + 1, n);
    replace_inner_layers(f);
  }
  const Point O = centre_node_at(o), T = centre_node_at(t), U = centre_node_at(u), C = f.centre;
  auto side = [&](std::int32_t row) { return centre_node_at(f.last_layer(row)); };
  // Fractions along the two directions: even, or from distances in a parallelogram.
  std::vector<double> w(static_cast<std::size_t>(k) + 2), B(static_cast<std::size_t>(v));
  // Both fractions fall from 1 to 0, w from row 1 to the corner row and B from the corner row to
  // row n. A single column gets 1, which avoids dividing by zero.
  for (std::int32_t j = 1; j <= k + 1; ++j) w[static_cast<std::size_t>(j)] = 1 - (j - 1.0) / k;
  for (std::int32_t c = 0; c < v; ++c) B[static_cast<std::size_t>(c)] = v == 1 ? 1.0 : 1 - static_cast<double>(c) / (v - 1);
  const Point origin{scr_csys.origin[0], scr_csys.origin[1], scr_csys.origin[2]};
  // When opposite sides match in length, the fractions follow the real spacing of the side nodes,
  // so an unevenly divided edge carries its spacing into the core.
  if (sr == 0 && a == 1 && std::abs(mesh::distance(O, T) - mesh::distance(U, origin)) <= node_tolerance &&
      std::abs(mesh::distance(T, U) - mesh::distance(O, origin)) <= node_tolerance) {
    for (std::int32_t j = 1; j <= k + 1; ++j) {
      const Point D = side(j);
      const double dt = mesh::distance(D, T), d_o = mesh::distance(D, O);
      if (dt + d_o > 0) w[static_cast<std::size_t>(j)] = dt / (dt + d_o);
    }
    for (std::int32_t c = 0; c < v; ++c) {
      const Point S = side(k + 1 + c);
      const double du = mesh::distance(S, U), dt = mesh::distance(S, T);
      if (du + dt > 0) B[static_cast<std::size_t>(c)] = du / (du + dt);
    }
  }
  const std::int32_t core_first = node_count + 1, elem_first = elem_count + 1;
  std::vector<std::int32_t> core_row;
  std::int64_t label = nstart;
  for (std::int32_t j = 1; j <= k + 1; ++j)
    for (std::int32_t c = 0; c < v; ++c, ++label) {
      const double b = B[static_cast<std::size_t>(c)], wj = w[static_cast<std::size_t>(j)];
      const Point D = side(j), S = side(k + 1 + c);
      Point p;
      if (j == 1) p = blend(C, D, b);
      else if (j == k + 1) p = S;
      else if (c == 0) p = D;
      else {
        // P lies on the edge from the centre to row n, and Q on the edge from the centre to row 1.
        // An inner node is the mean of its point on the line P to D and its point on the line S to
        // Q, so all four edges shape it.
        const Point P = blend(U, C, wj), Q = blend(C, O, b);
        const Point m1 = blend(P, D, b), m2 = blend(S, Q, wj);
        p = blend(m1, m2, 0.5);
      }
      mesh::append_node(label, p);
      core_row.push_back(k + 1 + c);
    }
  for (std::int32_t j = 1; j <= k; ++j)
    for (std::int32_t c = 0; c + 1 < v; ++c) {
      // Node numbers run across the v columns first, so G + 1 is the next column and G + v the
      // next grid row. The two corner lists run in opposite directions.
      const std::int64_t G = nstart + static_cast<std::int64_t>(j - 1) * v + c;
      append_cover_quad(f.forward ? std::array<std::int64_t, 4>{G + v + 1, G + 1, G, G + v} : std::array<std::int64_t, 4>{G, G + 1, G + v + 1, G + v},
                        scr_reverse_new != 0);
    }
  if (grading)
    for (std::int32_t j = 1; j <= k; ++j)
      for (std::int32_t c = 1; c < v; ++c) {
        const std::int32_t s = core_first + (j - 1) * v + c;
        const std::int32_t top = core_first + c, bottom = core_first + k * v + c;
        const std::int32_t left = core_first + (j - 1) * v, right = core_first + (j - 1) * v + v - 1;
        // Both values are computed before either is stored, because the node can itself be one of
        // the four slots: it is top in the first grid row and right in the last column.
        const double x = TForm5::kouten_xy(top, bottom, left, right, 1), y = TForm5::kouten_xy(top, bottom, left, right, 2);
        node_xyz.at(s, 1) = x;
        node_xyz.at(s, 2) = y;
      }
  std::int32_t first_core = core_first;
  if (sr == 0 && bunc[2] == 0) {
    drop_flat_layer(f, core_first, elem_first);
    first_core -= n;
  }
  // Read after a possible drop_flat_layer, which changes both the count and the numbers.
  bunc[5] = node_label[node_count];
  // The core's reference rows, after the layer they were numbered behind is gone.
  close_frame(f, first_core, f.dome ? core_row : std::vector<std::int32_t>{});
  return true;
}

bool TForm2::cover_make_180(int i, std::int32_t nstart, bool boko, bool Rev, double sr, double takasa) {
  Frame f = open_frame(i, nstart, boko, Rev, sr, takasa);
  const std::int32_t n = f.n;
  std::int32_t a = std::abs(bunc[2]) + 1;
  const std::int32_t e4 = statement_int(i, 4);
  if (scr_error_stop) return false;
  std::int32_t q;
  std::string trace;
  if ((sr != 0 || bunc[2] != 0) && bunc[6] >= 1) {
    q = bunc[6];
    a += e4;
    trace = "pt3) kk1=";
  } else {
    // Without a given corner each leg takes about 4/9 of the arc's steps: n = 20 gives 19 / 2.25 =
    // 8.44, so q = 8 and four columns remain when the fourth field is 0.
    q = static_cast<std::int32_t>(std::lround((n - 1) / 2.25)) + e4;
    trace = sr != 0 || bunc[2] != 0 ? "pt3) kk1=" : "pt2) kk1=";
    if (sr == 0 && bunc[2] == 0) {
      const std::int32_t k1 = TForm5::define_kk12(1, 1), k2 = TForm5::define_kk12(2, 1);
      if (k1 == k2 && k1 > 2) trace = "pt1) kk1=";
    }
  }
  // Staying below n / 2 leaves at least two columns between the legs.
  if (!(q > 0 && q < n / 2)) {
    say(i, "ERROR ERROR 4th item at Rcover is ordinary 0",
        J("エラー、(180) Rカバー中間点位置に問題があります。Rカバー4番目は通常0を指定願います。k1=") + num(q) + " KPP=" + num(e4) + "  " +
            trace + num(q));
    return false;
  }
  const std::int32_t cols = n - 2 * q;  // columns: arc rows q + 1 .. n - q
  const std::int32_t v = q + 1;
  if (!mesh::room_for_block(i, nstart, static_cast<std::int64_t>(cols) * v, static_cast<std::int64_t>(cols - 1) * q)) return false;
  turn_into_frame(f);
  const std::int32_t m = f.last_layer(1), o = f.last_layer(q + 1), t = f.last_layer(n - q), u = f.last_layer(n);
  // Radii and angles of the ends are read before anything moves, since the first and last layer
  // may share slots.
  const double rm = first_radius(f, 1), ru = first_radius(f, n);
  const double theta_m = first_theta(f, 1), theta_u = first_theta(f, n);
  if (a > 1) {
    // The base from row 1 to row n is split into a - 1 layer steps at either end and the core
    // cells between. With n = 20, q = 8, a = 3 and both radii 7, E = 14 * 2 / 7 = 4, so the ends
    // move to radius 3 and every step is 2 long.
    const double E = (rm + ru) * (a - 1) / (2.0 * (a - 1) + (n - 2 * q - 1));
    place_at_radius(m, rm - E, theta_m);
    place_at_radius(u, ru - E, theta_u);
    for (const auto& [slot, row] : {std::pair{o, q + 1}, std::pair{t, n - q}}) {
      const double r = first_radius(f, row);
      const double radius = bunc[3] < 600000 ? q * 1.5 * r / (a - 1 + 1.5 * q) : r * (bunc[3] / 1000000.0) * q / (a - 1 + q);
      double the = NAN;
      if (std::abs(bunc[4]) > 99999) {
        const double b = bunc[4] / 10000.0, own = mesh::cylindrical_of(slot).the;
        // The offset b goes to the side of the end row on which the corner already lies. The limit
        // of 120 catches the jump at 180: with theta_m = 170 and a corner at -150 the difference
        // is 320, so b is added, not subtracted.
        if (slot == o) the = own < theta_m && theta_m - own < 120 ? theta_m - b : theta_m + b;
        else the = own > theta_u && own - theta_u < 120 ? theta_u + b : theta_u - b;
      }
      place_at_radius(slot, radius, the);
    }
    straighten(f, 1, q + 1);
    straighten(f, q + 1, n - q);
    straighten(f, n - q, n);
    replace_inner_layers(f);
  }
  // Measures how far the two ends are from lying opposite each other: 170 degrees apart with radii
  // of 10 gives sin(10) * 20, about 3.5. Above the node tolerance, the base row is bent through
  // the centre.
  const double L = mesh::cell_lower(5) == "362"
                       ? 0.0
                       : std::sin(std::abs(theta_u - theta_m - 180) * std::numbers::pi / 180) * (rm + ru);
  const Point M = centre_node_at(m), Uu = centre_node_at(u), C = f.centre;
  const std::int32_t core_first = node_count + 1;
  std::vector<std::int32_t> core_row;
  std::int64_t label = nstart;
  for (std::int32_t x = 0; x < cols; ++x) {
    const double F = cols == 1 ? 1.0 : 1 - static_cast<double>(x) / (cols - 1);
    std::vector<Point> column(static_cast<std::size_t>(v) + 1);
    for (std::int32_t j = 1; j <= v; ++j) {
      // The default is a point on the straight line between row j and its mirror row n - j + 1.
      // The outer columns and the top row instead copy the last-layer positions, so the core's rim
      // coincides with that layer.
      Point p = blend(centre_node_at(f.last_layer(n - j + 1)), centre_node_at(f.last_layer(j)), F);
      if (x == 0) p = centre_node_at(f.last_layer(j));
      else if (x == cols - 1) p = centre_node_at(f.last_layer(n - j + 1));
      else if (j == v) p = centre_node_at(f.last_layer(q + 1 + x));
      else if (j == 1 && std::abs(L) > node_tolerance) p = F >= 0.5 ? blend(C, M, (F - 0.5) * 2) : blend(Uu, C, F * 2);
      column[static_cast<std::size_t>(j)] = p;
    }
    // For a positive bunc[2] only the two ends of a column are kept, and the nodes between are
    // spaced evenly.
    if (bunc[2] > 0)
      for (std::int32_t r = 2; r <= q; ++r)
        column[static_cast<std::size_t>(r)] = blend(column[1], column[static_cast<std::size_t>(v)], (r - 1.0) / q);
    for (std::int32_t j = 1; j <= v; ++j, ++label) {
      mesh::append_node(label, column[static_cast<std::size_t>(j)]);
      // Each core node remembers the arc row at the top of its column; close_frame takes the
      // dome's reference radius from there.
      core_row.push_back(q + 1 + x);
    }
  }
  for (std::int32_t x = 0; x + 1 < cols; ++x)
    for (std::int32_t j = 1; j <= q; ++j) {
      // Numbers run up a column of v nodes before the next, so here G + 1 is the next node up and
      // G + v the neighbour in the next column.
      const std::int64_t G = nstart + static_cast<std::int64_t>(x) * v + (j - 1);
      append_cover_quad(f.forward ? std::array<std::int64_t, 4>{G + v, G, G + 1, G + v + 1} : std::array<std::int64_t, 4>{G, G + v, G + v + 1, G + 1},
                        scr_reverse_new != 0);
    }
  bunc[5] = node_label[node_count];
  close_frame(f, core_first, f.dome ? core_row : std::vector<std::int32_t>{});
  return true;
}

}  // namespace rv
