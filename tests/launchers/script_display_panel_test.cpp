// The script display panel: searching down and up (past the line-number column), the search
// history, the go-to of line and column, and the save questions.

#include "launchers/script_display_panel.h"

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "script_window/editor_panel.h"
#include "script_window/script_files.h"
#include "script_window/script_window.h"
#include "shell/shell_test_env.h"
#include "view/main_window.h"

namespace rv {
namespace {

class ScriptDisplayPanel : public testing_env::ShellEnv {
 protected:
  void SetUp() override {
    ShellEnv::SetUp();
    TForm1::wire_script_display_panel();
    TForm1::Memo_macro_2.Lines = {"! head", "node,1,0,0,0", "quit", "node,2,1,0,0", "quit again", "end"};
    TForm1::Memo_macro_2.SelStart = 0;
  }
};

TEST_F(ScriptDisplayPanel, SearchDownAndUpSelectWholeLines) {
  TForm1::kensaku_combo.Text = "QUIT";
  ASSERT_TRUE(TForm1::Search_down());
  EXPECT_EQ(TForm1::Edit17.Text, "2");
  EXPECT_EQ(TForm1::Memo_macro_2.SelLength, 4);
  EXPECT_EQ(TForm1::ken_b2.Font.Color, platform::clRed);
  ASSERT_TRUE(TForm1::Search_down());
  EXPECT_EQ(TForm1::Edit17.Text, "4");
  EXPECT_FALSE(TForm1::Search_down());
  ASSERT_TRUE(TForm1::Search_UP());
  EXPECT_EQ(TForm1::Edit17.Text, "2");
  EXPECT_EQ(TForm1::ken_b1.Font.Color, platform::clRed);
}

// Line numbers shown: a word in the number column is not found.
TEST_F(ScriptDisplayPanel, TheLineNumberColumnIsSkipped) {
  TForm1::Memo_macro_2.Lines = {"0000| x", "0001| quit", "0002| y"};
  TForm2::ghyouji.Font.Color = platform::clRed;  // the script window shows line numbers
  ASSERT_TRUE(TForm2::line_numbers_shown());
  TForm1::kensaku_combo.Text = "0002";
  EXPECT_FALSE(TForm1::Search_down());
  TForm1::kensaku_combo.Text = "y";
  EXPECT_TRUE(TForm1::Search_down());
  EXPECT_EQ(TForm1::Edit17.Text, "2");
}

TEST_F(ScriptDisplayPanel, HistoryKeepsTwelveDistinctTexts) {
  for (int k = 1; k <= 13; ++k) {
    TForm1::kensaku_combo.Text = "w" + std::to_string(k);
    TForm1::ken_b2Click();
  }
  TForm1::kensaku_combo.Text = "w13";
  TForm1::ken_b2Click();
  const auto& items = TForm1::kensaku_combo.Items;
  ASSERT_EQ(items.size(), 12u);
  EXPECT_EQ(items[0], "w13");
  EXPECT_EQ(items[11], "w2");  // the oldest was dropped, w13 not added twice
  TForm1::kensaku_combo.Text = "検索";
  TForm1::ken_b2Click();
  EXPECT_EQ(items[0], "w13");
}

// The go-to selects from the given column of the line (column 1 its first character), after
// a search down as after a search up; a column of two digits is read whole.
TEST_F(ScriptDisplayPanel, GoToLineColumnAndLength) {
  const std::vector<int> starts = TForm1::panel_line_starts_from_zero();
  for (const bool down : {true, false}) {
    TForm1::Memo_macro_2.SelStart = down ? 0 : starts[5];
    TForm1::kensaku_combo.Text = "node,2";
    ASSERT_TRUE(down ? TForm1::Search_down() : TForm1::Search_UP());
    TForm1::Edit18.Text = "1";
    TForm1::Edit19.Text = "4";
    TForm1::Panel24Click();
    EXPECT_EQ(TForm1::Memo_macro_2.SelStart, starts[3]);
    EXPECT_EQ(TForm1::Memo_macro_2.SelLength, 4);
  }
  TForm1::Edit17.Text = "1";
  TForm1::Edit18.Text = "12";
  TForm1::Edit19.Text = "x";
  TForm1::Panel24Click();
  EXPECT_EQ(TForm1::Memo_macro_2.SelStart, starts[1] + 11);
  EXPECT_EQ(TForm1::Memo_macro_2.SelLength, 1);
}

// Save as: an editor without script lines is refused; the overwrite of an existing file asks
// first, and No leaves the file alone.
TEST_F(ScriptDisplayPanel, SaveAsRefusesAnEmptyScriptAndAsksBeforeOverwriting) {
  TForm1::Memo_macro_2.Lines = {"! only a title", "", "x"};
  platform::clear_dialog_log();
  TForm1::BitBtn8Click();
  EXPECT_TRUE(dialog_shown("スクリプトが、記載されていません"));

  ASSERT_TRUE(platform::make_dir("C:\\s"));
  ASSERT_TRUE(platform::write_text_file("C:\\s\\old.kva", {"kept"}));
  TForm1::Memo_macro_2.Lines = {"! new", "node,1,0,0,0", "end"};
  platform::queue_file_answer("C:\\s\\old.kva");
  platform::queue_message_answer(platform::MsgResult::No);
  TForm1::BitBtn8Click();
  EXPECT_TRUE(dialog_shown("上書きしてよいですか"));
  EXPECT_EQ(platform::read_text_lines("C:\\s\\old.kva").lines, std::vector<std::string>{"kept"});
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm1::BitBtn3Click();
  EXPECT_EQ(platform::read_text_lines("C:\\s\\old.kva").lines.size(), 3u);
}

// "ControlDict" of the OpenFOAM panel: nothing while a run may be going (the Stop button is
// shown); then the case's controlDict fills the panel, which saves it only by the overwrite
// button; the file the panel was showing stays its file.
TEST_F(ScriptDisplayPanel, TheControlDictButtonShowsTheCaseFileAndKeepsThePanelsFile) {
  ASSERT_TRUE(platform::make_dir("C:\\case"));
  ASSERT_TRUE(platform::make_dir("C:\\case\\system"));
  ASSERT_TRUE(platform::write_text_file("C:\\case\\system\\controlDict", {"application     icoFoam;", "startFrom       startTime;"}));
  TForm1::VTK_E2.Text = "C:\\case";
  path_editor_file = "C:\\s\\mine.kva";
  TForm1::BitBtn8.Enabled = true;
  TForm1::Teisi.Show();
  TForm1::VTK_PANEL.Show();
  TForm1::ControlDict_B.Enabled = true;
  ASSERT_TRUE(TForm1::ControlDict_B.Click());
  EXPECT_FALSE(TForm1::e_panel.Visible);
  EXPECT_EQ(TForm1::Memo_macro_2.Lines.front(), "! head");

  TForm1::Teisi.Hide();
  ASSERT_TRUE(TForm1::ControlDict_B.Click());
  EXPECT_TRUE(TForm1::e_panel.Visible);
  EXPECT_EQ(TForm1::Memo_macro_2.Lines.at(1), "startFrom       startTime;");
  EXPECT_TRUE(TForm1::BitBtn3.Enabled);
  EXPECT_FALSE(TForm1::BitBtn8.Enabled);
  EXPECT_TRUE(TForm1::macro_h2.Checked);
  EXPECT_EQ(TForm1::StatusBar4.Panels.at(0).Text, "C:\\case\\system\\controlDict");
  EXPECT_EQ(path_editor_file, "C:\\s\\mine.kva");
}

}  // namespace
}  // namespace rv
