// Walls round the holes of a flat shell mesh (the pipe outline command): the boundary sides
// in planes of constant z go into the edge list, the outer outline is dropped, and every
// inner outline gets a band of quadrilaterals 3.0 high along its sides.
#pragma once

#include <cstdint>

namespace rv::TForm3 {
// Element class of the outline command: 2, 4, 5, 7 or 8.
std::int32_t deine_nm(std::int32_t j);
// Boundary sides of the four-slot elements into the edge list; false (with an error of
// line i) when they do not fit.
bool select_line(int i);
// Removes the outline through the node of smallest x from the edge list.
void delete_outline(int i);
// Builds the walls of every outline left in the edge list (kkx = 1).
void Pick_outline(int i, int kkx);
// Npick_wa (the command) is declared with the command routines.
}  // namespace rv::TForm3
