#include "view/mark_stamp.h"

#include <algorithm>
#include <cstdlib>

namespace rv::view {

using platform::Bitmap;
using platform::TColor;

MarkStamp::MarkStamp(Bitmap& picture, int half) : picture_(picture), half_(half) {
  const platform::TCanvas& canvas = picture.Canvas;
  // Room for the mark and the widest pen around a centre in the middle of the scratch.
  const int pen = std::max(canvas.Pen.Width, 1);
  const int centre = std::abs(half) + pen + 2;
  Bitmap scratch(2 * centre + 1, 2 * centre + 1);
  platform::TCanvas& s = scratch.Canvas;
  s.Pen = canvas.Pen;
  s.Brush = canvas.Brush;
  s.Pen.Color = platform::clBlack;
  s.Brush.Color = platform::clBlack;
  s.Ellipse(centre - half, centre - half, centre + half, centre + half);
  // The shape's own reach (the box and the pen around it), and every pixel it painted.
  reach_ = std::abs(half) + pen + 1;
  for (int y = 0; y < scratch.Height(); ++y)
    for (int x = 0; x < scratch.Width(); ++x)
      if (static_cast<const platform::TCanvas&>(s).Pixels(x, y) != platform::clWhite) {
        offsets_.push_back({x - centre, y - centre});
        reach_ = std::max({reach_, std::abs(x - centre), std::abs(y - centre)});
      }
  width_ = picture.Width();
  height_ = picture.Height();
  if (width_ > 0 && height_ > 0) {
    data_ = picture.data();
    stride_ = picture.stride();
  }
}

MarkStamp::~MarkStamp() {
  if (written_) picture_.mark_dirty();
}

void MarkStamp::draw_clipped(long long x, long long y, TColor colour) {
  if (written_) picture_.mark_dirty();
  written_ = false;
  platform::TCanvas& c = picture_.Canvas;
  const TColor pen = c.Pen.Color, brush = c.Brush.Color;
  c.Pen.Color = colour;
  c.Brush.Color = colour;
  const int xi = static_cast<int>(x), yi = static_cast<int>(y);
  c.Ellipse(xi - half_, yi - half_, xi + half_, yi + half_);
  c.Pen.Color = pen;
  c.Brush.Color = brush;
  data_ = picture_.data();
}

void MarkStamp::paint(long long x, long long y, TColor colour) {
  painted_ = true;
  last_ = colour;
  if (!data_ || offsets_.empty()) return;
  if (x + reach_ < 0 || y + reach_ < 0 || x - reach_ >= width_ || y - reach_ >= height_) return;
  if (x - reach_ < 0 || y - reach_ < 0 || x + reach_ >= width_ || y + reach_ >= height_) {
    draw_clipped(x, y, colour);
    return;
  }
  const std::uint32_t pixel = Bitmap::to_pixel(colour);
  for (const Offset& o : offsets_)
    reinterpret_cast<std::uint32_t*>(data_ + (y + o.dy) * stride_)[x + o.dx] = pixel;
  written_ = true;
}

}  // namespace rv::view
