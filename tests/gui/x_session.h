// A user at an X display, for the desktop tests that drive the program as a person does:
// real pointer and key events through the XTEST extension, the top-level windows on the
// screen by their titles, and pictures of the screen. Without a window manager the keyboard
// follows the pointer: a key goes to the window under it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace rv::desktop_test {

struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  int centre_x() const { return left + width / 2; }
  int centre_y() const { return top + height / 2; }
};

class XSession {
 public:
  // Connects to `display` (":5"); ok() tells whether it answered and has the XTEST extension.
  explicit XSession(const std::string& display);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;
  bool ok() const;

  // The pointer moves to (x, y) of the screen.
  void move(int x, int y);
  // A click of `button` (1 left, 3 right) at (x, y); a double click is two within the
  // toolkit's double-click time.
  void click(int x, int y, int button = 1);
  void double_click(int x, int y);
  // The button goes down at (x0, y0), the pointer moves to (x1, y1) in `steps` steps with a
  // pause after each, and the button comes up there.
  void drag(int x0, int y0, int x1, int y1, int button = 1, int steps = 8);
  // A press and release of the key named by its X keysym name ("Return", "Escape", "Down",
  // "l"), with Control held when `control`.
  void key(const std::string& keysym_name, bool control = false);
  // Types printable ASCII text key by key (Shift where the character needs it).
  void type(const std::string& text);
  // The wheel turned one notch up (away from the user) or down, `notches` times.
  void wheel(int x, int y, bool up, int notches = 1);

  // The close button of the title bar of the top-level window that covers `place` exactly:
  // without a window manager, the request to close that a window manager sends then
  // (WM_DELETE_WINDOW). False when no such window is on the screen.
  bool close_window(const ScreenRect& place);

  // The title-bar drag of a window manager: the top-level window that covers `place`
  // exactly moves to (left, top). False when no such window is on the screen.
  bool move_window(const ScreenRect& place, int left, int top);
  // Gives the keyboard to the topmost window whose title holds `title`, as a window manager
  // gives it to a dialog that comes up (the keyboard then no longer follows the pointer until
  // that window goes). Found by its title: a dialog may still move or take its size after it
  // shows. False when no such window is on the screen.
  bool focus_window(const std::string& title);
  // Who has the keyboard now, for a failure's message: the title of the top-level window that
  // holds the focus, "(pointer root)" when it follows the pointer, "(none)".
  std::string keyboard_owner() const;

  // The viewable top-level windows whose title holds `title` (UTF-8), on the screen; every
  // one for an empty title, bottom first.
  std::vector<ScreenRect> windows_titled(const std::string& title) const;
  // What the screen shows in `area`.
  platform::Bitmap capture(const ScreenRect& area) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rv::desktop_test
