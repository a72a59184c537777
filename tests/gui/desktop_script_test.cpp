// The script window as users meet it: the Start button keeps its glyph after a run, a changed
// script shows the readable change mark at the editor's lower right, and the refusal to run
// it unsaved is a message box whose Japanese text is drawn; a command picked from the command
// list keeps the write button, which writes the statement into the script that 保存 saves.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopScript = DesktopTest;


bool script_red(TColor c) { return (c & 0xFF) > 180 && ((c >> 8) & 0xFF) < 90 && ((c >> 16) & 0xFF) < 90; }
bool green(TColor c) { return (c & 0xFF) < 60 && ((c >> 8) & 0xFF) > 110 && ((c >> 16) & 0xFF) < 60; }

TEST_F(DesktopScript, AChangedScriptShowsItsMarkAndIsRefusedReadably) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  std::ofstream(home_ / "two.kva", std::ios::binary) << "node,1,0,0,0\r\nnode,2,10,0,0\r\nend\r\n";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << run_script_actions(home_ / "two.kva", kScriptLeft)
                         << "snapshot " << (home_ / "ran.png").string() << "\n"
                         << "type Form2 memo_macro !\n"
                         << "answer ok\n"
                         << "dialogshot " << (home_ / "refusal.png").string() << "\n"
                         << "click Form2 Sakusei_Start\n"
                         << "screenshot " << (home_ / "changed.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  const Bitmap ran = picture("ran.png");
  const Bitmap changed = picture("changed.png");

  // The Start button in the tool row shows its green glyph after the run, not the run mark.
  EXPECT_GT(count_if_in(ran, kScriptLeft, 20, kScriptLeft + 700, 45, green), 10);

  // The change mark "変更されました" in red at the editor's lower right: readable text, not a
  // line.
  const int mark_left = kScriptLeft + 600, mark_top = 270, mark_right = kScriptLeft + 840, mark_bottom = 330;
  EXPECT_LT(count_if_in(ran, mark_left, mark_top, mark_right, mark_bottom, script_red), 5);
  EXPECT_GT(count_if_in(changed, mark_left, mark_top, mark_right, mark_bottom, script_red), 60);

  // The refusal names the file in a Japanese sentence: drawn glyphs, several rows of ink.
  const Bitmap box = picture("refusal.png");
  int text_rows = 0;
  for (int y = 0; y < box.Height(); ++y) {
    int n = 0;
    for (int x = 70; x < box.Width(); ++x) n += dark(box.Canvas.Pixels(x, y)) ? 1 : 0;
    text_rows += n > 3 ? 1 : 0;
  }
  EXPECT_GT(text_rows, 8);
}

// The user clicks the first line, picks 節点 from the command list, fills its four fields and
// writes the statement over that line with the write button, then saves the script.
TEST_F(DesktopScript, APickedCommandIsWrittenIntoTheScriptWithTheWriteButton) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path script = home_ / "two.kva";
  std::ofstream(script, std::ios::binary) << "node,1,0,0,0\r\nnode,2,10,0,0\r\nend\r\n";
  constexpr int kNodeEntry = 21;  // 節点 in the command list
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << open_script_actions(script, kScriptLeft)
                         << "press Form2 60 76\n"
                         << "choose Form2 script_combo " << kNodeEntry << "\n"
                         << "type Form2 Edit1 9\n"
                         << "type Form2 Edit2 1\n"
                         << "type Form2 Edit3 2\n"
                         << "type Form2 Edit4 3\n"
                         << "snapshot " << (home_ / "picked.png").string() << "\n"
                         << "answer yes\n"
                         << "click Form2 Button1\n"
                         << "click Form2 SaveBtn\n"
                         << "screenshot " << (home_ / "saved.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  // CP932 節点; the save writes an empty line after the last line "end".
  EXPECT_EQ(read_text(script), "\x90\xdf\x93\x5f,9,1,2,3\r\nnode,2,10,0,0\r\nend\r\n\r\n");
  // The write button "書込" at the right end of the tool row is on the screen after the pick.
  const Bitmap picked = picture("picked.png");
  const int script_width = picked.Width() - kScriptLeft;
  EXPECT_GT(count_if_in(picked, kScriptLeft + script_width - 45, kMenuBar + 2, kScriptLeft + script_width,
                        kMenuBar + 24, dark),
            20);
  keep_when_failed(home_ / "picked.png", "picked_command_write_button.png");
}

}  // namespace
}  // namespace rv::desktop_test
