// The start-up file opened in the main window's editor panel from the settings menu.
#include "view/startup_file_editor.h"

#include <fstream>

#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "script_window/editor_panel.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

class StartupFileEditor : public ViewTest {
 protected:
  // Binary mode keeps the line endings exactly as written on every platform. The converted path is
  // checked before it is dereferenced, and the tests compare against this converted form.
  void SetUp() override {
    ViewTest::SetUp();
    const std::filesystem::path host = root_ / "RodarUvur.ini";
    std::ofstream(host, std::ios::binary) << "Japanese\r\nStart_Mode=1\r\n";
    const auto program = platform::program_path(host);
    ASSERT_TRUE(program);
    path_startup_ini = *program;
  }
};

TEST_F(StartupFileEditor, YesOpensTheFileInTheEditorPanel) {
  // The answer must be queued before the click, because the question is asked and answered while
  // Click() runs.
  platform::queue_message_answer(platform::MsgResult::Yes);
  ASSERT_TRUE(scrip_sets.Click());
  EXPECT_TRUE(e_panel.Visible);
  ASSERT_GE(Memo_macro_2.Lines.size(), 2u);
  // The file's lines end in a carriage return and a line feed, and neither may remain in the memo
  // line.
  EXPECT_EQ(Memo_macro_2.Lines[0], "Japanese");
  EXPECT_EQ(path_editor_file, path_startup_ini) << "the panel saves to the start-up file";
  EXPECT_EQ(StatusBar4.Panels.at(0).Text, platform::cp932_to_utf8(path_startup_ini));
  EXPECT_TRUE(BitBtn3.Enabled);
  EXPECT_FALSE(read_mac_2.Enabled);
  EXPECT_FALSE(BitBtn8.Visible);
  // The panel opens 4 pixels below Capa_set_panel when that is visible, otherwise 10 below mesh_h.
  EXPECT_EQ(e_panel.Top, Capa_set_panel.Visible ? Capa_set_panel.Top + Capa_set_panel.Height + 4 : mesh_h.Top + mesh_h.Height + 10);
}

TEST_F(StartupFileEditor, NoOrAScriptBeingEditedLeavesThePanelClosed) {
  platform::queue_message_answer(platform::MsgResult::No);
  ASSERT_TRUE(scrip_sets.Click());
  EXPECT_FALSE(e_panel.Visible);
  // No answer is queued for this click: a script being edited has to end in the logged message,
  // with the panel still closed.
  macro_h2.Checked = true;
  ASSERT_TRUE(scrip_sets.Click());
  EXPECT_FALSE(e_panel.Visible);
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_NE(platform::dialog_log().back().text.find("スクリプト編集中なので"), std::string::npos);
}

}  // namespace
}  // namespace rv::view_test
