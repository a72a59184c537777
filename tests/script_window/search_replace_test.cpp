// Search and replace in the script editor and the Edit menu, through the tool-row controls.
#include "script_window/search_replace.h"

#include "interpreter/run_state.h"
#include "platform/application.h"
#include "script_window/line_numbers.h"
#include "script_window/run_navigation.h"
#include "script_window_test_support.h"

namespace rv {
namespace {

using script_window_test::ClockedScriptWindowTest;

class SearchReplace : public ClockedScriptWindowTest {
 protected:
  void SetUp() override {
    ClockedScriptWindowTest::SetUp();
    // This has to come after the base SetUp, which sets the flag to 1. The window is thus created
    // in English, and the messages checked below are in Japanese.
    ui_english = 0;
  }
  static void set_editor(std::vector<std::string> lines) {
    TForm2::memo_macro.Lines = std::move(lines);
    TForm2::Edit_Num.Text = "0";
    scr_text_changed = 0;
  }
  static std::string status() { return TForm2::StatusBar1.Panels.at(0).Text; }
  static void search_for(const std::string& word) { TForm2::kensaku_combo_2.Text = word; }
};

TEST_F(SearchReplace, DownwardSearchWalksTheHitsAndWrapsAfterASecondFruitlessPress) {
  set_editor({"node,1,0,0,0", "! comment", "NODE,2,0,0,0", "elem,1,2,3,4", "node,3,0,0,0", ""});
  search_for("node");
  ASSERT_TRUE(TForm2::ken_b2.Click());
  EXPECT_EQ(TForm2::Edit_Num.Text, "00");  // a hit on line 0: the next search starts at line 1
  EXPECT_EQ(status(), "　　文字列　node　が　0　行目に見つかりました。");
  // Red marks the direction searched last, and the other button returns to black.
  EXPECT_EQ(TForm2::ken_b2.Font.Color, platform::clRed);
  EXPECT_EQ(TForm2::ken_b1.Font.Color, platform::clBlack);
  EXPECT_EQ(TForm2::Edit_Num.Color, platform::rgb(255, 210, 210));
  ASSERT_TRUE(TForm2::ken_b2.Click());
  EXPECT_EQ(TForm2::Edit_Num.Text, "2");  // other Latin case
  ASSERT_TRUE(TForm2::ken_b2.Click());
  EXPECT_EQ(TForm2::Edit_Num.Text, "4");
  // Nothing further: the first fruitless press reports it, the second starts again at line 0.
  ASSERT_TRUE(TForm2::ken_b2.Click());
  EXPECT_EQ(TForm2::Edit_Num.Text, "4");
  EXPECT_EQ(status(), "　　文字列　node　が見つかりませんでした。");
  platform::clear_dialog_log();
  ASSERT_TRUE(TForm2::ken_b2.Click());
  EXPECT_EQ(last_dialog(), "最初の行から検索を行います");
  EXPECT_EQ(TForm2::Edit_Num.Text, "00");
  // The word went into the history once.
  EXPECT_EQ(TForm2::kensaku_combo_2.Items[0], "node");
  EXPECT_EQ(TForm2::kensaku_combo_2.Items[1], " ");
}

TEST_F(SearchReplace, UpwardSearchAndTheHistory) {
  set_editor({"node,1,0,0,0", "elem,1,2,3,4", "node,3,0,0,0", ""});
  search_for("elem");
  TForm2::Edit_Num.Text = "3";  // from the line above it
  ASSERT_TRUE(TForm2::ken_b1.Click());
  EXPECT_EQ(TForm2::Edit_Num.Text, "1");
  EXPECT_EQ(TForm2::ken_b1.Font.Color, platform::clRed);
  EXPECT_EQ(TForm2::ken_b2.Font.Color, platform::clBlack);
  // From line 0 upwards nothing lies above.
  TForm2::Edit_Num.Text = "0";
  search_for("node");
  ASSERT_TRUE(TForm2::ken_b1.Click());
  EXPECT_EQ(status(), "　　文字列　node　が見つかりませんでした。");
  const auto& history = TForm2::kensaku_combo_2.Items;
  EXPECT_EQ(history[0], "node");
  // The newest word is put on top and moves the older one down a row.
  EXPECT_EQ(history[1], "elem");
  search_for("elem");  // already among the first rows: the history stays
  ASSERT_TRUE(TForm2::ken_b1.Click());
  EXPECT_EQ(history[0], "node");
  // The placeholder word searches nothing.
  search_for("検索");
  TForm2::Edit_Num.Text = "2";
  ASSERT_TRUE(TForm2::ken_b2.Click());
  // The placeholder was not added to the history either, so "node" is still on top.
  EXPECT_EQ(history[0], "node");
}

TEST_F(SearchReplace, ReplaceAllAfterTheUsersYes) {
  set_editor({"abab", "x", "ab,AB,cd", ""});
  search_for("ab");
  TForm2::Edit_Tikan.Text = "abab";
  EXPECT_FALSE(TForm2::Replace_b.Visible);
  // Setting Text does not raise Change, so the event is fired here; it is what makes the replace
  // button appear.
  ASSERT_TRUE(TForm2::Edit_Tikan.Change());
  ASSERT_TRUE(TForm2::Replace_b.Visible);
  platform::queue_message_answer(platform::MsgResult::No);
  ASSERT_TRUE(TForm2::Replace_b.Click());
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "abab");
  platform::queue_message_answer(platform::MsgResult::Yes);
  ASSERT_TRUE(TForm2::Replace_b.Click());
  // The inserted text is not searched again.
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "abababab");
  EXPECT_EQ(TForm2::memo_macro.Lines[2], "abab,abab,cd");
  EXPECT_EQ(status(), "　　文字列　ab　を　abab　に変換しました。置換数＝4");
  EXPECT_EQ(TForm2::Edit_Num.Text, "2");
  EXPECT_EQ(scr_text_changed, 1);
  EXPECT_TRUE(TForm2::henkou_keikoku_panel.Visible);

