/*
 * Runs the text filters of two windows over tables that pair a text with the verdict it must get.
 * One helper applies a filter to every row of its table, while the single-character filters share
 * one list of texts with a column of verdicts each. The cases need no window and share no state.
 * The tables pin down the borders where the filters differ, such as empty text, lone signs and
 * inner blanks.
 */
#include "shell/text_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace rv {
namespace {

struct Case {
  std::string text;
  bool expected;
};

// EXPECT_EQ lets the remaining rows run after a failure, and the message names the filter and the
// text, since all rows report from the same line.
template <typename Check>
void expect_all(Check check, const std::vector<Case>& cases, const char* name) {
  for (const auto& c : cases) EXPECT_EQ(check(c.text), c.expected) << name << " of \"" << c.text << "\"";
}

TEST(TextChecks, DigitStrings) {
  expect_all(TForm1::Intcheck_s, {{"", true}, {"0123", true}, {"12a", false}, {" 1", false},
                                  {"-1", false}}, "Intcheck_s");
  for (auto check : {TForm1::Intcheck_s1, TForm1::Intcheck_0_9})
    expect_all(check, {{"", false}, {"0", true}, {"907", true}, {"9.0", false}, {"1 ", false}},
               "Intcheck_s1/Intcheck_0_9");
  // A zero anywhere refuses the text, so "10" fails while "19" passes: the digits count, not the
  // value.
  expect_all(TForm1::Intcheck_1_9, {{"", false}, {"10", false}, {"19", true}, {"0", false},
                                    {"5", true}}, "Intcheck_1_9");
  expect_all(TForm1::Intcheck_0_9_M, {{"", true}, {"-", true}, {"1-2", true}, {"+1", false},
                                      {"1.0", false}}, "Intcheck_0_9_M");
}

TEST(TextChecks, SingleCharacters) {
  // The verdict lists run parallel to this one, so a new text needs an entry at the same index in
  // all three. "55" fails throughout because just one character is accepted.
  const std::vector<std::string> texts = {"", "5", "55", ".", "-", "+", "a", " "};
  const std::vector<bool> digit = {false, true, false, false, false, false, false, false};
  const std::vector<bool> point = {false, true, false, true, false, false, false, false};
  const std::vector<bool> minus = {false, true, false, true, true, false, false, false};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(TForm1::Intcheck1_0_9(texts[i]), digit[i]) << texts[i];
    EXPECT_EQ(TForm1::Intcheck1_0_9_P(texts[i]), point[i]) << texts[i];
    EXPECT_EQ(TForm1::Intcheck1_0_9_PM(texts[i]), minus[i]) << texts[i];
  }
}

TEST(TextChecks, IntegerWithBlanks) {
  // Two blanks between digits pass where a single one fails, and a lone minus passes although
  // blanks alone do not.
  expect_all(TForm1::Intcheck_0_9_PB,
             {{" +7", true}, {"7+", false}, {"   ", false}, {"", false}, {"-", true},
              {" 12", true}, {"12  ", true}, {"1  2", true}, {"1 2", false}, {"12 ", true},
              {"  -3", true}, {"- 3", false}, {"1.5", false}, {"--3", false}, {"3-", false}},
             "Intcheck_0_9_PB");
}

TEST(TextChecks, SignedIntegerOfScriptWindow) {
  expect_all(TForm2::Intcheck,
             {{" -12 ", true}, {"- 12", false}, {"+", false}, {"12-", false}, {"", false},
              {"   ", false}, {"+5", true}, {"  007  ", true}, {"1 2", false}, {"1.0", false},
              {"--1", false}},
             "Intcheck");
}

TEST(TextChecks, LooseRealFilter) {
  // A pass does not promise a convertible number: "-", "." and a blank get through, so this filter
  // cannot replace a conversion check.
  expect_all(TForm2::Floatcheck,
             {{"1.5e-3", true}, {"-2E+10", true}, {" 3.0 ", true}, {"1  2", true},
              {"1 2", false}, {"1.2.3", false}, {"abc", false}, {"5-3", false}, {"e", false},
              {"1e", false}, {"5-.3", true}, {"-", true}, {".", true}, {" ", true},
              {"e5", true}, {"", false}, {"1e+5", true}, {"1ex", false}, {"+.5", true},
              {"1-", false},
              // A sign after blanks is allowed while no sign has had digits on both sides.
              {"1  -2", true},
              {"1  -2  -3", true},
              // "5-." sets the digit-before mark; the later sign before a digit then sets the
              // digit-after mark and is refused although no digit stands before it.
              {"5-.3  -3", false}},
             "Floatcheck");
}

}  // namespace
}  // namespace rv
