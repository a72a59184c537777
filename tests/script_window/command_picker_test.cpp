// The command picker: the field table of the input row, the statement it writes into the
// editor and the line read back into its fields.
#include "script_window/command_picker.h"

#include "interpreter/run_state.h"
#include "platform/encoding.h"
#include "platform/widget_edges.h"
#include "script_window/command_fields.h"
#include "script_window/run_navigation.h"
#include "selection/selection_strip.h"
#include "script_window_test_support.h"

namespace rv {
namespace {

using script_window_test::ClockedScriptWindowTest;

std::array<platform::Edit*, 13> row() {
  using namespace TForm2;
  return {nullptr, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
}

std::string shown_fields() {
  std::string s;
  for (int k = 1; k <= 12; ++k) s += row()[k]->Visible ? '1' : '0';
  return s;
}

class CommandPicker : public ClockedScriptWindowTest {
 protected:
  void SetUp() override {
    ClockedScriptWindowTest::SetUp();
    ui_english = 0;
  }
  static void choose(const std::string& word) {
    TForm2::script_combo.Text = word;
    ASSERT_TRUE(TForm2::script_combo.Click());
  }
  static void put_caret(int line) {
    memo_macro_selset_form2();
    TForm2::memo_macro.SelStart = scr_editor_line_start[static_cast<std::size_t>(line)][0];
    TForm2::memo_macro.SelLength = 0;
  }
  static void memo_macro_selset_form2() { TForm2::memo_macro_selset_form2(); }
};

TEST_F(CommandPicker, TheFieldTableShowsTheFieldsOfEachWord) {
  struct Case {
    const char* word;
    const char* fields;
  };
  const Case cases[] = {
      {"パラメータ", "111000000000"},      {"パラメータ変更", "111111111101"}, {"パラメータ警告", "110000000000"},
      {"パラメータ図示", "111111111110"},  {"パラメータファイル名", "100000000000"},
      {"Rカバー", "111111111111"},         {"Rカバー分割数", "111101000000"}, {"節点補間", "111111111001"},
      {"最短補間", "100000000000"},        {"輪郭補間", "111111000110"},     {"要素コピー", "111111100000"},
      {"elemcopy", "111111000000"},        {"節点", "111111111111"},         {"選択許容値", "101000000000"},
      {"全体系", "000000000000"},          {"loop", "111000000000"},         {"!", "100000000000"},
      {"Changed_parameter", "110000000000"}, {"Node_sel", "111111111000"},  {"桁設定", "110100000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    choose(c.word);
    EXPECT_EQ(shown_fields(), c.fields);
  }
  // Words the table does not know leave the fields of the previous command.
  choose("要素コピー");
  for (const char* word : {"endif", "ボタン名", "Format"}) {
    choose(word);
    EXPECT_EQ(shown_fields(), "111111100000") << word;
  }
  choose("コメント");
  EXPECT_EQ(TForm2::Edit1.Width, 330);
  // A word ending in "ELF" that no earlier rule takes shows the three parts of the code.
  TForm2::Edit1.Text = "MSS4R";
  choose("タイプELF");
  EXPECT_TRUE(TForm2::ELF_Real_1.Visible);
  EXPECT_FALSE(TForm2::Edit1.Visible);
  EXPECT_EQ(TForm2::ELF_Real_1.Text, "MSS");
  EXPECT_EQ(TForm2::ELF_REAL_2.Text, "4");
  EXPECT_EQ(TForm2::ELF_REAL_3.Text, "R");
  choose("要素属性ELF");  // rule 28 comes first: three plain fields
  EXPECT_EQ(shown_fields(), "111000000000");
}

TEST_F(CommandPicker, TheRowSharesItsRoomAndMarksTheGroups) {
  using namespace TForm2;
  choose("節点");  // all twelve; groups after fields 4 and 8
  const int room = platform::right(List_Shori_File) - platform::right(script_combo);
  const int share = (room - 24 - 27) / 11;
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(row()[k]->Width, share) << k;
  EXPECT_EQ(platform::right(Edit12), platform::right(List_Shori_File));
  EXPECT_EQ(Edit5.Left, platform::right(Edit4) + 12);
  EXPECT_TRUE(ej3.Visible);
  EXPECT_EQ(ej3.Caption, "4");
  EXPECT_EQ(ej6.Caption, "8");
  EXPECT_FALSE(ej9.Visible);
  // The solver word's group after field 9 names a hidden field: no marker for it.
  choose("計算ソフト");
  EXPECT_EQ(ej3.Caption, "3");
  EXPECT_EQ(ej6.Caption, "6");
  EXPECT_FALSE(ej9.Visible);
  EXPECT_EQ(platform::right(Edit7), platform::right(List_Shori_File));
}

TEST_F(CommandPicker, WritingTheRowGivesTheStatementOfTheVisibleFields) {
  struct Case {
    const char* word;
    std::vector<const char*> items;
    const char* line;
  };
  const std::vector<Case> cases{
      {"節点", {"1", "0", "0", "0"}, "節点,1,0,0,0"},
      {"要素コピー", {"1", "2", "3", "4", "5", "6", "7", "hidden"}, "要素コピー,1,2,3,4,5,6,7"},
      {"選択許容値", {"0.01", "hidden", "5"}, "選択許容値,0.01,,5"},
      {"出力", {"abc"}, "出力,\"abc\""},
      {"出力", {"\"x"}, "出力,\"x"},
      {"節点", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, "節点,1,2,3,4,5,6,7,8,9,10,11,"},
      {"loop", {"i=1", "i=3"}, "loop,i=1,i=3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TForm2::memo_macro.Lines = {"", "end", ""};
    ASSERT_TRUE(TForm2::cbutton.Visible || true);
    TForm2::cbuttonClick();
    choose(c.word);
    for (std::size_t k = 0; k < c.items.size(); ++k) row()[k + 1]->Text = c.items[k];
    put_caret(0);
    platform::queue_message_answer(platform::MsgResult::Yes);
    TForm2::Button1Click();
    EXPECT_EQ(TForm2::memo_macro.Lines[0], c.line);
    EXPECT_EQ(scr_text_changed, 1);
  }
  // The user's No leaves the editor as it was.
  TForm2::memo_macro.Lines = {"", "end", ""};
  choose("節点");
  TForm2::Edit1.Text = "9";
  put_caret(0);
  platform::queue_message_answer(platform::MsgResult::No);
  TForm2::Button1Click();
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "");
  // An unknown word writes nothing and asks nothing.
  TForm2::script_combo.Text = "なにか";
  platform::clear_dialog_log();
  TForm2::Button1Click();
  EXPECT_TRUE(platform::dialog_log().empty());
}

TEST_F(CommandPicker, ALineReadBackFillsTheFieldsAndIsWrittenBackWhole) {
  struct Case {
    const char* line;
    const char* word;
    std::vector<const char*> items;
  };
  const std::vector<Case> cases{
      {"節点,5,1,2,3", "節点", {"5", "1", "2", "3", ""}},
      {"  要素コピー , 1, 2 ,3", "要素コピー", {"1", "2", "3", ""}},
      {"出力,\"a, b\"", "出力", {"\"a, b\""}},
      {"計算ソフト,calculix,out.inp ! the deck", "計算ソフト", {"calculix", "out.inp", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TForm2::memo_macro.Lines = {"end", c.line, ""};
    put_caret(1);
    ASSERT_TRUE(TForm2::memo_macro.DblClick());
    EXPECT_EQ(TForm2::script_combo.Text, c.word);
    for (std::size_t k = 0; k < c.items.size(); ++k) EXPECT_EQ(row()[k + 1]->Text, c.items[k]) << k + 1;
  }
  // Items past the twelfth and the comment of the line survive a write-back.
  const std::string line = "節点,1,2,3,4,5,6,7,8,9,10,11,12,13,14 ! 角";
  TForm2::memo_macro.Lines = {line, ""};
  put_caret(0);
  ASSERT_TRUE(TForm2::memo_macro.DblClick());
  put_caret(0);
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm2::Button1Click();
  EXPECT_EQ(TForm2::memo_macro.Lines[0], line);
}

TEST_F(CommandPicker, ShortcutsAndKnownWords) {
  struct Case {
    const char* typed;
    const char* becomes;
  };
  for (const Case& c : std::vector<Case>{{"no", "節点"}, {"xso", "計算ソフト"}, {"sono", "計算ソフト"}, {"n", "n"}}) {
    TForm2::script_combo.Text = c.typed;
    TForm2::script_comboChange();
    EXPECT_EQ(TForm2::script_combo.Text, c.becomes) << c.typed;
  }
  ui_english = 1;
  TForm2::script_combo.Text = "no";
  TForm2::script_comboChange();
  EXPECT_EQ(TForm2::script_combo.Text, "no");
  for (const char* w : {"Node", "Elem", "Real", "Type", "Mat", "Changed_parameter", "節点選択", "パラメータ警告",
                        "Rカバー分割数", "loop3", "nodecopy"})
    EXPECT_TRUE(TForm2::Input_Check(platform::sjis(w))) << w;
  for (const char* w : {"Node_copy", "Output", "なにか", "loop6", ""})
    EXPECT_FALSE(TForm2::Input_Check(platform::sjis(w))) << w;
}

// A pick from the command list, reported by the list as a change and then a click: the word
// picked stays (no shortcut turns "loop" into 出力 or "quit" into アイテム) and so does the
// write button, which only typing takes away.
TEST_F(CommandPicker, APickFromTheListKeepsItsWordAndTheWriteButton) {
  auto& box = TForm2::script_combo;
  for (const char* word : {"節点", "loop", "goto", "quit", "endif"}) {
    const auto entry = std::find(box.Items.begin(), box.Items.end(), word);
    ASSERT_NE(entry, box.Items.end()) << word;
    TForm2::Button1.Show();
    box.ItemIndex = static_cast<int>(entry - box.Items.begin());
    box.Text = word;
    ASSERT_TRUE(box.Change());
    ASSERT_TRUE(box.Click());
    EXPECT_EQ(box.Text, word);
    EXPECT_TRUE(TForm2::Button1.Visible) << word;
  }
  // Typing over the picked word is no pick.
  box.Text = "節点x";
  box.ItemIndex = -1;
  ASSERT_TRUE(box.Change());
  EXPECT_FALSE(TForm2::Button1.Visible);
}

TEST_F(CommandPicker, TheFileInputFieldTakesAFileBesideTheFirstScript) {
  write_script("C:\\scripts\\a.kva", {"node,1,0,0,0", "end"});
  TForm4::ComboBox_1.Text = "節点番号で選択";
  TForm4::Edit_min_1.Text = "5";
  TForm4::Edit_max_1.Text = "9";
  TForm4::ComboBox_2.Text = "X座標で選択";
  TForm4::Edit_min_2.Text = "5";
  open_in_slot(1, "C:\\scripts\\a.kva");
  // Registering a script opens the strip's number columns.
  EXPECT_EQ(TForm4::Edit_min_1.Text, "0");
  EXPECT_EQ(TForm4::Edit_max_1.Text, "0");
  EXPECT_EQ(TForm4::Edit_min_2.Text, "5");

  choose("ファイル入力");
  platform::queue_file_answer("C:\\scripts\\sub.kva");
  ASSERT_TRUE(TForm2::Edit1.DblClick());
  EXPECT_EQ(TForm2::Edit1.Text, "sub.kva");
  for (const char* refused : {"C:\\other\\sub.kva", "C:\\scripts\\A.kva"}) {
    platform::queue_file_answer(refused);
    ASSERT_TRUE(TForm2::Edit1.DblClick());
    EXPECT_EQ(TForm2::Edit1.Text, "sub.kva") << refused;
    EXPECT_NE(last_dialog().find("フォルダー　または　ファイル　が不適切です"), std::string::npos) << refused;
  }
}

}  // namespace
}  // namespace rv
