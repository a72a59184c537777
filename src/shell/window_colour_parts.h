// What the repainting of the windows shares: controls found by window and name, and the
// colour items with sums and products as the repaint table writes them.
#pragma once

#include "platform/widgets.h"

namespace rv::window_colours {

// The control `name` of window `form` (the window itself for its own name); a control its
// window does not have yet keeps its colours among the settings' controls.
platform::WidgetState& control(const char* form, const char* name);
void paint(const char* form, const char* name, platform::TColor colour);
// The colour of a control.
platform::TColor colour_of(const char* form, const char* name);
// Colour and font colour of a control at once.
void paint_look(const char* form, const char* name, platform::TColor colour, platform::TColor font);
// The control is shown lowered (pressed).
bool pressed(const char* form, const char* name);

// Component c (1 red, 2 green, 3 blue) of item k.
int component(int k, int c);
// Item k with each component plus d.
platform::TColor item_plus(int k, int d);
// Item k with each component times f, rounded.
platform::TColor item_times(int k, double f);
// The theme of the main window's theme combo, by which the palettes are chosen.
int combo_theme();

// The repaint table of the windows' controls, in its order.
void paint_control_table();

}  // namespace rv::window_colours
