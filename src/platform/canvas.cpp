#include "platform/canvas.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <utility>

#include "platform/pixel_blocks.h"

namespace rv::platform {

namespace {

// Coordinates further than this outside the picture are clipped before Cairo sees them: its
// fixed-point arithmetic would wrap around far beyond.
constexpr double kGuard = 16384.0;

// ---------------------------------------------------------------------------------------
// Raw pixel access around direct writes.

class PixelAccess {
 public:
  explicit PixelAccess(cairo_surface_t* surface) : surface_(surface) {
    cairo_surface_flush(surface_);
    data_ = cairo_image_surface_get_data(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
  }
  ~PixelAccess() {
    if (written_) cairo_surface_mark_dirty(surface_);
  }
  PixelAccess(const PixelAccess&) = delete;
  PixelAccess& operator=(const PixelAccess&) = delete;

  bool inside(long long x, long long y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }
  std::uint32_t* row(int y) const {
    return reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_);
  }
  std::uint32_t get(int x, int y) const { return row(y)[x]; }
  void put(long long x, long long y, std::uint32_t pixel) {
    if (!inside(x, y)) return;
    row(static_cast<int>(y))[x] = pixel;
    written_ = true;
  }
  // Fills [left, right) × [top, bottom), clipped to the picture.
  void fill(long long left, long long top, long long right, long long bottom,
            std::uint32_t pixel) {
    const int l = static_cast<int>(std::clamp<long long>(left, 0, width_));
    const int r = static_cast<int>(std::clamp<long long>(right, 0, width_));
    const int t = static_cast<int>(std::clamp<long long>(top, 0, height_));
    const int b = static_cast<int>(std::clamp<long long>(bottom, 0, height_));
    if (l >= r || t >= b) return;
    // The first row pixel by pixel, the others copied from it: a picture-wide fill (every
    // redraw clears the view) then costs one row of single writes, not every pixel.
    std::uint32_t* const first = row(t) + l;
    std::fill(first, row(t) + r, pixel);
    const auto bytes = static_cast<std::size_t>(r - l) * sizeof(std::uint32_t);
    for (int y = t + 1; y < b; ++y) std::memcpy(row(y) + l, first, bytes);
    written_ = true;
  }
  int width() const { return width_; }
  int height() const { return height_; }
  void mark_written() { written_ = true; }

 private:
  cairo_surface_t* surface_;
  std::uint8_t* data_ = nullptr;
  int stride_ = 0, width_ = 0, height_ = 0;
  bool written_ = false;
};

void set_source(cairo_t* cr, TColor c) {
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                       ((c >> 16) & 0xFF) / 255.0);
}

TRect normalized(const TRect& r) {
  return TRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
               std::max(r.Top, r.Bottom)};
}

// Pixels on and off of a width-1 pen style; an empty pattern is a solid line.
std::span<const int> dash_pattern(TPenStyle style) {
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  switch (style) {
    case TPenStyle::psDash: return kDash;
    case TPenStyle::psDot: return kDot;
    default: return {};
  }
}

bool dash_on(std::span<const int> pattern, long long index) {
  if (pattern.empty()) return true;
  int period = 0;
  for (int n : pattern) period += n;
  long long pos = index % period;
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    if (pos < pattern[k]) return k % 2 == 0;
    pos -= pattern[k];
  }
  return true;
}

// ---------------------------------------------------------------------------------------
// Clipping in floating point for the shapes Cairo draws.

struct DPoint {
  double x, y;
};

