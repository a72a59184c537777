// Many small equal marks into one picture, fast. A node picture of a million nodes is a
// million filled circles of a few pixels; drawing each through the canvas's Ellipse costs a
// path, a fill and a stroke apiece. The pixels one such Ellipse paints are found once, on a
// scratch picture with the canvas's pen and brush (and kept for later stamps of the same size,
// pen width and styles; the UI thread alone draws marks), and then written straight into the
// picture at each mark's place: the picture comes out pixel for pixel as from one Ellipse per mark
// drawn in the same order (nothing is anti-aliased, so a mark is a set of whole pixels that
// moves with its centre). A mark that reaches over an edge of the picture is drawn by the
// canvas itself: Cairo's clipping there does not always give the shifted pixel set.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace rv::view {

class MarkStamp {
 public:
  // Marks as `picture`'s canvas draws Ellipse(x - half, y - half, x + half, y + half) with
  // its present pen and brush in one colour (the pen's width and styles count, not colours).
  MarkStamp(platform::Bitmap& picture, int half);
  // Finishes the direct writes: the canvas draws on over the marks.
  ~MarkStamp();
  MarkStamp(const MarkStamp&) = delete;
  MarkStamp& operator=(const MarkStamp&) = delete;

  // One mark centred at (x, y) in `colour`.
  void paint(long long x, long long y, platform::TColor colour);
  // Whether any mark was painted, and the colour of the last one.
  bool painted() const { return painted_; }
  platform::TColor last_colour() const { return last_; }

  // A pixel of the mark relative to its centre.
  struct Offset {
    int dx, dy;
  };

 private:
  // The mark across an edge, by the canvas.
  void draw_clipped(long long x, long long y, platform::TColor colour);

  platform::Bitmap& picture_;
  int half_;
  std::vector<Offset> offsets_;
  int reach_ = 0;  // a mark this far inside the edges is stamped; it covers no pixel further out
  std::uint8_t* data_ = nullptr;
  int stride_ = 0, width_ = 0, height_ = 0;
  bool painted_ = false, written_ = false;
  platform::TColor last_ = platform::clBlack;
};

}  // namespace rv::view
