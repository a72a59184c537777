// The script variables that hold a node's coordinates while expressions move or copy it:
// "xsel", "ysel", "zsel" or "xmot", "ymot", "zmot", in the current input system.
#pragma once

namespace rv::TForm2 {

// Sets xsel, ysel, zsel (created on first use, placed at line i) to the coordinates of node
// slot n: x, y, z, or r, θ, z in a cylindrical input system. A full variable table is an
// error against line i.
void Set_hensuu_zah1(int i, int n);
// The same for xmot, ymot, zmot.
void Set_hensuu_zah2(int i, int n);

}  // namespace rv::TForm2
