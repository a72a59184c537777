// The face-set display: the face set chosen in the main window's face-set panel is shown on
// the view, its elements and the corner nodes of its faces marked "shown", the solver face
// numbers of the set turned into the program's faces through the face numbering chosen in
// face_label.
#pragma once

#include <string>

namespace rv::import {

// The dialog filter of the last read from the read menu (the face-set display tells a Marc
// deck by it).
extern std::string last_read_filter;
// Puts the filter of the last read back to its start value.
void reset_face_set_display();

}  // namespace rv::import

namespace rv::TForm3 {

// btyp 1 / 2: shows the chosen set in blue / red; 100: marks it again without drawing and
// without touching the buttons; 0: raises both buttons (the display is off).
void push_surface(int btyp);
// The first and the last entry of face set j in face_set_entry.
int get_j1(int j);
int get_j2(int j);

}  // namespace rv::TForm3

namespace rv::TForm1 {

void surface_blueClick();
void surface_redClick();

}  // namespace rv::TForm1
