#include "gui/x_display.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdlib>
#include <optional>
#include <utility>

namespace rv::gui {

namespace {

// The connection that answered, kept for the toolkit: a server whose only client left resets
// itself (a bare X server started for the program alone), and a second connection made while it
// does would find no display.
Display* g_answered = nullptr;

}  // namespace

bool x_display_answers() {
  if (g_answered) return true;
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return false;
  g_answered = XOpenDisplay(name);
  return g_answered != nullptr;
}

void x_open() {
  if (fl_display) return;
  if (g_answered) fl_open_display(g_answered);
  else fl_open_display();
}

void x_sync() {
  if (fl_display) XSync(fl_display, False);
}

bool x_window_viewable(Fl_Window& window) {
  XWindowAttributes attributes;
  return fl_display && window.shown() && XGetWindowAttributes(fl_display, fl_xid(&window), &attributes) &&
         attributes.map_state == IsViewable;
}

std::optional<std::pair<int, int>> x_window_origin(Fl_Window& window) {
  if (!fl_display || !window.shown()) return std::nullopt;
  int x = 0, y = 0;
  Window child;
  if (!XTranslateCoordinates(fl_display, fl_xid(&window), RootWindow(fl_display, fl_screen), 0, 0, &x, &y, &child))
    return std::nullopt;
  return std::pair{x, y};
}

}  // namespace rv::gui
