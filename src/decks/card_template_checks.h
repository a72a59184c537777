// Checks of the card commands: the element family check of the element cards and the
// constraint code that a node card template describes.
#pragma once

#include <cstdint>
#include <string>

namespace rv::TForm3 {

// True when the elements flagged in column 2 of elem_flag (k >= 0) or column 1 (k < 0) are
// all of family k (1 bars, 2 shells, 3 solids, 100 or 0 any single family) with one node
// count and one order, or when cell 5 of the statement names the allowed mix ("...68" for
// wedges with hexahedra, "...12" for first with second order); k = -100 passes at once.
// A refusal writes an error for line i.
bool shell_solid_check(int i, int k);

}  // namespace rv::TForm3

namespace rv::TForm4 {

// The constraint code of a node card template, 0 when none: NISA cards "n_num...,ux," (1, 2,
// 3), ABAQUS boundary lines "n_num...",i,j" while the last text output opened a *BOUNDARY
// block (the degrees of freedom i to j), NEi Nastran cards "\"spc...\",c,d" (c when c = d,
// else 10 d + c). The last match in the text decides.
std::int32_t define_ux_buf(const std::string& buf);

}  // namespace rv::TForm4
