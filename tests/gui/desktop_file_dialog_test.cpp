// The real file dialog: the script window's 開く shows the toolkit's native chooser (GTK, as
// on a user's desktop), which a user cancels; the program goes on and ends normally.
#include <iostream>

#include "desktop_user.h"

namespace rv::desktop_test {
namespace {

using DesktopFileDialog = DesktopUserTest;

// The number of different colours in a picture.
std::size_t colours_in(const Bitmap& p) {
  std::set<TColor> seen;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) seen.insert(p.Canvas.Pixels(x, y) & 0xFFFFFF);
  return seen.size();
}

TEST_F(DesktopFileDialog, TheScriptWindowsOpenShowsTheNativeChooserAndACancelKeepsTheProgramRunning) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  start_program();
  click("Form1", "Capa_Start");
  pick_menu("Form1", "macro_h");
  // Twice: the chooser opens again after a cancel.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("opening " + std::to_string(round));
    click("Form2", "open_btn");
    const std::optional<ScreenRect> chooser = wait_window("スクリプト登録");
    ASSERT_TRUE(chooser) << "no file chooser on the screen; the program: " << poll_ending().describe() << "\n"
                         << read_text(home_ / "errors.txt");
    // The chooser is drawn: its buttons, folder list and file list in many shades.
    const fs::path shot = home_ / ("chooser" + std::to_string(round) + ".png");
    ASSERT_TRUE(wait_until([&] { return colours_in(x_->capture(*chooser)) > 20; }, 20s))
        << "the chooser stays undrawn; the program: " << poll_ending().describe();
    EXPECT_TRUE(save_picture(x_->capture(*chooser), shot));
    keep_when_failed(shot, "rv-desktop-chooser.png");
    // Escape in the chooser cancels it. The chooser comes up with the keyboard, as a window
    // manager gives it a dialog (the screen has none, and the pointer over the chooser may
    // stand over a window the program put above it). The chooser is the toolkit's; one that
    // is drawn may still be setting itself up and let a key pass, or take the keyboard away
    // from itself as it does, as a user on a loaded machine sees, who then gives the chooser
    // the keyboard again (a click on it) and presses the key again.
    x_->move(chooser->centre_x(), chooser->centre_y());
    bool gone = false;
    std::string keyboard;
    for (int press = 1; press <= 3 && !gone && !poll_ending().ended; ++press) {
      if (!x_->focus_window("スクリプト登録")) {  // it went as the last press was handled
        gone = wait_window_gone("スクリプト登録", 10s);
        break;
      }
      keyboard = x_->keyboard_owner();
      x_->key("Escape");
      gone = wait_window_gone("スクリプト登録", 10s);
    }
    if (!gone && !poll_ending().ended) {
      // The user whose Escape is lost closes the chooser by the close button of its title bar,
      // which cancels it as well; the lost key is told in the test's output.
      std::string windows;
      for (const ScreenRect& w : x_->windows_titled(""))
        windows += " " + std::to_string(w.width) + "x" + std::to_string(w.height) + "+" + std::to_string(w.left) + "+" +
                   std::to_string(w.top);
      std::cout << "three presses of Escape left the chooser on the screen; the keyboard was with " << keyboard
                << " before the last, and is with " << x_->keyboard_owner() << "; the windows, bottom first:" << windows
                << std::endl;
      const fs::path screen = home_ / "screen.png";
      EXPECT_TRUE(save_picture(x_->capture({0, 0, 2048, 1024}), screen));
      keep_picture(screen, "rv-desktop-chooser-screen.png");
      const std::vector<ScreenRect> still = x_->windows_titled("スクリプト登録");
      gone = still.empty() || (x_->close_window(still.back()) && wait_window_gone("スクリプト登録", 10s));
    }
    ASSERT_TRUE(gone) << "the chooser stays after three presses of Escape and its close button; the program: "
                      << poll_ending().describe();
    ASSERT_FALSE(poll_ending().ended) << "the program ended after the cancel: " << poll_ending().describe();
  }
  // The close button's question, answered yes.
  ASSERT_TRUE(x_->close_window(wait_place("Form1", "-")));
  const std::optional<ScreenRect> question = wait_dialog();
  ASSERT_TRUE(question) << "no question at the exit; the program: " << poll_ending().describe();
  key_over(*question, "Return");
  EXPECT_EQ(wait_ending(60s).describe(), "exit status 0") << read_text(home_ / "errors.txt");
}

}  // namespace
}  // namespace rv::desktop_test
