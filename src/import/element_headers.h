// What an element block header says about its elements: the number of nodes per element and
// whether the type is a continuum solid.
#pragma once

#include <string_view>

namespace rv::TForm3 {

// Nodes per element of an element block header (compressed): ABAQUS and CalculiX types
// ("*element,type=c3d20r" 20, "s8r" 8, "cps3" 3, "b21" 2), FrontISTR types ("!element,type=342"
// 10) and, for other headers, the digits after a "d". 0 when the header names no count.
int youso_setten_checkx(std::string_view buf);

// True for an ABAQUS or CalculiX continuum solid type (C3D4, C3D6, C3D8, C3D10, C3D15, C3D20).
bool solid_check_cal(std::string_view buf);
// True for a FrontISTR solid type ("solid", 341, 342, 361, 362).
bool solid_check_adv(std::string_view buf);

}  // namespace rv::TForm3
