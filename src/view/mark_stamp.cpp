#include "view/mark_stamp.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace rv::view {

using platform::Bitmap;
using platform::TColor;

namespace {

// The pixels one mark paints, relative to its centre, and how far they and the shape reach.
struct MarkShape {
  std::vector<MarkStamp::Offset> offsets;
  int reach = 0;
};

// What decides a mark's pixels: its half-size and the pen's width and style and the brush's
// style (the colours do not: the shape is found in black).
struct ShapeKey {
  int half, pen_width;
  platform::TPenStyle pen_style;
  platform::TBrushStyle brush_style;
  bool operator==(const ShapeKey&) const = default;
};

// The mark drawn once on a scratch picture with the canvas's pen and brush.
MarkShape find_shape(const platform::TCanvas& canvas, int half) {
  MarkShape shape;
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
  shape.reach = std::abs(half) + pen + 1;
  for (int y = 0; y < scratch.Height(); ++y)
    for (int x = 0; x < scratch.Width(); ++x)
      if (static_cast<const platform::TCanvas&>(s).Pixels(x, y) != platform::clWhite) {
        shape.offsets.push_back({x - centre, y - centre});
        shape.reach = std::max({shape.reach, std::abs(x - centre), std::abs(y - centre)});
      }
  return shape;
}

// The shape of a mark, found on a scratch picture the first time and kept with what decided
// it: every node picture stamps the same few shapes, and the scratch drawing costs more than
// a small picture's marks.
const MarkShape& shape_of(const platform::TCanvas& canvas, int half) {
  static std::vector<std::pair<ShapeKey, MarkShape>> known;
  const ShapeKey key{half, canvas.Pen.Width, canvas.Pen.Style, canvas.Brush.Style};
  for (const auto& [k, shape] : known)
    if (k == key) return shape;
  // Pen widths and half-sizes come from settings: a long run meeting many keeps only the last few.
  if (known.size() >= 16) known.erase(known.begin());
  known.emplace_back(key, find_shape(canvas, half));
  return known.back().second;
}

}  // namespace

MarkStamp::MarkStamp(Bitmap& picture, int half) : picture_(picture), half_(half) {
  const MarkShape& shape = shape_of(picture.Canvas, half);
  offsets_ = shape.offsets;
  reach_ = shape.reach;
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
