// The script editor in English as users read it: a fixed-pitch font, so that the "!"
// comments of a script stand in one column, and full-width blanks drawn blank, not as boxes.
#include <fstream>
#include <vector>

#include "desktop_support.h"
#include "platform/encoding.h"

namespace rv::desktop_test {
namespace {

using DesktopEditorFont = DesktopTest;

// A band of picture rows holding text: top and bottom (exclusive).
struct Band {
  int top, bottom;
};

// The text lines between rows top and bottom, columns left to right: runs of rows with dark
// pixels, leaving out rows dark across most of the width (frames).
std::vector<Band> text_bands(const Bitmap& p, int left, int right, int top, int bottom) {
  std::vector<Band> bands;
  int start = -1;
  for (int y = top; y <= bottom; ++y) {
    const int ink = y < bottom ? count_if_in(p, left, y, right, y + 1, dark) : 0;
    const bool text = ink > 0 && ink < (right - left) * 2 / 3;
    if (text && start < 0) start = y;
    if (!text && start >= 0) {
      if (y - start >= 3) bands.push_back({start, y});
      start = -1;
    }
  }
  return bands;
}

// Runs of columns holding dark pixels within a band: [first, last] pairs.
std::vector<std::pair<int, int>> ink_runs(const Bitmap& p, int left, int right, const Band& b) {
  std::vector<std::pair<int, int>> runs;
  for (int x = left; x < right; ++x) {
    if (count_if_in(p, x, b.top, x + 1, b.bottom, dark) == 0) continue;
    if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
    else runs.push_back({x, x});
  }
  return runs;
}

TEST_F(DesktopEditorFont, InEnglishTheCommentsLineUpAndFullWidthBlanksStayBlank) {
  ASSERT_NO_FATAL_FAILURE(first_start_and_edit_start_up_file("\r\nJapanese\r\n", "\r\nEnglish\r\n"));
  // Eight narrow letters and eight wide ones before a "!", and two letters around a full-width
  // blank, below three empty lines (away from the editor's frame).
  write_lines("font.kva", {"", "", "", "iiiiiiii!", "WWWWWWWW!", rv::platform::sjis("x　x"), "end"});
  const fs::path shot = home_ / "editor.png";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "click Form1 macro_h\n"
                         << "move Form1 0 0\n"
                         << "move Form2 0 0\n"
                         << "file " << (home_ / "font.kva").string() << "\n"
                         << "click Form2 open_btn\n"
                         << "screenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  Bitmap p;
  ASSERT_TRUE(load_picture(shot, p));

  // The editor's text starts a few pixels inside its left edge, below the tool and input rows.
  constexpr int kLeft = 8, kRight = 500;
  const std::vector<Band> bands = text_bands(p, kLeft, kRight, kMenuBar + 90, kMenuBar + 200);
  ASSERT_GE(bands.size(), 3u);
  const auto runs_1 = ink_runs(p, kLeft, kRight, bands[0]);
  const auto runs_2 = ink_runs(p, kLeft, kRight, bands[1]);
  const auto runs_3 = ink_runs(p, kLeft, kRight, bands[2]);
  ASSERT_FALSE(runs_1.empty());
  ASSERT_FALSE(runs_2.empty());
  // The "!" after eight letters stands in the same column whatever the letters' shapes.
  EXPECT_NEAR(runs_1.back().first, runs_2.back().first, 1) << "the \"!\" of \"iiiiiiii!\" and of \"WWWWWWWW!\"";
  // "x　x": two letters, and nothing drawn between them, whose gap is a full-width character
  // (the width of two letters).
  ASSERT_EQ(runs_3.size(), 2u) << "a box or stroke between the letters";
  const int letter_pitch = (runs_2.back().first - runs_2.front().first) / 8;
  EXPECT_GE(runs_3[1].first - runs_3[0].first, 3 * letter_pitch - 1);
  keep_when_failed(shot, "rv-desktop-editor-font.png");
}

}  // namespace
}  // namespace rv::desktop_test
