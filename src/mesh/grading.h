// The grading rule that places the intermediate nodes of every command filling a gap between
// two ends: one component at a time, from the first end to the second, with a ratio of the
// first gap to the last (rb > 0) or of the end gaps to the middle gap (rb < 0).
#pragma once

#include <cstdint>

namespace rv::TForm2 {

// Grades component kx (1 to 3) from x1 to x2 with nfil intermediate positions into rows 1 to
// nfil + 1 of the grading table (row nfil + 1 receives x2); row 0 stands for x1 and is not
// written. rb = -1 counts as 1; rb = 0 writes only row nfil + 1; nfil = 0 writes nothing.
void Fill_Node_Fill_KX(int kx, int nfil, double x1, double x2, double rb);

}  // namespace rv::TForm2

namespace rv::mesh {

// Graded position of component kx (1 to 3) in row `row` (1 to nfil + 1) of the last grading.
double graded(int row, int kx);

// Largest nfil a grading accepts: the table has as many rows as the node table.
std::int32_t max_graded_rows();

}  // namespace rv::mesh
