// Stamped node marks against the canvas's own Ellipse: the same pixels for every place of the
// mark (inside, across each edge, outside), for each pen and brush the canvas may hold, and for
// overlapping marks of different colours painted in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "view/mark_stamp.h"

namespace rv::view {
namespace {

using platform::Bitmap;
using platform::TBrushStyle;
using platform::TColor;
using platform::TPenStyle;

struct PenAndBrush {
  const char* name;
  int pen_width;
  TPenStyle pen_style;
  TBrushStyle brush_style;
  int half;
};

const PenAndBrush kCases[] = {
    {"node dot", 1, TPenStyle::psSolid, TBrushStyle::bsSolid, 2},
    {"wide pen", 3, TPenStyle::psSolid, TBrushStyle::bsSolid, 2},
    {"pen width 0", 0, TPenStyle::psSolid, TBrushStyle::bsSolid, 2},
    {"dashed pen", 1, TPenStyle::psDash, TBrushStyle::bsSolid, 3},
    {"clear pen", 1, TPenStyle::psClear, TBrushStyle::bsSolid, 2},
    {"clear brush", 2, TPenStyle::psSolid, TBrushStyle::bsClear, 4},
    {"one pixel", 1, TPenStyle::psSolid, TBrushStyle::bsSolid, 1},
};

void set_up(Bitmap& picture, const PenAndBrush& c) {
  picture.Canvas.Pen.Width = c.pen_width;
  picture.Canvas.Pen.Style = c.pen_style;
  picture.Canvas.Brush.Style = c.brush_style;
}

void ellipse(Bitmap& picture, int x, int y, int half, TColor colour) {
  picture.Canvas.Pen.Color = colour;
  picture.Canvas.Brush.Color = colour;
  picture.Canvas.Ellipse(x - half, y - half, x + half, y + half);
}

// The first pixel where the two pictures differ, or empty.
std::string first_difference(const Bitmap& a, const Bitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Canvas.Pixels(x, y) != b.Canvas.Pixels(x, y))
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return {};
}

TEST(MarkStamp, EveryPlaceGivesTheEllipsePixels) {
  constexpr int kWidth = 23, kHeight = 17;
  for (const PenAndBrush& c : kCases)
    for (int y = -8; y <= kHeight + 8; ++y)
      for (int x = -8; x <= kWidth + 8; ++x) {
        Bitmap drawn(kWidth, kHeight), stamped(kWidth, kHeight);
        set_up(drawn, c);
        set_up(stamped, c);
        ellipse(drawn, x, y, c.half, platform::clRed);
        {
          MarkStamp stamp(stamped, c.half);
          stamp.paint(x, y, platform::clRed);
        }
        ASSERT_EQ(first_difference(drawn, stamped), "") << c.name << " at " << x << "," << y;
      }
}

TEST(MarkStamp, OverlappingMarksKeepTheirOrderAndTheCanvasDrawsOn) {
  for (const PenAndBrush& c : kCases) {
    Bitmap drawn(700, 500), stamped(700, 500);
    set_up(drawn, c);
    set_up(stamped, c);
    const TColor colours[] = {platform::clRed, platform::clBlack, platform::clBlue};
    std::vector<std::pair<int, int>> places;
    for (int k = 0; k < 1500; ++k) places.push_back({(k * 337) % 711 - 5, (k * 253) % 507 - 3});
    for (std::size_t k = 0; k < places.size(); ++k)
      ellipse(drawn, places[k].first, places[k].second, c.half, colours[k % 3]);
    {
      MarkStamp stamp(stamped, c.half);
      for (std::size_t k = 0; k < places.size(); ++k)
        stamp.paint(places[k].first, places[k].second, colours[k % 3]);
      EXPECT_EQ(stamp.last_colour(), colours[(places.size() - 1) % 3]);
    }
    // The canvas draws on over the stamped marks.
    for (Bitmap* b : {&drawn, &stamped}) {
      b->Canvas.Pen.Style = TPenStyle::psSolid;
      b->Canvas.Pen.Color = platform::clGreen;
      b->Canvas.MoveTo(0, 100);
      b->Canvas.LineTo(700, 100);
    }
    EXPECT_EQ(first_difference(drawn, stamped), "") << c.name;
  }
}

// A shape found for one pen and brush serves later stamps of the same pen and brush only:
// stamps whose pens and brushes differ in one property each, made in turn and again, each give
// the Ellipse's pixels.
TEST(MarkStamp, EachPenAndBrushKeepsItsOwnShapeAcrossStamps) {
  const PenAndBrush kTurns[] = {
      {"node dot", 1, TPenStyle::psSolid, TBrushStyle::bsSolid, 2},
      {"half 3", 1, TPenStyle::psSolid, TBrushStyle::bsSolid, 3},
      {"pen width 3", 3, TPenStyle::psSolid, TBrushStyle::bsSolid, 2},
      {"dotted pen", 1, TPenStyle::psDot, TBrushStyle::bsSolid, 2},
      {"clear pen", 1, TPenStyle::psClear, TBrushStyle::bsSolid, 2},
      {"clear brush", 1, TPenStyle::psSolid, TBrushStyle::bsClear, 2},
  };
  for (int round = 0; round < 3; ++round)
    for (const PenAndBrush& c : kTurns) {
      Bitmap drawn(30, 30), stamped(30, 30);
      set_up(drawn, c);
      set_up(stamped, c);
      ellipse(drawn, 15, 14, c.half, platform::clBlue);
      {
        MarkStamp stamp(stamped, c.half);
        stamp.paint(15, 14, platform::clBlue);
      }
      EXPECT_EQ(first_difference(drawn, stamped), "") << c.name << " in round " << round;
    }
}

}  // namespace
}  // namespace rv::view
