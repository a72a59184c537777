// The line tokenizer over CP932 fixture lines: every byte of quoted text is kept, layout
// blanks and comments go, and the short forms become their commands in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter_test_support.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"

namespace rv {
namespace {

using platform::sjis;

// Feeds single lines to the tokenizer Define_buf2x and compares the cells it leaves in scr_field.
// Most lines come from a CP932 fixture file, read once on first use and addressed by position from
// 0, so a line inserted there shifts the numbers used in the tests. cells_utf8() converts the
// cells for the table of cases, while other tests look at the raw bytes, at cells left over from
// the line before and at an unpaired quote. The last test covers Line_check, which accepts or
// refuses a line.
const std::vector<std::string>& fixture_lines() {
  static const std::vector<std::string> lines = InterpreterTest::read_fixture_lines("interpreter/tokenizer_lines.txt");
  return lines;
}

// The filled cells, in UTF-8, up to the last non-empty one.
std::vector<std::string> cells_utf8() {
  std::vector<std::string> out;
  // Empty cells between filled ones are kept, as in "temp", "", "node"; only those at the end are
  // dropped.
  for (const std::string& c : scr_field) out.push_back(platform::cp932_to_utf8(c));
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

struct FieldCase {
  int line;
  bool english;
  int index;  // line index passed to the tokenizer
  std::vector<std::string> cells;
  bool use_p = false;
};

class StatementFieldsTest : public InterpreterTest {};

TEST_F(StatementFieldsTest, FixtureLinesGiveTheirCells) {
  const std::vector<FieldCase> cases = {
      {0, true, 0, {}},
      {1, true, 0, {}},
      {2, true, 0, {"node", "1", "0.5", "2"}},
      {6, true, 0, {"moji", "\"鋼, A }${B\"", "x"}, true},
      {7, false, 0, {"moji", "\"ポ,竹－掛\"", "\"鋼\""}},
      {9, true, 3, {"temp", "a", "b"}},
      {9, false, 3, {"変数", "a", "b"}},
      {10, true, 3, {"para", "a", "2"}},
      {10, false, 3, {"パラメータ", "a", "2"}},
      {11, true, 3, {"changed_para", "a", "3"}},
      {11, false, 3, {"パラメーター警告", "a", "3"}},
      {9, true, -1, {"a=b"}},
      {10, false, -1, {"a==2"}},
      {11, true, -1, {"a<<3"}},
      {12, true, 0, {"x=y=1"}},
      {13, true, 0, {"loop1", "i=1", "i=10", "1"}},
      {14, true, 0, {"temp", "", "node", "1", "x=5"}},
      {14, false, 0, {"変数", "", "node", "1", "x=5"}},
      {15, false, 0, {"パラメータ", "a", "1"}},
      {16, false, 0, {"部位の名前", "x"}},
      {17, false, 0, {"節点移動", "1"}},
      {18, true, 0, {"moji", "\"abc|"}},
      {19, true, 0, {"temp", "a", "kouten_y", "x1", "y1", "t1", "x=x2"}},
      {20, false, 0, {"節点", "\"ソ表\"", "1"}},
  };
  for (const FieldCase& c : cases) {
    ui_english = c.english ? 1 : 0;
    TForm2::Define_buf2x(c.index, fixture_lines().at(c.line));
    EXPECT_EQ(cells_utf8(), c.cells) << "fixture line " << c.line << (c.english ? " (English)" : " (Japanese)");
    EXPECT_EQ(TForm2::use_p, c.use_p) << "fixture line " << c.line;
    // The length counts CP932 bytes, not characters: 変数 has two characters and a length of 4.
    EXPECT_EQ(TForm2::len_buf[0], static_cast<int>(scr_field[0].size()));
  }
}

TEST_F(StatementFieldsTest, SecondBytesOfDoubleByteCharactersAreKept) {
  // 鋼, −, 竹, 掛 and ポ end in the byte of "|"; ソ and 表 in a backslash.
  TForm2::Define_buf2x(0, fixture_lines().at(7));
  // The dash is typed as − here and as － in the table of cases: both stand for the same CP932
  // bytes, but sjis() is given the first and decoding yields the second.
  EXPECT_EQ(scr_field[1], "\"" + sjis("ポ,竹−掛") + "\"");
  EXPECT_EQ(scr_field[2], "\"" + sjis("鋼") + "\"");
  // Skips the quote and spells out the two bytes of 鋼. The second, 0x7C, equals "|", so a
  // tokenizer that looked at single bytes would take it for that sign.
  EXPECT_EQ(scr_field[2].substr(1, 2), std::string("\x8d\x7c"));
}

TEST_F(StatementFieldsTest, LabelLinesKeepTheItemsOfThePreviousLine) {
  TForm2::Define_buf2x(0, fixture_lines().at(2));
  for (int line : {3, 4, 5}) {
    TForm2::Define_buf2x(1, fixture_lines().at(line));
    EXPECT_EQ(scr_field[0], "!");
    EXPECT_EQ(scr_field[2], "0.5") << "fixture line " << line;
  }
  TForm2::Define_buf2x(1, fixture_lines().at(3));
  EXPECT_EQ(scr_field[1], "label1");
  TForm2::Define_buf2x(1, fixture_lines().at(4));
  EXPECT_EQ(scr_field[1], "mylabel");
  TForm2::Define_buf2x(1, fixture_lines().at(5));
  EXPECT_EQ(scr_field[1], sjis("　全角"));
}

TEST_F(StatementFieldsTest, OverlongLinesKeepTwentyItems) {
  TForm2::Define_buf2x(0, fixture_lines().at(8));
  // Cell 0 holds the command, so twenty items after it end at index 20.
  EXPECT_EQ(scr_field[0], "w");
  EXPECT_EQ(scr_field[20], "20");
}

TEST_F(StatementFieldsTest, UnbalancedQuoteKeepsBlanksAndComment) {
  // The quote has no partner, so the rest of the line counts as quoted: the blanks, the comma and
  // even the part from ! on stay in one cell.
  TForm2::Define_buf2x(0, "moji,\"a b, c ! d");
  EXPECT_EQ(scr_field[1], "\"a b, c ! d");
}

TEST_F(StatementFieldsTest, LineCheckRefusesTheJoinMarkerBeforeTheComment) {
  struct LineCase {
    const char* line;
    bool accepted;
  };
  // Quotes do not protect the marker, but a comment does: }${ is refused inside quoted text and
  // before !, and accepted after it. In }$!{ the comment sign splits the marker, so the line
  // passes.
  const std::vector<LineCase> cases = {
      {"ab", true},
      {"moji,\"}${\"", false},
      {"moji,x ! }${", true},
      {"moji,}${!x", false},
      {"moji,}$!{", true},
  };
  for (const LineCase& c : cases) {
    // Cleared for each line, so that the flag afterwards shows this line's refusal and not an
    // earlier one.
    scr_error_stop = 0;
    EXPECT_EQ(TForm2::Line_check(4, c.line), c.accepted) << c.line;
    EXPECT_EQ(scr_error_stop != 0, !c.accepted) << c.line;
  }
  // The 4 at the end is the line index passed to Line_check. The accepted line after the last
  // refusal adds no message.
  EXPECT_EQ(last_message(), "エラー　}${　は利用できません。4");
}

}  // namespace
}  // namespace rv
