// The element command: one element from the node numbers typed on the line, with the
// default property, material and type numbers. Five numbers with fields 6 to 8 empty form a
// hexahedron whose second face is the first shifted by the fifth number.
#pragma once

namespace rv::TForm2 {

// Declared with the command routines: void Set_Elem(int i);

}  // namespace rv::TForm2
