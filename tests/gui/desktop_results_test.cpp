// Reading a result from the batch panel on the desktop: a script's deck is saved into slot 1,
// the start button has the real ccx solve it, and a double click on the finished slot's size
// field reads the result and opens the post-processing panel; the slot can be read again.
#include <fstream>

#include "desktop_support.h"
#include "two_brick_scripts.h"

namespace rv::desktop_test {
namespace {

using DesktopResults = DesktopTest;

// Red text, also where the panel draws it faded.
bool result_reddish(TColor c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return r >= g + 40 && r >= b + 40;
}
// The selection red of the view's faces, shaded by their turn to the light.
bool selection_red(TColor c) { return (c & 0xFFFF00) == 0 && (c & 0xFF) >= 80; }

TEST_F(DesktopResults, DoubleClickOnAFinishedSlotReadsItsResult) {
  if (!ccx_installed()) GTEST_SKIP() << "ccx is not installed";
  ASSERT_EQ(run_program("", "", {}, ccx_peers()), 0) << read_text(home_ / "errors.txt");
  // Two hexahedra side by side, fixed at x = 0 and loaded at x = 2, saved as a CalculiX deck.
  const fs::path script = write_lines("beam.kva", two_block_ccx_script("beam.inp", true));
  const fs::path deck = home_ / "first_beam.inp";
  const fs::path solved = home_ / "solved.png", read = home_ / "read.png";
  std::ofstream(home_ / "actions.txt") << solve_script_actions(script, deck)
                                       << "snapshot " << solved.string() << "\n"
                                       << "dblclick Form1 you1\n"
                                       << "snapshot " << read.string() << "\n"
                                       // The read gives the batch panel back: the slot reads again.
                                       << "dblclick Form1 you1\n"
                                       << "screenshot " << (home_ / "again.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt", ccx_peers()), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  ASSERT_TRUE(fs::exists(home_ / "first_beam.frd")) << "the start button ran ccx";

  // The slot's texts turn the colour of a slot whose result was read (red on the finished
  // slot's aqua, in the batch panel, which stands on the launch panel at the bottom left: its
  // first slot row lies between rows 485 and 515 above the three rows of the launch buttons),
  // and the post-processing panel opens.
  const Bitmap before = picture("solved.png"), after = picture("read.png");
  EXPECT_EQ(count_if_in(before, 25, 485, 440, 515, result_reddish), 0);
  EXPECT_GT(count_if_in(after, 25, 485, 440, 515, result_reddish), 20);
  // The model is drawn red; the post panel then opens under the view window, where it was put
  // at the start: over the left edge of the main window's view, which was empty before.
  const auto not_white = [](TColor c) { return (c & 0xFFFFFF) != 0xFFFFFF; };
  EXPECT_GT(count_if_in(before, 150, 200, 500, 400, selection_red), 6000);
  EXPECT_LT(count_if_in(before, 2, 303, 130, 362, not_white), 500);
  EXPECT_GT(count_if_in(after, 2, 303, 130, 362, not_white), 3000);
  // The script window stays at the main window's right with the script in it.
  EXPECT_GT(count_if_in(after, kScriptLeft + 5, 30, kScriptLeft + 400, 300, not_white), 5000);
  keep_when_failed(read, "rv-desktop-result.png");
  keep_when_failed(solved, "rv-desktop-solved.png");
}

}  // namespace
}  // namespace rv::desktop_test
