// Plane geometry over nodes that the cover-making commands use.
#pragma once

#include <cstdint>

namespace rv::TForm5 {
// Distance between node slots k1 and k2.
double kyori_k(std::int32_t k1, std::int32_t k2);
// x (kx = 1) or y (kx = 2) of the intersection of lines k1-k2 and k3-k4 in the x-y plane;
// 0 for parallel lines and for any other kx.
double kouten_xy(std::int32_t k1, std::int32_t k2, std::int32_t k3, std::int32_t k4, int kx);
// Position of the most protruding node (radius in a cylindrical system, else x) of the
// chain of node slots in column j (1-3) of the edge list: ii = 1 the first half, 2 the
// second half counted from the end, else the whole interior; -1 (ii = 2: the row count)
// when none stands out by more than the tolerance.
std::int32_t define_kk12(int ii, int j);
}  // namespace rv::TForm5
