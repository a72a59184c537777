#include "platform/canvas.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace rv::platform {
namespace {

// The set of colours present in the picture.
std::set<TColor> colours_of(const Bitmap& b) {
  std::set<TColor> found;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) found.insert(b.Canvas.Pixels(x, y));
  return found;
}

int count_of(const Bitmap& b, TColor c) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.Canvas.Pixels(x, y) == c;
  return n;
}

// Bounding box of the pixels that are not `background` (empty rect when none).
TRect ink_box(const Bitmap& b, TColor background = clWhite) {
  TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Canvas.Pixels(x, y) != background) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box.Left == INT_MAX ? TRect{} : box;
}

std::vector<std::uint8_t> pixels_of(Bitmap& b) {
  const std::uint8_t* d = b.data();
  return {d, d + static_cast<std::ptrdiff_t>(b.stride()) * b.Height()};
}

TEST(Bitmap, StartsWhiteAndOpaqueAndPixelsReadBack) {
  Bitmap b(5, 4);
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Height(), 4);
  EXPECT_EQ(colours_of(b), std::set<TColor>{clWhite});
  b.Canvas.Pixels(2, 3) = rgb(10, 20, 30);
  EXPECT_EQ(b.Canvas.Pixels(2, 3), rgb(10, 20, 30));
  // Raw layout for the desktop: 0xAARRGGBB words.
  const auto* row = reinterpret_cast<const std::uint32_t*>(b.data() + 3 * b.stride());
  EXPECT_EQ(row[2], 0xFF0A141Eu);
  // Outside the picture: reads are invalid, writes are ignored.
  EXPECT_EQ(b.Canvas.Pixels(-1, 0), TCanvas::kInvalidColor);
  EXPECT_EQ(b.Canvas.Pixels(5, 0), TCanvas::kInvalidColor);
  b.Canvas.Pixels(5, 4) = clRed;
  EXPECT_EQ(count_of(b, clRed), 0);
}

TEST(Bitmap, SetSizeKeepsTheOverlapAndFillsNewAreaWhite) {
  Bitmap b(4, 4);
  b.Canvas.Brush.Color = clBlue;
  b.Canvas.FillRect(Rect(0, 0, 4, 4));
  ASSERT_TRUE(b.SetSize(6, 2));
  EXPECT_EQ(b.Canvas.Pixels(3, 1), clBlue);
  EXPECT_EQ(b.Canvas.Pixels(4, 0), clWhite);
  EXPECT_EQ(b.Canvas.Brush.Color, clBlue);  // the canvas keeps its state
  ASSERT_TRUE(b.SetSize(0, 0));
  EXPECT_EQ(b.Width(), 0);
  b.Canvas.FillRect(Rect(0, 0, 5, 5));  // drawing on an empty picture is harmless
}

TEST(Bitmap, CopiesAreIndependent) {
  Bitmap a(3, 3);
  a.Canvas.Pixels(1, 1) = clRed;
  a.Canvas.Pen.Color = clGreen;
  Bitmap b = a;
  b.Canvas.Pixels(1, 1) = clBlue;
  EXPECT_EQ(a.Canvas.Pixels(1, 1), clRed);
  EXPECT_EQ(b.Canvas.Pen.Color, clGreen);
  Bitmap c(1, 1);
  c = b;
  EXPECT_EQ(c.Width(), 3);
  EXPECT_EQ(c.Canvas.Pixels(1, 1), clBlue);
  // The copy's canvas draws on the copy.
  c.Canvas.Brush.Color = clYellow;
  c.Canvas.FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(c.Canvas.Pixels(0, 0), clYellow);
  EXPECT_EQ(b.Canvas.Pixels(0, 0), clWhite);
  Bitmap moved = std::move(c);
  moved.Canvas.FillRect(Rect(2, 2, 3, 3));
  EXPECT_EQ(moved.Canvas.Pixels(2, 2), clYellow);
}

