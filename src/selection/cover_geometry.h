// Plane geometry over nodes that the cover-making commands use.
#pragma once

#include <cstdint>

namespace rv::TForm5 {
// Distance between node slots k1 and k2.
double kyori_k(std::int32_t k1, std::int32_t k2);
// x (kx = 1) or y (kx = 2) of the intersection of lines k1-k2 and k3-k4 in the x-y plane;
// 0 for parallel lines and for any other kx.
double kouten_xy(std::int32_t k1, std::int32_t k2, std::int32_t k3, std::int32_t k4, int kx);
}  // namespace rv::TForm5
