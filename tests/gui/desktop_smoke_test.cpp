// Starts the real program on a virtual X display and checks a screenshot of its windows.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

// The main window opens, is drawn and shows its menu captions on the window colour.
using DesktopSmoke = DesktopTest;

TEST_F(DesktopSmoke, MainWindowIsDrawn) {
  // The first start creates the work folders and says so; that start runs without a display,
  // so that the desktop start below meets no message box.
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path shot = home_ / "shot.png";
  ASSERT_EQ(run_program(display_->name(), shot), 0) << read_text(home_ / "errors.txt");

  const auto program = rv::platform::program_path(shot);
  ASSERT_TRUE(program);
  Bitmap picture;
  std::string error;
  ASSERT_TRUE(rv::platform::load_png(*program, picture, &error)) << error;

  // The main form is 1000 x 700 with its title bar and borders: a 1000 x 673 window.
  EXPECT_EQ(picture.Width(), 1000);
  EXPECT_EQ(picture.Height(), 673);

  // Below the menu bar the empty view (white) and the window's own colour cover most of the
  // window.
  const auto body = colour_counts(picture, 20, picture.Height());
  const auto count = [&](TColor c) { return body.count(c) ? body.at(c) : 0; };
  EXPECT_GT(count(rv::platform::clBtnFace) + count(rv::platform::clWhite), picture.Width() * (picture.Height() - 20) / 2);
  EXPECT_GT(count(rv::platform::clWhite), picture.Width() * (picture.Height() - 20) / 4) << "the view";
  // Widgets are drawn: many colours beside it (borders, text, coloured panels).
  EXPECT_GT(body.size(), 20u);

  // The menu bar holds captions: dark text pixels in its strip.
  int text_pixels = 0;
  for (const auto& [colour, n] : colour_counts(picture, 0, 20))
    if (dark(colour)) text_pixels += n;
  EXPECT_GT(text_pixels, 100);
}

// On an X server started for the program alone, which starts afresh whenever its last client
// leaves, every start opens its windows: the display is opened once, not probed and opened
// again while the server resets.
TEST_F(DesktopSmoke, EveryStartOpensOnAServerThatResetsWhenLeft) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  display_.reset();
  display_.emplace(*find_on_path("Xvfb"), true);
  ASSERT_FALSE(display_->name().empty()) << "Xvfb did not start";
  std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\nscreenshot " << (home_ / "shot.png").string() << "\n";
  for (int start = 1; start <= 20; ++start)
    ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0)
        << "start " << start << ": " << read_text(home_ / "errors.txt");
}

// After the scale choice the data-input menu is there again: its exit entry ends the program.
TEST_F(DesktopSmoke, TheDataInputMenuComesBackAfterTheScaleChoice) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "answer yes\n"
                         << "click Form1 Exit1\n";
  // No screenshot: the exit entry, its question answered Yes, must end the program by itself.
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
}

}  // namespace
}  // namespace rv::desktop_test
