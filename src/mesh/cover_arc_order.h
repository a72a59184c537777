// Ordering the selected nodes of a cover's arc by their angle about the axis of the current
// cylindrical system: from a given start node (and optional second node, which sets the
// direction) or from a start node found by trying reference cuts and turned frames. The arc
// is the node slots of edge list column 1, rows 1 .. edge_count; the order goes to positions
// 1 .. n of cover_arc_order.
#pragma once

#include <cstdint>
#include <vector>

namespace rv {

// Positions 1 .. n: node slots of the ordered arc (position 0 unused).
extern std::vector<std::int32_t> cover_arc_order;

}  // namespace rv

namespace rv::TForm4 {

// Orders the arc from node number kk1 (kk2: the second node's number, or kk1 for none; rev:
// against the angle). True when the order is accepted; a start or second node that does not
// exist or is not selected is an error that also answers true (the error ends the run).
bool narabi_node_theat(int i, std::int32_t kk1, std::int32_t kk2, bool rev);

// Finds a start node from which the arc orders, orders it and returns the start node's
// number; 0, after an error naming the widest gap, when no start works.
std::int32_t search_Node_thmin(int i);

// θ of (x, y, z) in the current system under the reference cut kijun (0, 90, -90, 180,
// -270, -360), into scr_csys_out[2]. Always true.
bool Define_r_the_180(double x, double y, double z, int kijun);

}  // namespace rv::TForm4
