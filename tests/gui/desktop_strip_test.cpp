// The selection strip on the desktop: shown above the main window with the view window docked
// at its left, an element-number filter typed into a column and pressed with the mouse shows
// exactly those elements, and the view draws only them.
#include <fstream>
#include <utility>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

constexpr int kStripLeft = 400;  // the strip's left on the screen, at the top
constexpr int kViewWidth = 330;  // the view window's width

// The box of the painted faces and their edges (dark pixels) in rows top..bottom of the
// model view, from x = left to the move buttons.
struct StripBox {
  int left = 1 << 30, right = -1, pixels = 0;
  int width() const { return right - left + 1; }
};
StripBox face_box(const Bitmap& p, int left, int top, int bottom) {
  StripBox b;
  for (int y = top; y < bottom && y < p.Height(); ++y)
    for (int x = left; x < 900 && x < p.Width(); ++x) {
      const TColor c = p.Canvas.Pixels(x, y) & 0xFFFFFF;
      if (std::max({c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}) >= 170) continue;
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      ++b.pixels;
    }
  return b;
}

// The rows of the drawn plate: the longest run of rows with many dark pixels right of `left`
// (a panel's edit boxes give dark rows too, but only one or two at a time).
std::pair<int, int> strip_plate_rows(const Bitmap& p, int left) {
  std::pair<int, int> best{0, 0};
  int start = -1;
  for (int y = 0; y <= p.Height(); ++y) {
    const bool many = y < p.Height() && face_box(p, left, y, y + 1).pixels > 150;
    if (many && start < 0) start = y;
    if (!many && start >= 0) {
      if (y - start > best.second - best.first) best = {start, y};
      start = -1;
    }
  }
  return best;
}

class DesktopStrip : public DesktopTest {};

TEST_F(DesktopStrip, AnElementFilterPressedWithTheMouseShowsItsElementsInTheView) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  copy_plate_example();
  const auto shot = [&](const char* name) { return (home_ / name).string(); };
  // The plate: 20 stations of 8 shells along x. Elements 10 to 50 lie in stations 2 to 7 (the
  // first and the last of them partly). Typing "1" and "5" before the edits' "0" gives 10 and
  // 50. A mouse move over the strip docks the view window at its left.
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "click Form1 macro_h\n"
                         << "move Form1 0 " << kMainTop << "\n"
                         << "move Form2 1005 0\n"
                         << "file " << (home_ / "plate.kva").string() << "\n"
                         << "click Form2 open_btn\n"
                         << "click Form2 Sakusei_Start\n"
                         << "close Form2\n"
                         << "snapshot " << shot("run.png") << "\n"
                         << "move Form4 " << kStripLeft << " 0\n"
                         << "drag Form4 31 60 33 60\n"
                         << "type Form4 Edit_min_4 1\n"
                         << "type Form4 Edit_max_4 5\n"
                         << "click Form4 esel_b_4\n"
                         << "screenshot " << shot("strip.png") << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");

  Bitmap run, strip;
  std::string error;
  ASSERT_TRUE(rv::platform::load_png(*rv::platform::program_path(home_ / "run.png"), run, &error)) << error;
  ASSERT_TRUE(rv::platform::load_png(*rv::platform::program_path(home_ / "strip.png"), strip, &error)) << error;
  // Both pictures start at the main window's left edge; the first one at its top, the second
  // at the strip's. The view window covers the view left of the strip in the second.
  const auto [run_top, run_bottom] = strip_plate_rows(run, 0);
  const auto [strip_top, strip_bottom] = strip_plate_rows(strip, kStripLeft);
  const StripBox whole = face_box(run, 0, run_top, run_bottom);
  const StripBox shown = face_box(strip, kStripLeft, strip_top, strip_bottom);
  ASSERT_GT(whole.pixels, 20000);
  ASSERT_GT(whole.width(), 600);
  // The view looks at the plate from behind: station 1 is at the right end. Stations 2 to 7
  // are drawn, nothing else, where they were.
  const double station = whole.width() / 20.0;
  EXPECT_NEAR(shown.right, whole.right - station, 4);
  EXPECT_NEAR(shown.left, whole.right - 7 * station, 4);
  EXPECT_NEAR(static_cast<double>(shown.pixels) / whole.pixels, 41.0 / 160, 0.05);
  // The strip stands at the top with its blue buttons from its left edge on; the view window
  // fills the room left of it.
  int blue = 0, blue_left_of_strip = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < strip.Width(); ++x)
      if ((strip.Canvas.Pixels(x, y) & 0xFFFFFF) == rv::platform::rgb(0, 0, 200)) ++(x >= kStripLeft ? blue : blue_left_of_strip);
  EXPECT_GT(blue, 500);
  EXPECT_EQ(blue_left_of_strip, 0);
  const TColor view_face = strip.Canvas.Pixels(kStripLeft - 20, 230) & 0xFFFFFF;
  EXPECT_EQ(strip.Canvas.Pixels(kStripLeft - kViewWidth + 20, 230) & 0xFFFFFF, view_face)
      << "the view window spans the room left of the strip";
  EXPECT_NE(strip.Canvas.Pixels(kStripLeft + 20, 230) & 0xFFFFFF, view_face);
}

}  // namespace
}  // namespace rv::desktop_test