  // A replacement with a placeholder character is refused.
  TForm2::Edit_Tikan.Text = "換x";
  platform::queue_message_answer(platform::MsgResult::Yes);
  ASSERT_TRUE(TForm2::Replace_b.Click());
  EXPECT_EQ(last_dialog(), "スペルを誤っている可能性があります。置換は行いません");
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "abababab");
}

TEST_F(SearchReplace, NumberPrefixesAreNeverSearchedNorReplaced) {
  set_editor({"node,1,0,0,0", "elem,1,2,3,4", "end", ""});
  // From here on each line in the editor starts with a number, such as "0001| elem,1,2,3,4".
  ASSERT_TRUE(TForm2::ghyouji.Click());
  // "00" occurs in the prefixes but in none of the statements, so a hit could come from a prefix
  // alone.
  search_for("00");
  ASSERT_TRUE(TForm2::ken_b2.Click());
  EXPECT_EQ(status(), "　　文字列　00　が見つかりませんでした。");
  search_for("elem");
  TForm2::Edit_Num.Text = "0";
  ASSERT_TRUE(TForm2::ken_b2.Click());
  EXPECT_EQ(TForm2::Edit_Num.Text, "1");
  search_for("0001");
  TForm2::Edit_Tikan.Text = "zz";
  // The direct call goes round the button and its question, so no answer is queued.
  TForm2::Replace_ALL();
  EXPECT_EQ(TForm2::memo_macro.Lines[1], "0001| elem,1,2,3,4");
}

TEST_F(SearchReplace, EditMenuCopiesPastesAndSelectsAll) {
  set_editor({"node,1,0,0,0", "elem,1,2,3,4", ""});
  ASSERT_TRUE(TForm2::sel_all.Click());
  EXPECT_EQ(TForm2::memo_macro.SelStart, 0);
  // The last entry of the line starts is the length of the whole text including the final break,
  // so the selection covers everything.
  EXPECT_EQ(TForm2::memo_macro.SelLength, scr_editor_line_start.back()[0]);
  TForm2::memo_macro.SelStart = 5;
  TForm2::memo_macro.SelLength = 1;
  ASSERT_TRUE(TForm2::Copy1.Click());
  EXPECT_EQ(platform::clipboard_text(), "1");
  TForm2::memo_macro.SelStart = 14 + 5;  // "1" of the second line
  TForm2::memo_macro.SelLength = 1;
  platform::set_clipboard_text("7\nnode,8");
  ASSERT_TRUE(TForm2::paste1.Click());
  EXPECT_EQ(TForm2::memo_macro.Lines[1], "elem,7");
  EXPECT_EQ(TForm2::memo_macro.Lines[2], "node,8,2,3,4");
  EXPECT_EQ(scr_text_changed, 1);
}

}  // namespace
}  // namespace rv
