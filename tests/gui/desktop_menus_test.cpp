// Menus and captions as a user meets them on the desktop: the script window's menu command
// that rewrites only the command words in English, and captions whose "&" shortcut marks are
// not drawn.
#include <fstream>
#include <vector>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace menus {

using DesktopMenus = DesktopTest;

TEST_F(DesktopMenus, TheCommandWordMenuRewritesOnlyTheCommandWords) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  // A Japanese script in the system code page: "節点,1,0,0,0" (a node) and "end".
  const fs::path script = home_ / "jp.kva";
  std::ofstream(script, std::ios::binary) << "\x90\xdf\x93\x5f,1,0,0,0 ! \x90\xdf\x93\x5f\r\nend\r\n";
  std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\n"
                                       << "click Form1 macro_h\n"
                                       << "file " << script.string() << "\n"
                                       << "click Form2 open_btn\n"
                                       << "click Form2 transporttoEnglish1\n"
                                       << "click Form2 SaveBtn\n"
                                       << "screenshot " << (home_ / "rewritten.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  // The command word is English, the comment keeps its Japanese word.
  EXPECT_EQ(read_text(script).rfind("node,1,0,0,0 ! \x90\xdf\x93\x5f\r\nend\r\n", 0), 0u) << read_text(script);
}

// The ink columns of a row band of a picture, as runs [first, last] split by gaps wider than
// `gap` pixels.
std::vector<std::pair<int, int>> ink_runs(const Bitmap& p, int top, int bottom, int gap) {
  std::vector<std::pair<int, int>> runs;
  int blank = gap + 1;
  for (int x = 0; x < p.Width(); ++x) {
    const bool ink = count_if_in(p, x, top, x + 1, bottom, dark) > 0;
    if (!ink) {
      ++blank;
      continue;
    }
    if (blank > gap || runs.empty()) runs.push_back({x, x});
    runs.back().second = x;
    blank = 0;
  }
  return runs;
}

TEST_F(DesktopMenus, AShortcutMarkOfACaptionIsNotDrawn) {
  // Before the scale choice the menu bar ends with " バージョン情報&": seven full-width
  // letters, drawn without the "&" that marks a shortcut.
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  std::ofstream(home_ / "actions.txt") << "screenshot " << (home_ / "bar.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
  const Bitmap bar = picture("bar.png");
  const std::vector<std::pair<int, int>> items = ink_runs(bar, 2, kMenuBar - 3, 14);
  ASSERT_GE(items.size(), 4u);
  // The entry before it, "設定/スクリプト登録", is nine full-width letters and a "/".
  const auto width = [](std::pair<int, int> r) { return r.second - r.first + 1; };
  const double ratio = static_cast<double>(width(items.back())) / width(items[items.size() - 2]);
  std::string runs;
  for (const auto& r : items) runs += " " + std::to_string(r.first) + "-" + std::to_string(r.second);
  EXPECT_LT(ratio, 7.25 / 9.5) << "the last entry is wider than its seven letters:" << runs;
  EXPECT_GT(ratio, 6.5 / 9.5);
  keep_when_failed(home_ / "bar.png", "rv-menus-bar.png");
}

}  // namespace menus
}  // namespace rv::desktop_test