// Sutherland-Hodgman against the guard box around a w × h picture.
std::vector<DPoint> clip_polygon(std::vector<DPoint> poly, int w, int h) {
  const double lo_x = -kGuard, lo_y = -kGuard, hi_x = w + kGuard, hi_y = h + kGuard;
  auto clip_edge = [&](auto inside, auto cross) {
    std::vector<DPoint> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const DPoint& cur = poly[i];
      const DPoint& prev = poly[(i + poly.size() - 1) % poly.size()];
      if (inside(cur)) {
        if (!inside(prev)) out.push_back(cross(prev, cur));
        out.push_back(cur);
      } else if (inside(prev)) {
        out.push_back(cross(prev, cur));
      }
    }
    poly = std::move(out);
  };
  auto at_x = [](double x) {
    return [x](DPoint a, DPoint b) { return DPoint{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  auto at_y = [](double y) {
    return [y](DPoint a, DPoint b) { return DPoint{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  clip_edge([&](DPoint p) { return p.x >= lo_x; }, at_x(lo_x));
  clip_edge([&](DPoint p) { return p.x <= hi_x; }, at_x(hi_x));
  clip_edge([&](DPoint p) { return p.y >= lo_y; }, at_y(lo_y));
  clip_edge([&](DPoint p) { return p.y <= hi_y; }, at_y(hi_y));
  return poly;
}

// Liang-Barsky against the guard box; false when nothing of a..b is left.
bool clip_segment(DPoint& a, DPoint& b, int w, int h) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x + kGuard, w + kGuard - a.x, a.y + kGuard, h + kGuard - a.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const DPoint start = a;
  a = {start.x + t0 * dx, start.y + t0 * dy};
  b = {start.x + t1 * dx, start.y + t1 * dy};
  return true;
}

// ---------------------------------------------------------------------------------------
// Fonts: a requested family and weight give an ordered list of installed fonts (the best
// match first); each character is drawn with the first font of the list that has it.

class FontChain {
 public:
  FontChain(const std::string& family, bool bold) {
    request_ = FcPatternCreate();
    if (!family.empty())
      FcPatternAddString(request_, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(request_, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request_, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, request_, FcMatchPattern);
    FcDefaultSubstitute(request_);
    FcResult result;
    fonts_ = FcFontSort(nullptr, request_, FcTrue, nullptr, &result);
    const int count = fonts_ ? fonts_->nfont : 0;
    faces_.assign(static_cast<std::size_t>(std::max(count, 1)), nullptr);
    if (count == 0) {
      faces_[0] = cairo_toy_font_face_create(family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                                             bold ? CAIRO_FONT_WEIGHT_BOLD
                                                  : CAIRO_FONT_WEIGHT_NORMAL);
    }
  }
  ~FontChain() {
    for (cairo_font_face_t* face : faces_)
      if (face) cairo_font_face_destroy(face);
    if (fonts_) FcFontSetDestroy(fonts_);
    FcPatternDestroy(request_);
  }
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  // Index of the font that draws code point cp (the first font when none has it).
  std::size_t index_for(char32_t cp) const {
    if (!fonts_) return 0;
    for (int i = 0; i < fonts_->nfont; ++i) {
      FcCharSet* charset = nullptr;
      if (FcPatternGetCharSet(fonts_->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
          FcCharSetHasChar(charset, cp))
        return static_cast<std::size_t>(i);
    }
    return 0;
  }

  // Faces are made on first use; the canvas is drawn from one thread.
  cairo_font_face_t* face(std::size_t index) {
    if (!faces_[index]) faces_[index] = make_face(fonts_->fonts[index]);
    return faces_[index];
  }

 private:
  // A Cairo face for one font, rendered without anti-aliasing and fully hinted.
  cairo_font_face_t* make_face(FcPattern* font) const {
    FcPattern* pattern = FcFontRenderPrepare(nullptr, request_, font);
    auto set_bool = [&](const char* key, FcBool value) {
      FcPatternDel(pattern, key);
      FcPatternAddBool(pattern, key, value);
    };
    set_bool(FC_ANTIALIAS, FcFalse);
    set_bool(FC_HINTING, FcTrue);
    set_bool(FC_AUTOHINT, FcFalse);
    FcPatternDel(pattern, FC_HINT_STYLE);
    FcPatternAddInteger(pattern, FC_HINT_STYLE, FC_HINT_FULL);
    FcPatternDel(pattern, FC_RGBA);
    FcPatternAddInteger(pattern, FC_RGBA, FC_RGBA_NONE);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    return face;
  }

  FcPattern* request_ = nullptr;
  FcFontSet* fonts_ = nullptr;
  std::vector<cairo_font_face_t*> faces_;
};

FontChain& font_chain(const TFont& font) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, bool>, std::unique_ptr<FontChain>> chains;
  std::lock_guard lock(mutex);
  auto& chain = chains[{font.Name, font.Bold}];
  if (!chain) chain = std::make_unique<FontChain>(font.Name, font.Bold);
  return *chain;
}

// Pixel height of a font of `points` at 96 pixels per inch, rounded like the desktop does.
double pixel_size(int points) {
  const int size = std::abs(points);
  return std::max(1, (size * 96 + 36) / 72);
}

// Decodes one UTF-8 character at text[i], advancing i; malformed bytes give U+FFFD.
char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2
                                 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  i += static_cast<std::size_t>(extra) + 1;
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A piece of text drawn with one font; the text is valid UTF-8.
struct TextRun {
  std::string text;
  cairo_font_face_t* face;
  double advance = 0.0;
};

// Text laid out on one line: its runs, the box width and height and the baseline offset.
struct TextLayout {
  std::vector<TextRun> runs;
  int width = 0, height = 0, ascent = 0;
};

TextLayout lay_out(cairo_t* cr, const TFont& font, std::string_view utf8) {
  FontChain& chain = font_chain(font);
  TextLayout layout;
  std::size_t current = static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = next_code_point(utf8, i);
    const std::size_t index = chain.index_for(cp);
    if (index != current || layout.runs.empty()) {
      layout.runs.push_back(TextRun{{}, chain.face(index)});
      current = index;
    }
    append_utf8(layout.runs.back().text, cp);
  }
  cairo_set_font_size(cr, pixel_size(font.Size));
  double width = 0.0;
  for (TextRun& run : layout.runs) {
    cairo_set_font_face(cr, run.face);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, run.text.c_str(), &extents);
    run.advance = extents.x_advance;
    width += run.advance;
  }
  cairo_set_font_face(cr, chain.face(0));
  cairo_font_extents_t metrics;
  cairo_font_extents(cr, &metrics);
  layout.ascent = static_cast<int>(std::lround(metrics.ascent));
  layout.height = layout.ascent + static_cast<int>(std::lround(metrics.descent));
  layout.width = static_cast<int>(std::lround(width));
  return layout;
}

}  // namespace

// =========================================================================================
// TCanvas

cairo_t* TCanvas::cr() const { return owner_->made_cr(); }

void TCanvas::copy_state_from(const TCanvas& other) {
  Brush = other.Brush;
  Pen = other.Pen;
  Font = other.Font;
  PenPos = other.PenPos;
}

TColor TCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= owner_->width_ || y >= owner_->height_) return kInvalidColor;
  PixelAccess access(owner_->read_surface());
  return Bitmap::from_pixel(access.get(x, y));
}

