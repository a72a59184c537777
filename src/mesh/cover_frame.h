// Geometry helpers of the cover builders: cylindrical coordinates of a node in the current
// input system and back, straight-line blends of points, and appending a numbered node.
#pragma once

#include <array>
#include <cstdint>

namespace rv::mesh {

using Point = std::array<double, 3>;

struct Cylindrical {
  double r = 0, the = 0, z = 0;
};

// (r, θ, z) of node slot s in the current input system.
Cylindrical cylindrical_of(std::int32_t s);
// Global position of (r, θ, z) of the current input system.
Point global_of(const Cylindrical& c);

// a + (b - a) t.
Point blend(const Point& a, const Point& b, double t);
double distance(const Point& a, const Point& b);

// Appends a node slot after node_count with number `label` at p, its flags cleared; the
// number index is left to the caller. The caller has checked the room.
std::int32_t append_node(std::int64_t label, const Point& p);

// Turns node slot s by `degrees` about the axis of the current input system.
void turn_node(std::int32_t s, double degrees);

}  // namespace rv::mesh
