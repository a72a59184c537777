// The batch information toggle of the batch panel (the tick box and the button "バッチ情報")
// and the output menu's overwrite entry with its checks.
#include <gtest/gtest.h>

#include "decks/save_flows.h"
#include "interpreter/run_state.h"
#include "platform/dialogs.h"
#include "runs/batch_information.h"
#include "runs/batch_panel.h"
#include "script_window/script_window.h"
#include "shell/colour_set.h"
#include "shell/shell_test_env.h"
#include "view/main_window.h"

namespace rv {
namespace {

using namespace TForm1;

// Clicks the batch panel's controls and the overwrite entry and reads back what they changed on
// the forms. The second panel's visibility, the tick in CheckBox2 and the look of batch_inf form
// one state that either control may change, so the tests compare them together. SetUp leaves
// CheckBox2 hidden, and a test that needs working controls must show it first.
class BatchInformation : public testing_env::ShellEnv {
 protected:
  void SetUp() override {
    ShellEnv::SetUp();
    wire_batch_panel();  // as the program's start wires it
    Form.Show();
    Batch_Panel.Show();
    Batch_Panel2.Hide();
    batch_inf.Show();
    platform::clear_dialog_log();
  }
  // ASSERT_TRUE needs a function returning void, and its failure leaves only this helper, not the
  // calling test.
  static void tick(bool on) {
    CheckBox2.Checked = on;  // the box changes before its click handler runs
    ASSERT_TRUE(CheckBox2.Click());
  }
};

TEST_F(BatchInformation, WhileTheTickBoxIsHiddenNeitherControlActs) {
  ASSERT_FALSE(CheckBox2.Visible) << "hidden until a batch-making file is used";
  ASSERT_TRUE(batch_inf.Click());
  EXPECT_FALSE(Batch_Panel2.Visible);
  EXPECT_FALSE(CheckBox2.Checked);
}

TEST_F(BatchInformation, TheTickBoxShowsTheSecondPanelAndTheButtonFollows) {
  CheckBox2.Show();
  // The colour table is flat with three parts to a colour, counted from 1: c = 1 to 3 reads
  // entries 40, 41 and 42.
  const auto dark = [](int c) { return ui_color_rgb[static_cast<std::size_t>(3 * 13 + c)]; };
  tick(true);
  EXPECT_TRUE(Batch_Panel2.Visible);
  EXPECT_EQ(batch_inf.BevelOuter, platform::Bevel::Lowered);
  EXPECT_EQ(batch_inf.Font.Color, platform::clWhite);
  EXPECT_EQ(batch_inf.Color, RColord(0.2 * dark(1), 0.2 * dark(2), 0.2 * dark(3))) << "the start panel's colour, darkened";
  tick(false);
  EXPECT_FALSE(Batch_Panel2.Visible);
  EXPECT_EQ(batch_inf.BevelOuter, platform::Bevel::Raised);
  EXPECT_EQ(batch_inf.Font.Color, platform::clBlack);
  EXPECT_EQ(batch_inf.Color, B_shokyo.Color);
}

TEST_F(BatchInformation, TheButtonTogglesTheSecondPanelAndTicksTheBox) {
  CheckBox2.Show();
  // The panel starts hidden, so the clicks must show, hide and show it; the third proves that the
  // second restored a state the button can start from.
  for (bool shown : {true, false, true}) {
    ASSERT_TRUE(batch_inf.Click());
    EXPECT_EQ(Batch_Panel2.Visible, shown);
    EXPECT_EQ(CheckBox2.Checked, shown);
    EXPECT_EQ(batch_inf.BevelOuter, shown ? platform::Bevel::Lowered : platform::Bevel::Raised);
    EXPECT_EQ(batch_inf.Font.Color, shown ? platform::clWhite : platform::clBlack);
  }
}

TEST_F(BatchInformation, TheOverwriteEntryChecksThatTheModelCanBeMadeAgain) {
  // The first three cases break one condition each: file input used, a script of only 3 lines, no
  // visible run button. The fourth breaks none and so reaches the overwrite question.
  struct Case {
    int file_input;
    std::size_t script_lines;
    bool run_button;
    const char* shown;  // the start of the one message box
  } cases[] = {
      {1, 10, true, "伝熱結果を元に計算する場合は"},
      {0, 3, true, "ボタンを押して　スクリプトを起動してください"},
      {0, 10, false, "ボタンを押して　スクリプトを起動してください"},
      {0, 10, true, "データを "},  // the overwrite's own question
  };
  Output.Enabled = Output_1.Enabled = true;
  out_file_name[1] = "C:\\VEVUDUVID\\plate.nas";  // the deck saved before, with the start's deck extension
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    scr_file_input_used = c.file_input;
    TForm2::memo_macro.Lines.assign(c.script_lines, "node,1,0,0,0");
    Button1.Visible = c.run_button;
    Read.Checked = true;
    platform::clear_dialog_log();
    // Answering No ends the overwrite at its question, yet the read entry is already unticked by
    // then.
    platform::queue_message_answer(platform::MsgResult::No);
    ASSERT_TRUE(Output_1.Click());
    ASSERT_FALSE(platform::dialog_log().empty());
    EXPECT_EQ(platform::dialog_log()[0].text.rfind(c.shown, 0), 0U) << platform::dialog_log()[0].text;
    EXPECT_EQ(Read.Checked, std::string(c.shown) != "データを ") << "only the overwrite unticks the read entry";
    // An answer that no box has taken would otherwise be given to the next case.
    platform::clear_dialog_queue();
  }
}

}  // namespace
}  // namespace rv
