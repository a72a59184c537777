// How the user shapes the script window: the splitters dragged on the window surface, the
// size bounds, the style menu and style panel, and the font-size menu.
#pragma once

#include "shell/font_size.h"

namespace rv::TForm2 {

// Splitters: a press near an edge starts its drag, moves follow it, a release ends it.
void FormMouseDown(int x, int y);
void FormMouseMove(int x, int y);
void FormMouseUp();
// Keeps a proposed window size within the smallest usable one.
void FormCanResize(int& new_width, int& new_height);

void style_pClick();
void Style_RadioClick();
void Style_Set_MClick();
void CLOSE_STYLEClick();
// Font-size menu item `size` (9 .. 14).
void Fsize_Click(int size);

// Forgets any drag in progress.
void reset_script_window_style();

}  // namespace rv::TForm2
