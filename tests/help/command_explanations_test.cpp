// The explanation of a script command word: every command word of both dispatchers reaches
// its entry (or none), and the page the help window shows for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "help/explanation_routes.h"
#include "help/explanation_texts.h"
#include "help_test_support.h"
#include "interpreter/command_translation.h"
#include "script_window/script_window.h"

namespace rv::help_test {
namespace {

// What a word gets: an entry name, "-" no entry, "S" the routine-processing supplement, "N"
// the node-selection page, "E" the element-selection page.
const std::map<std::string, std::string>& expected_routes() {
  static const std::map<std::string, std::string> table = {
      // The command picker's words.
      {"ファイル入力", "ファイル入力"}, {"スクリプトバージョン", "スクリプトバージョン"}, {"パラメータ", "パラメータ"},
      {"パラメータ変更", "パラメータ変更"}, {"パラメータ警告", "パラメータ警告"}, {"パラメータ図示", "パラメータ図示"},
      {"項目設定", "項目設定"}, {"節点選択", "N"}, {"要素選択", "E"}, {"選択許容値", "選択許容値"}, {"変数", "変数"},
      {"配列定義", "配列定義"}, {"配列並替", "配列並替"}, {"円筒系", "円筒系"}, {"全体系", "全体系"},
      {"球座標", "球座標"}, {"節点", "節点"}, {"節点コピー", "節点コピー"}, {"節点補間", "節点補間"},
      {"節点座標補間", "-"}, {"最短補間", "最短補間"}, {"スムージング", "スムージング"}, {"節点移動", "節点移動"},
      {"補間座標系", "補間座標系"}, {"輪郭補間", "輪郭補間"}, {"要素", "要素"}, {"要素コピー", "要素コピー"},
      {"要素属性番号", "要素属性番号"}, {"要素属性ELF", "要素属性ELF"}, {"要素属性elf", "要素属性ELF"},
      {"材料番号", "材料番号"}, {"要素タイプ番号", "要素タイプ番号"}, {"要素並び替え", "-"}, {"節点削除", "節点削除"},
      {"節点マージ", "節点マージ"}, {"節点番号圧縮", "節点番号圧縮"}, {"節点番号", "節点番号"}, {"要素削除", "要素削除"},
      {"要素マージ", "-"}, {"Rカバー分割数", "Rカバー分割数"}, {"Rカバー", "Rカバー"}, {"円筒作成", "-"},
      {"円筒分割数", "-"}, {"If", "If"}, {"IF", "If"}, {"if", "If"}, {"endif", "endif"}, {"ENDIF", "endif"},
      {"loop", "loop"}, {"Loop", "loop"}, {"loopend", "loopend"}, {"goto", "goto"}, {"quit", "quit"},
      {"Quit", "-"}, {"end ", "-"}, {"end", "-"}, {"END", "-"}, {"repeat", "repeat"}, {"桁設定", "桁設定"},
      {"出力", "出力"}, {"節点出力", "節点出力"}, {"節点出力カード", "節点出力カード"}, {"要素出力", "要素出力"},
      {"要素出力カード", "要素出力カード"}, {"計算ソフト", "計算ソフト"}, {"ファイル名変更", "ファイル名変更"},
      {"パラメータファイル名", "パラメータファイル名"}, {"要素角度チェック", "要素角度チェック"},
      {"エラー表示", "エラー表示"}, {"ボタン名", "S"}, {"アイテム", "S"}, {"描画", "S"}, {"!", "-"},
      // Further Japanese words of the dispatchers (the translation table's synonyms).
      {"パラメーターファイル", "-"}, {"座標許容値", "-"}, {"許容座標値", "-"}, {"ボタン設定", "S"},
      {"パラメーター", "パラメータ"}, {"変数設定", "変数"}, {"節点の選択", "-"}, {"要素の選択", "-"},
      {"定数", "パラメータ"}, {"定数設定", "パラメータ"}, {"定数置換", "パラメータ"}, {"ファイル名_変更", "-"},
      {"パラメーター変更", "パラメータ変更"}, {"パラメーター変更_2", "-"}, {"パラメータ変更_2", "-"},
      {"パラメーター警告", "パラメータ警告"}, {"球座標（暫定）", "-"}, {"円筒座標", "円筒座標"}, {"全体座標", "-"},
      {"通常座標", "-"}, {"節点のコピー", "節点コピー"}, {"節点の補間", "節点補間"}, {"対称コピー", "対称コピー"},
      {"節点の移動", "-"}, {"補間座標", "-"}, {"Ｒカバー", "Rカバー"}, {"Ｒカバー分割数", "Rカバー分割数"},
      {"節点のマージ", "-"}, {"要素のマージ", "-"}, {"接続要素作成", "-"}, {"面要素作成", "-"}, {"要素のコピー", "-"},
      {"属性番号", "-"}, {"要素材料番号", "-"}, {"要素タイプ", "-"}, {"エラー", "エラー表示"}, {"高速処理", "-"},
      {"出力メニュー表示", "出力メニュー表示"}, {"出力メニュー", "出力メニュー表示"}, {"警告表示", "警告表示"},
      {"拘束", "-"}, {"拘束条件", "-"}, {"データバージョン", "スクリプトバージョン"}, {"スム", "スムージング"},
      {"重複節点削除", "-"},
      // English words: only quit, the block words and the selection words have pages; words
      // beginning "draw" go to the supplement, which writes nothing for them.
      {"input_file", "-"}, {"sversion", "-"}, {"parameterfile", "-"}, {"tolerance", "-"}, {"draw", "S"},
      {"Draw", "S"}, {"DRAW", "S"}, {"Draw_parameter", "S"}, {"item", "-"}, {"button", "-"}, {"smoozing", "-"},
      {"para", "-"}, {"temp", "-"}, {"nodesel", "N"}, {"NodeSel", "N"}, {"elemsel", "E"}, {"ELEMSEL", "E"},
      {"define_dimension", "-"}, {"Group", "-"}, {"Change_File_Name", "-"}, {"change_para", "-"}, {"changed", "-"},
      {"changed_para", "-"}, {"spherical", "-"}, {"cylind", "-"}, {"cylind_coordinate", "-"}, {"global", "-"},
      {"node", "-"}, {"nodecopy", "-"}, {"nodefill", "-"}, {"shapefill", "-"}, {"symmcopy", "-"}, {"moveNode", "-"},
      {"fcoordinate", "-"}, {"rcover", "-"}, {"rcover_ij", "-"}, {"NodeCompress", "-"}, {"node_merge", "-"},
      {"elem_merge", "-"}, {"node_delete", "-"}, {"elemdelete", "-"}, {"connect", "-"}, {"flatsurface", "-"},
      {"elem", "-"}, {"elem_check", "-"}, {"elemcopy", "-"}, {"real", "-"}, {"mat", "-"}, {"type", "-"},
      {"ERROR", "-"}, {"set_solver", "-"}, {"short_cut", "-"}, {"format", "-"}, {"rapid", "-"}, {"output", "-"},
      {"output_node", "-"}, {"output_elem", "-"}, {"output_node_card", "-"}, {"output_elem_card", "-"},
      {"set_menu", "-"}, {"warning", "-"}, {"DISP", "-"}, {"Goto", "goto"}, {"REPEAT", "repeat"}, {"", "-"},
  };
  return table;
}

std::string route_of(const std::string& utf8) {
  const help::ExplanationRoute r = help::explanation_route(platform::sjis(utf8));
  switch (r.kind) {
    case help::RouteKind::none: return "-";
    case help::RouteKind::supplement: return "S";
    case help::RouteKind::node_page: return "N";
    case help::RouteKind::element_page: return "E";
    case help::RouteKind::entry: return r.entry;
  }
  return "?";
}

TEST(ExplanationRoutes, EveryWordReachesItsEntryOrNone) {
  for (const auto& [word, expected] : expected_routes()) EXPECT_EQ(route_of(word), expected) << word;
}

// The table above covers every command word of the picker and of the translation table in
// both languages, so no dispatcher word is left untested.
TEST(ExplanationRoutes, TheTableCoversEveryDispatcherWord) {
  std::set<std::string> words;
  for (const std::string& w : TForm2::script_combo.design().Items)
    if (w.find_first_not_of(' ') != std::string::npos) words.insert(w);
  TForm16::henkanh();
  for (std::size_t k = 1; k < TForm16::henkan.size(); ++k) {
    if (!TForm16::henkan[k].english.empty()) words.insert(TForm16::henkan[k].english);
    for (const std::string& j : TForm16::henkan[k].japanese)
      if (!j.empty()) words.insert(platform::cp932_to_utf8(j));
  }
  for (const std::string& w : words) EXPECT_TRUE(expected_routes().count(w)) << "not in the routing table: " << w;
}

TEST(ExplanationRoutes, EveryRoutedEntryHasItsText) {
  for (const auto& [word, expected] : expected_routes())
    if (expected.size() > 1) {
      EXPECT_NE(help::explanation_entry(expected), nullptr) << expected;
    }
}

class ExplanationPageTest : public HelpTest {};

// "If", "IF" and "if" show one page under the entry's own title; "quit" leaves line 1 as it
// was; "end" and "Quit" get the title line only.
TEST_F(ExplanationPageTest, PagesOfTheBlockWords) {
  create(false);
  std::vector<std::vector<std::string>> pages;
  for (const char* w : {"If", "IF", "if"}) {
    THELP::List_top_shokika();
    THELP::show_setumei_text(w);
    pages.push_back(memo());
  }
  EXPECT_EQ(pages[0], pages[1]);
  EXPECT_EQ(pages[0], pages[2]);
  EXPECT_EQ(pages[0][0], "● If 数式1（等式　または　不等式）　,　then ,  　　");
  THELP::memo_set(1, "earlier text");
  THELP::show_setumei_text("quit");
  EXPECT_EQ(line(0), "quit");
  EXPECT_EQ(line(1), "earlier text");
  EXPECT_EQ(line(2), "●　quit　の行で実行が停止します");
  for (const char* w : {"end", "Quit"}) {
    THELP::show_setumei_text(w);
    EXPECT_EQ(line(0), w);
    for (int k = 3; k <= 20; ++k) EXPECT_EQ(line(k), "") << w << " line " << k;
  }
}

TEST_F(ExplanationPageTest, QuotedRowsAndTitles) {
  create(false);
  THELP::show_setumei_text(platform::sjis("節点"));
  EXPECT_EQ(line(19), "節点,101,5,0,0,201,77,0,0   ! 節点番号101～201が設定される　座標は補間　節点,101,102,…199,200,201");
  THELP::show_setumei_text(platform::sjis("要素"));
  EXPECT_EQ(line(20), "要素コピー,20,1,-1,　　！最後に作成された1要素を節点番号増分1で20個コピー作成");
  THELP::show_setumei_text(platform::sjis("出力"));
  EXPECT_EQ(line(44), "slv_a　計算ソフトのフルパス　Executeファイル");
  THELP::show_setumei_text(platform::sjis("スム"));
  EXPECT_EQ(line(0), "スム　　　　２次元四辺形領域のメッシュを滑らかにする　　１");
  // "Rカバー" and "Ｒカバー": the same page but for the title's first characters.
  THELP::show_setumei_text(platform::sjis("Rカバー"));
  const std::vector<std::string> half = memo();
  THELP::show_setumei_text(platform::sjis("Ｒカバー"));
  std::vector<std::string> full = memo();
  EXPECT_NE(half[0], full[0]);
  full[0] = half[0];
  EXPECT_EQ(half, full);
  EXPECT_EQ(THELP::Form.Caption, "HELP スクリプト命令語説明　　Ｒカバー");
}

// The selection words in any case show the selection pages, which replace every line up
// to their last one; the routine-processing words get the supplement.
TEST_F(ExplanationPageTest, SelectionPagesAndSupplement) {
  create(false);
  THELP::memo_set(95, "tail");
  for (int k = 0; k < 95; ++k) THELP::memo_set(k, "earlier");
  THELP::show_setumei_text("NodeSel");
  EXPECT_EQ(line(0), "節点選択は　パターン５まで     　入力①-どこから選択するのか　或いは　除外するかを指定　　");
  for (int k = 0; k <= 91; ++k) EXPECT_NE(line(k), "earlier") << k;
  EXPECT_EQ(line(92), "earlier");
  THELP::show_setumei_text(platform::sjis("要素選択"));
  EXPECT_EQ(line(0), "要素選択は　パターン５まで");
  THELP::show_setumei_text(platform::sjis("描画"));
  EXPECT_EQ(line(0).rfind("描画, パターン１", 0), 0u);
  EXPECT_EQ(line(24), "描画,Angle,0,90,0  ! 角度（視点）を設定(0,90,0)");
  THELP::show_setumei_text("draw");
  EXPECT_EQ(line(0), "draw");
}

// The memo is extended, never cut: a long entry on a short memo shows all its lines.
TEST_F(ExplanationPageTest, ALongEntryExtendsAShortMemo) {
  create(false);
  THELP::list_top.Lines.assign(46, " ");
  THELP::show_setumei_text("nodesel");
  EXPECT_EQ(memo().size(), 92u);
  EXPECT_EQ(line(89), "bb[nsel]= nodex                  ! x座標を昇順で");
}

}  // namespace
}  // namespace rv::help_test
