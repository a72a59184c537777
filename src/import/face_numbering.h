// Solver face numbering: the program numbers the faces of a solid in the corner order of its
// face list (ElemFaceOrder); each solver family numbers them its own way. Four tables turn a
// program face number into the face number of the family chosen in the main window's
// face-numbering list, which face sets read from decks and the face buttons use.
#pragma once

#include <array>

namespace rv {

// Per program face c (1-based) of a solid kind, the solver face number (0: none).
extern std::array<int, 7> face_no_hexa;
extern std::array<int, 6> face_no_wedge;
extern std::array<int, 5> face_no_tetra;
extern std::array<int, 6> face_no_pyramid;
// Start values: the hexahedron table the identity (the program's own numbering), the others 0
// (no solver face) until a family is chosen; the area and face-colouring commands number
// faces by them.
void reset_face_numbering();

}  // namespace rv

namespace rv::TForm5 {

// Fills the tables from the text of face_label: "nis", "fro", "cal", "aba" (NISA, FrontISTR,
// CalculiX, ABAQUS) or "mar", "men" (Marc, Mentat); any other text leaves them. For Mentat the
// face buttons me1 to me6 and the area panel's face list men_panel read "0" to "5" and the
// list's font turns dark blue (the mark of numbering from 0); any other text puts back "1" to
// "6" and the black font. The face chosen in the list stays chosen.
void face_no_set();

}  // namespace rv::TForm5

namespace rv::TForm1 {

// The face-numbering list's handler.
void face_labelClick();

}  // namespace rv::TForm1
