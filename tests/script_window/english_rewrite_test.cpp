// The English rewrite of the script window, the templates and the line numbers, through the
// window's menu items and panels as a user reaches them.
#include "script_window/english_rewrite.h"

#include "interpreter/run_state.h"
#include "script_window/line_numbers.h"
#include "script_window/script_files.h"
#include "view/main_window.h"
#include "script_window_test_support.h"

namespace rv {
namespace {

using script_window_test::ClockedScriptWindowTest;

class EnglishRewrite : public ClockedScriptWindowTest {
 protected:
  static void set_editor(std::vector<std::string> lines) {
    TForm2::memo_macro.Lines = std::move(lines);
    scr_text_changed = 0;
    TForm2::henkou_keikoku_panel.Hide();
  }
};

TEST_F(EnglishRewrite, TheMenuRewritesCommandWordsAndListsEnglishWords) {
  // An ordinary menu item: usable from the start, no unlock word needed.
  EXPECT_TRUE(TForm2::translate_eng.reachable());
  set_editor({"節点,1,0,0,0", "変数,a,2", "loop,i=1,i=2", "節点,10+i,i,0,0 ! 行", "loopend", "end", ""});
  platform::queue_message_answer(platform::MsgResult::No);
  ASSERT_TRUE(TForm2::translate_eng.Click());
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "節点,1,0,0,0");

  platform::queue_message_answer(platform::MsgResult::Yes);
  ASSERT_TRUE(TForm2::translate_eng.Click());
  EXPECT_EQ(last_dialog(), "Translate to English ?");
  const std::vector<std::string> expected{"node,1,0,0,0", "a=2", "loop,i=1,i=2", "   node,10+i,i,0,0 ! 行",
                                          "loopend", "end", ""};
  EXPECT_EQ(TForm2::memo_macro.Lines, expected);
  EXPECT_EQ(TForm2::script_combo.Items.size(), 45u);
  EXPECT_EQ(TForm2::script_combo.Items[0], "Temp");
  EXPECT_FALSE(TForm2::pick_panel.Visible);
  // The rewritten text is not saved yet: the change mark guards it.
  EXPECT_EQ(scr_text_changed, 1);
  EXPECT_TRUE(TForm2::henkou_keikoku_panel.Visible);
}

TEST_F(EnglishRewrite, RewritingRemovesShownLineNumbersFirst) {
  set_editor({"節点,1,0,0,0", "end", ""});
  ASSERT_TRUE(TForm2::ghyouji.Click());
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "0000| 節点,1,0,0,0");
  platform::queue_message_answer(platform::MsgResult::Yes);
  ASSERT_TRUE(TForm2::translate_eng.Click());
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "node,1,0,0,0");
  EXPECT_EQ(TForm2::memo_macro.Lines[1], "end");
  EXPECT_FALSE(TForm2::line_numbers_shown());
  EXPECT_FALSE(TForm2::memo_macro.ReadOnly);
}

TEST_F(EnglishRewrite, TemplatesStartANewScript) {
  set_editor({"old"});
  ASSERT_TRUE(TForm2::Pre.Click());
  const auto& lines = TForm2::memo_macro.Lines;
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[0], "Script version,  1.000");
  EXPECT_EQ(lines[1], "Tolerance,    0.01");
  EXPECT_EQ(lines[10], "end");
  EXPECT_EQ(TForm2::Edit_Num.Text, "1");  // the tolerance line is selected
  EXPECT_TRUE(TForm2::Pre.Checked);
  EXPECT_FALSE(TForm2::Post.Checked);
  EXPECT_FALSE(TForm2::SaveBtn.Enabled);
  EXPECT_FALSE(TForm2::Save2.Enabled);

  ui_english = 0;
  EXPECT_EQ(TForm2::template_lines(false)[0], "ボタン名称,\"  ボタン【１】\",");
  for (std::size_t k = 1; k < 21; ++k) EXPECT_EQ(TForm2::template_lines(false)[k], k == 10 ? "end" : "") << k;
  EXPECT_EQ(TForm2::template_lines(true)[1], "選択許容値,    0.01");

  // While a solver run is under way the entries do nothing.
  TForm1::B_teisi.Show();
  set_editor({"kept"});
  ASSERT_TRUE(TForm2::Post.Click());
  EXPECT_EQ(TForm2::memo_macro.Lines, std::vector<std::string>{"kept"});
}

TEST_F(EnglishRewrite, ATemplateAsksBeforeItReplacesUnsavedEdits) {
  write_script("C:\\scripts\\a.kva", {"node,1,0,0,0", "end"});
  open_in_slot(1, "C:\\scripts\\a.kva");
  edit_line(0, "node,2,0,0,0");
  platform::queue_message_answer(platform::MsgResult::Cancel);
  ASSERT_TRUE(TForm2::Pre.Click());
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "node,2,0,0,0");
  platform::queue_message_answer(platform::MsgResult::Yes);  // save, then the template
  ASSERT_TRUE(TForm2::Pre.Click());
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "Script version,  1.000");
  EXPECT_NE(bytes_of("C:\\scripts\\a.kva").find("node,2,0,0,0"), std::string::npos);
}

TEST_F(EnglishRewrite, LineNumbersComeAndGoWithoutChangingTheScript) {
  std::vector<std::string> script;
  for (int k = 0; k < 12; ++k) script.push_back("node," + std::to_string(k) + ",0,0,0");
  script[3] = " node,3,0,0,0";      // a leading blank stays
  script[4] = "1234| typed text";   // a line that looks numbered loses its prefix on hiding
  script.push_back("");
  set_editor(script);
  ASSERT_TRUE(TForm2::ghyouji.Click());
  const auto& lines = TForm2::memo_macro.Lines;
  EXPECT_EQ(lines[0], "0000| node,0,0,0,0");
  EXPECT_EQ(lines[3], "0003|  node,3,0,0,0");
  EXPECT_EQ(lines[4], "0004| typed text");  // an old prefix is replaced
  EXPECT_EQ(lines[11], "0011| node,11,0,0,0");
  EXPECT_EQ(lines[12], "");
  EXPECT_TRUE(TForm2::memo_macro.ReadOnly);
  EXPECT_TRUE(TForm2::line_numbers_shown());
  EXPECT_EQ(TForm2::ghyouji.BevelOuter, platform::Bevel::Lowered);
  EXPECT_FALSE(TForm2::trans_form1.Enabled);
  // Twice: no stacked prefixes.
  ASSERT_TRUE(TForm2::ghyouji.Click());
  EXPECT_EQ(lines[0], "0000| node,0,0,0,0");
  EXPECT_EQ(scr_text_changed, 0);
  EXPECT_FALSE(TForm2::henkou_keikoku_panel.Visible);

  ASSERT_TRUE(TForm2::hihyouji.Click());
  EXPECT_EQ(lines[0], "node,0,0,0,0");
  EXPECT_EQ(lines[3], " node,3,0,0,0");
  EXPECT_EQ(lines[4], "typed text");
  EXPECT_FALSE(TForm2::memo_macro.ReadOnly);
  EXPECT_EQ(TForm2::hihyouji.Font.Color, platform::clRed);

  // A numbered empty line stays one numbered empty line.
  EXPECT_EQ(TForm2::numbered_line(7, "0003| "), "0007| ");
}

}  // namespace
}  // namespace rv