void TCanvas::set_pixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= owner_->width_ || y >= owner_->height_) return;
  PixelAccess access(owner_->made_surface());
  access.put(x, y, Bitmap::to_pixel(color));
}

TCanvas::PixelRef::operator TColor() const { return canvas_.pixel(x_, y_); }

TCanvas::PixelRef& TCanvas::PixelRef::operator=(TColor color) {
  canvas_.set_pixel(x_, y_, color);
  return *this;
}

void TCanvas::FillRect(const TRect& r) {
  if (!brush_visible()) return;
  // A picture not drawn on yet is white: white on it changes nothing.
  if (!owner_->surface_ && Bitmap::to_pixel(Brush.Color) == Bitmap::to_pixel(clWhite)) return;
  const TRect n = normalized(r);
  // A fill over the whole picture writes every pixel: what the picture showed need not be kept.
  const bool whole = n.Left <= 0 && n.Top <= 0 && n.Right >= owner_->width_ && n.Bottom >= owner_->height_;
  PixelAccess access(whole ? owner_->surface_to_overwrite() : owner_->made_surface());
  access.fill(n.Left, n.Top, n.Right, n.Bottom, Bitmap::to_pixel(Brush.Color));
}

namespace {

// A width-1 line: pixels of the major axis from a to b (b itself only when `last`), the
// minor offset i × minor / major rounded half up. `gap` paints the off pixels of a dashed
// pattern when given.
void thin_line_into(PixelAccess& access, TPoint a, TPoint b, bool last, std::uint32_t on, const std::uint32_t* gap,
                    std::span<const int> pattern) {
  const long long dx = static_cast<long long>(b.x) - a.x;
  const long long dy = static_cast<long long>(b.y) - a.y;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const long long major_len = x_major ? std::llabs(dx) : std::llabs(dy);
  const long long minor_len = x_major ? std::llabs(dy) : std::llabs(dx);
  const long long major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
  const long long minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
  const long long major0 = x_major ? a.x : a.y;
  const long long minor0 = x_major ? a.y : a.x;
  const long long major_extent = x_major ? access.width() : access.height();
  const long long minor_extent = x_major ? access.height() : access.width();

  // Steps i = 0 .. i_end; only those whose pixel can lie inside the picture are walked (all
  // of them when both ends lie on it).
  const long long i_end = last ? major_len : major_len - 1;
  long long i_lo = 0, i_hi = i_end;
  if (!access.inside(a.x, a.y) || !access.inside(b.x, b.y)) {
    long long m_lo = (0 - major0) * major_step, m_hi = (major_extent - 1 - major0) * major_step;
    if (m_lo > m_hi) std::swap(m_lo, m_hi);
    i_lo = std::max(i_lo, m_lo);
    i_hi = std::min(i_hi, m_hi);
    if (minor_len > 0) {
      const double scale = static_cast<double>(major_len) / static_cast<double>(minor_len);
      double n_lo = (0 - minor0) * minor_step * scale, n_hi = (minor_extent - 1 - minor0) * minor_step * scale;
      if (n_lo > n_hi) std::swap(n_lo, n_hi);
      i_lo = std::max(i_lo, static_cast<long long>(std::floor(n_lo - scale - 2)));
      i_hi = std::min(i_hi, static_cast<long long>(std::ceil(n_hi + scale + 2)));
    } else if (minor0 < 0 || minor0 >= minor_extent) {
      return;
    }
  }
  if (i_lo > i_hi) return;
  // Minor offset of step i: (2 i minor + major) div (2 major), kept as quotient and
  // remainder from step to step.
  const long long den = 2 * major_len;
  long long offset = 0, rem = major_len;
  if (major_len > 0 && i_lo > 0) {
    const __int128 num = static_cast<__int128>(2) * i_lo * minor_len + major_len;
    offset = static_cast<long long>(num / den);
    rem = static_cast<long long>(num % den);
  }
  for (long long i = i_lo; i <= i_hi; ++i) {
    const long long major = major0 + major_step * i;
    const long long minor = minor0 + minor_step * offset;
    const bool is_on = dash_on(pattern, i);
    if (is_on || gap) {
      const std::uint32_t pixel = is_on ? on : *gap;
      if (x_major) access.put(major, minor, pixel);
      else access.put(minor, major, pixel);
    }
    if (major_len > 0) {
      rem += 2 * minor_len;
      if (rem >= den) rem -= den, ++offset;
    }
  }
}

// A width-1 outline through the points, back to the first one when `closed`.
void thin_outline_into(PixelAccess& access, std::span<const TPoint> points, bool closed, std::uint32_t on,
                       const std::uint32_t* gap, std::span<const int> pattern) {
  for (std::size_t k = 0; k + 1 < points.size(); ++k) thin_line_into(access, points[k], points[k + 1], false, on, gap, pattern);
  if (closed) thin_line_into(access, points.back(), points.front(), false, on, gap, pattern);
}

// Polygons that Cairo would fill are filled here directly when all their points lie within
// the guard band around the picture, with Cairo's own rule for a non-antialiased even-odd
// fill, so that the pixels are the same: each row is sampled 127/256 of a pixel below its
// top; a crossing, taken in 1/256 of a pixel (rounded down) and moved onto the picture's
// side when it lies beside it, ends at the pixel whose centre it passes (a crossing through a
// centre goes to the left); spans of a row only one pixel apart are joined; only the rows of
// the picture are written. A polygon wholly beside the picture covers no pixel centre and is
// done at once.
bool fill_on_picture(PixelAccess& access, std::span<const TPoint> points, std::uint32_t pixel) {
  constexpr std::size_t kMost = 16;
  constexpr int kReach = static_cast<int>(kGuard);
  const std::size_t n = points.size();
  if (n < 3) return false;
  int left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
  for (const TPoint& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  const int width = access.width(), height = access.height();
  if (right <= 0 || bottom <= 0 || left >= width || top >= height) return true;
  if (n > kMost || left < -kReach || top < -kReach || right > width + kReach || bottom > height + kReach)
    return false;
  for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
    long long xs[kMost];
    std::size_t count = 0;
    const long long sample = 256LL * y + 127;
    for (std::size_t k = 0; k < n; ++k) {
      const TPoint& a = points[k];
      const TPoint& b = points[(k + 1) % n];
      if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
      long long dy = b.y - a.y;
      long long num = 256LL * a.x * dy + (sample - 256LL * a.y) * (b.x - a.x);
      if (dy < 0) dy = -dy, num = -num;
      long long x = num / dy;
      if (num % dy != 0 && num < 0) --x;  // rounded down
      // Cairo first cuts the edges at the picture's sides, the part beside it running along
      // the side: a crossing beside the picture lies on its side.
      x = std::clamp<long long>(x, 0, 256LL * width);
      // Insertion into the sorted crossings.
      std::size_t at = count++;
      for (; at > 0 && xs[at - 1] > x; --at) xs[at] = xs[at - 1];
      xs[at] = x;
    }
    auto pixel_of = [](long long x) {
      const long long t = x + 127;
      return t >= 0 ? t / 256 : -((-t + 255) / 256);
    };
    std::uint32_t* row = access.row(y);
    long long start = 0;
    bool open = false, inside = false;
    for (std::size_t k = 0; k < count; ++k) {
      const long long end = pixel_of(xs[k]);
      inside = !inside;
      if (inside) {
        if (!open) start = end, open = true;
        continue;
      }
      if (k + 1 < count && pixel_of(xs[k + 1]) <= end + 1) continue;
      const long long l = std::max<long long>(start, 0), r = std::min<long long>(end, width);
      if (l < r) std::fill(row + l, row + r, pixel);
      open = false;
    }
  }
  access.mark_written();
  return true;
}

}  // namespace

