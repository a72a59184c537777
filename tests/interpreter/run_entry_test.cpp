// Run entries: single and continuous runs over the registered slots, the quit limit boxes,
// the unsaved-script refusal, and the small services of the script window's run controls.
#include <gtest/gtest.h>

#include "interpreter/interpreter_services.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_state.h"
#include "interpreter_test_support.h"
#include "platform/dialogs.h"
#include "view/colour_dialog.h"
#include "view/main_window.h"

namespace rv {
namespace {

class RunEntryTest : public InterpreterTest {};
// These tests build real nodes and elements, so they size the model tables with allocate_tables
// before the first run.
class RunEndTest : public AllocatedTablesTest {};

// Eight-node elements count as solids and four-node elements as shells. A model holding both must
// leave both flags false, and since the runs follow one another in one test, a flag left over from
// an earlier model would show.
TEST_F(RunEndTest, TheRunEndNotesAModelOfOnlySolidsOrOnlyShellsForTheColourDialog) {
  allocate_tables(2000, 100000, 100);
  // The corners of a unit cube: nodes 1 to 4 form the bottom face and 5 to 8 the top, so the same
  // nodes serve for one solid or two separate shells.
  const std::vector<std::string> nodes = {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0",
                                          "node,5,0,0,1", "node,6,1,0,1", "node,7,1,1,1", "node,8,0,1,1"};
  struct Case {
    std::vector<std::string> elements;
    bool solid_only, shell_only;
    int colour_item;  // the item the colour dialog's shading choice then shows
  } cases[] = {
      {{"elem,1,2,3,4,5,6,7,8"}, true, false, 4},
      {{"elem,1,2,3,4", "elem,5,6,7,8"}, false, true, 1},
      {{"elem,1,2,3,4,5,6,7,8", "elem,1,2,3,4"}, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elements.front() + " x" + std::to_string(c.elements.size()));
    std::vector<std::string> script = nodes;
    script.insert(script.end(), c.elements.begin(), c.elements.end());
    script.push_back("end");
    prepare_run(script);
    TForm2::Form.Show();
    ASSERT_TRUE(TForm2::Sakusei_Start.Click());
    // Stops here if the model was not built, since the flags would then say nothing about the
    // elements; the last run message tells why.
    ASSERT_EQ(elem_count, static_cast<std::int32_t>(c.elements.size())) << last_message();
    EXPECT_EQ(TForm3::solid_only, c.solid_only);
    EXPECT_EQ(TForm3::shell_only, c.shell_only);
    TForm3::Sell_set();
    // A mixed model shows item 1 just as a shell-only one does, so the item cannot tell those two
    // apart and the flags are checked as well.
    EXPECT_EQ(TForm3::selected_item(), c.colour_item);
  }
}

// The order of the cases matters. The second run repeats the sets of the first and must still list
// two entries, not four, and the third has no output and must empty and hide a row that the second
// left filled.
TEST_F(RunEndTest, TheRunsOutputSetsAreOfferedInTheOutputRowAndGoWithTheNextRun) {
  allocate_tables(2000, 100000, 100);
  const std::vector<std::string> model = {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0",
                                          "elem,1,2,3,4", "solver,calculix,model.inp"};
  const std::vector<std::string> two_sets = {"nodesel,all", "output_node,calc", "elemsel,all", "output_elem,calc"};
  struct Case {
    std::vector<std::string> outputs;
    bool english;
    bool row_shown;
    // An entry is the set's running number followed by the output command with its comma shown as
    // a space.
    std::vector<std::string> entries;
    const char* heading;
  } cases[] = {
      {two_sets, false, true, {"1 output_node calc", "2 output_elem calc"}, "節点要素出力-履歴"},
      // A second run lists its own sets, not the first run's as well.
      {two_sets, true, true, {"1 output_node calc", "2 output_elem calc"}, "Node-Element Output"},
      {{}, false, false, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outputs.size());
    std::vector<std::string> script = model;
    script.insert(script.end(), c.outputs.begin(), c.outputs.end());
    script.push_back("end");
    prepare_run(script);
    ui_english = c.english;
    TForm2::Form.Show();
    ASSERT_TRUE(TForm2::Sakusei_Start.Click());
    ASSERT_EQ(elem_count, 1) << last_message();
    EXPECT_EQ(TForm1::out_panel.Visible, c.row_shown);
    EXPECT_EQ(TForm1::Combo_OUT.Items, c.entries);
    EXPECT_EQ(TForm1::Combo_OUT.Text, c.heading);
    EXPECT_EQ(TForm1::Combo_OUT.reachable(), c.row_shown);
  }
}

// No slot has a path here. The refusal must also leave ui_busy false, or the window would go on
// looking occupied after a run that never began.
TEST_F(RunEntryTest, UnregisteredFirstSlotIsRefused) {
  TForm2::Macro_jikkou();
  EXPECT_EQ(last_message(), "エラー　1つ目に、スクリプトファイルを登録して下さい。");
  EXPECT_FALSE(ui_busy);
}

// Slot 2 is left empty on purpose: the walk must pass over it and go on to slot 3 instead of
// ending there.
TEST_F(RunEntryTest, ContinuousRunTakesTheRegisteredSlotsInOrder) {
  write_script("C:\\s\\one.kva", {"!slot1", "end"});
  write_script("C:\\s\\three.kva", {"!slot3", "end"});
  scr_slot_path[1] = "C:\\s\\one.kva";
  scr_slot_path[3] = "C:\\s\\three.kva";
  TForm2::tandoku.Checked = false;
  TForm2::renzoku.Checked = true;
  const int lines = TForm2::Macro_jikkou();
  const int one = find_message("slot1"), three = find_message("slot3");
  ASSERT_GE(one, 0);
  ASSERT_GT(three, one);
  EXPECT_EQ(TForm2::List_to_File(one).slot, 1);
  EXPECT_EQ(TForm2::List_to_File(three).slot, 3);
  // The slot is the place in the list, while the file number counts the scripts read, so slot 3 is
  // the second file.
  EXPECT_EQ(TForm2::List_to_File(three).file, 2);
  EXPECT_EQ(lines, 4);  // two lines of each script (the editor adds a blank line to each)
}

// The unknown word frob stops the first script, and slot 2 must then not be read although it is
// registered and valid.
TEST_F(RunEntryTest, AnErrorEndsTheSlotWalk) {
  write_script("C:\\s\\one.kva", {"frob", "end"});
  write_script("C:\\s\\two.kva", {"!slot2", "end"});
  scr_slot_path[1] = "C:\\s\\one.kva";
  scr_slot_path[2] = "C:\\s\\two.kva";
  TForm2::tandoku.Checked = false;
  TForm2::renzoku.Checked = true;
  TForm2::Macro_jikkou();
  EXPECT_EQ(find_message("slot2"), -1);
}

TEST_F(RunEntryTest, SingleRunReadsSlotOneIntoTheEditor) {
  write_script("C:\\s\\one.kva", {"!only", "end"});
  scr_slot_path[1] = "C:\\s\\one.kva";
  TForm2::Macro_jikkou();
  EXPECT_GE(find_message("only"), 0);
  EXPECT_TRUE(scr_end_reached);
  // The single run loads the script into the editor, which adds the blank last line, so the
  // comparison has three lines for a file of two.
  EXPECT_EQ(TForm2::memo_macro.Lines, (std::vector<std::string>{"!only", "end", " "}));
}

// The limit is ten times the first box plus the second. An unreadable tens box counts as 0 and an
// unreadable units box as 1, so 2 and y give 21. A total of 0 is raised to 1, and the boxes are
// rewritten to show the value in force.
TEST_F(RunEntryTest, QuitLimitBoxes) {
  struct Case {
    const char* tens;
    const char* units;
    int limit;
    const char* shown_tens;
    const char* shown_units;
  };
  const std::vector<Case> cases = {
      {"0", "0", 1, "0", "1"},
      {"1", "2", 12, "1", "2"},
      {"x", "3", 3, "0", "3"},
      {"2", "y", 21, "2", "1"},
  };
  for (const Case& c : cases) {
    TForm2::quit_1kt.Text = c.tens;
    TForm2::quit_2kt.Text = c.units;
    TForm2::set_karix();
    EXPECT_EQ(scr_quit_count[1], c.limit) << c.tens << c.units;
    EXPECT_EQ(TForm2::quit_1kt.Text, c.shown_tens);
    EXPECT_EQ(TForm2::quit_2kt.Text, c.shown_units);
  }
}

TEST_F(RunEntryTest, QuitNumberStepsNeverBelowOne) {
  TForm2::quit_1kt.Text = "0";
  TForm2::quit_2kt.Text = "1";
  TForm3::quit_up_doun(-1);
  EXPECT_EQ(TForm2::quit_2kt.Text, "1");
  // The tens box still holds 0 from above, so the step goes from 9 to 10 and must carry into it.
  TForm2::quit_2kt.Text = "9";
  TForm3::quit_up_doun(1);
  EXPECT_EQ(TForm2::quit_1kt.Text, "1");
  EXPECT_EQ(TForm2::quit_2kt.Text, "0");
}

TEST_F(RunEntryTest, ChangedScriptMustBeSavedFirst) {
  TForm2::Form.Visible = true;
  TForm2::keikoku_Radio.ItemIndex = 0;
  TForm2::henkou_keikoku_panel.Visible = true;
  scr_text_changed = 1;
  // True means that the run is held back. The form and the warning panel are visible, the text is
  // marked as changed and the radio group is on its first item.
  EXPECT_TRUE(TForm2::Henka_keikoku());
  EXPECT_EQ(platform::dialog_log().back().text, "Please Push Save Button othewise Reload the Script");
  // The text is still marked as changed, so it is the second radio item alone that lets the run go
  // on.
  TForm2::keikoku_Radio.ItemIndex = 1;
  EXPECT_FALSE(TForm2::Henka_keikoku());
}

TEST_F(RunEntryTest, WordCountStopsAtTheComment) {
  // Words are counted without regard to case, and nothing after the exclamation mark is counted.
  EXPECT_EQ(TForm4::num_buf(0, "node,xsel,XSEL", "xsel"), 2);
  EXPECT_EQ(TForm4::num_buf(0, "node ! xsel", "xsel"), 0);
  // Spaces inside the text go as well, not just those at its ends.
  EXPECT_EQ(TForm4::buf_short(" a b "), "ab");
}

TEST_F(RunEntryTest, WideFieldsOfCommandWords) {
  struct Case {
    const char* word;
    int fields;
  };
  // Several words begin with another one, such as Rカバー分割数 and Rカバー or nodecopy and node. Their
  // values differ, so matching on the shorter beginning would be caught here.
  const std::vector<Case> cases = {
      {"節点選択", 258}, {"global", 36},   {"桁設定", 4},    {"node", 48},  {"temp", 258},
      {"節点削除", 1},   {"parameter", 258}, {"要素出力", 2}, {"if", 135},   {"Rカバー分割数", 2},
      {"Rカバー", 479},  {"nodecopy", 258}, {"節点補間", 368}, {"elemcopy", 246}, {"nodemerge", 2},
      {"other", 369},
  };
  // The table is written in UTF-8 while define_dd is given cp932 bytes, hence the conversion of
  // each word.
  for (const Case& c : cases) EXPECT_EQ(TForm3::define_dd(platform::sjis(c.word)), c.fields) << c.word;
}

}  // namespace
}  // namespace rv
