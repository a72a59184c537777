// The desktop tests that act as a user does: the program runs without the test-action hook,
// so its dialogs are the real ones, and the test drives it with real pointer and key events
// (x_session.h), finding widgets by their names in the places the desktop writes for
// $RV_WIDGET_PLACES (src/gui/widget_places.h).
#pragma once

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "desktop_support.h"
#include "x_session.h"

namespace rv::desktop_test {

// How a program ended, as a shell tells it.
struct Ending {
  bool ended = false;
  int status = 0;  // the exit status, or 128 + the signal that ended it
  std::string describe() const {
    if (!ended) return "still running";
    return status > 128 ? "killed by signal " + std::to_string(status - 128) + " (exit status " + std::to_string(status) + ")"
                        : "exit status " + std::to_string(status);
  }
};

// An entry of a pull-down: its menu-bar entry, and the down-key presses that reach it.
struct PullDownEntry {
  std::string menu;
  int downs = 0;
};

// Saves a picture as a PNG at a host path.
inline ::testing::AssertionResult save_picture(const Bitmap& picture, const fs::path& path) {
  std::string error;
  const auto program = rv::platform::program_path(path, &error);
  if (program && rv::platform::save_png(picture, *program, &error)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << path << ": " << error;
}

inline bool same_rect(const ScreenRect& a, const ScreenRect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

class DesktopUserTest : public DesktopTest {
 protected:
  // How long a place must stay the same to count as settled.
  static constexpr auto kSettleTime = 200ms;

  void TearDown() override {
    if (pid_ > 0 && !poll_ending().ended) {
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    x_.reset();
    DesktopTest::TearDown();
  }

  // Starts the program on the virtual display with the places hook and no test actions;
  // `more`: further environment changes.
  void start_program(const std::map<std::string, std::string>& more = {}) {
    std::map<std::string, std::string> changes{{"HOME", home_.string()},
                                               {"XDG_DATA_HOME", (home_ / "data").string()},
                                               {"XDG_CONFIG_HOME", (home_ / "config").string()},
                                               {"XDG_CACHE_HOME", (home_ / "cache").string()},
                                               {"XDG_RUNTIME_DIR", home_.string()},
                                               {"DISPLAY", display_->name()},
                                               {"WAYLAND_DISPLAY", ""},
                                               {"RV_SCREENSHOT", ""},
                                               {"RV_TEST_ACTIONS", ""},
                                               {"RV_WIDGET_PLACES", places_file().string()},
                                               // The toolkit's chooser finds no session services
                                               // (message bus, virtual file systems) to start
                                               // or wait for.
                                               {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                               {"GIO_USE_VFS", "local"},
                                               {"NO_AT_BRIDGE", "1"}};
    for (const auto& [name, value] : more) changes[name] = value;
    x_.emplace(display_->name());
    ASSERT_TRUE(x_->ok()) << "the display " << display_->name() << " has no XTEST extension";
    pid_ = spawn({RV_BINARY}, environment_with(changes), (home_ / "errors.txt").string());
    ASSERT_GT(pid_, 0);
  }

  fs::path places_file() const { return home_ / "places.txt"; }

  // How the program has ended, or that it still runs.
  Ending poll_ending() {
    if (ending_.ended || pid_ <= 0) return ending_;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ending_.ended = true;
      ending_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return ending_;
  }

  // Waits up to `limit` for the program to end.
  Ending wait_ending(std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!poll_ending().ended && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
    return ending_;
  }

  // Waits until `ready` holds, up to `limit`; false when the time ran out or the program ended.
  template <typename Ready>
  bool wait_until(Ready ready, std::chrono::seconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (ready()) return true;
      if (poll_ending().ended) return false;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  // The lines of the places file that name `form` and `name`, split into words.
  std::vector<std::vector<std::string>> place_lines(const std::string& form, const std::string& name) const {
    std::vector<std::vector<std::string>> found;
    std::istringstream lines(read_text(places_file()));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::vector<std::string> w;
      for (std::string word; words >> word;) w.push_back(word);
      if (w.size() >= 2 && w[0] == form && w[1] == name) found.push_back(std::move(w));
    }
    return found;
  }

  // Where the widget (or "-": the window) of `form` is on the screen now, shown and taking
  // input (or, with `disabled_too`, shown at all).
  std::optional<ScreenRect> place(const std::string& form, const std::string& name, bool disabled_too = false) const {
    for (const auto& w : place_lines(form, name))
      if ((w.size() == 6 || (disabled_too && w.size() == 7)) && w[2] != "in")
        return ScreenRect{std::stoi(w[2]), std::stoi(w[3]), std::stoi(w[4]), std::stoi(w[5])};
    return std::nullopt;
  }
  bool shown(const std::string& form, const std::string& name) const { return place(form, name, true).has_value(); }

  // Waits until the widget is on the screen and stays where it is (a window's widgets are
  // laid out again as it starts or grows); a failure names it and how the program stands.
  ScreenRect wait_place(const std::string& form, const std::string& name, std::chrono::seconds limit = 30s) {
    std::optional<ScreenRect> found;
    wait_until([&] {
      found = place(form, name);
      if (!found) return false;
      std::this_thread::sleep_for(kSettleTime);
      const std::optional<ScreenRect> again = place(form, name);
      return again && same_rect(*again, *found);
    }, limit);
    if (!found) ADD_FAILURE() << form << " " << name << " is not on the screen; the program: " << poll_ending().describe();
    return found.value_or(ScreenRect{});
  }

  // Waits until the window of `form` has stayed where it is for `still` (a window the
  // program places again after showing it).
  ScreenRect wait_window_still(const std::string& form, std::chrono::milliseconds still) {
    std::optional<ScreenRect> last;
    auto since = std::chrono::steady_clock::now();
    wait_until([&] {
      const std::optional<ScreenRect> now = place(form, "-");
      const bool same = now && last && same_rect(*now, *last);
      if (!same) since = std::chrono::steady_clock::now();
      last = now;
      return same && std::chrono::steady_clock::now() - since >= still;
    });
    if (!last) ADD_FAILURE() << form << " is not on the screen; the program: " << poll_ending().describe();
    return last.value_or(ScreenRect{});
  }

  // A user's click on a widget or a menu-bar entry.
  void click(const std::string& form, const std::string& name) {
    const ScreenRect r = wait_place(form, name);
    if (!HasFailure()) x_->click(r.centre_x(), r.centre_y());
  }
  void double_click(const std::string& form, const std::string& name) {
    const ScreenRect r = wait_place(form, name);
    if (!HasFailure()) x_->double_click(r.centre_x(), r.centre_y());
  }

  // A user's pick of a pull-down entry: a click on its menu-bar entry, the down key to it
  // and the return key.
  void pick_menu(const std::string& form, const std::string& entry) {
    std::optional<PullDownEntry> where;
    wait_until([&] {
      for (const auto& w : place_lines(form, entry))
        if (w.size() == 5 && w[2] == "in") where = PullDownEntry{w[3], std::stoi(w[4])};
      return where.has_value();
    });
    ASSERT_TRUE(where) << form << " " << entry << " is in no pull-down that can be opened; the program: "
                       << poll_ending().describe();
    click(form, where->menu);
    for (int k = 0; k < where->downs; ++k) x_->key("Down");
    x_->key("Return");
  }

  // The places of the program's windows on the screen.
  std::vector<ScreenRect> form_windows() const {
    std::vector<ScreenRect> found;
    std::istringstream lines(read_text(places_file()));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string form, name;
      ScreenRect r;
      if (words >> form >> name >> r.left >> r.top >> r.width >> r.height && name == "-") found.push_back(r);
    }
    return found;
  }
  // The window on top that is none of the program's windows, now.
  std::optional<ScreenRect> dialog_now() const {
    std::optional<ScreenRect> found;
    const std::vector<ScreenRect> forms = form_windows();
    for (const ScreenRect& w : x_->windows_titled("")) {
      const bool form = std::any_of(forms.begin(), forms.end(), [&](const ScreenRect& f) { return same_rect(f, w); });
      if (!form) found = w;
    }
    return found;
  }
  // Waits for a dialog: a window on the screen that is none of the program's windows (a file
  // chooser, a message box), also a moment later (a window the program shows takes that
  // long to be in the places); the one on top.
  std::optional<ScreenRect> wait_dialog(std::chrono::seconds limit = 30s) {
    std::optional<ScreenRect> found;
    wait_until([&] {
      const std::optional<ScreenRect> first = dialog_now();
      if (!first) return false;
      std::this_thread::sleep_for(kSettleTime);
      found = dialog_now();
      return found && same_rect(*found, *first);
    }, limit);
    return found;
  }
  // Waits until the dialog at `place` has left the screen.
  bool wait_dialog_gone(const ScreenRect& place, std::chrono::seconds limit = 30s) {
    return wait_until([&] {
      const std::vector<ScreenRect> all = x_->windows_titled("");
      return std::none_of(all.begin(), all.end(), [&](const ScreenRect& w) { return same_rect(w, place); });
    }, limit);
  }
  // A key pressed over a dialog (the keyboard follows the pointer).
  void key_over(const ScreenRect& dialog, const std::string& key, bool control = false) {
    x_->move(dialog.centre_x(), dialog.centre_y());
    x_->key(key, control);
  }
  // The user drags the window of `form` by its title bar to (left, top).
  void move_form(const std::string& form, int left, int top) {
    const ScreenRect r = wait_place(form, "-");
    ASSERT_TRUE(x_->move_window(r, left, top)) << form << " is not on the screen";
    wait_until([&] {
      const auto moved = place(form, "-");
      return moved && moved->left == left && moved->top == top;
    });
  }

  // Waits for a top-level window whose title holds `title` (a dialog) and gives its place.
  std::optional<ScreenRect> wait_window(const std::string& title, std::chrono::seconds limit = 30s) {
    std::optional<ScreenRect> found;
    wait_until([&] {
      const auto all = x_->windows_titled(title);
      if (!all.empty()) found = all.back();
      return found.has_value();
    }, limit);
    return found;
  }
  // Waits until no window whose title holds `title` is on the screen.
  bool wait_window_gone(const std::string& title, std::chrono::seconds limit = 30s) {
    return wait_until([&] { return x_->windows_titled(title).empty(); }, limit);
  }

  pid_t pid_ = -1;
  Ending ending_;
  std::optional<XSession> x_;
};

}  // namespace rv::desktop_test