void TCanvas::thin_line(TPoint a, TPoint b, bool last) {
  PixelAccess access(owner_->made_surface());
  const std::uint32_t gap = Bitmap::to_pixel(Brush.Color);
  thin_line_into(access, a, b, last, Bitmap::to_pixel(Pen.Color), brush_visible() ? &gap : nullptr,
                 dash_pattern(Pen.Style));
}

void TCanvas::wide_lines(std::span<const TPoint> points, bool closed) {
  cairo_t* c = cr();
  cairo_save(c);
  set_source(c, Pen.Color);
  cairo_set_line_width(c, Pen.Width);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  const std::size_t n = points.size();
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t k = 0; k < segments; ++k) {
    const TPoint& p = points[k];
    const TPoint& q = points[(k + 1) % n];
    DPoint a{p.x + 0.5, p.y + 0.5}, b{q.x + 0.5, q.y + 0.5};
    if (!clip_segment(a, b, owner_->width_, owner_->height_)) continue;
    cairo_move_to(c, a.x, a.y);
    cairo_line_to(c, b.x, b.y);
  }
  cairo_stroke(c);
  cairo_restore(c);
}

void TCanvas::outline(std::span<const TPoint> points, bool closed) {
  if (!pen_visible() || points.size() < 2) return;
  if (Pen.Width > 1) {
    wide_lines(points, closed);
    return;
  }
  PixelAccess access(owner_->made_surface());
  const std::uint32_t gap = Bitmap::to_pixel(Brush.Color);
  thin_outline_into(access, points, closed, Bitmap::to_pixel(Pen.Color), brush_visible() ? &gap : nullptr,
                    dash_pattern(Pen.Style));
}