// Whichever of a picture and its copy is drawn on first, and by whatever way, the other keeps
// its pixels and the drawn one comes out as a picture that was never copied would.
TEST(Bitmap, CopiesStayIndependentWhicheverIsDrawnOnFirst) {
  const auto start = [](Bitmap& b) {
    b.Canvas.Pixels(1, 1) = clRed;
    b.Canvas.Pen.Color = clGreen;
    b.Canvas.Brush.Color = clBlue;
  };
  const auto bytes = [](const Bitmap& b) {
    const std::uint8_t* d = b.data();
    return std::vector<std::uint8_t>(d, d + static_cast<std::ptrdiff_t>(b.stride()) * b.Height());
  };
  struct Way {
    const char* name;
    void (*draw)(Bitmap&);
  };
  const Way ways[] = {
      {"pixel", [](Bitmap& b) { b.Canvas.Pixels(2, 3) = clYellow; }},
      {"fill", [](Bitmap& b) { b.Canvas.FillRect(Rect(0, 0, 4, 3)); }},
      {"fill all", [](Bitmap& b) { b.Canvas.FillRect(Rect(0, 0, 6, 6)); }},
      {"fill beyond", [](Bitmap& b) { b.Canvas.FillRect(Rect(7, 8, -2, -1)); }},
      {"fill all but a row", [](Bitmap& b) { b.Canvas.FillRect(Rect(0, 0, 6, 5)); }},
      {"line", [](Bitmap& b) { b.Canvas.MoveTo(0, 5), b.Canvas.LineTo(6, 0); }},
      {"wide line", [](Bitmap& b) { b.Canvas.Pen.Width = 3, b.Canvas.MoveTo(0, 0), b.Canvas.LineTo(6, 5); }},
      {"copy within", [](Bitmap& b) { b.Canvas.CopyRect(Rect(2, 2, 6, 6), b.Canvas, Rect(0, 0, 4, 4)); }},
      {"raw pixels", [](Bitmap& b) {
         b.data()[0] = 0x12;
         b.mark_dirty();
       }},
      {"new size", [](Bitmap& b) { b.SetSize(5, 7); }},
      {"copied onto", [](Bitmap& b) {
         Bitmap other(6, 6);
         other.Canvas.Pixels(4, 4) = clMaroon;
         b = other;
       }},
  };
  for (const Way& way : ways) {
    Bitmap control(6, 6);
    start(control);
    way.draw(control);
    for (int copy_kind = 0; copy_kind < 3; ++copy_kind)
      for (bool draw_on_copy : {false, true}) {
        SCOPED_TRACE(std::string(way.name) + " copy kind " + std::to_string(copy_kind) +
                     (draw_on_copy ? " on the copy" : " on the original"));
        Bitmap original(6, 6);
        start(original);
        const std::vector<std::uint8_t> before = bytes(original);
        Bitmap copy(copy_kind == 2 ? 3 : 6, copy_kind == 2 ? 2 : 6);
        if (copy_kind == 0) copy = Bitmap(original);
        else copy = original;
        Bitmap third = copy;  // a third picture showing the same pixels
        Bitmap& drawn = draw_on_copy ? copy : original;
        Bitmap& kept = draw_on_copy ? original : copy;
        way.draw(drawn);
        EXPECT_EQ(bytes(kept), before);
        EXPECT_EQ(bytes(third), before);
        EXPECT_EQ(drawn.Width(), control.Width());
        EXPECT_EQ(bytes(drawn), bytes(control));
        // Drawing on the kept one afterwards leaves the drawn one alone too.
        const std::vector<std::uint8_t> drawn_bytes = bytes(drawn);
        kept.Canvas.Pixels(0, 0) = clNavy;
        EXPECT_EQ(bytes(drawn), drawn_bytes);
        EXPECT_EQ(bytes(third), before);
      }
  }
  // A picture filled whole before anything else is drawn on it has only the fill's colour.
  Bitmap fresh(4, 3);
  fresh.Canvas.Brush.Color = clBlue;
  fresh.Canvas.FillRect(Rect(0, 0, 4, 3));
  EXPECT_EQ(colours_of(fresh), std::set<TColor>{clBlue});
}

