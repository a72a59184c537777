// The selection strip on the desktop: shown above the main window with the view window docked
// at its left, an element-number filter typed into a column and pressed with the mouse shows
// exactly those elements, and the view draws only them.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

constexpr int kMainTop = 100;  // the main window's top on the screen
constexpr int kMenuBar = 20;
constexpr int kStripLeft = 400;

// The painted faces of the view: strong colours, not the white, greys or black lines.
struct Box {
  int left = 1 << 30, right = -1, pixels = 0;
  int width() const { return right - left + 1; }
};
Box face_box(const Bitmap& p) {
  Box b;
  for (int y = kMainTop + kMenuBar + 70; y < kMainTop + kMenuBar + 420 && y < p.Height(); ++y)
    for (int x = 0; x < 1000 && x < p.Width(); ++x) {
      const TColor c = p.Canvas.Pixels(x, y) & 0xFFFFFF;
      const int r = c & 0xFF, g = (c >> 8) & 0xFF, bl = (c >> 16) & 0xFF;
      if (std::max({r, g, bl}) - std::min({r, g, bl}) <= 100) continue;
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      ++b.pixels;
    }
  return b;
}

class DesktopStrip : public DesktopTest {};

TEST_F(DesktopStrip, AnElementFilterPressedWithTheMouseShowsItsElementsInTheView) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  std::ifstream example(std::string(RV_FIXTURES) + "/../../examples/plate.kva", std::ios::binary);
  std::ofstream(home_ / "plate.kva", std::ios::binary) << example.rdbuf();
  const auto shot = [&](const char* name) { return (home_ / name).string(); };
  const fs::path actions = home_ / "actions.txt";
  // The plate: 20 stations of 8 shells along x (0 to 200). Elements 10 to 50 lie in
  // stations 2 to 7, x from 10 to 70. Typing "1" and "5" before the edits' "0" gives 10 and 50.
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "click Form1 macro_h\n"
                         << "move Form1 0 " << kMainTop << "\n"
                         << "move Form2 1005 0\n"
                         << "file " << (home_ / "plate.kva").string() << "\n"
                         << "click Form2 open_btn\n"
                         << "click Form2 Sakusei_Start\n"
                         << "close Form2\n"
                         << "snapshot " << shot("run.png") << "\n"
                         << "show Form4\n"
                         << "move Form4 " << kStripLeft << " 0\n"
                         << "show Form7\n"
                         << "pointer Form4 3 40\n"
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
  const Box whole = face_box(run), shown = face_box(strip);
  ASSERT_GT(whole.pixels, 20000);
  // Stations 2 to 7 of 20: about 6/20 of the plate's length, starting a tenth of the way in.
  EXPECT_NEAR(static_cast<double>(shown.width()) / whole.width(), 0.3, 0.04);
  EXPECT_NEAR(static_cast<double>(shown.left - whole.left) / whole.width(), 0.05, 0.03);
  EXPECT_GT(shown.pixels, whole.pixels / 5);
  // The strip stands at the top with its blue and red buttons; the view window is docked at
  // its left, so nothing of the strip's buttons lies left of its place.
  int strip_blue = 0, left_of_strip_blue = 0;
  for (int y = 0; y < 90 && y < strip.Height(); ++y)
    for (int x = 0; x < strip.Width(); ++x)
      if ((strip.Canvas.Pixels(x, y) & 0xFFFFFF) == rv::platform::rgb(0, 0, 200)) ++(x >= kStripLeft ? strip_blue : left_of_strip_blue);
  EXPECT_GT(strip_blue, 500) << "the strip's blue buttons";
  EXPECT_EQ(left_of_strip_blue, 0);
}

}  // namespace
}  // namespace rv::desktop_test