void TCanvas::LineTo(int x, int y) {
  const TPoint points[] = {PenPos, {x, y}};
  outline(points, false);
  PenPos = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points) { outline(points, false); }

namespace {

// Whether every point lies more than `margin` pixels beside the picture on one side: then
// neither the fill nor an outline of that width leaves a pixel on it.
bool beside_picture(std::span<const TPoint> points, long long margin, long long width, long long height) {
  int left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
  for (const TPoint& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  return right < -margin || bottom < -margin || left >= width + margin || top >= height + margin;
}

}  // namespace

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  // Faces of a model turned or zoomed mostly beside the view cost no drawing.
  if (beside_picture(points, std::max(Pen.Width, 1), owner_->width_, owner_->height_)) return;
  const bool fill = brush_visible() && points.size() >= 3;
  bool filled = false;
  {
    // The fill and a thin outline go straight into the picture, in one access (a model's
    // faces are many and small).
    PixelAccess access(owner_->made_surface());
    if (fill) filled = fill_on_picture(access, points, Bitmap::to_pixel(Brush.Color));
    if (filled || !fill) {
      if (!pen_visible()) return;
      const std::uint32_t on = Bitmap::to_pixel(Pen.Color), gap = Bitmap::to_pixel(Brush.Color);
      const std::uint32_t* gaps = brush_visible() ? &gap : nullptr;
      if (points.size() == 1) {
        thin_line_into(access, points[0], points[0], true, on, gaps, dash_pattern(Pen.Style));
        return;
      }
      if (Pen.Width <= 1) {
        thin_outline_into(access, points, true, on, gaps, dash_pattern(Pen.Style));
        return;
      }
    }
  }
  if (fill && !filled) {
    std::vector<DPoint> poly;
    poly.reserve(points.size());
    for (const TPoint& p : points) poly.push_back({double(p.x), double(p.y)});
    const bool far_out = std::any_of(poly.begin(), poly.end(), [&](const DPoint& p) {
      return p.x < -kGuard || p.y < -kGuard || p.x > owner_->width_ + kGuard ||
             p.y > owner_->height_ + kGuard;
    });
    if (far_out) poly = clip_polygon(std::move(poly), owner_->width_, owner_->height_);
    if (poly.size() >= 3) {
      cairo_t* c = cr();
      cairo_save(c);
      set_source(c, Brush.Color);
      cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_move_to(c, poly[0].x, poly[0].y);
      for (std::size_t k = 1; k < poly.size(); ++k) cairo_line_to(c, poly[k].x, poly[k].y);
      cairo_close_path(c);
      cairo_fill(c);
      cairo_restore(c);
    }
  }
  if (points.size() == 1) {
    if (pen_visible()) thin_line(points[0], points[0], true);
    return;
  }
  outline(points, true);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  const TRect r = normalized({left, top, right, bottom});
  if (r.Left == r.Right || r.Top == r.Bottom) return;
  FillRect(r);
  const TPoint corners[] = {
      {r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}};
  if (r.Left + 1 == r.Right || r.Top + 1 == r.Bottom) {
    // A one-pixel-thin box is its own outline.
    if (pen_visible() && Pen.Width <= 1) thin_line(corners[0], corners[2], true);
    else outline(corners, true);
    return;
  }
  outline(corners, true);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  const TRect r = normalized({left, top, right, bottom});
  const int w = owner_->width_, h = owner_->height_;
  constexpr int kLimit = 1 << 20;  // far larger than any picture; beyond it nothing is drawn
  const long long box_w = static_cast<long long>(r.Right) - r.Left;
  const long long box_h = static_cast<long long>(r.Bottom) - r.Top;
  if (box_w == 0 || box_h == 0 || box_w > kLimit || box_h > kLimit) return;
  const int margin = std::max(Pen.Width, 1);
  if (r.Right + margin < 0 || r.Bottom + margin < 0 || r.Left - margin > w ||
      r.Top - margin > h)
    return;
  cairo_t* c = cr();
  const double cx = (r.Left + r.Right) / 2.0, cy = (r.Top + r.Bottom) / 2.0;
  auto ellipse_path = [&](double rx, double ry) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, rx, ry);
    cairo_new_path(c);
    cairo_arc(c, 0.0, 0.0, 1.0, 0.0, 2 * std::numbers::pi);
    cairo_restore(c);
  };
  if (brush_visible()) {
    cairo_save(c);
    set_source(c, Brush.Color);
    ellipse_path(r.Width() / 2.0, r.Height() / 2.0);
    cairo_fill(c);
    cairo_restore(c);
  }
  if (!pen_visible()) return;
  const double rx = (r.Width() - 1) / 2.0, ry = (r.Height() - 1) / 2.0;
  if (rx <= 0.0 || ry <= 0.0) {
    // A flat ellipse is a line along its box.
    const TPoint ends[] = {{r.Left, r.Top}, {r.Right - 1, r.Bottom - 1}};
    thin_line(ends[0], ends[1], true);
    return;
  }
  cairo_save(c);
  set_source(c, Pen.Color);
  cairo_set_line_width(c, std::max(Pen.Width, 1));
  ellipse_path(rx, ry);
  cairo_stroke(c);
  cairo_restore(c);
}

