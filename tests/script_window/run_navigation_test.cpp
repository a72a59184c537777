// From run messages to their script files and lines, and from editor lines to messages.
#include "script_window/run_navigation.h"

#include <algorithm>

#include "interpreter/run_entry.h"
#include "interpreter/run_messages.h"
#include "script_window/script_files.h"
#include "script_window/script_slots.h"
#include "shell/stop_button.h"
#include "shell/capacities.h"
#include "shell/table_allocation.h"
#include "view/main_window.h"
#include "script_window_test_support.h"

namespace rv {
namespace {

using script_window_test::ScriptWindowTest;

// Both paths lie in the folder that SetUp makes on the test's own C: drive. The chaining line in
// main.kva names just "sub", so kSub has to be sub.kva beside it for the run to find it.
const std::string kMain = "C:\\scripts\\main.kva";
const std::string kSub = "C:\\scripts\\sub.kva";

// The helpers are static because the window's state lives in TForm2, not in the fixture. Each test
// gets a fresh program from SetUp, so no message list carries over from one test to the next.
class RunNavigation : public ScriptWindowTest {
 protected:
  // Runs main.kva, which chains sub.kva, from the run menu.
  void run_chained() {
    write_script(kSub, {"! subA", "! subB", "end"});
    write_script(kMain, {"! mainA", "ファイル入力,sub", "! mainC", "end"});
    open_in_slot(1, kMain);
    // ASSERT_TRUE in a void helper leaves the helper but not the test that called it. If this
    // click fails, the caller goes on with an empty or partial message list, and its later
    // failures follow from this one.
    ASSERT_TRUE(TForm2::Trace_draw.Click());
  }
  // Index of the process-list entry that holds `text`.
  static int message_with(const std::string& text) {
    const auto& items = TForm2::ListBox_Process.Items;
    // The first entry containing the text wins, so a caller must pass text that no earlier entry
    // holds. The failure is non-fatal: the test continues with -1, which is also the value for no
    // selection.
    for (std::size_t k = 0; k < items.size(); ++k)
      if (items[k].find(text) != std::string::npos) return static_cast<int>(k);
    ADD_FAILURE() << "no message with " << text;
    return -1;
  }
  static void click_message(int i) {
    // The row is chosen before the click is raised, because the click carries no row of its own
    // and the handler has to find it in ItemIndex.
    TForm2::ListBox_Process.ItemIndex = i;
    ASSERT_TRUE(TForm2::ListBox_Process.Click());
  }
};

TEST_F(RunNavigation, MessageOfAChainedFileLeadsToThatFileAndLine) {
  run_chained();
  ASSERT_EQ(path_script, kMain);

  click_message(message_with("subB"));
  EXPECT_EQ(path_script, kSub);
  EXPECT_EQ(TForm2::memo_macro.Lines[1], "! subB");
  EXPECT_EQ(TForm2::Edit_Num.Text, "1");
  EXPECT_EQ(TForm2::List_Shori_File.ItemIndex, 1);
  EXPECT_EQ(TForm2::memo_macro.SelStart, 8);  // "! subA" and its line break
  EXPECT_EQ(TForm2::memo_macro.SelLength, 6);
  EXPECT_EQ(TForm2::jjfile, 2);

  // Nothing was edited since the first click, so the way back to main.kva is not held up by a
  // question about unsaved changes.
  click_message(message_with("mainC"));
  EXPECT_EQ(path_script, kMain);
  EXPECT_EQ(TForm2::Edit_Num.Text, "2");
  EXPECT_EQ(TForm2::List_file.ItemIndex, 0);
}

TEST_F(RunNavigation, CaretLineSelectsTheMessageItWroteLast) {
  run_chained();
  TForm2::memo_macro_focus(2);
  EXPECT_EQ(TForm2::ListBox_Process.ItemIndex, message_with("mainC"));
  EXPECT_EQ(TForm2::jmemo, 2);

  // The editor's last line leads to no message.
  TForm2::ListBox_Process.ItemIndex = -1;
  TForm2::memo_macro_focus(static_cast<int>(TForm2::memo_macro.Lines.size()) - 1);
  EXPECT_EQ(TForm2::ListBox_Process.ItemIndex, -1);

  // A script named by a parameter file (heading blue) selects nothing.
  TForm2::shori_kekka_P.Font.Color = platform::clBlue;
  TForm2::memo_macro_focus(0);
  EXPECT_EQ(TForm2::ListBox_Process.ItemIndex, -1);
}

TEST_F(RunNavigation, BlankRowsAndUnknownSlotsChangeNothing) {
  run_chained();
  TForm2::ListBox_Process.Items.push_back("");
  const std::string before = TForm2::Edit_Num.Text;
  // The empty row was appended last, so its index is the list's size minus one.
  click_message(static_cast<int>(TForm2::ListBox_Process.Items.size()) - 1);
  EXPECT_EQ(TForm2::Edit_Num.Text, before);
  EXPECT_EQ(path_script, kMain);
}

TEST_F(RunNavigation, UnsavedEditsAreKeptWhenTheUserCancels) {
  run_chained();
  edit_line(0, "! changed");
  click_message(message_with("subB"));  // the question is not answered: cancel
  EXPECT_EQ(path_script, kMain);
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "! changed");
  // The question names the script that holds the edits, main.kva, not sub.kva, to which the click
  // would have led.
  EXPECT_NE(last_dialog().find("main.kva"), std::string::npos);
}

TEST_F(RunNavigation, LineStartsCountUtf16UnitsAndTwoPerLineBreak) {
  TForm2::memo_macro.Lines = {"節点,1", "", "ab"};
  TForm2::memo_macro_selset_form2();
  // Three lines give four entries: the extra one is the position after the last line and its
  // break, which is the length of the whole text.
  ASSERT_EQ(scr_editor_line_start.size(), 4u);
  EXPECT_EQ(scr_editor_line_start[1][0], 6);
  EXPECT_EQ(scr_editor_line_start[2][0], 8);
  EXPECT_EQ(scr_editor_line_start[3][0], 12);
}

TEST_F(RunNavigation, StopAlwaysStopsEvenOnASmallModel) {
  ui_stop = 0;
  ui_busy = 1;
  TForm2::teisiClick();
  EXPECT_EQ(ui_stop, 1);
  EXPECT_EQ(ui_busy, 0);
}

TEST_F(RunNavigation, QuitControls) {
  TForm2::quit_combo.ItemIndex = 1;
  ASSERT_TRUE(TForm2::quit_combo.Change());
  EXPECT_TRUE(TForm2::quit_1kt.Visible);
  EXPECT_TRUE(TForm2::quit_2kt.Visible);
  TForm2::quit_1kt.Text = "0";
  TForm2::quit_2kt.Text = "0";
  TForm2::set_karix();
  // Tens and units of 0 are stored as 1, the smallest count accepted. The index 1 is the row
  // chosen in quit_combo above.
  EXPECT_EQ(scr_quit_count[1], 1);
  ASSERT_TRUE(TForm2::quit_down.Click());
  EXPECT_EQ(TForm2::quit_2kt.Text, "1");
}

TEST_F(RunNavigation, OutputStatementNumberOfAMessage) {
  struct Case {
    const char* message;
    int number;
  };
  const std::vector<Case> cases = {
      {"要素出力カード　出力記述回数=【3】【上限200】", 3},
      {"節点出力　　　節点・要素　出力記述回数=【12】【上限200】", 12},
      {"要素出力カード　出力記述回数=【123】【上限200】", 123},
      {"出力記述回数=【3】【上限200】", 0},               // the key starts before byte 10
      {"要素出力カード　出力記述回数=【x】 出力記述回数=【7】 上限", 7},  // the first with digits
      {"要素出力カード　出力記述回数=【5】", 5},
      {"要素出力カード　出力記述回数=【5", 0},  // fewer than three bytes after the 【
      {"要素出力カード　出力記述回数=【5x9】【上限200】", 0},
      {"要素出力カード　節点数=【3】【上限200】", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TForm2::output_card_number(platform::sjis(c.message)), c.number) << c.message;
}

TEST_F(RunNavigation, CaretOnAnOutputLineSelectsItsCard) {
  ui_english = 0;  // the card ordinal is read from the Japanese message
  cap_count = 2000;
  cap_node_label = 100000;
  cap_result = 100;
  // This must follow the assignment of cap_count, from which it is derived: -4 * 2000 = -8000. All
  // the capacities are set before Set_array runs.
  cap_face = -4 * cap_count;
  TForm1::Set_array();
  write_script(kMain, {"節点,1,0,0,0", "節点,2,1,0,0", "節点,3,1,1,0", "節点,4,0,1,0", "要素,1,2,3,4",
                       "solver,calculix,model.inp", "elemsel,all", "要素出力,abaqus", "要素出力,abaqus", "end"});
  open_in_slot(1, kMain);
  ASSERT_TRUE(TForm2::Trace_draw.Click());
  ASSERT_EQ(TForm1::Combo_OUT.Items.size(), 2u);
  TForm1::out_panel.Show();
  TForm1::Combo_OUT.Font.Color = platform::clBlack;
  TForm1::Combo_OUT.ItemIndex = -1;
  TForm2::memo_macro_focus(8);
  EXPECT_EQ(TForm1::Combo_OUT.ItemIndex, 1);
  TForm2::memo_macro_focus(7);
  EXPECT_EQ(TForm1::Combo_OUT.ItemIndex, 0);
  // A list in another colour (it shows something else) is left alone.
  TForm1::Combo_OUT.Font.Color = platform::clBlue;
  // With black text this call would select card 1, as it did above, so an index that stays at 0
  // shows that the colour was checked.
  TForm2::memo_macro_focus(8);
  EXPECT_EQ(TForm1::Combo_OUT.ItemIndex, 0);
}

}  // namespace
}  // namespace rv
