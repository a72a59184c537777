// Mirror copies of nodes: images in a plane x = X, y = Y or z = Z (in a cylindrical input
// system r = R, θ = Θ or z = Z of that system), with new numbers from an offset or, in the
// range form, consecutive numbers; the selected form with offset 0 mirrors in place.
#pragma once

#include <array>

namespace rv::TForm2 {

// Declared with the command routines: Set_Node_SymCopy (range form) and Set_Node_SymCopy_s
// (selected form).

}  // namespace rv::TForm2

namespace rv::mesh {

// The image of global point p in the plane of component c (0 to 2) at `plane`: in global
// coordinates, or in the current cylindrical system when `cylindrical`.
std::array<double, 3> mirror_image(const std::array<double, 3>& p, int c, double plane, bool cylindrical);

}  // namespace rv::mesh