void TCanvas::TextOut(int x, int y, std::string_view utf8) {
  cairo_t* c = cr();
  const TextLayout layout = lay_out(c, Font, utf8);
  if (brush_visible()) {
    PixelAccess access(owner_->made_surface());
    access.fill(x, y, static_cast<long long>(x) + layout.width,
                static_cast<long long>(y) + layout.height, Bitmap::to_pixel(Brush.Color));
  }
  cairo_save(c);
  set_source(c, Font.Color);
  cairo_set_font_size(c, pixel_size(Font.Size));
  double pen_x = x;
  const double baseline = static_cast<double>(y) + layout.ascent;
  for (const TextRun& run : layout.runs) {
    if (std::abs(pen_x) < kGuard * 4 && std::abs(baseline) < kGuard * 4) {
      cairo_set_font_face(c, run.face);
      cairo_move_to(c, pen_x, baseline);
      cairo_show_text(c, run.text.c_str());
    }
    pen_x += run.advance;
  }
  cairo_new_path(c);
  cairo_restore(c);
  PenPos = {x + layout.width, y};
}

int TCanvas::TextWidth(std::string_view utf8) { return lay_out(cr(), Font, utf8).width; }

int TCanvas::TextHeight(std::string_view utf8) { return lay_out(cr(), Font, utf8).height; }

