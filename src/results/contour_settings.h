// The numbers behind a contour picture: the ten contour settings shared by the post panel and
// the painters, the working level and band of a drawing, the number texts of the panel boxes
// and the legend, and the colour of a value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/widgets.h"

namespace rv {

// [0] colour levels, [1]/[3] smallest/largest display value of the shown nodes, [4] contour
// minimum, [5] contour step, [6] contour maximum, [7]/[9] smallest/largest display value over
// all nodes; [2] and [8] are not used.
extern std::array<double, 10> cont_set;

// The level and band being drawn.
extern double cont_level, cont_band_lo, cont_band_hi;

void reset_contour_settings();

}  // namespace rv

namespace rv::TForm11 {

// x rounded to k decimals, as the panel boxes and the marks show it (CP932, plain ASCII).
std::string Sishago(double x, int k);
// x truncated to k decimals (k <= 0: to whole tens, hundreds ... for -1, -2 ...).
std::string Kirisute(double x, int k);
// A legend number: |x| with k decimals after zeros that fill its integer part to m places.
std::string Sishagoxx(double x, int k, int m);

}  // namespace rv::TForm11

namespace rv::TForm1 {

// The colour of a value on the scale from the contour minimum (blue) through cyan and yellow
// to the contour maximum (red); values outside take the colour of the nearer end.
platform::TColor BColor_f(double atai);
// Brush and pen of the back buffer's canvas in that colour.
void BColor_p(double atai);
// The pen for a contour line: black when the panel's "境界を黒く" is ticked, else the colour.
void BColor_pb(double atai);

}  // namespace rv::TForm1
