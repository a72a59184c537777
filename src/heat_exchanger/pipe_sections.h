// Oval pipe sections of the heat-exchanger edition: the radii of the lower and upper pipe rows
// from the companion data, the 16 node angles of a section (equal arc length on an oval), the
// U-pipe row layout, and the pipe command that places or moves section nodes.
#pragma once

#include <array>

namespace rv {

// pipe_oval_angle[row][i]: rows -2, -1, 1, 2 at index row + 2; entries 1 .. 18 (17 and 18
// repeat 1 and 2), in radians.
extern std::array<std::array<double, 19>, 5> pipe_oval_angle;

}  // namespace rv

namespace rv::TForm3 {
// Fills pipe_oval_angle for row k and an oval of radii rf1 (x) and rf2 (y); true when the
// equal-arc correction ran.
bool daen_define2(int k, double rf1, double rf2);
// The U-pipe row layout: x offset of pipe j (kx = 1) or the height (kx = 2). Writes the
// pitch error against line 0 when the pitch is too short.
double define_upipe_xy(int i, int j, int kx);
}  // namespace rv::TForm3

namespace rv::TForm4 {
// Short and long radius of pipe row k (1 lower, 2 upper; negative: with the fin collar).
double define_tankei(int k);
double define_choukei(int k);
// The pipe command "吸熱管" and its correcting form.
void set_pipe(int i);
void set_pipe_shusei(int i);
}  // namespace rv::TForm4