void TCanvas::CopyRect(const TRect& dest_rect, const TCanvas& source, const TRect& source_rect) {
  auto extent = [](int from, int to) { return static_cast<double>(to) - from; };
  const double sw = extent(source_rect.Left, source_rect.Right);
  const double sh = extent(source_rect.Top, source_rect.Bottom);
  const double dw = extent(dest_rect.Left, dest_rect.Right);
  const double dh = extent(dest_rect.Top, dest_rect.Bottom);
  if (sw == 0 || sh == 0 || dw == 0 || dh == 0) return;
  // White copied onto white, both not drawn on yet: nothing changes.
  if (!owner_->surface_ && !source.owner_->surface_) return;
  // Only the part of the target inside this picture is painted.
  const TRect n = normalized(dest_rect);
  const int clip_l = std::clamp(n.Left, 0, owner_->width_);
  const int clip_r = std::clamp(n.Right, 0, owner_->width_);
  const int clip_t = std::clamp(n.Top, 0, owner_->height_);
  const int clip_b = std::clamp(n.Bottom, 0, owner_->height_);
  if (clip_l >= clip_r || clip_t >= clip_b) return;
  // Copying within one picture reads from a snapshot, so overlapping areas come out right.
  std::unique_ptr<Bitmap> snapshot;
  cairo_surface_t* from = source.owner_->read_surface();
  if (source.owner_ == owner_) {
    snapshot = std::make_unique<Bitmap>(*owner_);
    from = snapshot->read_surface();
  }
  cairo_surface_flush(from);
  cairo_t* c = cr();
  cairo_save(c);
  cairo_rectangle(c, clip_l, clip_t, clip_r - clip_l, clip_b - clip_t);
  cairo_clip(c);
  cairo_translate(c, dest_rect.Left, dest_rect.Top);
  cairo_scale(c, dw / sw, dh / sh);
  cairo_translate(c, -source_rect.Left, -source_rect.Top);
  cairo_set_source_surface(c, from, 0.0, 0.0);
  cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_NONE);
  cairo_set_operator(c, CAIRO_OPERATOR_OVER);  // outside the source the picture stays as it is
  cairo_paint(c);
  cairo_restore(c);
}

void TCanvas::Draw(int x, int y, const Bitmap& picture) {
  const int w = picture.Width(), h = picture.Height();
  CopyRect(Rect(x, y, x + w, y + h), picture.Canvas, Rect(0, 0, w, h));
}

// =========================================================================================
// Bitmap

Bitmap::Bitmap(int width, int height) { create(width, height); }

Bitmap::Bitmap(const Bitmap& other) {
  Canvas.copy_state_from(other.Canvas);
  if (!create(other.width_, other.height_) || !other.surface_) return;  // white as yet: so is the copy
  if (can_share(other)) {
    surface_ = cairo_surface_reference(other.surface_);
    showing_ = other.showing_;
    return;
  }
  cairo_surface_flush(other.surface_);
  // Rows as long as the new surface's are copied over every byte of it: it is not painted
  // white first.
  make(cairo_image_surface_get_stride(other.surface_) != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width_));
  cairo_surface_t* surface = surface_;
  cairo_surface_flush(surface);
  const int bytes = std::min(stride(), other.stride());
  for (int y = 0; y < height_; ++y)
    std::memcpy(cairo_image_surface_get_data(surface) + static_cast<std::ptrdiff_t>(y) * stride(),
                cairo_image_surface_get_data(other.surface_) +
                    static_cast<std::ptrdiff_t>(y) * other.stride(),
                static_cast<std::size_t>(bytes));
  cairo_surface_mark_dirty(surface);
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this == &other) return *this;
  // A copy shows the other's surface until either is drawn on (every surface is made by make(),
  // which a copy can share), so the picture lets its own go rather than copying into it.
  Bitmap copy(other);
  *this = std::move(copy);
  return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this != &other) {
    release();
    Canvas.copy_state_from(other.Canvas);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    surface_ = std::exchange(other.surface_, nullptr);
    cr_ = std::exchange(other.cr_, nullptr);
    showing_ = std::move(other.showing_);
    other.create(0, 0);
  }
  return *this;
}

Bitmap::~Bitmap() { release(); }

void Bitmap::release() {
  let_go_of_surface();
  width_ = height_ = 0;
}

void Bitmap::let_go_of_surface() const {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
  showing_.reset();
}

