// The few direct X calls the desktop needs, kept apart: X's headers define macros (None,
// Bool ...) that clash with the program's names.
#pragma once

#include <optional>
#include <utility>
#include <vector>

class Fl_Window;

namespace rv::gui {

// True when $DISPLAY is set and the X server answers; the connection that answered stays open
// for x_open().
bool x_display_answers();
// Opens FLTK's connection to the display: the one x_display_answers() made, when it made one.
void x_open();
// Waits until the X server has carried out every request sent so far.
void x_sync();
// Whether the window is on the screen: shown, and mapped by the X server.
bool x_window_viewable(Fl_Window& window);
// Where the X server has put the window's top left corner on the screen; nullopt when the
// window is not shown.
std::optional<std::pair<int, int>> x_window_origin(Fl_Window& window);
// The shown windows in the order the X server stacks them, from the bottom to the top (a
// window manager's frame stands for the window it holds); as given when the server cannot tell.
std::vector<Fl_Window*> x_bottom_to_top(std::vector<Fl_Window*> windows);

}  // namespace rv::gui
