// What the parameter window shows: the refresh of its grids from the parameter table and the
// repeat settings, the repeat strip's state, the grid style, its layout and colours, and the
// operations with which the user picks and edits cells.
#pragma once

#include <string>

#include "platform/widgets.h"

namespace rv::TForm17 {

// Rebuilds every grid from the shared tables, shows the repeat-mode controls and lays the
// window out.
void h_set();
// Enabled state and colours of the repeat strip for the current cell and pattern.
void panel_set();
// Grid style: true Modern (gradient), false Classic.
void modern_set(bool modern);
void pStyleClick();
void FormClose();
void FormCreate();
// Horizontal layout; the vertical layout is part of h_set.
void size_set();
void vertical_layout();
// Colours of the window's buttons and panels.
void form17color();
// The main window's pattern buttons; the repeat strip in the colours of the shown pattern.
void pattern_button_colours();
void pattern_colours();

// Grid k (1 StringGridk, 2 StringGrid2, 3..5 StringGrid3..5) gives its current cell to the
// other value grids, the editors and the repeat strip.
void grid_pick(int k);
// Shows cell (grid row j, column i; i >= 100: from a value editor) in the main window's hint
// panel.
void edit_click(int j, int i);
// The repeat summary of the current cell.
void edit11_set();
// Entry r of the parameter list of the main window's combo box, empty past its end.
const std::string& key_text(int r);
// True while the main window's repeat mode is ticked.
bool repeat_mode();
// Part kx (1 before, 2 after the last "---") of a drawing note.
std::string henkan_set_ne(int kx, const std::string& note);
// The main window's editors into this window's, and back.
void Form1_edit_to_form17();
void edit_edit_17();
// The item tabs changed.
void koumokuChange();

// The text of a grid cell (empty outside the grid).
std::string cell_text(const platform::Widget& grid, int col, int row);
void set_cell_text(platform::Widget& grid, int col, int row, const std::string& text);

}  // namespace rv::TForm17