bool Bitmap::create(int width, int height) {
  release();
  width = std::max(width, 0);
  height = std::max(height, 0);
  // The largest picture the drawing library makes; the surface itself is made on first use.
  constexpr int kMaxSide = 32767;
  const bool ok = width <= kMaxSide && height <= kMaxSide && cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) >= 0;
  width_ = ok ? width : 0;
  height_ = ok ? height : 0;
  return ok;
}

cairo_t* Bitmap::new_context(cairo_surface_t* surface) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  return cr;
}

void Bitmap::make(bool white) const {
  cairo_surface_t* surface = make_image_surface(width_, height_);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    width_ = height_ = 0;
  }
  surface_ = surface;
  cr_ = new_context(surface_);
  showing_ = std::make_shared<const char>();
  // White, opaque: every byte 0xFF.
  std::uint8_t* data = white ? cairo_image_surface_get_data(surface_) : nullptr;
  if (data)
    std::memset(data, 0xFF, static_cast<std::size_t>(cairo_image_surface_get_stride(surface_)) * height_);
  cairo_surface_mark_dirty(surface_);
}

cairo_surface_t* Bitmap::made_surface() const {
  own_surface();
  return surface_;
}

cairo_t* Bitmap::made_cr() const {
  own_surface();
  return cr_;
}

cairo_surface_t* Bitmap::surface_to_overwrite() const {
  if (showing_.use_count() > 1) let_go_of_surface();
  // Rows of ARGB32 pixels have no bytes beside the pixels, so every byte is written.
  if (!surface_) make(false);
  if (!cr_) cr_ = new_context(surface_);
  return surface_;
}

cairo_surface_t* Bitmap::read_surface() const {
  if (!surface_) make();
  return surface_;
}

bool Bitmap::can_share(const Bitmap& other) const {
  return other.surface_ && other.showing_ && other.width_ == width_ && other.height_ == height_ &&
         cairo_image_surface_get_format(other.surface_) == CAIRO_FORMAT_ARGB32 &&
         cairo_image_surface_get_width(other.surface_) == width_ &&
         cairo_image_surface_get_height(other.surface_) == height_ &&
         cairo_image_surface_get_stride(other.surface_) == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width_);
}

void Bitmap::own_surface() const {
  if (!surface_) {
    make();
    return;
  }
  if (showing_.use_count() > 1) {
    // Every byte of the new surface is copied over: it is not painted white first.
    cairo_surface_t* shown = surface_;
    cairo_surface_flush(shown);
    if (cr_) cairo_destroy(cr_);
    surface_ = nullptr;
    cr_ = nullptr;
    make(false);
    if (width_ > 0 && height_ > 0) {
      cairo_surface_flush(surface_);
      std::memcpy(cairo_image_surface_get_data(surface_), cairo_image_surface_get_data(shown),
                  static_cast<std::size_t>(cairo_image_surface_get_stride(surface_)) * height_);
      cairo_surface_mark_dirty(surface_);
    }
    cairo_surface_destroy(shown);
  }
  if (!cr_) cr_ = new_context(surface_);
}

bool Bitmap::SetSize(int width, int height) {
  if (std::max(width, 0) == width_ && std::max(height, 0) == height_) return true;
  Bitmap old(std::move(*this));
  Canvas.copy_state_from(old.Canvas);
  const bool ok = create(width, height);
  if (!old.surface_) return ok;  // the old picture was white as yet: so is the new one
  const int rows = std::min(height_, old.height_);
  const std::size_t bytes = static_cast<std::size_t>(std::min(width_, old.width_)) * 4;
  if (bytes > 0) {
    std::uint8_t* to = data();
    const std::uint8_t* from = std::as_const(old).data();  // only read: a surface shared with a copy stays shared
    for (int y = 0; y < rows; ++y)
      std::memcpy(to + static_cast<std::ptrdiff_t>(y) * stride(),
                  from + static_cast<std::ptrdiff_t>(y) * old.stride(), bytes);
    mark_dirty();
  }
  return ok;
}

std::uint8_t* Bitmap::data() {
  cairo_surface_flush(made_surface());
  return cairo_image_surface_get_data(surface_);
}

const std::uint8_t* Bitmap::data() const {
  cairo_surface_flush(read_surface());
  return cairo_image_surface_get_data(surface_);
}

int Bitmap::stride() const { return cairo_image_surface_get_stride(read_surface()); }

void Bitmap::mark_dirty() { cairo_surface_mark_dirty(made_surface()); }

}  // namespace rv::platform

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps a few bytes of its parsed configuration unreachable once per process (a
// fault of the library, not of ours); leak checks of any program that draws text skip it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// The skipped leak is expected, so its report stays off the program's error output.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
