// The output sets of a run on the desktop: the run's node and element outputs are listed in
// the output row of the main window's tool strip, and a set picked there and drawn with its
// red or blue button is what the view shows.
#include <algorithm>
#include <fstream>
#include <utility>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

constexpr TColor kLightRed = rv::platform::rgb(255, 210, 210);   // a raised red draw button
constexpr TColor kLightBlue = rv::platform::rgb(210, 210, 255);  // a raised blue draw button
constexpr TColor kRed = rv::platform::rgb(255, 0, 0);            // a pressed red button, a set drawn red
constexpr TColor kBlue = rv::platform::rgb(0, 0, 255);           // a pressed blue button

// The box of the painted plate (pixels neither white nor the window colour) in rows
// top..bottom and columns left..right.
Box painted(const Bitmap& p, int left, int right, int top, int bottom) {
  Box b;
  for (int y = top; y < bottom && y < p.Height(); ++y)
    for (int x = left; x < right && x < p.Width(); ++x) {
      const TColor c = p.Canvas.Pixels(x, y) & 0xFFFFFF;
      if (c == rv::platform::clWhite || c == rv::platform::clBtnFace) continue;
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      ++b.pixels;
    }
  return b;
}

// The rows of the plate in the view: the first run of rows from `from` down with many painted
// pixels (a panel's edit boxes give painted rows too, but only one or two at a time).
std::pair<int, int> plate_rows(const Bitmap& p, int from) {
  int start = -1;
  for (int y = from; y < p.Height(); ++y) {
    const bool many = painted(p, 0, 900, y, y + 1).pixels > 200;
    if (many && start < 0) start = y;
    if (!many && start >= 0 && y - start > 10) return {start, y};
    if (!many) start = -1;
  }
  return {0, 0};
}

// The turned plate; its run outputs two sets: every node, then the shells of stations 1 to 5
// (elements 1 to 20).
const std::string kScript = turned_plate_script(
    "solver,calculix,plate.inp\n"
    "nodesel,all\n"
    "output_node,calc\n"
    "elemsel,n,e,1,20\n"
    "output_elem,calc\n");

class DesktopOutputSets : public DesktopTest {
 protected:
  // Runs the script in the desktop with the global axes turned off (display menu "なし": they
  // are no part of the sets' picture), then `after` (action lines); pictures "run.png" after
  // the run and "drawn.png" at the end.
  void run_script(const std::string& after) {
    ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
    std::ofstream(home_ / "plate.kva", std::ios::binary) << kScript;
    std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\n"
                                          << "click Form1 h_zahyou_1\n"
                                          << "click Form1 macro_h\n"
                                          << "move Form1 0 0\n"
                                          << "move Form2 1005 0\n"
                                          << kToolWindowsAside
                                          << "file " << (home_ / "plate.kva").string() << "\n"
                                          << "click Form2 open_btn\n"
                                          << "click Form2 Sakusei_Start\n"
                                          << "close Form2\n"
                                          << "snapshot " << (home_ / "run.png").string() << "\n"
                                          << after << "screenshot " << (home_ / "drawn.png").string() << "\n";
    ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
    std::string error;
    ASSERT_TRUE(rv::platform::load_png(*rv::platform::program_path(home_ / "run.png"), run_, &error)) << error;
    ASSERT_TRUE(rv::platform::load_png(*rv::platform::program_path(home_ / "drawn.png"), drawn_, &error)) << error;
  }
  void TearDown() override {
    if (HasFailure()) {
      // Kept for a look at what the desktop showed.
      std::error_code ec;
      for (const char* name : {"run.png", "drawn.png"})
        fs::copy_file(home_ / name, fs::temp_directory_path() / (std::string("rv-output-sets-") + name),
                      fs::copy_options::overwrite_existing, ec);
    }
    DesktopTest::TearDown();
  }

  Bitmap run_, drawn_;
};