// A picture never drawn on is white through sizing, copying and resizing, and a size beyond
// what can be drawn in gives an empty picture and false.
TEST(Bitmap, UndrawnPicturesStayWhiteThroughCopiesAndSizes) {
  struct Case {
    int width, height;
    bool ok;
  };
  for (const Case& c : {Case{7, 5, true}, Case{40000, 3, false}, Case{3, 40000, false}}) {
    SCOPED_TRACE(c.width);
    Bitmap b;
    EXPECT_EQ(b.SetSize(c.width, c.height), c.ok);
    EXPECT_EQ(b.Width(), c.ok ? c.width : 0);
    Bitmap copy = b;
    EXPECT_TRUE(copy.SetSize(copy.Width() + 2, copy.Height() + 1));
    for (const Bitmap* p : {&b, &copy}) {
      if (p->Width() > 0) {
        EXPECT_EQ(colours_of(*p), std::set<TColor>{clWhite});
      }
    }
    copy.Canvas.Pixels(0, 0) = clRed;
    EXPECT_EQ(copy.Canvas.Pixels(0, 0), clRed);
    if (b.Width() > 0) {
      EXPECT_EQ(b.Canvas.Pixels(0, 0), clWhite);
    }
  }
  // Copying an undrawn picture: white onto white stays white, onto a drawn one paints white.
  Bitmap blank(4, 4), other_blank(4, 4), drawn(4, 4);
  drawn.Canvas.Brush.Color = clBlue;
  drawn.Canvas.FillRect(Rect(0, 0, 4, 4));
  other_blank.Canvas.CopyRect(Rect(0, 0, 4, 4), blank.Canvas, Rect(1, 1, 5, 5));
  drawn.Canvas.CopyRect(Rect(0, 0, 2, 2), blank.Canvas, Rect(0, 0, 2, 2));
  EXPECT_EQ(colours_of(other_blank), std::set<TColor>{clWhite});
  EXPECT_EQ(drawn.Canvas.Pixels(1, 1), clWhite);
  EXPECT_EQ(drawn.Canvas.Pixels(2, 2), clBlue);
}

TEST(Canvas, FillRectExcludesRightAndBottomEdges) {
  Bitmap b(10, 12);
  b.Canvas.Brush.Color = clRed;
  b.Canvas.FillRect(Rect(2, 3, 7, 9));
  EXPECT_EQ(ink_box(b), Rect(2, 3, 7, 9));
  EXPECT_EQ(count_of(b, clRed), 5 * 6);
  // Reversed corners fill the same area; a clear brush fills nothing.
  Bitmap c(10, 12);
  c.Canvas.Brush.Color = clRed;
  c.Canvas.FillRect(Rect(7, 9, 2, 3));
  EXPECT_EQ(ink_box(c), Rect(2, 3, 7, 9));
  c.Canvas.Brush = {clBlue, TBrushStyle::bsClear};
  c.Canvas.FillRect(Rect(0, 0, 10, 12));
  EXPECT_EQ(count_of(c, clBlue), 0);
}

