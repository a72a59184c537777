#include "gui/x_display.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rv::gui {

namespace {

// The connection that answered, kept for the toolkit: a server whose only client left resets
// itself (a bare X server started for the program alone), and a second connection made while it
// does would find no display.
Display* g_answered = nullptr;

// The child of the root window that holds `window` (itself, without a window manager).
Window top_level(Window window, Window root) {
  for (;;) {
    Window found_root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(fl_display, window, &found_root, &parent, &children, &count)) return window;
    if (children) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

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

std::vector<Fl_Window*> x_bottom_to_top(std::vector<Fl_Window*> windows) {
  if (!fl_display) return windows;
  const Window root = RootWindow(fl_display, fl_screen);
  Window found_root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(fl_display, root, &found_root, &parent, &children, &count)) return windows;
  std::unordered_map<Window, unsigned> place;
  for (unsigned k = 0; k < count; ++k) place[children[k]] = k;
  if (children) XFree(children);
  std::vector<std::pair<unsigned, Fl_Window*>> stacked;  // (place in the stack, window)
  for (Fl_Window* w : windows) {
    const auto at = w->shown() ? place.find(top_level(fl_xid(w), root)) : place.end();
    stacked.emplace_back(at == place.end() ? 0 : at->second, w);
  }
  std::stable_sort(stacked.begin(), stacked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 0; k < stacked.size(); ++k) windows[k] = stacked[k].second;
  return windows;
}

}  // namespace rv::gui
