// The frame of the script window: creation, showing, closing, captions in both languages,
// the two layout styles and the geometry that places every part of the window.
#pragma once

#include <array>
#include <cstdint>

#include "platform/widget_edges.h"
#include "platform/widgets.h"

namespace rv::TForm2 {

// Layout values, stored in the settings file: editor height in the vertical style, and
// editor width and file-column width in the horizontal style.
extern std::int32_t jhaba;
extern std::array<std::int32_t, 2> ihaba;
// Axis and marker sizes of the script window: the fourth and fifth are the constraint-marker
// width and angle.
extern std::array<std::int32_t, 5> ivb;

void FormCreate();
// Shows the window and runs the per-show set-up.
void show_window();
void FormShow();
void FormClose();
void FormResize();
// Lays the whole window out; a non-zero nup first changes the window height by nup pixels.
void F2_Resize(int nup);
// The pale colour of the current colour theme.
platform::TColor Close_color();
// Colours the three run-mode buttons.
void form2color();
void style_tClick();
void style_yClick();

// Client size of the window (below the menu bar).
int client_width();
int client_height();

// Shared by the window's layout code: whether the vertical style (editor above the process
// list) is chosen, and the style panel's fields.
bool vertical_style();
// Ticks the vertical (true) or horizontal style in the menu and the style panel.
void tick_style(bool vertical);
// The style panel's size fields: the one the chosen style uses is open, the other greyed.
void enable_size_fields();
// The style panel's editor-height and column-width fields show the current layout values.
void show_size_fields();

// Connects the window's events to their handlers (once, at program start).
void wire_script_window();
// Start values of the layout values and the state of the window's operations.
void reset_script_window();

}  // namespace rv::TForm2
