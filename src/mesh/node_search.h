// Node searches by position: the nearest node to a global point, the nearest node to a point
// of the current cylindrical system, the nodes on an arc or a line of that system, and the
// test whether two nodes coincide.
#pragma once

#include <cstdint>
#include <vector>

namespace rv::TForm2 {

// Value of a search that found nothing.
constexpr std::int32_t kNoNode = -1000000;

// Slot of the node with the smallest squared distance to (x, y, z), below 100000; ties keep
// the lower slot; kNoNode when there is none.
std::int32_t node_search(double x, double y, double z);
// Among the nodes whose radius in the current system differs from r by at most 1, the slot
// minimising (r (θ - θn))² + (z - zn)² below 100000; kNoNode when there is none.
std::int32_t node_search_th1(double r, double the, double z);
// The slots of the nodes within 0.1 of radius r, with z strictly between z1 - 0.1 and
// z2 + 0.1 and θ strictly between θ1 - 0.1 and θ2 + 0.1, in slot order; sorted by z when
// θ1 and θ2 differ by less than 0.1, by θ when z1 and z2 do (a stable sort). Entry 0 holds
// the count, entries 1 to count the slots.
std::vector<std::int32_t> node_search_th(double r, double the1, double the2, double z1, double z2);
// True when nodes n1 and n2 both exist and |dx| + |dy| + |dz| between them is below
// `tolerance`; a missing node is reported as a run message of line i.
bool Node_zahyou_check(int i, int n1, int n2, double tolerance);

}  // namespace rv::TForm2