// One-pixel lines: every pixel from the start up to the end point, the end point excluded,
// one pixel per step of the longer axis, nothing but the pen colour.
TEST(Canvas, ThinLinesAreExactAndExcludeTheEndPoint) {
  struct Case {
    TPoint from, to;
  };
  const Case cases[] = {
      {{2, 5}, {17, 5}},  {{17, 5}, {2, 5}},   {{4, 1}, {4, 18}}, {{1, 1}, {15, 15}},
      {{15, 1}, {1, 15}}, {{3, 2}, {16, 9}},   {{3, 2}, {9, 16}}, {{18, 18}, {0, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from.x << "," << c.from.y << " -> " << c.to.x << ","
                                      << c.to.y);
    Bitmap b(20, 20);
    b.Canvas.Pen.Color = clNavy;
    b.Canvas.MoveTo(c.from.x, c.from.y);
    b.Canvas.LineTo(c.to.x, c.to.y);
    const int steps = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
    EXPECT_EQ(count_of(b, clNavy), steps);
    EXPECT_EQ(colours_of(b), (std::set<TColor>{clWhite, clNavy}));
    EXPECT_EQ(b.Canvas.Pixels(c.from.x, c.from.y), clNavy);
    EXPECT_EQ(b.Canvas.Pixels(c.to.x, c.to.y), clWhite);
    EXPECT_EQ(b.Canvas.PenPos, c.to);
  }
}

TEST(Canvas, LinesReachingFarOutsideAreClippedNotLost) {
  Bitmap b(30, 10);
  b.Canvas.MoveTo(-2000000000, 4);
  b.Canvas.LineTo(2000000000, 4);
  EXPECT_EQ(count_of(b, clBlack), 30);
  EXPECT_EQ(ink_box(b), Rect(0, 4, 30, 5));
  Bitmap d(30, 30);
  d.Canvas.MoveTo(-1000000000, -1000000000);
  d.Canvas.LineTo(1000000000, 1000000000);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(d.Canvas.Pixels(i, i), clBlack) << i;
  EXPECT_EQ(count_of(d, clBlack), 30);
}

TEST(Canvas, PolylineJoinsSegmentsAndLeavesTheLastPoint) {
  Bitmap b(20, 20);
  const TPoint pts[] = {{2, 2}, {12, 2}, {12, 9}};
  b.Canvas.Polyline(pts);
  EXPECT_EQ(count_of(b, clBlack), 10 + 7);
  EXPECT_EQ(b.Canvas.Pixels(12, 2), clBlack);
  EXPECT_EQ(b.Canvas.Pixels(12, 9), clWhite);
}

TEST(Canvas, DashesAndDotsFillTheirGapsWithASolidBrushOnly) {
  struct Case {
    TPenStyle style;
    int on, off;
  };
  for (const Case& c : {Case{TPenStyle::psDash, 18, 6}, Case{TPenStyle::psDot, 3, 3}}) {
    for (bool solid : {true, false}) {
      Bitmap b(60, 3);
      b.Canvas.Pen = {clRed, 1, c.style};
      b.Canvas.Brush = {clYellow, solid ? TBrushStyle::bsSolid : TBrushStyle::bsClear};
      b.Canvas.MoveTo(0, 1);
      b.Canvas.LineTo(60, 1);
      for (int x = 0; x < 60; ++x) {
        const bool on = x % (c.on + c.off) < c.on;
        EXPECT_EQ(b.Canvas.Pixels(x, 1), on ? clRed : solid ? clYellow : clWhite)
            << "x " << x << (solid ? " solid" : " clear");
      }
    }
  }
}

TEST(Canvas, WidePenCoversItsWidthAroundThePixelCentres) {
  Bitmap b(30, 15);
  b.Canvas.Pen = {clBlue, 3, TPenStyle::psSolid};
  b.Canvas.MoveTo(5, 7);
  b.Canvas.LineTo(25, 7);
  for (int y : {6, 7, 8}) EXPECT_EQ(b.Canvas.Pixels(15, y), clBlue) << y;
  EXPECT_EQ(b.Canvas.Pixels(15, 5), clWhite);
  EXPECT_EQ(b.Canvas.Pixels(15, 9), clWhite);
  EXPECT_EQ(colours_of(b), (std::set<TColor>{clWhite, clBlue}));
}

TEST(Canvas, RectangleFillsInsideAndOutlinesWithinItsBox) {
  Bitmap b(12, 10);
  b.Canvas.Brush.Color = clRed;
  b.Canvas.Rectangle(2, 2, 8, 6);
  EXPECT_EQ(ink_box(b), Rect(2, 2, 8, 6));
  for (int x = 2; x < 8; ++x) {
    EXPECT_EQ(b.Canvas.Pixels(x, 2), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(x, 5), clBlack);
  }
  for (int y = 2; y < 6; ++y) {
    EXPECT_EQ(b.Canvas.Pixels(2, y), clBlack);
    EXPECT_EQ(b.Canvas.Pixels(7, y), clBlack);
  }
  EXPECT_EQ(count_of(b, clRed), 4 * 2);
  // Without a pen only the brush shows, over the same box.
  Bitmap c(12, 10);
  c.Canvas.Pen.Style = TPenStyle::psClear;
  c.Canvas.Brush.Color = clGreen;
  c.Canvas.Rectangle(Rect(2, 2, 8, 6));
  EXPECT_EQ(count_of(c, clGreen), 6 * 4);
}

TEST(Canvas, PolygonFillsCrisplyWithRightAndBottomEdgesOpen) {
  Bitmap b(20, 20);
  b.Canvas.Pen.Style = TPenStyle::psClear;
  b.Canvas.Brush.Color = clGreen;
  const TPoint square[] = {{3, 4}, {13, 4}, {13, 14}, {3, 14}};
  b.Canvas.Polygon(square);
  EXPECT_EQ(ink_box(b), Rect(3, 4, 13, 14));
  EXPECT_EQ(count_of(b, clGreen), 100);
  // With a pen, the outline runs through every vertex pixel.
  b.Canvas.Pen = {clBlack, 1, TPenStyle::psSolid};
  b.Canvas.Polygon(square);
  EXPECT_EQ(ink_box(b), Rect(3, 4, 14, 15));
  EXPECT_EQ(b.Canvas.Pixels(13, 14), clBlack);
  EXPECT_EQ(b.Canvas.Pixels(8, 9), clGreen);
}

TEST(Canvas, TriangleFillHasOnlyBrushAndPenColours) {
  Bitmap b(40, 40);
  b.Canvas.Brush.Color = rgb(200, 30, 40);
  b.Canvas.Pen.Color = rgb(0, 0, 90);
  const TPoint tri[] = {{2, 3}, {37, 11}, {14, 36}};
  b.Canvas.Polygon(tri);
  EXPECT_EQ(colours_of(b), (std::set<TColor>{clWhite, rgb(200, 30, 40), rgb(0, 0, 90)}));
  EXPECT_EQ(b.Canvas.Pixels(17, 16), rgb(200, 30, 40));
  EXPECT_EQ(b.Canvas.Pixels(2, 3), rgb(0, 0, 90));
  EXPECT_EQ(b.Canvas.Pixels(35, 35), clWhite);
}

TEST(Canvas, PolygonFarBeyondThePictureStillCoversIt) {
  Bitmap b(25, 15);
  b.Canvas.Pen.Style = TPenStyle::psClear;
  b.Canvas.Brush.Color = clAqua;
  const TPoint huge[] = {{-1000000000, -1000000000}, {1000000000, -1000000000},
                         {1000000000, 1000000000}, {-1000000000, 1000000000}};
  b.Canvas.Polygon(huge);
  EXPECT_EQ(count_of(b, clAqua), 25 * 15);
  // Half-plane: everything left of the diagonal through the picture.
  Bitmap d(20, 20);
  d.Canvas.Pen.Style = TPenStyle::psClear;
  d.Canvas.Brush.Color = clAqua;
  const TPoint half[] = {{-1000000000, -1000000000}, {1000000000, 1000000000},
                         {-1000000000, 1000000000}};
  d.Canvas.Polygon(half);
  EXPECT_EQ(d.Canvas.Pixels(2, 15), clAqua);
  EXPECT_EQ(d.Canvas.Pixels(15, 2), clWhite);
}

TEST(Canvas, SelfCrossingPolygonUsesTheEvenOddRule) {
  // A five-pointed star drawn in one stroke: its centre is outside under even-odd.
  Bitmap b(41, 41);
  b.Canvas.Pen.Style = TPenStyle::psClear;
  b.Canvas.Brush.Color = clRed;
  const TPoint star[] = {{20, 0}, {32, 40}, {0, 14}, {40, 14}, {8, 40}};
  b.Canvas.Polygon(star);
  EXPECT_EQ(b.Canvas.Pixels(20, 22), clWhite);
  EXPECT_EQ(b.Canvas.Pixels(20, 6), clRed);
}

// The pixels where our fill of a polygon and Cairo's non-antialiased even-odd fill of it
// differ on a W x H picture.
int pixels_unlike_cairo(const std::vector<TPoint>& points, int W, int H) {
  Bitmap ours(W, H);
  ours.Canvas.Pen.Style = TPenStyle::psClear;
  ours.Canvas.Brush.Color = clBlack;
  ours.Canvas.Polygon(points);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (std::size_t k = 1; k < points.size(); ++k) cairo_line_to(cr, points[k].x, points[k].y);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  int differ = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool cairo_black = data[y * stride + 4 * x] == 0;
      differ += cairo_black != (ours.Canvas.Pixels(x, y) == clBlack);
    }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return differ;
}

