// Pictures shown in windows: a Bitmap tied to a form (drawn at its client origin, under the
// widgets) or to an Image widget.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "platform/widgets.h"

namespace rv::gui {

// Ties `picture` (nullptr: none) to `widget`. The picture must outlive the desktop.
void show_picture(const platform::Widget& widget, const platform::Bitmap* picture);
// Ties the picture `source` gives to `widget`: asked each time the widget is drawn, so a
// picture read on its first use is read when its window first shows it.
void show_picture(const platform::Widget& widget, std::function<const platform::Bitmap*()> source);
const platform::Bitmap* picture_of(const platform::Widget& widget);

// The last state of a picture as drawn: refresh() tells whether it changed since, draw()
// puts it on the current FLTK surface.
class PictureCopy {
 public:
  // Takes a new copy when the picture differs from the last one; true when it did.
  bool refresh(const platform::Bitmap* picture);
  void draw(int x, int y, int clip_w, int clip_h) const;
  bool empty() const { return width_ == 0 || height_ == 0; }

 private:
  std::vector<std::uint8_t> raw_;  // the picture's pixels as last seen
  std::vector<std::uint8_t> rgb_;  // the same as packed RGB for FLTK
  int width_ = 0, height_ = 0;
};

}  // namespace rv::gui