TEST_F(DesktopOutputSets, TheRunsSetsAreListedBesideTheirDrawButtons) {
  // The list holds the run's two sets: entries 0 and 1 can be picked, entry 2 cannot.
  run_script("choose Form1 Combo_OUT 0\nchoose Form1 Combo_OUT 1\nchoose Form1 Combo_OUT 2\n");
  const std::string errors = read_text(home_ / "errors.txt");
  EXPECT_EQ(errors.find("'choose Form1 Combo_OUT 1'"), std::string::npos) << errors;
  EXPECT_NE(errors.find("'choose Form1 Combo_OUT 2': the widget offers no such entry"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  // The output row: the list, then the red and the blue draw button, raised in their light
  // colours, side by side in the tool strip under the element-attribute row (whose own draw
  // button is light blue too).
  const Box red = box_of(run_, kLightRed);
  ASSERT_GT(red.pixels, 120);
  const Box blue = box_of(run_, kLightBlue, red.top, red.bottom + 1);
  ASSERT_GT(blue.pixels, 120);
  EXPECT_NEAR(red.width(), 28, 4);
  EXPECT_NEAR(blue.width(), 28, 4);
  EXPECT_NEAR(red.top, blue.top, 1);
  EXPECT_NEAR(blue.left, red.right + 1, 4);
  EXPECT_GT(red.top, 20) << "below the menu bar and the top row";
  // Left of the red button the list stands on its white field.
  const int row = (red.top + red.bottom) / 2;
  int field = 0;
  for (int x = red.left - 170; x < red.left - 4; ++x)
    if ((run_.Canvas.Pixels(std::max(x, 0), row) & 0xFFFFFF) == rv::platform::clWhite) ++field;
  EXPECT_GT(field, 100);
}

// A draw button of the output row, how it looks pressed and how it draws the set: the blue
// button draws the set's elements alone, the red one the whole model with the set in red.
struct DrawButton {
  const char* name;
  TColor raised, pressed;
  bool whole_model;
};

bool reddish(TColor c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return r >= 100 && r > 2 * g && r > 2 * b;
}

Box reddish_box(const Bitmap& p, int left, int right, int top, int bottom) {
  Box box;
  for (int y = top; y < bottom && y < p.Height(); ++y)
    for (int x = left; x < right && x < p.Width(); ++x) {
      if (!reddish(p.Canvas.Pixels(x, y) & 0xFFFFFF)) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      ++box.pixels;
    }
  return box;
}

class DesktopOutputSetDraw : public DesktopOutputSets, public ::testing::WithParamInterface<DrawButton> {};

TEST_P(DesktopOutputSetDraw, APickedSetDrawnWithTheButtonIsWhatTheViewShows) {
  const DrawButton& b = GetParam();
  // Entry 1 is set 2: the shells of stations 1 to 5.
  run_script(std::string("choose Form1 Combo_OUT 1\nclick Form1 ") + b.name + "\n");
  if (HasFatalFailure()) return;
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  // The output row: the rows of the (only) light red button after the run.
  const Box row = box_of(run_, kLightRed);
  ASSERT_GT(row.pixels, 120);
  const Box light = box_of(run_, b.raised, row.top, row.bottom + 1);
  ASSERT_GT(light.pixels, 120);
  // The pressed button: filled in pure red or blue where the light button was.
  const Box pressed = box_of(drawn_, b.pressed, row.top - 2, row.bottom + 3);
  EXPECT_GT(pressed.pixels, 120);
  EXPECT_NEAR(pressed.left, light.left, 3);
  EXPECT_EQ(box_of(drawn_, b.raised, row.top - 2, row.bottom + 3).pixels, 0);
  // The view: the whole plate after the run; after the draw the set is a quarter of it (five
  // stations of twenty, at one end).
  const auto [view_top, view_bottom] = plate_rows(run_, row.bottom + 1);
  const Box whole = painted(run_, 0, 900, view_top, view_bottom);
  const Box drawn = painted(drawn_, 0, 900, view_top, view_bottom);
  const Box set = b.whole_model ? reddish_box(drawn_, 0, 900, view_top, view_bottom) : drawn;
  ASSERT_GT(whole.width(), 500);
  if (b.whole_model) {
    EXPECT_EQ(drawn.width(), whole.width());
  }
  EXPECT_NEAR(static_cast<double>(set.width()) / whole.width(), 0.25, 0.03);
  EXPECT_TRUE(std::abs(set.left - whole.left) <= 3 || std::abs(set.right - whole.right) <= 3)
      << "stations 1 to 5 lie at one end of the plate";
  EXPECT_NEAR(set.height(), whole.height(), 3);
}

INSTANTIATE_TEST_SUITE_P(RedAndBlue, DesktopOutputSetDraw,
                         ::testing::Values(DrawButton{"Out_BT_Red", kLightRed, kRed, true},
                                           DrawButton{"out_BT_Blue", kLightBlue, kBlue, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rv::desktop_test
