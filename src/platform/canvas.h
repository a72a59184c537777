// Off-screen pictures with a GDI-like drawing surface.
//
// A Bitmap owns a Cairo image surface (CAIRO_FORMAT_ARGB32, always opaque) and a TCanvas that
// draws on it with the calls the program uses: brush, pen and font state, FillRect,
// Rectangle, Polygon, Polyline, MoveTo/LineTo, Ellipse, TextOut, CopyRect, Pixels.
//
// Nothing is anti-aliased, so pictures are crisp and the same on every run. The pixel rules
// follow the desktop's classic ones:
//   - rectangles (FillRect, Rectangle, Ellipse, CopyRect) exclude their right and bottom
//     edges: FillRect({0, 0, 10, 10}) paints the pixels 0..9 in both directions;
//   - a line of width 1 is exact: LineTo paints every pixel from the pen position up to, but
//     not including, the end point; a closed polygon outline paints every vertex;
//   - polygons are filled with the even-odd rule (pixels whose centres lie inside);
//   - with a solid brush, the gaps of a dashed or dotted line and the box behind TextOut are
//     painted in the brush colour; with a clear brush they are left alone.
// Colours are TColor (red in the low byte). Texts are UTF-8; a character the chosen font
// lacks is drawn with the first installed font that has it, so Japanese always shows.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets.h"

namespace rv::platform {

struct TPoint {
  int x = 0, y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};
constexpr TRect Rect(int left, int top, int right, int bottom) {
  return TRect{left, top, right, bottom};
}

enum class TBrushStyle { bsSolid, bsClear };
enum class TPenStyle { psSolid, psDash, psDot, psClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // 0 draws as 1; dashes and dots apply to width 1 only, as on the desktop
  TPenStyle Style = TPenStyle::psSolid;
};

// The canvas font is a widget font: Name, Size in points (pixel height Size × 96 / 72),
// Color, Bold.
using TFont = FontSpec;

class Bitmap;

class TCanvas {
 public:
  TBrush Brush;
  TPen Pen;
  TFont Font;
  TPoint PenPos;

  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // Fills the rectangle with the brush (nothing with a clear brush).
  void FillRect(const TRect& r);
  // Fills with the brush and outlines with the pen, inside (l, t) .. (r, b) exclusive.
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // Closed figure: filled with the brush, outlined with the pen.
  void Polygon(std::span<const TPoint> points);
  // Open line through the points; the last point itself is not painted.
  void Polyline(std::span<const TPoint> points);
  void MoveTo(int x, int y) { PenPos = {x, y}; }
  void LineTo(int x, int y);
  // Ellipse inscribed in (l, t) .. (r, b) exclusive, filled and outlined.
  void Ellipse(int left, int top, int right, int bottom);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }

  // Writes UTF-8 text with the top-left corner of its box at (x, y); the pen position moves
  // to the end of the text.
  void TextOut(int x, int y, std::string_view utf8);
  int TextWidth(std::string_view utf8);
  int TextHeight(std::string_view utf8);

  // Copies source_rect of `source` into dest_rect, stretched (nearest pixel) when the sizes
  // differ. The source may be this canvas.
  void CopyRect(const TRect& dest_rect, const TCanvas& source, const TRect& source_rect);
  // Copies the whole of `picture` with its top-left corner at (x, y).
  void Draw(int x, int y, const Bitmap& picture);

  // Pixels(x, y) reads and writes one pixel. Reading outside the picture gives
  // kInvalidColor; writing outside is ignored.
  static constexpr TColor kInvalidColor = 0xFFFFFFFFu;
  class PixelRef {
   public:
    operator TColor() const;
    PixelRef& operator=(TColor color);
    PixelRef& operator=(const PixelRef& other) { return *this = static_cast<TColor>(other); }

