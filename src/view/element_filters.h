// Element filters on the shown flags (column 1 of elem_flag): by the coordinates of their
// nodes, by their shown nodes and by element kind. Each combines its test with the shown flag
// by sel_mode and counts the shown elements into sel_elem_count.
#pragma once

#include <cstdint>

namespace rv::TForm1 {

// Elements whose nodes lie along axis kX (1 x, 2 y, 3 z) between sel_coord_min and
// sel_coord_max, widened by node_tolerance: all of their node slots for Nselx 0, at least
// Nselx distinct consecutive nodes otherwise.
void elem_sellec_zah(int kX, std::int32_t Nselx);
// The same with "the node is shown" as the test; then the counts into the status bar.
void elem_sellec_n2(std::int32_t NselX);
// Elements of kind stype (1 shells, 2 bars, 3 triangles, 4 quadrilaterals, 10 tetrahedra,
// 11 solids, 12 wedges, 13 hexahedra); then exactly the nodes of the shown elements are shown.
void elem_sellec_solid(int stype);

}  // namespace rv::TForm1
