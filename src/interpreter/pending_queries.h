// Searches and totals of the selection and mesh subsystems that the built-in values call.
// Until those subsystems define them, weak stand-ins stop the run with a "not built yet"
// error; their own definitions replace the stand-ins at link time.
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

namespace rv::TForm5 {
// Number (or with idou = 1000 the coordinate) of the jun_ban-th nearest node to the point.
double setten_sel_near(int i, int amb, int idou, int jun_ban, double xx, double yy, double zz);
}  // namespace rv::TForm5
