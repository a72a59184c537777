// Search, replace and line numbers in the script window as a user drives them on the
// desktop (English mode, whose placeholders "Search" and "Replace" stay behind typed text).
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopSearch = DesktopTest;


TEST_F(DesktopSearch, SearchReplaceAndLineNumbersInTheScriptWindow) {
  ASSERT_NO_FATAL_FAILURE(first_start_and_edit_start_up_file("\r\nJapanese\r\n", "\r\nEnglish\r\n"));

  const fs::path script = home_ / "two.kva";
  std::ofstream(script, std::ios::binary)
      << "node,1,0,0,0\r\n! elemSearch one\r\nnode,2,10,0,0\r\n! elemSearch two\r\nend\r\n";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << open_script_actions(script, kScriptLeft)
                         << "snapshot " << (home_ / "before.png").string() << "\n"
                         << "type Form2 kensaku_combo_2 elem\n"
                         << "click Form2 ken_b2\n"
                         << "snapshot " << (home_ / "found.png").string() << "\n"
                         << "type Form2 Edit_Tikan zz\n"
                         << "answer yes\n"
                         << "click Form2 Replace_b\n"
                         << "click Form2 ghyouji\n"
                         << "snapshot " << (home_ / "numbered.png").string() << "\n"
                         << "click Form2 hihyouji\n"
                         << "click Form2 SaveBtn\n"
                         << "screenshot " << (home_ / "plain.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");

  // Every occurrence replaced, the numbers gone again in the saved file.
  const std::string saved = read_text(script);
  EXPECT_EQ(saved.rfind("node,1,0,0,0\r\n! zzReplace one\r\nnode,2,10,0,0\r\n! zzReplace two\r\nend\r\n", 0), 0u)
      << saved;

  const Bitmap before = picture("before.png"), found = picture("found.png");
  const Bitmap numbered = picture("numbered.png"), plain = picture("plain.png");
  ASSERT_GT(found.Height(), 600);
  // The status bar along the window's bottom tells where the word was found.
  const int bar_top = 540, bar_bottom = 680;
  EXPECT_GT(count_if_in(found, kScriptLeft, bar_top, kScriptLeft + 400, bar_bottom, dark),
            count_if_in(before, kScriptLeft, bar_top, kScriptLeft + 400, bar_bottom, dark) + 40);
  // The numbered editor shows more text on its first lines than the plain one.
  const int editor_top = kMenuBar + 48;
  EXPECT_GT(count_if_in(numbered, kScriptLeft + 3, editor_top, kScriptLeft + 300, editor_top + 90, dark),
            count_if_in(plain, kScriptLeft + 3, editor_top, kScriptLeft + 300, editor_top + 90, dark) + 100);
}

}  // namespace
}  // namespace rv::desktop_test
