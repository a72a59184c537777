// English from a fresh install: the start-up file's language word "English" is honoured,
// because the program's example folders are installed beside it, and the English main
// window shows the values of its step combos.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopEnglish = DesktopTest;

constexpr int kMenuBar = 20;

// Dark pixels (text) in a rectangle.
int text_pixels(const Bitmap& p, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom && y < p.Height(); ++y)
    for (int x = left; x < right && x < p.Width(); ++x) n += dark(p.Canvas.Pixels(x, y)) ? 1 : 0;
  return n;
}

TEST_F(DesktopEnglish, TheStartUpFileChoosesEnglishAndTheStepCombosShowTheirValues) {
  // The first start writes the start-up file (in Japanese); the user changes its language word.
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path ini = home_ / "data" / "rodaruvur" / "c" / "VEVUDUVID" / "RodarUvur" / "RodarUvur_32H.ini";
  std::string text = read_text(ini);
  const std::size_t at = text.find("\r\nJapanese\r\n");
  ASSERT_NE(at, std::string::npos) << ini;
  text.replace(at, 12, "\r\nEnglish\r\n");
  std::ofstream(ini, std::ios::binary) << text;

  const fs::path shot = home_ / "english.png";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\nmove Form1 0 0\nscreenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  Bitmap p;
  std::string error;
  const auto program = rv::platform::program_path(shot);
  ASSERT_TRUE(program && rv::platform::load_png(*program, p, &error)) << error;

  // The view-step panel in its English size, 112 x 71, stands at the right edge on the
  // tolerance panel (24 high), which ends level with the launch panel's bottom (408 + 200):
  // left 1000 - 112 - 3, top 608 - 24 - 1 - 71. The combos start 56 inside its inner panel,
  // 51 wide with their 20-pixel list buttons. Each shows its value ("1.08", "4.0", "1.0") left
  // of its button, its first digit included.
  const int panel_left = 1000 - 112 - 3, panel_top = 608 - 24 - 1 - 71;
  const int combo_left = panel_left + 2 + 56, text_right = combo_left + 51 - 20;
  for (int row = 0; row < 3; ++row) {
    const int top = kMenuBar + panel_top + 2 + 1 + 21 * row;
    EXPECT_GT(text_pixels(p, combo_left + 2, top + 3, text_right, top + 18), 8) << "combo " << row;
    EXPECT_GT(text_pixels(p, combo_left + 2, top + 3, combo_left + 8, top + 18), 3) << "combo " << row;
  }
  // English captions in the top row: "Parameter" on the allocation panel at its left end.
  EXPECT_GT(text_pixels(p, 2, kMenuBar + 3, 96, kMenuBar + 20), 30);
  if (HasFailure()) {
    std::error_code ec;
    fs::copy_file(shot, fs::temp_directory_path() / "rv-desktop-english.png", fs::copy_options::overwrite_existing, ec);
  }
}

}  // namespace
}  // namespace rv::desktop_test
