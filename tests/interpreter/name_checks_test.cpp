// Names a script may give to variables, parameters and arrays.
#include <gtest/gtest.h>

#include <string>

#include "interpreter/name_checks.h"
#include "interpreter/run_state.h"
#include "interpreter_test_support.h"
#include "script_window/script_window.h"

namespace rv {
namespace {

// Puts names through the two name checks and reads the messages they leave. The answers run in
// opposite senses: dame_name_buf returns true for a refused name, bufcheck_e returns true for a
// usable one. Trace_Shokica(true) goes between two checks, so that a message found afterwards
// belongs to the latest one.
class NameChecksTest : public InterpreterTest {};

TEST_F(NameChecksTest, RefusedAndAcceptedNames) {
  // The checks overlap without agreeing: E7 and e12 pass the first and fail the second, while 12e
  // does the reverse. Among the element words, elem3 and ELM8 are refused but elem9 and elm0 are
  // free.
  const struct {
    const char* name;
    bool refused;      // by dame_name_buf
    bool usable;       // by bufcheck_e
    const char* rule;  // the message of dame_name_buf
  } cases[] = {
      {"Quit", true, true, "(1)"},     {"NODEX", true, true, "(1)"},   {"e", true, false, "(1)"},
      {"", true, true, "(1)"},         {"a+1", true, false, "(2)"},    {"a=1", true, false, "(2)"},
      {"elem3", true, true, "(2)"},    {"ELM8", true, true, "(2)"},    {"12e", true, true, "(3)"},
      {"a[i+1]", false, true, ""},     {"elem9", false, true, ""},     {"elm0", false, true, ""},
      {"x2e", false, true, ""},        {"2xe", false, true, ""},       {"sewsen", false, true, ""},
      {"coordinatex", false, true, ""}, {"elemmax_s", false, true, ""}, {"E7", false, false, ""},
      {"e12", false, false, ""},       {"e1x", false, true, ""},       {"ex", false, true, ""},
      {"a:b", false, false, ""},       {"a<b", true, false, "(2)"},    {"a[1]>", true, false, "(2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm2::Trace_Shokica(true);
    EXPECT_EQ(TForm2::dame_name_buf(c.name, 1), c.refused);
    if (c.refused) {
      EXPECT_NE(find_message(std::string("is not acceptable name ") + c.rule), -1) << last_message();
    }
    TForm2::Trace_Shokica(true);
    EXPECT_EQ(TForm2::bufcheck_e(c.name, 1), c.usable);
  }
}

TEST_F(NameChecksTest, HiddenScriptWindowAcceptsEveryName) {
  // The same two names are refused in the table above while the window is visible.
  TForm2::Form.Visible = false;
  EXPECT_FALSE(TForm2::dame_name_buf("Quit", 1));
  EXPECT_FALSE(TForm2::dame_name_buf("a+1", 1));
  EXPECT_TRUE(messages().empty());
}

TEST_F(NameChecksTest, MessagesUnderTheLineIndex) {
  // A silent call of the name check still reports; the sign check does not.
  EXPECT_TRUE(TForm2::dame_name_buf("quit", -4));
  EXPECT_EQ(TForm2::List_to_Memo(0), 4);
  TForm2::Trace_Shokica(true);
  EXPECT_FALSE(TForm2::bufcheck_e("a*b", -4));
  EXPECT_TRUE(messages().empty());
}

TEST_F(NameChecksTest, JapaneseMessages) {
  ui_english = 0;
  TForm2::dame_name_buf("12e", 1);
  EXPECT_NE(find_message("エラー 12e 　は　不適切な名称です。 (整数)+(最後文字eとE)の組合わせは利用できません"), -1);
  TForm2::Trace_Shokica(true);
  TForm2::bufcheck_e("E1", 1);
  EXPECT_NE(find_message("エラー E1 　は、  利用できません。（Eと整数の組み合わせ）"), -1);
}

}  // namespace
}  // namespace rv
