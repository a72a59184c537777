// The program's font size: one size from 9 to 14 points for the script editor and lists, the
// node and element listings, the help window, the parameter grids and the labels drawn on the
// model view.
#pragma once

namespace rv::TForm1 {

// Applies a font size everywhere at once; the editor's text does not count as changed.
void font_size_set(int size);
// The font size chosen by the user from a font-size menu or the script window's style panel.
void font_size_set_b(int size);

}  // namespace rv::TForm1
