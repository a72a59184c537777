// The parameter window on the desktop: after a run of the plate example its grids show the
// parameter table and a value typed into its editor shows in the main window's editor; the
// legend of the parameters stands on the view, and a click on a key line makes it current.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {


class DesktopParamWindow : public DesktopTest {
 protected:
  // Writes the actions file that starts the desktop's script window, runs the plate example in
  // it and closes the window again; a test adds its own actions after these.
  void plate_run_actions() {
    ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
    actions_ = home_ / "actions.txt";
    std::ofstream(actions_) << run_script_actions(copy_plate_example(), kScriptLeft) << "close Form2\n";
  }

  fs::path actions_;
};

TEST_F(DesktopParamWindow, GridsShowTheTableAndAnEditShowsInItsMirror) {
  ASSERT_NO_FATAL_FAILURE(plate_run_actions());
  std::ofstream(actions_, std::ios::app) << "show Form17\n"
                                         << "move Form17 " << kScriptLeft << " 0\n"
                                         << "click Form17 StringGrid2\n"
                                         << "snapshot " << (home_ / "before.png").string() << "\n"
                                         << "type Form17 Edit1 3\n"
                                         << "screenshot " << (home_ / "typed.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions_), 0) << read_text(home_ / "errors.txt");
  const Bitmap before = picture("before.png");
  const Bitmap typed = picture("typed.png");
  // The parameter window's grids hold dark text (the keys and values of the table).
  EXPECT_GT(count_if_in(before, kScriptLeft, 60, kScriptLeft + 700, 160, dark), 50);
  // The typed digit changed the main window too: its editor mirrors the parameter window's.
  EXPECT_GT(differing(before, typed, 0, 0, kScriptLeft - 10, 200), 5);
}

// The legend box of the plate's two keys at its place on the view (left 5, top 40 below the
// menu bar), in screenshot pixels.
constexpr int kLegendLeft = 5, kLegendTop = kMenuBar + 40, kLegendRight = 320, kLegendBottom = kMenuBar + 40 + 60;

bool red(TColor c) { return (c & 0xFF) > 180 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80; }

// The mean height of the red pixels in the legend box (the current key's line); -1 when none.
double red_line_height(const Bitmap& p) {
  double sum = 0;
  int n = 0;
  for (int y = kLegendTop; y < kLegendBottom && y < p.Height(); ++y)
    for (int x = kLegendLeft; x < kLegendRight && x < p.Width(); ++x)
      if (red(p.Canvas.Pixels(x, y) & 0xFFFFFF)) sum += y, ++n;
  return n > 0 ? sum / n : -1;
}

TEST_F(DesktopParamWindow, TheLegendStandsOnTheViewAndAClickPicksAKey) {
  ASSERT_NO_FATAL_FAILURE(plate_run_actions());
  // The second key line's centre lies two line heights (15 or 16 pixels by the font) below
  // the box's top, less 5.
  std::ofstream(actions_, std::ios::app) << "click Form1 para_tomo\n"
                                         << "move Form17 " << kScriptLeft << " 0\n"
                                         << "snapshot " << (home_ / "legend.png").string() << "\n"
                                         << "click Form1 para_nomi\n"
                                         << "snapshot " << (home_ / "window_only.png").string() << "\n"
                                         << "click Form1 para_tomo\n"
                                         << "move Form17 " << kScriptLeft << " 0\n"
                                         << "press Form1 40 " << kMenuBar + 40 + 31 << "\n"
                                         << "screenshot " << (home_ / "picked.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions_), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  const Bitmap legend = picture("legend.png");
  const Bitmap window_only = picture("window_only.png");
  const Bitmap picked = picture("picked.png");
  // The box with its two lines of text is on the view, and goes in the window-only mode.
  EXPECT_GT(count_if_in(legend, kLegendLeft, kLegendTop, kLegendRight, kLegendBottom, dark), 150);
  EXPECT_GT(differing(legend, window_only, kLegendLeft, kLegendTop, kLegendRight, kLegendBottom), 150);
  // The click on the second key line makes it the current key: its line turns red.
  const double before = red_line_height(legend), after = red_line_height(picked);
  ASSERT_GT(after, 0) << "no red key line after the click";
  EXPECT_GT(after, before + 8) << "the red line moved down to the second key";
}

}  // namespace
}  // namespace rv::desktop_test