// Polygons lying on the picture are filled without Cairo, pixel for pixel as Cairo fills
// them (the sampling, the crossings through pixel centres, the joined spans of a row): many
// polygons of 3 to 9 points, large and small, self-crossing ones included, drawn both ways.
TEST(Canvas, PolygonsOnThePictureFillAsCairoFillsThem) {
  constexpr int W = 90, H = 60;
  std::srand(7);
  for (int round = 0; round < 1500; ++round) {
    std::vector<TPoint> points(static_cast<std::size_t>(3 + std::rand() % 7));
    const int spread = round % 3 == 0 ? W : round % 3 == 1 ? 12 : 4;
    const int cx = std::rand() % (W + 1), cy = std::rand() % (H + 1);
    for (TPoint& p : points)
      p = {std::clamp(cx + std::rand() % (spread + 1) - spread / 2, 0, W),
           std::clamp(cy + std::rand() % (spread + 1) - spread / 2, 0, H)};
    std::string text;
    for (const TPoint& p : points) text += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    ASSERT_EQ(pixels_unlike_cairo(points, W, H), 0) << "polygon " << round << text;
  }
}

// So are polygons across the picture's edges and polygons wholly beside it (which fill
// nothing), small ones as a model's faces are and large ones reaching far out.
TEST(Canvas, PolygonsAcrossOrBesideThePictureFillAsCairoFillsThem) {
  constexpr int W = 90, H = 60;
  std::srand(11);
  for (int round = 0; round < 1500; ++round) {
    std::vector<TPoint> points(static_cast<std::size_t>(3 + std::rand() % 7));
    const int spread = round % 3 == 0 ? 4 * W : round % 3 == 1 ? 12 : 4;
    const int cx = std::rand() % (3 * W + 1) - W, cy = std::rand() % (3 * H + 1) - H;
    for (TPoint& p : points)
      p = {cx + std::rand() % (spread + 1) - spread / 2, cy + std::rand() % (spread + 1) - spread / 2};
    std::string text;
    for (const TPoint& p : points) text += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    ASSERT_EQ(pixels_unlike_cairo(points, W, H), 0) << "polygon " << round << text;
  }
}

