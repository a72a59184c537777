// Searches and totals of the selection and mesh subsystems that the built-in values call.
// Until those subsystems build them, the stand-ins in pending_queries.cpp stop the run with a
// "not built yet" error; a subsystem that builds one deletes its stand-in there.
#pragma once

#include <cstdint>

namespace rv::TForm3 {
// Total volume of the solids, and total area of the shells (men = 1) or of solid face men,
// over the elements whose flag m is set.
double solid_taiseki_all(int i, int m, int baix);
double solid_shell_menseki_all(int i, int m, int men, int baix);
}  // namespace rv::TForm3

namespace rv::TForm4 {
// Place of the element whose corner-node centre is nearest to the point; 0 after an error.
std::int32_t elem_sel_near(int i, int am, int kosu, double xx, double yy, double zz);
}  // namespace rv::TForm4

#include "selection/nearest_node.h"  // TForm5::setten_sel_near
