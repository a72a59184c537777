// The in-plane axes of a four-node shell element, for the result readers that spread shell
// stresses given in element axes over the corner nodes.
#pragma once

#include <array>

namespace rv {

// Entries 0 to 2 the unit first axis, 3 to 5 the unit second axis of the element last asked.
extern std::array<double, 6> res_elem_axes;

}  // namespace rv

namespace rv::TForm2 {

// Axes at corner 1 of element slot e.
void define_f1_f9(int e);
// Axes at corner j (1 to 4) of element slot e: the first along the next corner, the second
// in the plane towards the previous corner and perpendicular to the first.
void define_f1_f9_aba(int e, int j);

}  // namespace rv::TForm2