TEST(Canvas, EllipseStaysInsideItsBox) {
  Bitmap b(30, 30);
  b.Canvas.Brush.Color = clLime;
  b.Canvas.Ellipse(5, 6, 25, 22);
  EXPECT_EQ(ink_box(b), Rect(5, 6, 25, 22));
  EXPECT_EQ(b.Canvas.Pixels(15, 14), clLime);
  EXPECT_EQ(b.Canvas.Pixels(5, 6), clWhite);  // corners of the box stay clear
  EXPECT_EQ(b.Canvas.Pixels(24, 21), clWhite);
  EXPECT_EQ(colours_of(b), (std::set<TColor>{clWhite, clLime, clBlack}));
  // Degenerate boxes draw nothing or a line, never fail.
  Bitmap c(10, 10);
  c.Canvas.Ellipse(3, 3, 3, 8);
  c.Canvas.Ellipse(2, 5, 8, 6);
  c.Canvas.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(count_of(c, clBlack), 6);
}

TEST(Canvas, JapaneseTextPutsGlyphsInItsBox) {
  Bitmap b(200, 60);
  b.Canvas.Font.Name = "IPAGothic";
  b.Canvas.Font.Size = 12;
  b.Canvas.Brush.Style = TBrushStyle::bsClear;
  const std::string text = "節点 要素";
  const int w = b.Canvas.TextWidth(text);
  const int h = b.Canvas.TextHeight(text);
  EXPECT_GE(h, 16);  // 12 pt is 16 pixels
  EXPECT_LE(h, 20);
  EXPECT_GE(w, 4 * 14);  // four full-width characters and a space
  EXPECT_LE(w, 5 * 16 + 2);
  b.Canvas.TextOut(10, 20, text);
  EXPECT_EQ(b.Canvas.PenPos, (TPoint{10 + w, 20}));
  const TRect ink = ink_box(b);
  EXPECT_GE(ink.Left, 10);
  EXPECT_GE(ink.Top, 20);
  EXPECT_LE(ink.Right, 10 + w);
  EXPECT_LE(ink.Bottom, 20 + h);
  EXPECT_GT(count_of(b, clBlack), 100);
  EXPECT_EQ(colours_of(b), (std::set<TColor>{clWhite, clBlack}));  // no grey edges
}

// Each character alone, as the bytes of its picture.
std::vector<std::uint8_t> glyph_picture(const std::string& family, const std::string& ch) {
  Bitmap b(40, 40);
  b.Canvas.Font.Name = family;
  b.Canvas.Font.Size = 14;
  b.Canvas.TextOut(2, 2, ch);
  return pixels_of(b);
}

TEST(Canvas, JapaneseFallsBackToAFontThatHasIt) {
  // Missing glyphs would all be the same box; real glyphs differ.
  for (const std::string family : {"IPAGothic", "DejaVu Sans", "No Such Family"}) {
    SCOPED_TRACE(family);
    const auto a = glyph_picture(family, "節");
    const auto b = glyph_picture(family, "要");
    const auto c = glyph_picture(family, "点");
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, glyph_picture(family, " "));
  }
}

