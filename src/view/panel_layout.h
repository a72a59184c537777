// The places of the main window's top input row and of its tool panels, computed from the
// window's size and from each other.
#pragma once

namespace rv::TForm1 {

// The parameter key list, the ten value edits and the model-building buttons of the top row.
void edit_button_location();

}  // namespace rv::TForm1

namespace rv::TForm4 {

// The tool panels along the right and lower edges: launch and batch panels, view controls,
// coordinate systems, tolerance, sets, faces, mesh, element attributes, output cards, theme.
void Panel_56_set();

}  // namespace rv::TForm4
