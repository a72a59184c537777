// Screen positions as whole pixels. A far point (or NaN) is held at -1e9 or 1e9, where the
// canvas can still clip the lines to it.
#pragma once

#include <cmath>

namespace rv::view {

// Nearest whole pixel, halves to the even neighbour.
inline int pixel_half_even(double v) {
  if (!(v > -1e9)) return -1000000000;
  if (!(v < 1e9)) return 1000000000;
  return static_cast<int>(std::nearbyint(v));
}

// Nearest whole pixel, halves away from zero.
inline int pixel_half_away(double v) {
  if (!(v > -1e9)) return -1000000000;
  if (!(v < 1e9)) return 1000000000;
  return static_cast<int>(std::lround(v));
}

}  // namespace rv::view
