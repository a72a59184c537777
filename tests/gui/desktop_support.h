// Shared by the desktop tests: a virtual X display, starting the real program on it, and
// reading back the screenshot it saves.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/canvas.h"
#include "platform/image_io.h"
#include "platform/paths.h"

extern "C" char** environ;

namespace rv::desktop_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The selection strip and the view window, which a model built or read brings up at the
// screen's top left (over the main window's view), put aside at the screen's bottom right,
// the view window docked at the strip's left as a mouse move over the strip docks it.
inline const std::string kToolWindowsAside = "move Form7 1540 724\nmove Form4 1870 724\n";

// Where the desktop puts its windows: the main window's top on the screen and its menu bar's
// height, the script window's left edge (right of the main window, at the top), and the title
// bar and borders that a form's height includes.
constexpr int kMainTop = 100;
constexpr int kMenuBar = 20;
constexpr int kScriptLeft = 1005;
constexpr int kFrameHeight = 27;

inline std::optional<fs::path> find_on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (!candidate.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

// The environment of this process with some variables replaced (an empty value removes one).
inline std::vector<std::string> environment_with(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) env.push_back(name + "=" + value);
  }
  return env;
}

// Starts a program without a shell; its output goes to /dev/null, its errors to `errors`.
inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& errors = "/dev/null") {
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Waits for the child up to `limit`; kills it when it takes longer. Its exit status, or -1.
inline int wait_for(pid_t pid, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(50ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

// A virtual X server on a free display number, ended with the test.
class VirtualDisplay {
 public:
  // `resets`: the server starts afresh whenever its last client leaves, as an X server started
  // for one program alone does.
  explicit VirtualDisplay(const fs::path& xvfb, bool resets = false) {
    int fds[2];
    if (pipe(fds) != 0) return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> args{xvfb.string(), "-displayfd", std::to_string(fds[1]),
                                  "-screen", "0", "2048x1024x24", "-nolisten", "tcp"};
    if (!resets) args.push_back("-noreset");
    pid_ = spawn(args, environment_with({}));
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The server says its display number once it answers; a loaded machine may take long.
    constexpr int kStartMilliseconds = 60000;
    while (pid_ > 0 && poll(&p, 1, kStartMilliseconds) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    wait_for(pid_, 10s);
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

using rv::platform::Bitmap;
using rv::platform::TColor;

inline std::string read_text(const fs::path& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
  }
  return text;
}

inline std::map<TColor, int> colour_counts(const Bitmap& picture, int top, int bottom) {
  std::map<TColor, int> counts;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < picture.Width(); ++x) ++counts[picture.Canvas.Pixels(x, y)];
  return counts;
}

// A plate of 20 stations of 4 shells along x in the x-z plane, turned towards the viewer and
// fitted; `more` holds the lines run before the turn.
inline std::string turned_plate_script(const std::string& more = "") {
  return "AD=5\n"
         "loop1,j=0,j=20\n"
         "  node,1+j*AD,10*j,0,0, 5+j*AD,10*j,0,20\n"
         "loopend1\n"
         "loop1,j=1,j=20\n"
         "  loop2,k=1,k=4\n"
         "    n1=k+(j-1)*AD\n"
         "    elem,n1,n1+1,n1+1+AD,n1+AD\n"
         "  loopend2\n"
         "loopend1\n" +
         more +
         "draw,angle,90,0,0\n"
         "draw,scale,auto\n"
         "draw,focus,auto\n"
         "end\n";
}

inline bool dark(TColor c) { return (c & 0xFF) < 96 && ((c >> 8) & 0xFF) < 96 && ((c >> 16) & 0xFF) < 96; }

// The dark ink of text in the box (left, top) to (right, bottom) of a picture, column by
// column: the columns that hold ink, and those of them whose ink is a stroke across the
// text's cell. Drawn glyphs have strokes across their cells; a missing glyph is an empty box,
// whose columns hold ink only at its top and bottom edge or along its whole height.
struct GlyphInk {
  int inked = 0, strokes = 0;
};
inline GlyphInk glyph_ink(const Bitmap& p, int left, int top, int right, int bottom) {
  GlyphInk g;
  const int height = bottom - top;
  for (int x = left; x < right && x < p.Width(); ++x) {
    int n = 0;
    for (int y = top; y < bottom && y < p.Height(); ++y) n += dark(p.Canvas.Pixels(x, y)) ? 1 : 0;
    if (n == 0) continue;
    ++g.inked;
    if (n >= 3 && n <= height - 3) ++g.strokes;
  }
  return g;
}

// Strong colours: neither white, grey nor black (the band colours of a contour's scale).
inline bool band_colour(TColor c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return std::max({r, g, b}) - std::min({r, g, b}) > 150;
}

// The pixels of the box (left, top) to (right, bottom) of a picture that pass the test.
template <typename Test>
int count_if_in(const Bitmap& p, int left, int top, int right, int bottom, Test test) {
  int n = 0;
  for (int y = top; y < bottom && y < p.Height(); ++y)
    for (int x = left; x < right && x < p.Width(); ++x) n += test(p.Canvas.Pixels(x, y) & 0xFFFFFF) ? 1 : 0;
  return n;
}

// The box around the pixels of one colour in rows top..bottom of a picture.
struct Box {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, pixels = 0;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};
inline Box box_of(const Bitmap& p, TColor colour, int top = 0, int bottom = 1 << 30) {
  Box b;
  for (int y = std::max(top, 0); y < bottom && y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) {
      if ((p.Canvas.Pixels(x, y) & 0xFFFFFF) != colour) continue;
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      ++b.pixels;
    }
  return b;
}

// The pixels of the box that differ between two pictures.
inline int differing(const Bitmap& a, const Bitmap& b, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom && y < a.Height() && y < b.Height(); ++y)
    for (int x = left; x < right && x < a.Width() && x < b.Width(); ++x)
      n += (a.Canvas.Pixels(x, y) & 0xFFFFFF) != (b.Canvas.Pixels(x, y) & 0xFFFFFF) ? 1 : 0;
  return n;
}

// Reads the PNG picture at a host path into `out`; the failure names the file and why.
inline ::testing::AssertionResult load_picture(const fs::path& path, Bitmap& out) {
  std::string error;
  const auto program = rv::platform::program_path(path, &error);
  if (program && rv::platform::load_png(*program, out, &error)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << path << ": " << error;
}

// Whether ccx can run: on the PATH or where the system installs it.
// A rectangle of the screen.
struct Place {
  int left = 0, top = 0, width = 0, height = 0;
};

// The places the desktop kept in $RV_WIDGET_PLACES: "FORM NAME" to its screen rectangle
// ("FORM -" is the window).
inline std::map<std::string, Place> read_places(const fs::path& file) {
  std::map<std::string, Place> places;
  std::istringstream lines(read_text(file));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string form, name;
    Place p;
    if (fields >> form >> name >> p.left >> p.top >> p.width >> p.height) places[form + " " + name] = p;
  }
  return places;
}

inline bool ccx_installed() { return find_on_path("ccx") || fs::exists("/usr/bin/ccx"); }

// The environment of a run in which the program starts ccx: the system's programs, and one
// solver thread.
inline std::map<std::string, std::string> ccx_peers() { return {{"PATH", "/usr/bin:/bin"}, {"OMP_NUM_THREADS", "1"}}; }

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto xvfb = find_on_path("Xvfb");
    if (!xvfb) GTEST_SKIP() << "Xvfb is not installed";
    char dir[] = "/tmp/rv-desktop-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    home_ = dir;
    display_.emplace(*xvfb);
    ASSERT_FALSE(display_->name().empty()) << "Xvfb did not start";
  }
  void TearDown() override {
    display_.reset();
    if (!home_.empty()) fs::remove_all(home_);
  }

  // Runs the program; `display` empty runs it without one. `actions`: a file of test actions.
  // `more`: further environment changes (PATH for the peers a test runs).
  int run_program(const std::string& display, const fs::path& screenshot, const fs::path& actions = {},
                  const std::map<std::string, std::string>& more = {}) {
    std::map<std::string, std::string> changes{{"HOME", home_.string()},
                                               {"XDG_DATA_HOME", (home_ / "data").string()},
                                               {"XDG_RUNTIME_DIR", home_.string()},
                                               {"DISPLAY", display},
                                               {"WAYLAND_DISPLAY", ""},
                                               {"RV_SCREENSHOT", screenshot.string()},
                                               {"RV_TEST_ACTIONS", actions.string()}};
    for (const auto& [name, value] : more) changes[name] = value;
    const auto env = environment_with(changes);
    const pid_t pid = spawn({RV_BINARY}, env, (home_ / "errors.txt").string());
    return pid > 0 ? wait_for(pid, 120s) : -1;
  }

  // A picture that a test action saved in the home folder (a failure when it cannot be read).
  Bitmap picture(const std::string& name) const {
    Bitmap p;
    EXPECT_TRUE(load_picture(home_ / name, p));
    return p;
  }

  // Keeps a copy of the picture `shot` as `name` in the temporary folder, to be looked at.
  static void keep_picture(const fs::path& shot, const std::string& name) {
    std::error_code ec;
    fs::copy_file(shot, fs::temp_directory_path() / name, fs::copy_options::overwrite_existing, ec);
  }

  // keep_picture() when the test has failed.
  static void keep_when_failed(const fs::path& shot, const std::string& name) {
    if (HasFailure()) keep_picture(shot, name);
  }

  // The start-up file, which the first start writes.
  fs::path start_up_file() const {
    return home_ / "data" / "rodaruvur" / "c" / "VEVUDUVID" / "RodarUvur" / "RodarUvur_32H.ini";
  }

  // The first start, without a display, then a user's edit of the start-up file it wrote: the
  // first `original` in it becomes `replacement`.
  void first_start_and_edit_start_up_file(const std::string& original, const std::string& replacement) {
    ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
    const fs::path ini = start_up_file();
    std::string text = read_text(ini);
    const std::size_t at = text.find(original);
    ASSERT_NE(at, std::string::npos) << ini;
    text.replace(at, original.size(), replacement);
    std::ofstream(ini, std::ios::binary) << text;
  }

  // Writes a file of the home folder line by line, each line ending CR LF; its host path.
  fs::path write_lines(const std::string& name, const std::vector<std::string>& lines) const {
    std::ofstream out(home_ / name, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    return home_ / name;
  }

  // The example plate.kva copied into the home folder; its host path there.
  fs::path copy_plate_example() const {
    std::ifstream example(std::string(RV_FIXTURES) + "/../../examples/plate.kva", std::ios::binary);
    std::ofstream(home_ / "plate.kva", std::ios::binary) << example.rdbuf();
    return home_ / "plate.kva";
  }

  // The actions that open the script window at `script_left` (the main window at the screen's
  // left, `main_top` down) and open `script` in it. The selection strip and the view window,
  // which a model built or read brings up, stand aside at the screen's bottom right.
  static std::string open_script_actions(const fs::path& script, int script_left, int main_top = 0) {
    return "click Form1 Capa_Start\nclick Form1 macro_h\nmove Form1 0 " + std::to_string(main_top) + "\nmove Form2 " +
           std::to_string(script_left) + " 0\n" + kToolWindowsAside + "file " + script.string() + "\nclick Form2 open_btn\n";
  }
  // The same, then a run of the script.
  static std::string run_script_actions(const fs::path& script, int script_left, int main_top = 0) {
    return open_script_actions(script, script_left, main_top) + "click Form2 Sakusei_Start\n";
  }

  // The actions that run `script` (see run_script_actions, the script window at the main
  // window's right), save its deck as `deck` into slot 1 of the batch panel and have the
  // start button solve it.
  static std::string solve_script_actions(const fs::path& script, const fs::path& deck) {
    return run_script_actions(script, 1005) + "file " + deck.string() +
           "\nanswer yes\nclick Form1 Output_2\nclick Form1 B_Start\n";
  }

  fs::path home_;
  std::optional<VirtualDisplay> display_;
};

}  // namespace rv::desktop_test
