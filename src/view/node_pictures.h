// Node pictures of the main view: every node of interest as a small filled circle or as its
// number, coloured by whether the selection strip shows it; the key-range picture of the
// node-sharing counts; and the list of attribute values in use for the element colouring.
#pragma once

#include <cstdint>

namespace rv::TForm1 {

// The full node picture into the back buffer, then shown in the window.
void Byouga_nmaru();
// The key-range picture (true), or the key-range filters with the count texts (false).
void Byouga_nmaru_t(bool byouga);
// A filled circle of half-size m around (xi, yi) in the current pen and brush: on the back
// buffer, and on the window.
void Maru(int xi, int yi, int m);
void Maru_c(int xi, int yi, int m);
// Key-range filters of nodes and of elements on flag column m; the number of items set.
std::int32_t sellect_nm(int m);
std::int32_t sellect_em(int m);
// The attribute values in use (kpr 1 property, 2 material, 3 type, 10 node-sharing count):
// their range in edge_list row 0, their ranks, and the value box elf_real.
void define_max_min_e(int kpr);

}  // namespace rv::TForm1
