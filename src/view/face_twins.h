// Twin faces: the pairs of solid-face entries of the face list that have the same corners
// (the face between two solid elements), found once per change of the evaluation region and
// kept by position, since every face builder produces the faces in the same order.
#pragma once

#include <cstdint>

namespace rv::TForm2 {
// Number of elements in the evaluation region; searches the twins again when it changed.
std::int32_t count_en_2();
}  // namespace rv::TForm2

namespace rv::TForm3 {
// Rebuilds the face list with every face and writes each solid face's partner into its
// twin field (0 for none).
void men_ura_omo_taiou();
}  // namespace rv::TForm3
