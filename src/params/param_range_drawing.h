// The range drawing of a parameter cell: the two draw buttons of the main window's hint panel
// select the part of the model that the cell's drawing setting describes and draw it.
#pragma once

namespace rv::TForm1 {
// Red and blue draw buttons: nothing while the cell has no drawing setting (para_edit white).
void Para_redClick();
void para_blueClick();
// Selects and draws the ranges of the parameter window's current cell.
void para_hani_byouga();
}  // namespace rv::TForm1
