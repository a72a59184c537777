// Where a window is, as the program tells its places to a test (and to itself), matches the
// screen from the moment the window opens: the main window asks for the top of the screen, 100
// pixels from its left edge (the place the start gives it once every window is made), and the
// toolkit opens it a title bar's height down to keep its frame on the screen.
#include <set>

#include "desktop_user.h"

namespace rv::desktop_test {
namespace {

class DesktopWindowPlace : public DesktopUserTest {};

TEST_F(DesktopWindowPlace, TheMainWindowIsWhereThePlacesSayFromItsFirstShowing) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  start_program();
  // Every place the program writes for the main window while it opens, read as fast as the
  // file changes.
  std::set<std::string> told;
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (std::chrono::steady_clock::now() < end && !poll_ending().ended) {
    for (const auto& w : place_lines("Form1", "-"))
      if (w.size() == 6) told.insert(w[2] + " " + w[3] + " " + w[4] + " " + w[5]);
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_FALSE(told.empty()) << "the main window never opened; the program: " << poll_ending().describe();
  EXPECT_EQ(told.size(), 1u) << "the main window's place changed while it opened; first " << *told.begin()
                             << ", last " << *told.rbegin();
  // And where the screen has it.
  const ScreenRect r = wait_place("Form1", "-");
  bool on_screen = false;
  for (const ScreenRect& w : x_->windows_titled("")) on_screen = on_screen || same_rect(w, r);
  EXPECT_TRUE(on_screen) << "no window on the screen at " << r.left << "," << r.top;
  EXPECT_GT(r.top, 0) << "the title bar is kept on the screen";
  EXPECT_EQ(r.left, 100);
}

}  // namespace
}  // namespace rv::desktop_test
