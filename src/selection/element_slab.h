// Elements that lie wholly inside a coordinate slab, selected directly with the nodes in it.
#pragma once

namespace rv::TForm5 {
// Slab along global axis kx (1-3; 31-33 array form), bounds from the range registers,
// shifted by add per repeat; selects nodes and elements by sel_mode and counts both.
void youso_zahyou_sel(int i, int kx, int iw, double add);
}  // namespace rv::TForm5
