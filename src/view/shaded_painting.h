// Shaded face painting: the faces of the face list painted back to front like the flat
// painter, each face's colour scaled by a brightness worked out from its normal in view
// space, with the light along the screen x, y or depth axis.
#pragma once

#include <cstdint>

#include "platform/widgets.h"

namespace rv::TForm4 {

// Brightness (at most 1) of face |ii| of the face list: ii >= 0 a solid face, ii < 0 a shell
// face; light along screen x or along the depth.
double function_akarusa_x(std::int32_t ii);
double function_akarusa_z(std::int32_t ii);

// Colours scaled by the brightness akarusa: the shell colour (colour item 1), the solid
// colour (item 4), selection red and the colour of solid face number i (1 to 6; any other
// number gives the solid colour).
platform::TColor Color_Shell();
platform::TColor Color_Solid();
platform::TColor Color_Red();
platform::TColor Color_Men(std::int64_t i);

// Shaded painters with the light along x and along the depth; doushoku: shell faces seen
// from the back take the shaded front colour.
void Byouga_em_x(bool doushoku);
void Byouga_em_z(bool doushoku);

}  // namespace rv::TForm4

namespace rv::TForm3 {

double function_akarusa_y(std::int32_t ii);
void Byouga_em_y(bool doushoku);

}  // namespace rv::TForm3
