// Guide texts: the sentence of each command word with its comma dots, its layout in the help
// window's memo, and the guide panel's pages chosen from typed letters and clicked lines.
#include "script_window/guide_panel.h"
#include "script_window/guide_sentences.h"

#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "platform/encoding.h"
#include "script_window/command_picker.h"
#include "script_window/run_navigation.h"
#include "script_window_test_support.h"

namespace rv {
namespace {

using script_window_test::ClockedScriptWindowTest;

// The sentences the words show, quoted whole or told apart by a piece of their own.
TEST(GuideSentences, TheLastMatchingRuleWins) {
  struct Case {
    const char* word;
    const char* sentence_or_piece;
    bool whole;
  };
  const Case cases[] = {
      {"描画", "1～4を入力　1=選択節点のみ描画　2=選択節点を赤で描画　3=選択要素のみ描画　4=選択要素を赤描画", true},
      {"! note", "!で始まる行はコメント文となります。　スクリプト実行文の後に記述し、途中からコメント文にすることも可能です", true},
      {"Loop3", "等式１,    等式２,    ステップ数,　　loop～loopend間に記述された文を、変数をステップ値でインクリメント処理実行します。等式１,等式２は同一変数の等式となります。", true},
      {"節点", " 節点番号,        X    ,   Y   ,   Z ,　      を入力して下さい。", true},
      {"節点削除", " １番目を、sall　としてください　選択節点を削除します。 【事前に、節点選択コマンドで節点を選択しておく必要があります。】", true},
      {"要素", " 節点番号-1，　節点番号-2, 　節点番号-3,　節点番号-4,　節点番号-5, 　節点番号-6, 　節点番号-7, 　節点番号-8。要素を構成する節点番号を順に入力します。", true},
      {"エラー表示", "　エラー警告文をダブルクォテーションで囲み記述します　　　【エラー警告をメイン画面に出し、スクリプト実行を停止させます】", true},
      {"パラメータ変更", "見出しの下にパラメータを並べ", false},
      {"パラメータ警告", "警告の印を付けます", false},
      {"パラメータ", "既定値", false},
      {"最短補間", "0 時計回り（既定）　1 最短の向き", false},
      {"節点補間", "２節点の間に節点を補間します", false},
      {"節点出力", "\"⑤Z座標の書式\"", false},
      {"パラメータファイル名", "最後の4文字は .txt", false},
      {"データバージョン", "スクリプトバージョン,", false},
  };
  for (const Case& c : cases) {
    const std::string s = TForm2::guide_sentence(c.word);
    if (c.whole) EXPECT_EQ(s, c.sentence_or_piece) << c.word;
    else EXPECT_NE(s.find(c.sentence_or_piece), std::string::npos) << c.word << ": " << s;
  }
  EXPECT_EQ(TForm2::guide_sentence("節点出力").find("カード番号"), std::string::npos);
  EXPECT_EQ(TForm2::guide_sentence("最短補間").find("２節点の間"), std::string::npos);
  EXPECT_EQ(TForm2::guide_sentence("nodecopy"), "");
}

// Every word of the picker's command list that is not a separator has a sentence.
TEST(GuideSentences, EveryListedCommandHasASentence) {
  for (const char* w : {"ファイル入力", "スクリプトバージョン", "パラメータ", "パラメータ変更", "パラメータ警告",
                        "パラメータ図示", "項目設定", "節点選択", "要素選択", "選択許容値", "変数", "配列定義",
                        "配列並替", "円筒系", "全体系", "節点", "節点コピー", "節点補間", "最短補間", "節点移動",
                        "補間座標系", "輪郭補間", "要素", "要素コピー", "要素属性番号", "材料番号", "要素タイプ番号",
                        "節点削除", "節点マージ", "節点番号圧縮", "要素削除", "Rカバー分割数", "Rカバー", "If", "endif",
                        "loop", "loopend", "goto", "quit", "end", "桁設定", "出力", "節点出力", "節点出力カード",
                        "要素出力", "要素出力カード", "計算ソフト", "ファイル名変更", "パラメータファイル名",
                        "要素角度チェック", "エラー表示", "描画", "!"})
    EXPECT_FALSE(TForm2::guide_sentence(w).empty()) << w;
}

// A dot under each of the first eight half-width commas; full-width commas get none.
TEST(GuideSentences, DotsFollowTheHalfWidthCommas) {
  EXPECT_EQ(TForm2::guide_dot_places("ab,c,", 1000), (std::vector<int>{3 * 10 - 26, 5 * 10 - 26}));
  EXPECT_EQ(TForm2::guide_dot_places(",,,,,,,,,,", 1000).size(), 8u);
  EXPECT_EQ(TForm2::guide_dot_places("xxxxxxxxxxxxxxxxxxxx,", 100), std::vector<int>{100});
  // "要素": the first dot lies under the comma after the second item (at character 16).
  const std::vector<int> dots = TForm2::guide_dot_places(TForm2::guide_sentence("要素"), 1000);
  ASSERT_FALSE(dots.empty());
  EXPECT_EQ(dots[0], 16 * 10 - 26);
}

TEST(GuideSentences, HelpMemoLinesOfASentence) {
  const std::vector<std::string> del = TForm2::guide_memo_lines("節点削除", TForm2::guide_sentence("節点削除"));
  ASSERT_GE(del.size(), 2u);
  EXPECT_EQ(del[0], "節点削除    【事前に、節点選択コマンドで節点を選択しておく必要があります。】");
  EXPECT_EQ(del[1], "１番目を、sall　としてください　選択節点を削除します");
  const std::vector<std::string> card =
      TForm2::guide_memo_lines("節点出力カード", TForm2::guide_sentence("節点出力カード"));
  EXPECT_EQ(card[0], "節点出力カード　　　　　　【数値は桁設定に従い出力されます】");
  EXPECT_EQ(card.back(), "");  // the sentence ends with "。"
  EXPECT_EQ(TForm2::guide_memo_lines("定数設定", "a")[0],
            "定数設定　　　　　　【記号や全角文字を利用しないで下さい。大文字小文字区別は行いません】");
}

class GuidePanel : public ClockedScriptWindowTest {
 protected:
  void SetUp() override {
    ClockedScriptWindowTest::SetUp();
    ui_english = 0;
  }
  static void type_on_line(int k, const std::string& text) {
    while (static_cast<int>(TForm2::memo_macro.Lines.size()) <= k) TForm2::memo_macro.Lines.push_back("");
    TForm2::Edit_Num.Text = std::to_string(k);
    TForm2::memo_macro.Lines[static_cast<std::size_t>(k)] = text;
    TForm2::memo_macro.Change();
  }
};

// Clicking input field 1 shows the command's sentence in the status bar and moves the dots.
TEST_F(GuidePanel, AFieldClickShowsTheSentence) {
  TForm2::script_combo.Text = "節点";
  ASSERT_TRUE(TForm2::Edit1.Click());
  EXPECT_EQ(TForm2::StatusBar1.Panels[0].Text, TForm2::guide_sentence("節点"));
  EXPECT_EQ(TForm2::Label1.Left, 6 * 10 - 26);
  EXPECT_TRUE(TForm2::Label1.Visible);
}

// A letter typed alone on a line opens its page; more letters keep it. The panel shows only
// after "表示" was chosen.
TEST_F(GuidePanel, TypedLettersChooseThePage) {
  type_on_line(0, "y");
  EXPECT_EQ(TForm2::guide_page(), 2);
  EXPECT_FALSE(TForm2::Guid_paneL.Visible);
  ASSERT_TRUE(TForm2::g_hyouji.Click());
  EXPECT_FALSE(TForm2::ghi_hyouji.Checked);
  type_on_line(0, "p");
  EXPECT_EQ(TForm2::guide_page(), 3);
  EXPECT_TRUE(TForm2::Guid_paneL.Visible);
  EXPECT_EQ(TForm2::ListGuide_1.Items[0], "パラメータ");
  type_on_line(0, "no");
  EXPECT_EQ(TForm2::guide_page(), 3);
  type_on_line(0, "要");
  EXPECT_EQ(TForm2::guide_page(), 2);
  type_on_line(0, "S");
  EXPECT_EQ(TForm2::guide_page(), 1);
  EXPECT_EQ(TForm2::G_ptn_1.Color, platform::rgb(100, 0, 0));
  EXPECT_EQ(TForm2::G_Ptn_2.Font.Color, platform::clGray);
  ASSERT_TRUE(TForm2::Guide_close.Click());
  EXPECT_FALSE(TForm2::Guid_paneL.Visible);
}

// A clicked line chooses the page by its command word: "rcover" page 3, "node" no page.
TEST_F(GuidePanel, ClickedLinesChooseThePageByTheirWord) {
  TForm2::memo_macro.Lines = {"要素,1,2,3,4", "rcover,1,2", "node,1,0,0,0", "節点,1,0,0,0"};
  TForm2::memo_macro_selset_form2();
  const struct {
    int line, page;
  } cases[] = {{0, 2}, {1, 3}, {2, 3}, {3, 1}};
  for (const auto& c : cases) {
    TForm2::Edit_Num.Text = "-1";
    TForm2::memo_macro.SelStart = scr_editor_line_start[static_cast<std::size_t>(c.line)][0];
    TForm2::memo_macroMouseDown();
    EXPECT_EQ(TForm2::guide_page(), c.page) << c.line;
  }
}

// A word chosen in a list goes to the command box by a double click or the set button; the
// blank filler entry is refused.
TEST_F(GuidePanel, ListWordsGoToTheCommandBox) {
  ASSERT_TRUE(TForm2::g_hyouji.Click());
  TForm2::Guido("y");
  ASSERT_TRUE(TForm2::Guid_paneL.Visible);
  EXPECT_TRUE(TForm2::guido_button.Visible);
  TForm2::ListGuide_2.ItemIndex = 2;  // "要素タイプ番号"
  ASSERT_TRUE(TForm2::ListGuide_2.Click());
  EXPECT_EQ(TForm2::ListGuide_2.Color, platform::rgb(195, 255, 195));
  EXPECT_EQ(TForm2::Edit19.Text, "要素タイプ番号");
  ASSERT_TRUE(TForm2::guido_button.Click());
  EXPECT_EQ(TForm2::script_combo.Text, "要素タイプ番号");
  TForm2::ListGuide_1.ItemIndex = 2;  // the blank entry
  ASSERT_TRUE(TForm2::ListGuide_1.DblClick());
  EXPECT_EQ(TForm2::script_combo.Text, "要素タイプ番号");
  TForm2::ListGuide_1.ItemIndex = 1;
  ASSERT_TRUE(TForm2::ListGuide_1.DblClick());
  EXPECT_EQ(TForm2::script_combo.Text, "要素コピー");
}

// With the help item checked, the sentence is laid out over the help window's memo.
TEST_F(GuidePanel, TheHelpMemoTakesTheSentence) {
  THELP::Form.Show();
  THELP::list_top.Lines.assign(91, " ");
  TForm2::HELP1.Checked = true;
  TForm2::Panel_set(platform::utf8_to_cp932("節点削除"));
  EXPECT_EQ(THELP::list_top.Lines[0], "節点削除    【事前に、節点選択コマンドで節点を選択しておく必要があります。】");
  EXPECT_EQ(THELP::list_top.Lines[1], "１番目を、sall　としてください　選択節点を削除します");
  TForm2::Panel_set(platform::utf8_to_cp932("節点出力カード"));
  EXPECT_EQ(THELP::list_top.Lines[4], " 文字列はダブルクォテーションで囲み、設定します");
}

}  // namespace
}  // namespace rv
