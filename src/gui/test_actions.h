// A test hook of the desktop: with $RV_TEST_ACTIONS naming a file, the desktop plays its
// lines once the windows are drawn, one line per pass of the message loop, as a user would
// act. Dialogs then take their answers from the headless queue that the lines fill.
//
//   file PATH                  the next file dialog chooses PATH (a host path)
//   answer yes|no|ok|cancel    the next message box answers so
//   click FORM WIDGET          a click on a widget or menu item ("Form2 Sakusei_Start")
//   dblclick FORM WIDGET       a double click on a widget ("Form1 you1")
//   type FORM WIDGET TEXT      TEXT typed at the start of an edit or of a memo's first line
//   choose FORM WIDGET INDEX   entry INDEX (from 0) picked from a list box or a combo box's
//                              drop-down, a radio group's button or a tab, as the mouse picks
//                              it on the screen
//   drag FORM X0 Y0 X1 Y1      a mouse drag on the window's surface, client coordinates
//   show FORM                  shows a window
//   close FORM                 the window's close button in its title bar (nothing while the
//                              program greys it)
//   move FORM LEFT TOP         puts a window at a screen place
//   resize FORM WIDTH HEIGHT   resizes a window to an outer size as a user would
//   dialogshot PATH            the next message box is shown on the screen, saved as a PNG at
//                              PATH (host path) and closed; its answer comes from the queue
//   press FORM X Y             the left button goes down at (X, Y) of the window, its menu
//                              bar included (y 0 is the window's top edge), and stays down
//   pointer FORM X Y           the mouse pointer moves to (X, Y) of the window, as above: a
//                              drag while a press is held
//   snapshot PATH              saves a PNG of the windows at PATH (host path) and goes on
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
  // A picture of the windows that a line asks for.
  struct Picture {
    std::string host_path;
    bool ends = true;  // the session ends once it is saved
  };
  // Plays the next line. Returns the picture that line asks for.
  std::optional<Picture> play_next();

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace rv::gui
