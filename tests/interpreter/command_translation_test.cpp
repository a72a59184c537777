// The English rewrite of script lines: the table, the line forms, and that a rewritten
// script runs to the same model as the Japanese one (every word of the table, and a whole
// example script through the command-line mode).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <map>
#include <sstream>

#include "interpreter/command_translation.h"
#include "interpreter/output_records.h"
#include "interpreter/words.h"
#include "interpreter_test_support.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

std::string full(const std::string& utf8) {
  return platform::cp932_to_utf8(TForm4::translate_english_buf(platform::sjis(utf8)));
}
std::string plain(const std::string& utf8, int i = 0) {
  return platform::cp932_to_utf8(TForm16::henkan_line(i, platform::sjis(utf8)));
}

TEST(CommandTranslationTable, HasTheSixtyThreeEntriesInOrder) {
  EXPECT_EQ(TForm16::henkanh(), 63);
  EXPECT_EQ(TForm16::henkan[1].english, "input_file");
  EXPECT_EQ(TForm16::henkan[18].japanese[2], platform::sjis("パラメーター変更_2"));
  EXPECT_EQ(TForm16::henkan[32].english, "");
  EXPECT_EQ(TForm16::henkan[63].english, "DISP");
}

struct LineCase {
  const char* line;
  const char* full;   // the full rewrite
  const char* plain;  // the plain rewrite
};

class CommandTranslationLines : public InterpreterTest {};

