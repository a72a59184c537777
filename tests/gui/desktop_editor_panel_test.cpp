// The main window's editor panel as users meet it: a script sent there from the script window
// and changed in the panel is written back by the panel's save button only after the user
// agrees to overwrite the file; the start-up file opened from the settings menu shows whole,
// over the batch panel, in the window as it is.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopEditorPanel = DesktopTest;

TEST_F(DesktopEditorPanel, SaveButtonAsksBeforeItOverwritesTheFile) {
  const std::string original = "node,1,0,0,0\r\nnode,2,10,0,0\r\nend\r\n";
  struct Case {
    const char* answer;
    std::string file_after;
  };
  const Case cases[] = {
      {"no", original},
      {"yes", "! node,1,0,0,0\r\nnode,2,10,0,0\r\nend\r\n"},
  };
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  for (const Case& c : cases) {
    const fs::path script = home_ / "two.kva";
    std::ofstream(script, std::ios::binary) << original;
    const fs::path actions = home_ / "actions.txt";
    std::ofstream(actions) << "click Form1 Capa_Start\n"
                           << "click Form1 macro_h\n"
                           << "file " << script.string() << "\n"
                           << "click Form2 open_btn\n"
                           << "click Form2 trans_form1\n"
                           << "type Form1 Memo_macro_2 ! \n"
                           << "answer " << c.answer << "\n"
                           << "click Form1 BitBtn3\n"
                           << "screenshot " << (home_ / "saved.png").string() << "\n";
    ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
    EXPECT_EQ(read_text(home_ / "errors.txt"), "") << c.answer;
    EXPECT_EQ(read_text(script), c.file_after) << "answer " << c.answer;
  }
}

// The settings menu's start-up file entry opens the file in the panel below the tool strip: the
// window keeps its height, and the panel stands whole over the batch panel, so that it looks
// the same whether the batch panel lies under it or not.
TEST_F(DesktopEditorPanel, TheStartUpFileShowsWholeOverTheBatchPanel) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "move Form1 0 0\n"
                         << "answer yes\n"
                         << "click Form1 scrip_sets\n"
                         << "snapshot " << (home_ / "over.png").string() << "\n"
                         << "click Form1 bpanel_h\n"
                         << "screenshot " << (home_ / "alone.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  const Bitmap over = picture("over.png");
  const Bitmap alone = picture("alone.png");
  // The main window stays 700 high (its picture leaves out the title bar and borders).
  EXPECT_EQ(over.Height(), 700 - kFrameHeight);
  // The panel (left 10, 10 below the tool strip's row at 29, 560 x 420) with the start-up
  // file in its editor: text drawn, and nothing of the batch panel over it.
  const int left = 10, top = kMenuBar + 29 + 26 + 10, right = left + 560, bottom = top + 420;
  EXPECT_GT(count_if_in(over, left, top, right, bottom, dark), 2000);
  EXPECT_EQ(differing(over, alone, left, top, right, bottom), 0);
  keep_when_failed(home_ / "over.png", "start_up_file_over_batch_panel.png");
}

}  // namespace
}  // namespace rv::desktop_test
