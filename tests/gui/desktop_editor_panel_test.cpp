// The main window's editor panel as users meet it: a script sent there from the script window
// and changed in the panel is written back by the panel's save button only after the user
// agrees to overwrite the file.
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

}  // namespace
}  // namespace rv::desktop_test
