#include "gui/window_capture.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>

#include "gui/x_display.h"

namespace rv::gui {

namespace {

void paste_window(platform::Bitmap& out, Fl_Window& window, int left, int top) {
  window.make_current();
  uchar* rgb = fl_read_image(nullptr, 0, 0, window.w(), window.h());
  if (!rgb) return;
  std::uint8_t* data = out.data();
  const int stride = out.stride();
  for (int y = 0; y < window.h(); ++y) {
    const int oy = window.y() - top + y;
    if (oy < 0 || oy >= out.Height()) continue;
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(oy) * stride);
    for (int x = 0; x < window.w(); ++x) {
      const int ox = window.x() - left + x;
      if (ox < 0 || ox >= out.Width()) continue;
      const uchar* p = rgb + (static_cast<std::size_t>(y) * window.w() + x) * 3;
      row[ox] = 0xFF000000u | (static_cast<std::uint32_t>(p[0]) << 16) |
                (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
    }
  }
  delete[] rgb;
  out.mark_dirty();
}

}  // namespace

platform::Bitmap capture_windows(const std::vector<Fl_Window*>& windows) {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool first = true;
  for (Fl_Window* w : windows) {
    if (first) left = w->x(), top = w->y(), right = w->x() + w->w(), bottom = w->y() + w->h();
    left = std::min(left, w->x()), top = std::min(top, w->y());
    right = std::max(right, w->x() + w->w()), bottom = std::max(bottom, w->y() + w->h());
    first = false;
  }
  // Only what lies on the screen: the server has no picture of a window's part beyond it.
  left = std::max(left, Fl::x()), top = std::max(top, Fl::y());
  right = std::min(right, Fl::x() + Fl::w()), bottom = std::min(bottom, Fl::y() + Fl::h());
  platform::Bitmap out(std::max(right - left, 1), std::max(bottom - top, 1));
  // From the bottom of the stack up: where windows overlap, the one on top is what the screen
  // shows, and what the server gives of a covered part of a window is not its picture.
  for (Fl_Window* w : x_bottom_to_top(windows)) paste_window(out, *w, left, top);
  return out;
}

}  // namespace rv::gui
