/*
 * Keeps a table of which picture belongs to which widget, and a cached RGB copy of a picture for
 * drawing. The table holds sources, not pixels: picture_of() runs the source at each call.
 * PictureCopy::refresh() compares the result with the pixels it saw last and converts them only on
 * a change, and draw() then uses the converted copy alone.
 */
#include "gui/picture_view.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace rv::gui {

namespace {
using Source = std::function<const platform::Bitmap*()>;

std::unordered_map<const platform::Widget*, Source>& pictures() {
  static std::unordered_map<const platform::Widget*, Source> map;
  return map;
}
}  // namespace

void show_picture(const platform::Widget& widget, const platform::Bitmap* picture) {
  // Only the pointer is captured, so later changes to the bitmap's pixels show up at the next
  // refresh(). A new call for the same widget replaces its earlier source.
  if (picture) pictures()[&widget] = [picture] { return picture; };
  else pictures().erase(&widget);
}

void show_picture(const platform::Widget& widget, Source source) {
  if (source) pictures()[&widget] = std::move(source);
  else pictures().erase(&widget);
}

const platform::Bitmap* picture_of(const platform::Widget& widget) {
  auto it = pictures().find(&widget);
  return it == pictures().end() ? nullptr : it->second();
}

bool PictureCopy::refresh(const platform::Bitmap* picture) {
  // No picture and a picture without area count the same; this reports a change only if something
  // was held before.
  if (!picture || picture->Width() == 0 || picture->Height() == 0) {
    const bool changed = !empty();
    raw_.clear(), rgb_.clear(), width_ = height_ = 0;
    return changed;
  }
  const int w = picture->Width(), h = picture->Height(), stride = picture->stride();
  const std::uint8_t* data = picture->data();
  const std::size_t bytes = static_cast<std::size_t>(stride) * h;
  // The size is compared as well as the bytes, since 2 x 8 and 4 x 4 pixels both take 64 bytes at
  // four bytes a pixel.
  if (w == width_ && h == height_ && raw_.size() == bytes &&
      std::memcmp(raw_.data(), data, bytes) == 0)
    return false;
  raw_.assign(data, data + bytes);
  width_ = w, height_ = h;
  rgb_.resize(static_cast<std::size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    // Source rows are stride bytes apart, while the output rows are packed at three bytes a pixel.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    std::uint8_t* out = rgb_.data() + static_cast<std::size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];  // 0xAARRGGBB
      // The alpha byte is dropped: 0xFF102030 is stored as 10 20 30 in hex.
      out[3 * x] = static_cast<std::uint8_t>(p >> 16);
      out[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
      out[3 * x + 2] = static_cast<std::uint8_t>(p);
    }
  }
  return true;
}

void PictureCopy::draw(int x, int y, int clip_w, int clip_h) const {
  if (empty()) return;
  const int w = std::min(width_, clip_w), h = std::min(height_, clip_h);
  if (w <= 0 || h <= 0) return;
  // The line step is that of the full picture even when w is clipped; otherwise each row would
  // start inside the one before.
  fl_draw_image(rgb_.data(), x, y, w, h, 3, width_ * 3);
}

}  // namespace rv::gui