TEST_F(CommandTranslationLines, ReplaceOnlyTheCommandWordInTheLinesOwnText) {
  const LineCase cases[] = {
      {"節点,1,0,0,0", "node,1,0,0,0", "node,1,0,0,0"},
      {"  節点 , 1, 0 ,0,0   ! 節点の行", "node , 1, 0 ,0,0   ! 節点の行", "  node , 1, 0 ,0,0   ! 節点の行"},
      // Items past the thirteenth and a quoted "+" stay as written.
      {"出力,\"a+b\",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", "output,\"a+b\",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15",
       "output,\"a+b\",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"},
      {"出力,\"x, y\"", "output,\"x, y\"", "output,\"x, y\""},
      // The variable statement of a name and a value becomes an assignment.
      {"変数,a,1+2", "a=1+2", "temp,a,1+2"},
      {"変数,a,1 ! one", "a=1 ! one", "temp,a,1 ! one"},
      {"変数,a,1,b,2", "temp,a,1,b,2", "temp,a,1,b,2"},
      // A quoted value would not read as an assignment: the word is rewritten instead.
      {"変数,s,\"abc\"", "temp,s,\"abc\"", "temp,s,\"abc\""},
      // The command after then and else in a one-line IF (full rewrite only: "if" is short).
      {"if,x>1,then,節点,1,0,0,0", "if,x>1,then,node,1,0,0,0", "if,x>1,then,節点,1,0,0,0"},
      // The の forms read as their short words.
      {"節点の選択,all", "nodesel,all", "nodesel,all"},
      {"要素のコピー,1,2", "elemcopy,1,2", "elemcopy,1,2"},
      // Words with no exact English twin stay.
      {"要素属性ELF,ECO1", "要素属性ELF,ECO1", "要素属性ELF,ECO1"},
      {"パラメータ変更_2,a,1", "パラメータ変更_2,a,1", "パラメータ変更_2,a,1"},
      {"円筒座標,1,0,0,0", "円筒座標,1,0,0,0", "円筒座標,1,0,0,0"},
      {"面要素作成,1", "面要素作成,1", "面要素作成,1"},
      {"定数,a,1", "定数,a,1", "定数,a,1"},
      // Items that the Japanese word reads and the English word does not.
      {"節点選択,head", "節点選択,head", "節点選択,head"},
      {"節点出力,elf", "節点出力,elf", "節点出力,elf"},
      {"要素出力,quad4", "要素出力,quad4", "要素出力,quad4"},
      {"要素出力,calc", "output_elem,calc", "output_elem,calc"},
      // Shorthand, comments, short lines and unknown words are left alone.
      {"a=1", "a=1", "a=1"},
      {"! 節点", "! 節点", "! 節点"},
      {"ab", "ab", "ab"},
      {"なにか,1", "なにか,1", "なにか,1"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(full(c.line), c.full);
    EXPECT_EQ(plain(c.line), c.plain);
  }
  ui_english = 0;  // the shorthand reads as the Japanese variable statement, which stays too
  EXPECT_EQ(plain("a=1", 3), "a=1");
}

TEST_F(CommandTranslationLines, TheFullRewriteIndentsLoopAndIfBlocks) {
  std::vector<std::string> in;
  for (const char* l : {"loop,i=1,i=2", "節点,i,i,0,0", "if,i>1,then,begin", "  節点,10+i,i,1,0", "endif",
                        "loopend", "! 終わり", "end", "", ""})
    in.push_back(platform::sjis(l));
  std::vector<std::string> out;
  for (const std::string& l : TForm4::translate_english_lines(in)) out.push_back(platform::cp932_to_utf8(l));
  const std::vector<std::string> expected{"loop,i=1,i=2", "   node,i,i,0,0", "   if,i>1,then,begin",
                                          "      node,10+i,i,1,0", "   endif", "loopend", "! 終わり", "end", "", ""};
  EXPECT_EQ(out, expected);
}

// A whole-model fingerprint of a run: the model tables, the output records, the error state
// and the messages with the command word masked.
class CommandTranslationRuns : public AllocatedTablesTest {
 protected:
  void SetUp() override {
    AllocatedTablesTest::SetUp();
    allocate_tables(2000, 100000, 100);
  }
  // Runs a script from a fresh program, so that nothing a run defines reaches the next.
  std::string fingerprint(const std::vector<std::string>& script, const std::vector<std::string>& words) {
    reset_program();
    platform::reset_paths();
    ui_english = 1;
    allocate_tables(2000, 100000, 100);
    run(script);
    std::ostringstream f;
    f << "nodes " << node_count << " elems " << elem_count << " out " << out_count << " error " << scr_error_stop << "\n";
    for (int k = 1; k <= std::max(node_count, 0); ++k) {
      f << node_label[k];
      for (int c = 0; c < 3; ++c) f << " " << node_xyz.at(k, c);
      for (int c = 0; c < 5; ++c) f << " " << int(node_flag.at(k, c));
      f << "\n";
    }
    for (int k = 1; k <= elem_count; ++k) {
      for (int c = 0; c < 11; ++c) f << elem_conn.at(k, c) << " ";
      for (int c = 0; c < 5; ++c) f << " " << int(elem_flag.at(k, c));
      f << "\n";
    }
    for (int k = 1; k <= out_count; ++k) f << "record " << out_list[k].kind << " line " << out_list[k].line << "\n";
    for (std::string m : messages()) {
      for (const std::string& w : words)
        for (std::size_t at; !w.empty() && (at = m.find(w)) != std::string::npos;) m.replace(at, w.size(), "<W>");
      f << m << "\n";
    }
    return f.str();
  }
};

// Items of the sample line of each word; "1,0,0,0" where none is given.
const std::map<std::string, std::string>& sample_items() {
  static const std::map<std::string, std::string> items{
      {"ファイル入力", "missing.txt"}, {"スクリプトバージョン", "1.0"}, {"パラメータファイル名", "-para.txt"},
      {"選択許容値", "0.01"}, {"座標許容値", "0.01"}, {"許容座標値", "0.01"}, {"描画", "1"},
      {"変数設定", "a,2"}, {"変数", "a,2"}, {"パラメーター", "p,3"}, {"パラメータ", "p,3"},
      {"節点選択", "n,n,1,3"}, {"節点の選択", "n,n,1,3"}, {"要素選択", "n,e,1,1"}, {"要素の選択", "n,e,1,1"},
      {"配列定義", "arr,3"}, {"全体座標", ""}, {"全体系", ""}, {"通常座標", ""}, {"節点", "5,1,2,3"},
      {"要素", "3,4,1,2"}, {"節点削除", "sall"}, {"節点マージ", "0.001"}, {"節点のマージ", "0.001"},
      {"要素属性番号", "5"}, {"属性番号", "5"}, {"要素材料番号", "3"}, {"材料番号", "3"},
      {"要素タイプ番号", "2"}, {"要素タイプ", "2"}, {"エラー表示", "\"stop here\""}, {"エラー", "\"stop here\""},
      {"警告表示", "\"warn\""}, {"計算ソフト", "calculix,out.inp"}, {"桁設定", "8,2,,5"}, {"高速処理", "1"},
      {"出力", "\"*HEADING\""}, {"節点出力", "calc"}, {"要素出力", "calc"}, {"出力メニュー表示", ""},
      {"出力メニュー", ""}, {"節点番号圧縮", ""}, {"円筒系", "1,0,0,0"}, {"定数置換", "p,4"},
  };
  return items;
}

TEST_F(CommandTranslationRuns, EveryWordOfTheTableRunsAsItsEnglishRewrite) {
  const std::vector<std::string> model{"node,1,0,0,0", "node,2,10,0,0", "node,3,10,10,0", "node,4,0,10,0",
                                       "elem,1,2,3,4"};
  TForm16::henkanh();
  int twins = 0;
  for (std::size_t e = 1; e < TForm16::henkan.size(); ++e)
    for (const std::string& jp : TForm16::henkan[e].japanese) {
      if (jp.empty()) continue;
      const std::string word = platform::cp932_to_utf8(jp);
      const auto it = sample_items().find(word);
      const std::string items = it == sample_items().end() ? "1,0,0,0" : it->second;
      const std::string line = word + (items.empty() ? "" : "," + items);
      const std::string english = full(line);
      SCOPED_TRACE(line + "  ->  " + english);
      if (english == line) continue;  // no exact twin: the word stays
      ++twins;
      const std::string english_word = english.substr(0, english.find(','));
      std::vector<std::string> jp_script = model, en_script = model;
      jp_script.push_back(line);
      en_script.push_back(english);
      jp_script.push_back("end");
      en_script.push_back("end");
      // The output-menu message is written in the dispatcher's language; the rest must agree.
      const std::vector<std::string> masks{"　show [output_data] menu", "　メイン画面に出力メニューを表示", word,
                                           english_word, words::lower(english_word)};
      EXPECT_EQ(fingerprint(jp_script, masks), fingerprint(en_script, masks));
    }
  EXPECT_GE(twins, 80);
}

// The example plate script written with Japanese command words, rewritten, and both run in
// the command-line mode: the same deck.
class CommandTranslationCommandLine : public InterpreterTest {
 protected:
  int run_program(const std::vector<std::string>& args) const {
    std::string command = "XDG_DATA_HOME='" + home_.string() + "' HOME='" + home_.string() + "' '" RV_BINARY "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>>" + (home_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path work_folder() const { return home_ / "rodaruvur" / "c" / "VEVUDUVID"; }
  static void write_lines(const fs::path& path, const std::vector<std::string>& cp932) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : cp932) out << l << "\r\n";
  }
  static std::string bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(CommandTranslationCommandLine, TheJapaneseExampleAndItsEnglishRewriteWriteTheSameDeck) {
  const std::vector<std::string> japanese = read_fixture_lines("interpreter/plate_japanese.kva");
  ASSERT_GT(japanese.size(), 40u);
  const std::vector<std::string> english = TForm4::translate_english_lines(japanese);
  // Every command word became English; the file's own text is otherwise kept.
  int rewritten = 0;
  for (std::size_t k = 0; k < japanese.size(); ++k) rewritten += english[k] != japanese[k] ? 1 : 0;
  EXPECT_GE(rewritten, 30);
  for (const std::string& l : english) {
    const std::string u = platform::cp932_to_utf8(l);
    if (u.empty() || u[0] == '!') continue;
    const std::string word = u.substr(0, u.find(','));
    EXPECT_EQ(platform::utf8_to_cp932(word).size(), word.size()) << u;  // no Japanese command word is left
  }
  write_lines(work_folder() / "jp.kva", japanese);
  write_lines(work_folder() / "en.kva", english);
  ASSERT_EQ(run_program({"jp.inp", "jp.kva", "jp_log.txt"}), 0) << bytes(home_ / "stderr.txt");
  ASSERT_EQ(run_program({"en.inp", "en.kva", "en_log.txt"}), 0) << bytes(home_ / "stderr.txt");
  const std::string deck = bytes(work_folder() / "jp.inp");
  EXPECT_NE(deck.find("*ELEMENT, TYPE=S4"), std::string::npos);
  EXPECT_GT(deck.size(), 5000u);
  EXPECT_EQ(deck, bytes(work_folder() / "en.inp"));
}

}  // namespace
}  // namespace rv
