// The nearest-node finder: the n-th nearest node to a point among all or the selected nodes,
// optionally in a half-space, along one axis, in Cartesian or cylindrical input coordinates;
// it can move the found node onto the point.
#pragma once

#include <cstdint>

namespace rv::TForm5 {
// Label of the node found in the last pass (its coordinate with idou = 1000); 0 when none
// was found or an error was reported.
double setten_sel_near(int i, int amb, int idou, int jun_ban, double xx, double yy, double zz);
}  // namespace rv::TForm5
