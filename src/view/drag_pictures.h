// The quick pictures drawn straight onto the main window while the mouse turns the view: the
// axis marker with the frame lines, or the node marks.
#pragma once

namespace rv::TForm1 {

// The frame: only the frame lines are projected again; the window is cleared and shows the
// axis marker and the frame lines in black.
void Byouga_Frame_c();
// The nodes: the model is projected again without a new scale; the window shows the axis
// marker and a mark at each shown node (region nodes in the even view modes, red when shown).
void Byouga_nmaru_c();

}  // namespace rv::TForm1
