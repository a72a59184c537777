// The help window opened from the script window on the desktop: the command of the line the
// user double-clicked in the editor gets its explanation page.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

constexpr int kHelpLeft = 0;
constexpr int kHelpTop = 0;

int dark_in(const Bitmap& p, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom && y < p.Height(); ++y)
    for (int x = left; x < right && x < p.Width(); ++x) n += dark(p.Canvas.Pixels(x, y) & 0xFFFFFF) ? 1 : 0;
  return n;
}

class DesktopHelp : public DesktopTest {
 protected:
  // Runs the program with the script open, the caret put on line `line` of the editor by a
  // press, that line double-clicked into the input row and the help entry clicked.
  Bitmap help_for_line(int line, const char* name) {
  const fs::path& home = home_;
  VirtualDisplay& display = *display_;
  const fs::path script = home / "help.kva";
  // CP932: 節点,1,0,0,0 / 節点コピー,3,1,1,1,,1,0,0 / 要素,1,2,3,4 / end
  std::ofstream(script, std::ios::binary) << "\x90\xdf\x93\x5f,1,0,0,0\r\n"
                                          << "\x90\xdf\x93\x5f\x83\x52\x83\x73\x81\x5b,3,1,1,1,,1,0,0\r\n"
                                          << "\x97\x76\x91\x66,1,2,3,4\r\nend\r\n";
  const fs::path shot = home / name;
  const fs::path actions = home / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "click Form1 macro_h\n"
                         << "move Form1 0 0\n"
                         << "move Form2 900 0\n"
                         << "file " << script.string() << "\n"
                         << "click Form2 open_btn\n"
                         << "press Form2 60 " << 76 + 16 * line << "\n"
                         << "dblclick Form2 memo_macro\n"
                         << "click Form2 HELP1\n"
                         << "move HELP " << kHelpLeft << " " << kHelpTop << "\n"
                         << "screenshot " << shot.string() << "\n";
  EXPECT_EQ(run_program(display.name(), "", actions), 0) << read_text(home / "errors.txt");
  Bitmap p;
  std::string error;
  const auto program = rv::platform::program_path(shot);
  EXPECT_TRUE(program && rv::platform::load_png(*program, p, &error)) << name << ": " << error;
  return p;
  }
};

TEST_F(DesktopHelp, HelpWindowShowsThePageOfTheCommandUnderTheCaret) {
  const Bitmap copy = help_for_line(1, "copy.png");
  const Bitmap elem = help_for_line(2, "elem.png");
  ASSERT_GT(copy.Height(), 400);
  ASSERT_EQ(copy.Width(), elem.Width());
  // The memo right of the lists holds a page in both; the two pages differ.
  const int memo_left = kHelpLeft + 180, memo_top = kHelpTop + 50, memo_right = kHelpLeft + 840,
            memo_bottom = kHelpTop + 220;
  EXPECT_GT(dark_in(copy, memo_left, memo_top, memo_right, memo_bottom), 300);
  EXPECT_GT(dark_in(elem, memo_left, memo_top, memo_right, memo_bottom), 300);
  int differing = 0;
  for (int y = memo_top; y < memo_bottom; ++y)
    for (int x = memo_left; x < memo_right; ++x)
      differing += (copy.Canvas.Pixels(x, y) & 0xFFFFFF) != (elem.Canvas.Pixels(x, y) & 0xFFFFFF) ? 1 : 0;
  EXPECT_GT(differing, 500);
}

// The picture of the command's page, read from beside the program when the window first shows
// it: the element page's picture (a model drawn in black) stands under the memo.
TEST_F(DesktopHelp, HelpPageShowsItsPicture) {
  const Bitmap elem = help_for_line(2, "elem.png");
  const int picture_left = kHelpLeft + 180, picture_top = kHelpTop + 325, picture_right = kHelpLeft + 480,
            picture_bottom = kHelpTop + 490;
  EXPECT_GT(dark_in(elem, picture_left, picture_top, picture_right, picture_bottom), 400);
}

}  // namespace
}  // namespace rv::desktop_test
