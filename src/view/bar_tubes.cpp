/*
 * Draws a bar as a tube of eight four-cornered faces. Define_Barr_Moto fills bar_ring with an
 * octagon sized from the model, Define_Barr sets a turned copy at both ends of one bar in
 * bar_ring_placed, and build_bar_tube appends those points to the node table and rewrites the face
 * list. The octagon has to exist before the first tube and be made again when view_model_box[6]
 * changes.
 */
#include "view/bar_tubes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/model_tables.h"
#include "view/model_counts.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

struct Rotation {
  double c, s;
};

// cos/sin of a turn given by two components and their length, the identity when the
// second component is negligible.
Rotation turn(double along, double across, double length, double negligible) {
  if (std::abs(negligible) < 1e-7) return {1, 0};
  return {along / length, across / length};
}

}  // namespace

void Define_Barr_Moto() {
  const double r = view_model_box[6] / 10000;
  for (int k = 0; k <= 8; ++k) {
    // k % 8 makes point 8 repeat point 0 exactly, so the ring closes and the eighth facet needs no
    // wrap-around.
    const double a = 45.0 * (k % 8) / 180.0 * std::numbers::pi;
    bar_ring[k] = {r * std::cos(a), r * std::sin(a), 0};
  }
}

void Define_Barr(std::int32_t label1, std::int32_t label2) {
  const std::int32_t n1 = node_slot(label1), n2 = node_slot(label2);
  const double X1[3] = {node_xyz.at(n1, 1), node_xyz.at(n1, 2), node_xyz.at(n1, 3)};
  const double X2[3] = {node_xyz.at(n2, 1), node_xyz.at(n2, 2), node_xyz.at(n2, 3)};
  const double dist = std::sqrt((X1[0] - X2[0]) * (X1[0] - X2[0]) + (X1[1] - X2[1]) * (X1[1] - X2[1]) +
                                (X1[2] - X2[2]) * (X1[2] - X2[2]));
  const double L = std::max(dist * view_scale, 1e-20);
  // Share of the bar from its middle to each ring: L = 100 gives 48 / 100 = 0.48, 2 short of the
  // end. Below L = 10 the floor of 0.3 keeps the rings apart.
  const double t = std::max((0.5 * L - 2) / L, 0.3);
  double Q[3], P[3];
  // Q is the end with the lower z, so dz is not negative whichever way round the nodes are given.
  const bool first_lower = X1[2] <= X2[2];
  for (int k = 0; k < 3; ++k) {
    const double mid = (X1[k] + X2[k]) / 2, half = (X1[k] - X2[k]) * t;
    Q[k] = first_lower ? mid + half : mid - half;
    P[k] = first_lower ? mid - half : mid + half;
  }
  const double dx = P[0] - Q[0], dy = P[1] - Q[1], dz = P[2] - Q[2];
  const Rotation r1 = turn(dz, dy, std::sqrt(dy * dy + dz * dz) + 1e-10, dy);
  const Rotation r2 = turn(dz, dx, std::sqrt(dx * dx + dy * dy + dz * dz) + 1e-10, dx);
  Rotation r3{1, 0};
  if (std::abs(dz) < 1e-7) r3 = turn(dy, dx, std::sqrt(dx * dx + dy * dy) + 1e-10, dy);
  for (int k = 0; k <= 8; ++k) {
    const double x = bar_ring[k][0], y = bar_ring[k][1];
    // For a bar running towards +x only r2 turns, by a quarter, and octagon point (x, y) lands at
    // (0, y, -x).
    const double a = y * r1.c, b = -y * r1.s;
    const double c = x * r2.c + b * r2.s, e = -x * r2.s + b * r2.c;
    const double f = c * r3.c + a * r3.s, g = -c * r3.s + a * r3.c;
    bar_ring_placed[k] = {Q[0] + f, Q[1] + g, Q[2] + e};
    bar_ring_placed[9 + k] = {P[0] + f, P[1] + g, P[2] + e};
  }
}

bool build_bar_tube(std::int32_t k, std::int32_t label1, std::int32_t label2) {
  const std::int32_t R = node_count + node_bar_count;
  if (static_cast<std::size_t>(R) + 18 >= node_xyz.rows()) return false;
  Define_Barr(label1, label2);
  for (int p = 0; p < 18; ++p)
    for (int c = 0; c < 3; ++c) node_xyz.at(R + 1 + p, 1 + c) = bar_ring_placed[p][c];
  node_bar_count += 18;
  // Copied because the first pass of the loop overwrites entry k. Entries k + 1 to k + 7 are
  // overwritten too, so k has to be the last face in use.
  const FaceEntry bar = face_list[k];
  const std::uint8_t mark = face_flag.at(k, 1);
  for (std::int32_t j = 1; j <= 8; ++j) {
    FaceEntry& f = face_list[k + j - 1];
    f.color_key = bar.color_key;
    // Facet 1 joins R + 1 and R + 2 at one end to R + 11 and R + 10 at the other.
    f.corner[0] = R + j;
    f.corner[1] = R + j + 1;
    f.corner[2] = R + j + 10;
    f.corner[3] = R + j + 9;
    face_flag.at(k + j - 1, 1) = mark;
  }
  face_count += 7;
  return true;
}

}  // namespace rv::TForm1
