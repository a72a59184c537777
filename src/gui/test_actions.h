// A test hook of the desktop: with $RV_TEST_ACTIONS naming a file, the desktop plays its
// lines once the windows are drawn, one line per pass of the message loop, as a user would
// act. Dialogs then take their answers from the headless queue that the lines fill.
//
//   file PATH                  the next file dialog chooses PATH (a host path)
//   answer yes|no|ok|cancel    the next message box answers so
//   click FORM WIDGET          a click on a widget or menu item ("Form2 Sakusei_Start")
//   drag FORM X0 Y0 X1 Y1      a mouse drag on the window's surface, client coordinates
//   show FORM                  shows a window
//   move FORM LEFT TOP         puts a window at a screen place
//   resize FORM WIDTH HEIGHT   resizes a window to an outer size as a user would
//   screenshot PATH            saves a PNG of the windows at PATH (host path) and ends
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rv::gui {

class TestActions {
 public:
  // Whether $RV_TEST_ACTIONS names a file: the session is then scripted.
  static bool requested();
  // The actions of $RV_TEST_ACTIONS, or nothing when it is not set.
  static std::optional<TestActions> from_environment();

  bool finished() const { return next_ >= lines_.size(); }
  // Plays the next line. Returns the screenshot path when that line asks for one.
  std::optional<std::string> play_next();

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace rv::gui
