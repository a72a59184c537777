// The main window's layout step, as far as the model view needs it: the size of the back
// buffer and the screen point of the view focus follow the window size.
#pragma once

namespace rv::TForm1 {

// Client height of the main window: its outer height less the title and menu bars.
int client_height();

// The layout step: BakBMP becomes outer width × (outer height - 47); view_offset_x =
// width / 2 + 10, view_offset_y = client height / 2 + ToolBar1 height - Macro_Panel height + 20.
void Form1_resize_je();

}  // namespace rv::TForm1
