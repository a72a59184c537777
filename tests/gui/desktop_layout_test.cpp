// A user resize of the main window on the desktop: the window keeps its least size, and the
// move buttons follow its right edge.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {

namespace {

constexpr int kFrameHeight = 27;  // title bar and borders that a form's height includes
constexpr int kMenuBar = 20;

// Pixels of the rectangle that are not the window colour.
int drawn_pixels(const Bitmap& picture, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom && y < picture.Height(); ++y)
    for (int x = left; x < right && x < picture.Width(); ++x)
      if ((picture.Canvas.Pixels(x, y) & 0xFFFFFF) != rv::platform::clBtnFace) ++n;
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

}  // namespace
}  // namespace rv::desktop_test
