// A user resize of the main window on the desktop: the window keeps its least size, and the
// move buttons follow its right edge.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {

namespace {


// Pixels of the rectangle that are neither the window colour nor the white of the empty view.
int drawn_pixels(const Bitmap& picture, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom && y < picture.Height(); ++y)
    for (int x = left; x < right && x < picture.Width(); ++x) {
      const TColor c = picture.Canvas.Pixels(x, y) & 0xFFFFFF;
      if (c != rv::platform::clBtnFace && c != rv::platform::clWhite) ++n;
    }
  return n;
}

class DesktopLayout : public DesktopTest {
 protected:
  // The main window after the user resized it to `width` x `height` (outer size).
  Bitmap resized_picture(int width, int height) {
    const fs::path shot = home_ / "resized.png";
    const fs::path actions = home_ / "actions.txt";
    std::ofstream(actions) << "click Form1 Capa_Start\n"
                           << "move Form1 0 0\n"
                           << "resize Form1 " << width << " " << height << "\n"
                           << "screenshot " << shot.string() << "\n";
    Bitmap picture;
    EXPECT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
    EXPECT_EQ(read_text(home_ / "errors.txt"), "");
    const auto program = rv::platform::program_path(shot);
    std::string error;
    EXPECT_TRUE(program && rv::platform::load_png(*program, picture, &error)) << error;
    return picture;
  }
};

TEST_F(DesktopLayout, TheWindowKeepsItsLeastSizeAndTheMoveButtonsFollowItsEdge) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");

  // Far too small: 630 wide, and 350 plus the process bar (22) high.
  const Bitmap small = resized_picture(300, 200);
  EXPECT_EQ(small.Width(), 630);
  EXPECT_EQ(small.Height(), 350 + 22 - kFrameHeight);

  // Wider: the move buttons sit at the new right edge (rows 120 to 166 of the client area).
  const Bitmap wide = resized_picture(1200, 800);
  ASSERT_EQ(wide.Width(), 1200);
  ASSERT_EQ(wide.Height(), 800 - kFrameHeight);
  const int top = kMenuBar + 120, bottom = kMenuBar + 166;
  EXPECT_GT(drawn_pixels(wide, 1200 - 100, top, 1200 - 2, bottom), 300);
  EXPECT_LT(drawn_pixels(wide, 1000 - 100, top, 1000 - 2, bottom), 50) << "nothing left at the old edge";
}

// The main window resized by a user to 1400 x 900 with a model on the view: the view takes
// the whole client area (1400 x 853 under the menu bar) and the status bar lies along the
// bottom edge.
TEST_F(DesktopLayout, AResizedWindowShowsAViewOfItsSizeAndTheStatusBarAtItsBottom) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  std::ofstream(home_ / "two.kva", std::ios::binary) << "node,1,0,0,0\r\nnode,2,10,0,0\r\nend\r\n";
  const fs::path shot = home_ / "resized.png";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "move Form1 0 0\n"
                         << "click Form1 macro_h\n"
                         << "move Form2 0 900\n"
                         << "file " << (home_ / "two.kva").string() << "\n"
                         << "click Form2 open_btn\n"
                         << "click Form2 Sakusei_Start\n"
                         << "resize Form1 1400 900\n"
                         << "screenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  Bitmap picture;
  std::string error;
  const auto program = rv::platform::program_path(shot);
  ASSERT_TRUE(program && rv::platform::load_png(*program, picture, &error)) << error;
  const int client_bottom = kMenuBar + 853;  // 900 less title bar, borders and menu bar
  // The view is white right to the new edge and down to the status bars, where no panel lies.
  for (int y : {kMenuBar + 200, kMenuBar + 300})
    for (int x : {1100, 1300, 1395})
      EXPECT_EQ(picture.Canvas.Pixels(x, y) & 0xFFFFFF, rv::platform::clWhite) << x << "," << y;
  // Low down the view-step and tolerance panels stand at the right edge, on the launch
  // panel's bottom line; left of them the view reaches down to the status bars.
  EXPECT_EQ(picture.Canvas.Pixels(1200, client_bottom - 2 * 22 - 3) & 0xFFFFFF, rv::platform::clWhite);
  // The status bar fills the last 22 rows across the whole width: no view white there.
  for (int y = client_bottom - 22; y < client_bottom; y += 3)
    for (int x : {10, 700, 1390})
      EXPECT_NE(picture.Canvas.Pixels(x, y) & 0xFFFFFF, rv::platform::clWhite) << x << "," << y;
}

// The start screen: the model-scale panel lies below the top row, clear of the allocation
// panel at its left end, and holds its cells whole.
TEST_F(DesktopLayout, TheScaleChoiceLeavesTheAllocationPanelFreeAndHoldsItsCells) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path shot = home_ / "start.png";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "move Form1 0 0\nscreenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  Bitmap picture;
  std::string error;
  const auto program = rv::platform::program_path(shot);
  ASSERT_TRUE(program && rv::platform::load_png(*program, picture, &error)) << error;
  const TColor pink = rv::platform::rgb(235, 200, 210);
  // The allocation panel "配列確保" (left 1, top 1, 96 x 21): none of the scale panel over it.
  int covered = 0;
  for (int y = kMenuBar + 2; y < kMenuBar + 21; ++y)
    for (int x = 2; x < 96; ++x) covered += (picture.Canvas.Pixels(x, y) & 0xFFFFFF) == pink ? 1 : 0;
  EXPECT_EQ(covered, 0);
  // The scale panel (left 7, top 31) reaches beyond the last cell of its rows: its colour
  // shows right of the faces-per-element column, down its whole height.
  int right_edge = 0;
  for (int x = 7; x < picture.Width(); ++x)
    if ((picture.Canvas.Pixels(x, kMenuBar + 31 + 5) & 0xFFFFFF) == pink) right_edge = x;
  EXPECT_GT(right_edge, 7 + 638 + 70) << "the panel holds the five cells and the face choice";
  for (int y = kMenuBar + 31 + 2; y < kMenuBar + 31 + 95; y += 4)
    EXPECT_EQ(picture.Canvas.Pixels(right_edge - 5, y) & 0xFFFFFF, pink) << y;
}

}  // namespace
}  // namespace rv::desktop_test
