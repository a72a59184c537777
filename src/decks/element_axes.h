// The in-plane axes of a four-node shell element, for the result readers that spread shell
// stresses given in element axes over the corner nodes.
#pragma once

#include <array>

namespace rv {

// Entries 0 to 2 the unit first axis, 3 to 5 the unit second axis of the element last asked.
extern std::array<double, 6> res_elem_axes;

// The unit in-plane axes at a corner o of a shell whose next corner is `next` and previous
// corner `prev`: entries 0 to 2 the first axis (towards next), 3 to 5 the second (in the
// plane towards prev, perpendicular to the first); lengths below 1e-20 count as 1e-20.
std::array<double, 6> shell_axes(const std::array<double, 3>& o, const std::array<double, 3>& next,
                                 const std::array<double, 3>& prev);

}  // namespace rv

namespace rv::TForm2 {

// Axes at corner 1 of element slot e.
void define_f1_f9(int e);
// Axes at corner j (1 to 4) of element slot e: the first along the next corner, the second
// in the plane towards the previous corner and perpendicular to the first.
void define_f1_f9_aba(int e, int j);

}  // namespace rv::TForm2