TEST(Canvas, TextBackgroundFollowsTheBrush) {
  Bitmap b(100, 30);
  b.Canvas.Brush.Color = clYellow;
  b.Canvas.Font.Color = clRed;
  b.Canvas.TextOut(5, 5, "Ab");
  const int w = b.Canvas.TextWidth("Ab"), h = b.Canvas.TextHeight("Ab");
  EXPECT_EQ(ink_box(b), Rect(5, 5, 5 + w, 5 + h));
  EXPECT_GT(count_of(b, clRed), 10);
  EXPECT_EQ(colours_of(b), (std::set<TColor>{clWhite, clYellow, clRed}));
  // Bold is wider or inkier than regular; malformed UTF-8 is drawn, not refused.
  Bitmap r(100, 30), d(100, 30);
  d.Canvas.Font.Bold = true;
  r.Canvas.TextOut(0, 0, "Node");
  d.Canvas.TextOut(0, 0, "Node");
  EXPECT_GT(count_of(d, clBlack), count_of(r, clBlack));
  r.Canvas.TextOut(0, 0, std::string("\xFF\x81 ok", 5));
  EXPECT_GT(r.Canvas.TextWidth(std::string("\xFF\x81 ok", 5)), 0);
}

TEST(Canvas, SameDrawingGivesTheSameBytes) {
  auto draw = [] {
    Bitmap b(80, 40);
    const TPoint tri[] = {{1, 1}, {70, 8}, {20, 35}};
    b.Canvas.Brush.Color = clMaroon;
    b.Canvas.Polygon(tri);
    b.Canvas.Ellipse(40, 10, 75, 38);
    b.Canvas.TextOut(3, 20, "要素 12");
    return pixels_of(b);
  };
  EXPECT_EQ(draw(), draw());
}

TEST(Canvas, CopyRectCopiesAndStretches) {
  Bitmap src(4, 4);
  src.Canvas.Pixels(0, 0) = clRed;
  src.Canvas.Pixels(3, 3) = clBlue;
  src.Canvas.Pixels(1, 2) = clGreen;
  Bitmap dst(20, 20);
  dst.Canvas.CopyRect(Rect(5, 6, 9, 10), src.Canvas, Rect(0, 0, 4, 4));
  EXPECT_EQ(dst.Canvas.Pixels(5, 6), clRed);
  EXPECT_EQ(dst.Canvas.Pixels(8, 9), clBlue);
  EXPECT_EQ(dst.Canvas.Pixels(6, 8), clGreen);
  EXPECT_EQ(count_of(dst, clWhite), 400 - 3);
  // Twice the size: each source pixel becomes a 2 × 2 block.
  Bitmap big(8, 8);
  big.Canvas.CopyRect(Rect(0, 0, 8, 8), src.Canvas, Rect(0, 0, 4, 4));
  EXPECT_EQ(count_of(big, clRed), 4);
  EXPECT_EQ(big.Canvas.Pixels(1, 1), clRed);
  EXPECT_EQ(big.Canvas.Pixels(2, 4), clGreen);
  EXPECT_EQ(big.Canvas.Pixels(3, 5), clGreen);
  EXPECT_EQ(big.Canvas.Pixels(7, 7), clBlue);
  // Draw puts a whole picture at a place; parts outside the source leave the target alone.
  Bitmap whole(6, 6);
  whole.Canvas.Brush.Color = clBlack;
  whole.Canvas.FillRect(Rect(0, 0, 6, 6));
  whole.Canvas.Draw(3, 3, src);
  EXPECT_EQ(whole.Canvas.Pixels(3, 3), clRed);
  EXPECT_EQ(whole.Canvas.Pixels(2, 2), clBlack);
  whole.Canvas.CopyRect(Rect(0, 0, 4, 4), src.Canvas, Rect(2, 2, 6, 6));
  EXPECT_EQ(whole.Canvas.Pixels(1, 1), clBlue);
  EXPECT_EQ(whole.Canvas.Pixels(2, 2), clBlack);
}

TEST(Canvas, CopyRectWithinOnePictureHandlesOverlap) {
  Bitmap b(10, 1);
  for (int x = 0; x < 10; ++x) b.Canvas.Pixels(x, 0) = rgb(x * 20, 0, 0);
  b.Canvas.CopyRect(Rect(2, 0, 10, 1), b.Canvas, Rect(0, 0, 8, 1));
  for (int x = 2; x < 10; ++x) EXPECT_EQ(b.Canvas.Pixels(x, 0), rgb((x - 2) * 20, 0, 0)) << x;
}

}  // namespace
}  // namespace rv::platform
