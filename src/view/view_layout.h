// The main window's layout: the placement of its panels whenever it is created, resized or
// rearranged, its size limits, its paint, the width of the parameter panel. The captions and
// the language are in view_layout_language.h.
#pragma once

namespace rv::TForm1 {

// Client height of the main window: its outer height less the title and menu bars.
int client_height();
// Client width of the main window.
int client_width();

// The layout step: every rule of the placement, in order; other operations call it after
// they show or hide panels. BakBMP becomes outer width × (outer height - 47).
void Form1_resize_je();
// The two language variants of the main placement.
void Form1_resize_JAP();
void Form1_resize_Eng();
// The window's resize event: the layout, then the view menu follows the width.
void FormResize();
// The proposed new outer size of a resize, adjusted in place; a resize is never refused.
void FormCanResize(int& new_width, int& new_height);
// The window's paint event: the back buffer onto the window.
void FormPaint();
// Widths of the two panels of the status bar from the window width.
void pane_set();
// The companion-data panels above the tool strip and above the launch (or batch) panel.
void qb_panel_top_set();
// Click in the width list of the parameter panel.
void Front_Adv_KeikokuClick();

// Connects the window's resize events and the layout dialog's width list.
void wire_layout();

}  // namespace rv::TForm1