   private:
    friend class TCanvas;
    PixelRef(TCanvas& canvas, int x, int y) : canvas_(canvas), x_(x), y_(y) {}
    TCanvas& canvas_;
    int x_, y_;
  };
  PixelRef Pixels(int x, int y) { return PixelRef(*this, x, y); }
  TColor Pixels(int x, int y) const { return pixel(x, y); }

 private:
  friend class Bitmap;
  explicit TCanvas(Bitmap& owner) : owner_(&owner) {}

  TColor pixel(int x, int y) const;
  void set_pixel(int x, int y, TColor color);
  cairo_t* cr() const;
  void copy_state_from(const TCanvas& other);

  // Width-1 pen: the pixels of the line a..b, the end point included when `last` is set,
  // with the dash pattern of the pen.
  void thin_line(TPoint a, TPoint b, bool last);
  // Wide pen: a Cairo stroke through the pixel centres of the points.
  void wide_lines(std::span<const TPoint> points, bool closed);
  void outline(std::span<const TPoint> points, bool closed);
  bool pen_visible() const { return Pen.Style != TPenStyle::psClear; }
  bool brush_visible() const { return Brush.Style != TBrushStyle::bsClear; }

  Bitmap* owner_;
};

class Bitmap {
 public:
  // A white picture of width × height pixels (negative sizes count as 0).
  Bitmap() : Bitmap(0, 0) {}
  Bitmap(int width, int height);
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap();

  TCanvas Canvas{*this};

  int Width() const { return width_; }
  int Height() const { return height_; }
  // New size; the overlapping part of the picture is kept and new area is white. False (and
  // an empty picture) when the surface cannot be made.
  bool SetSize(int width, int height);

  // Raw pixels for the desktop: rows of stride() bytes, each pixel a native-endian uint32
  // 0xAARRGGBB with alpha 255. data() finishes pending drawing; call mark_dirty() after
  // writing through it.
  std::uint8_t* data();
  const std::uint8_t* data() const;
  int stride() const;
  void mark_dirty();
  cairo_surface_t* surface() const { return made_surface(); }

  // Pixel value conversions between TColor and the surface's 0xAARRGGBB.
  static constexpr std::uint32_t to_pixel(TColor c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
  static constexpr TColor from_pixel(std::uint32_t p) {
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
  }

 private:
  friend class TCanvas;
  void release();
  // Sizes the picture, white; false (and an empty picture) for a size too large to draw in.
  bool create(int width, int height);
  // The surface is made on first use: a picture that is sized but never drawn, read or
  // copied from costs no memory. It is painted white unless `white` is false (a copy that
  // writes every byte of it next).
  void make(bool white = true) const;
  // A drawing context on `surface` with the picture's settings (no antialiasing, full hinting).
  static cairo_t* new_context(cairo_surface_t* surface);
  // The surface and context to draw on: made when there is none yet, and the picture's own
  // (copied out of a surface it shares with copies of it) before anything is drawn.
  cairo_surface_t* made_surface() const;
  cairo_t* made_cr() const;
  // The surface to draw on when the drawing writes every pixel: a surface shared with copies
  // is left to them, and a new one is not painted white first.
  cairo_surface_t* surface_to_overwrite() const;
  // The surface to read from, which may be shared with copies of the picture.
  cairo_surface_t* read_surface() const;
  // The picture can show `other`'s surface as its own copy (same size, rows as it makes them).
  bool can_share(const Bitmap& other) const;
  // Gives the picture a surface of its own with the same pixels when it shares one.
  void own_surface() const;
  // Lets go of the surface and its context (which copies sharing it keep); the size stays.
  void let_go_of_surface() const;

  mutable int width_ = 0, height_ = 0;
  mutable cairo_surface_t* surface_ = nullptr;
  mutable cairo_t* cr_ = nullptr;
  // A copy shows the surface of the picture it copies until either of them is drawn on; one
  // token per surface made here, held by every picture that shows it (null without a surface).
  mutable std::shared_ptr<const char> showing_;
};

}  // namespace rv::platform
