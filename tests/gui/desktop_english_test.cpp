// English from a fresh install: the start-up file's language word "English" is honoured,
// because the program's example folders are installed beside it, and the English main
// window shows the values of its step combos.
#include <fstream>

#include <algorithm>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopEnglish = DesktopTest;


TEST_F(DesktopEnglish, TheStartUpFileChoosesEnglishAndTheStepCombosShowTheirValues) {
  // The first start writes the start-up file (in Japanese); the user changes its language word.
  ASSERT_NO_FATAL_FAILURE(first_start_and_edit_start_up_file("\r\nJapanese\r\n", "\r\nEnglish\r\n"));

  const fs::path shot = home_ / "english.png";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\nmove Form1 0 0\nscreenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  Bitmap p;
  ASSERT_TRUE(load_picture(shot, p));

  // The view-step panel in its English size, 112 x 71, stands at the right edge on the
  // tolerance panel (24 high), which ends level with the launch panel's bottom (408 + 200):
  // left 1000 - 112 - 3, top 608 - 24 - 1 - 71. The combos start 56 inside its inner panel,
  // 51 wide with their 20-pixel list buttons. Each shows its value ("1.08", "4.0", "1.0") left
  // of its button, its first digit included.
  const int panel_left = 1000 - 112 - 3, panel_top = 608 - 24 - 1 - 71;
  const int combo_left = panel_left + 2 + 56, text_right = combo_left + 51 - 20;
  for (int row = 0; row < 3; ++row) {
    const int top = kMenuBar + panel_top + 2 + 1 + 21 * row;
    EXPECT_GT(count_if_in(p, combo_left + 2, top + 3, text_right, top + 18, dark), 8) << "combo " << row;
    EXPECT_GT(count_if_in(p, combo_left + 2, top + 3, combo_left + 8, top + 18, dark), 3) << "combo " << row;
  }
  // English captions in the top row: "Parameter" on the allocation panel at its left end, in
  // the theme's dark text colour on the panel's fill (its most frequent colour).
  std::map<TColor, int> fill;
  for (int y = kMenuBar + 3; y < kMenuBar + 20; ++y)
    for (int x = 2; x < 96; ++x) ++fill[p.Canvas.Pixels(x, y) & 0xFFFFFF];
  const TColor panel = std::max_element(fill.begin(), fill.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  const auto brightness = [](TColor c) { return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF); };
  EXPECT_GT(count_if_in(p, 2, kMenuBar + 3, 96, kMenuBar + 20,
                        [&](TColor c) { return brightness(c) + 200 < brightness(panel); }),
            30);
  // The batch panel's column label "File Size (KB)", 55 x 14 at 532 in the panel's row strip
  // (at 4 in the panel at the window's left), is drawn whole: its text lies inside the label,
  // clear of both inner edges, instead of being cut at them.
  // The batch panel stands on the launch panel: the label's top is 458 in the client area.
  const int label_left = 1 + 4 + 532, label_top = kMenuBar + 458, label_right = label_left + 55;
  const int text_pixels = count_if_in(p, label_left + 2, label_top + 2, label_right - 2, label_top + 13, dark);
  EXPECT_GT(text_pixels, 15) << "the label shows its text";
  EXPECT_EQ(count_if_in(p, label_left + 1, label_top + 1, label_left + 2, label_top + 13, dark), 0) << "left edge";
  EXPECT_EQ(count_if_in(p, label_right - 2, label_top + 1, label_right - 1, label_top + 13, dark), 0) << "right edge";
  keep_when_failed(shot, "rv-desktop-english.png");
}

}  // namespace
}  // namespace rv::desktop_test
