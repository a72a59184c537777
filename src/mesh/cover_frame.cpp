/*
 * Converts points between global x, y, z and the (r, θ, z) of the current input system, and
 * appends or turns nodes with the result. Both conversions answer in the shared
 * scr_csys_out[1..3], so the values are copied out at once, before another conversion overwrites
 * them.
 */
#include "mesh/cover_frame.h"

#include <cmath>

#include "mesh/coordinate_systems.h"
#include "mesh/node_table.h"
#include "shell/model_tables.h"

namespace rv::mesh {

Cylindrical cylindrical_of(std::int32_t s) {
  TForm2::Define_r_the(node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3));
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

Point global_of(const Cylindrical& c) {
  TForm2::Define_xyz(c.r, c.the, c.z);
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

Point blend(const Point& a, const Point& b, double t) {
  return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

double distance(const Point& a, const Point& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

std::int32_t append_node(std::int64_t label, const Point& p) {
  const std::int32_t s = ++node_count;
  node_label[s] = static_cast<std::int32_t>(label);
  for (std::size_t f = 0; f < node_flag.width(); ++f) node_flag.at(s, f) = 0;
  set_node_position(s, p);
  return s;
}

void turn_node(std::int32_t s, double degrees) {
  Cylindrical c = cylindrical_of(s);
  // The sum is not wrapped: 170 turned by 30 goes back through Define_xyz as 200.
  c.the += degrees;
  set_node_position(s, global_of(c));
}

}  // namespace rv::mesh
