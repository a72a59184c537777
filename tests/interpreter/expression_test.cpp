// Expression values: operators, precedence, functions, the 15-digit form of bracketed
// parts, names, and the errors that stop a run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter_test_support.h"

namespace rv {
namespace {

// Expression texts are evaluated against the program's variables, parameters, loop counters and
// arrays, which the tests fill directly. Buf_To_Float is the main entry; Buf_To_Float_2x,
// Buf_to_Int, Roundoff and Buf_To_Buf_Sin are also called by themselves. A fault sets
// scr_error_stop and normally adds a message. That flag stays set and changes later results, since
// a text with brackets then gives 0, so tests of several faults reset with Trace_Shokica(true) in
// between.
class ExpressionTest : public InterpreterTest {
 protected:
  static double eval(const std::string& text) { return TForm2::Buf_To_Float(0, text); }
  static void var(const std::string& name, double value) {
    // Index 0 means "not found", so real entries start at 1. A known name is overwritten in place,
    // which lets a test change a value between two evaluations.
    if (const std::int32_t k = find_variable(name)) {
      var_value[k] = value;
    } else {
      add_variable(name, value, ScriptPlace{});
    }
  }
  static void param(const std::string& name, double value) {
    // Slot 0 stays unused here too. A name is appended without a search, so each one should be
    // added once per test.
    const std::int32_t k = ++param_count;
    param_name[k] = name;
    param_value[k] = value;
  }
  // The run goes on: no error was written.
  static bool clean() { return !scr_error_stop && !ui_stop; }
};

struct Case {
  const char* text;
  double value;
};

TEST_F(ExpressionTest, ValuesOfTheWritingRules) {
  // Equal operators go left to right, powers included: 2^3^2 is 8^2 = 64. ">" gives the larger
  // operand and "<" the smaller, so 3>7 is 7. "\" is the remainder with the sign of the left
  // operand: -7\3 is -1. A sign directly after "+" is accepted, as in 2+-3, and a text that starts
  // with "*" gives 0.
  const Case cases[] = {
      {"", 0},                 {"*2+3", 0},           {"42", 42},               {"-5+2", -3},
      {"(-5)*2", -10},         {"2*(-3)", -6},        {"2^(-1)", 0.5},          {"2+-3", -1},
      {"1e3*2", 2000},         {"1e+5", 100000},      {"1E-7", 1e-7},           {"3>7", 7},
      {"3<7", 3},              {"1+2>2", 3},          {"7\\3", 1},              {"-7\\3", -1},
      {"7.4\\2.5", 1},         {"2^3^2", 64},         {"8/2/2", 2},             {"6/3*2", 4},
      {"2*6/3", 4},            {"2*3^2", 18},         {"1-2*3", -5},            {"(1+2)*3", 9},
      {"1+(2+3)*4", 21},       {"2*(3+4)^2", 98},     {"2^3*4", 32},            {"(0-2)^3", -8},
      {"10-2-3", 5},           {"2*(3)", 6},          {"((4))", 4},             {"0^0", 1},
      {"0^0.5", 0},            {"4^0.5", 2},          {"-(2)", -2},             {"+3", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(eval(c.text), c.value);
    EXPECT_TRUE(clean());
  }
}

TEST_F(ExpressionTest, BracketedPartsPassThroughFifteenDigits) {
  // The bracket is turned into the text 0.333333333333333 before the product is taken, and three
  // times that is 0.999999999999999. Exact comparison is needed, as a tolerance would hide the
  // rounding.
  EXPECT_EQ(eval("(1/3)*3"), 0.999999999999999);
  EXPECT_EQ(eval("1/3*3"), 1.0);  // (1/(3)*3): one flat part, left to right
  EXPECT_EQ(eval("2*(2/3)"), 1.33333333333333);
  EXPECT_EQ(eval("1/3"), 0.333333333333333);  // the grouping bracket rounds too
  EXPECT_EQ(eval("0.1+0.2"), 0.1 + 0.2);      // a text without brackets is not rounded
}

TEST_F(ExpressionTest, FunctionsInDegrees) {
  // inx rounds down and inz rounds up, also below zero: inx(-2.3) is -3 and inz(-2.7) is -2. flx
  // is the distance from the next lower whole number, so -1.5 gives 0.5. sgn(0) counts as
  // positive.
  const Case cases[] = {
      {"sin(30)", 0.5},    {"cos(60)", 0.5},     {"tan(45)", 1},      {"cot(45)", 1},
      {"asi(0.5)", 30},    {"aco(0.5)", 60},     {"ata(1)", 45},      {"abs(0-3)", 3},
      {"inx(2.7)", 2},     {"inx(-2.3)", -3},    {"inz(2.1)", 3},     {"inz(-2.7)", -2},
      {"flx(2.75)", 0.75}, {"flx(-1.5)", 0.5},   {"ffn(3.125)", 0.125}, {"sgn(0-2)", -1},
      {"sgn(0)", 1},       {"SIN(30)", 0.5},     {"2*sin(30)+1", 2},  {"sin(30)*cos(60)", 0.25},
      {"sin(2*cos(60)+29)", 0.5},                {"abs(sgn(0-1)*3)", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Angles pass through radians, so the results are compared with a small tolerance.
    EXPECT_NEAR(eval(c.text), c.value, 1e-12);
    EXPECT_TRUE(clean());
  }
  // Close to 90 degrees the tangent is still computed, about 5730 here; only the pole itself is
  // refused.
  EXPECT_GT(eval("tan(89.99)"), 5000);
  EXPECT_TRUE(clean());
}

// Faults of the rewriting evaluator that are mended here: the exponent's minus sign, calls
// that were not wrapped, and long flat parts.
TEST_F(ExpressionTest, MendedGroupingFaults) {
  var("x", 1);
  // The minus in 1e-3 belongs to the number and is no subtraction. Inner calls are finished before
  // outer ones: for x = 1, 2*cos(60)+29 is 30, sin(30) is 0.5, and three times that is 1.5.
  const Case cases[] = {
      {"1e-3*2", 0.002},    {"2*1e-3", 0.002},         {"1e-3/2", 0.0005},  {"3*1.5E-2*2", 0.09},
      {"2*abs(x+1)", 4},    {"2*sgn(x+1)", 2},          {"2*SGN(x+1)", 2},   {"2*flx(x+0.25)", 0.5},
      {"2*Abs(x+1)", 4},    {"3*sin(2*cos(x*60)+29)", 1.5}, {"sin(2*x+28)", 0.5},
      {"abs(2*x-5)", 3},    {"cos(x*120/2)*2", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NEAR(eval(c.text), c.value, 1e-12);
    EXPECT_TRUE(clean());
  }
}

TEST_F(ExpressionTest, FlatPartsOfAnyLength) {
  std::string sum = "1";
  // Forty terms in one part without brackets; the sum from 1 to 40 is 40*41/2 = 820.
  for (int k = 2; k <= 40; ++k) sum += "+" + std::to_string(k);
  EXPECT_DOUBLE_EQ(eval(sum), 820);
  EXPECT_DOUBLE_EQ(eval("1*2*3*4*5*6*7*8*9*10*11*12*13*14"), 87178291200.0);
  // The evaluator of flat parts is called directly, so no bracket handling takes part.
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float_2x(0, "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1"), 20);
  EXPECT_TRUE(clean());
}

TEST_F(ExpressionTest, NamesInLookupOrder) {
  var("a1", 2);
  param("p1", 5);
  EXPECT_DOUBLE_EQ(eval("a1*p1"), 10);
  EXPECT_DOUBLE_EQ(eval("A1+P1"), 7);  // any case
  // A variable hides a parameter of the same name.
  param("both", 1);
  var("both", 9);
  EXPECT_DOUBLE_EQ(eval("both"), 9);
  // An open loop's counter hides both.
  scr_loop_active[1] = true;
  scr_loop_name[1] = "Both";
  scr_loop_counter[1] = 3;
  scr_loop_step[1] = 2;
  scr_loop_base[1] = 1;
  // A loop name stands for base + counter * step: 1 + 3*2 = 7. It is stored as "Both" and still
  // matches "both".
  EXPECT_DOUBLE_EQ(eval("both+0"), 7);
  // A closed level no longer hides other names, although its name and counter remain in the
  // tables.
  scr_loop_active[1] = false;
  // A built-in name hides a variable: n_tempj is 1 after the run reset.
  var("n_tempj", 50);
  EXPECT_DOUBLE_EQ(eval("n_tempj"), 1);
  EXPECT_TRUE(clean());
}

TEST_F(ExpressionTest, ReusedTextsFollowTheirVariables) {
  var("v", 1);
  EXPECT_DOUBLE_EQ(eval("v*2+sin(v*30)"), 2.5);
  var("v", 3);
  // The same text is evaluated again after v changed: 3*2 + sin(90) = 7. Reusing a result by its
  // text alone would give 2.5 again.
  EXPECT_DOUBLE_EQ(eval("v*2+sin(v*30)"), 7);
}

TEST_F(ExpressionTest, ArrayElementsAndIndexExpressions) {
  var_array_count = 2;
  var_array_name[1] = "tb";
  // The sizes start at slot 1, and the number after them is the count of dimensions: 3 by 4, two
  // dimensions.
  var_array_dims[1] = ScriptArrayDims{{0, 3, 4, 0}, 2};
  // The value store is made at full length whatever the dimensions, so each computed position
  // exists.
  var_array_value[1].assign(kArrayLastPosition + 1, 0.0);
  var_array_value[1][2 * 4 + 3] = 11;
  var_array_name[2] = "vv";
  var_array_dims[2] = ScriptArrayDims{{0, 5, 0, 0}, 1};
  var_array_value[2].assign(kArrayLastPosition + 1, 0.0);
  var_array_value[2][3] = 4;
  var("i", 1);
  EXPECT_DOUBLE_EQ(eval("tb[2][3]"), 11);
  EXPECT_DOUBLE_EQ(eval("tb[i+1][3]*2"), 22);
  EXPECT_DOUBLE_EQ(eval("vv[2+1]^2"), 16);
  // A negative bracket inside an index is read whole.
  EXPECT_DOUBLE_EQ(eval("vv[(-1)+4]"), 4);
  EXPECT_TRUE(clean());
  // A nested reference inside an index is no array name.
  eval("tb[vv[1]][1]");
  EXPECT_NE(find_message("is not defined"), -1);
}

TEST_F(ExpressionTest, RoundingOfWholeNumbers) {
  // Buf_to_Int takes halves to the even neighbour, while Roundoff takes them away from zero: 2.5
  // gives 2 here and 3 there.
  EXPECT_EQ(TForm2::Buf_to_Int(0, "2.5"), 2);
  EXPECT_EQ(TForm2::Buf_to_Int(0, "3.5"), 4);
  EXPECT_EQ(TForm2::Buf_to_Int(0, "-2.5"), -2);
  EXPECT_FALSE(scr_error_stop);
  // Past 32 bits: refused (whole_numbers_test), never clamped to a wrong number.
  EXPECT_EQ(TForm2::Buf_to_Int(0, "1e20"), 0);
  EXPECT_TRUE(scr_error_stop);
  EXPECT_EQ(TForm2::Roundoff(2.5), 3);
  EXPECT_EQ(TForm2::Roundoff(-2.5), -3);
  EXPECT_EQ(TForm2::Roundoff(std::nan("")), 0);
}

struct ErrorCase {
  const char* text;
  const char* message;
};

TEST_F(ExpressionTest, ErrorsStopTheRunWithTheirMessage) {
  // A sign after "*" or "^" is refused, unlike after "+". In 2*1e+5 the text is cut at the plus,
  // so "1e" is looked up as a name, though 1e+5 alone is a number. For 5\0.2 the right operand
  // becomes 0 before the remainder is taken, hence the division message.
  const ErrorCase cases[] = {
      {"2*-3", "Parametor or Temporary "},
      {"2^-1", "Parametor or Temporary "},
      {"2*1e+5", "Parametor or Temporary 1e"},
      {"nothing+1", "Parametor or Temporary nothing"},
      {")1(", "Parametor or Temporary 01("},
      {"(1+2", "ERROR  (1+2  Usage of () is wrong"},
      {"a[1", "Usage of () is wrong"},
      {"1/0", "ERROR ERROR divide by 0   /0."},
      {"5\\0.2", "ERROR ERROR divide by 0   /0."},
      {"0^(0-1)", "ERROR ERROR divide by 0   /0."},
      {"tan(90)", "Error    tan(90)is not accetable"},
      {"tan(-270)", "Error    tan(-270)is not accetable"},
      {"cot(450)", "Error    tan(450)is not accetable"},
      {"cot(180)", "Error    tan(180)is not accetable"},
      {"asi(2)", "Error Less than -1 or greater than 1 is not acceptable"},
      {"aco(0-1.5)", "Error Less than -1 or greater than 1 is not acceptable"},
      {"(0-2)^(0-1)", "Error Error.  -2is not integer."},
      {"(0-8)^1.5", "Error Error.  -8is not integer."},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Needed for each case: old messages could satisfy the search, and with the stop still set the
    // bracketed texts would not be evaluated.
    TForm2::Trace_Shokica(true);
    eval(c.text);
    EXPECT_TRUE(scr_error_stop);
    EXPECT_NE(find_message(c.message), -1) << last_message();
  }
}

TEST_F(ExpressionTest, ValuesAfterErrors) {
  EXPECT_DOUBLE_EQ(eval("nothing"), kNotFound);  // the last flat part returns the sentinel
  // Without this reset the next check would pass for the wrong reason, because the stop left by
  // the line above already makes bracketed texts 0.
  TForm2::Trace_Shokica(true);
  EXPECT_DOUBLE_EQ(eval("(nothing)+1"), 0);  // an error inside a bracket gives 0
  TForm2::Trace_Shokica(true);
  EXPECT_DOUBLE_EQ(eval("1/0"), 0);
  TForm2::Trace_Shokica(true);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float_2x(0, "0-2^-1"), 0.5);  // power message, then |base|
  EXPECT_TRUE(scr_error_stop);
  // While the error stop is set, an expression with a bracket gives 0.
  EXPECT_DOUBLE_EQ(eval("(1+2)*3"), 0);
  // A text without brackets is still evaluated while the stop is set.
  EXPECT_DOUBLE_EQ(eval("1+2"), 3);
}

TEST_F(ExpressionTest, UndefinedNameWithoutLineIsSilent) {
  // Line -1 suppresses the message only; both stop flags are still set and the sentinel is
  // returned.
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(-1, "nothing"), kNotFound);
  EXPECT_TRUE(scr_error_stop);
  EXPECT_TRUE(ui_stop);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ExpressionTest, JapaneseMessages) {
  ui_english = 0;
  eval("1/0");
  EXPECT_NE(find_message("エラー   ０で割られています"), -1);
  // The reset clears the messages but keeps the interface language, so the second error is
  // reported in Japanese as well.
  TForm2::Trace_Shokica(true);
  eval("(1");
  EXPECT_NE(find_message("エラー   (1　の、括弧に不整合があります。"), -1);
}

TEST_F(ExpressionTest, FunctionCallsAreWrapped) {
  // Each call gets a bracket of its own and is thus worked out as a bracketed part before the
  // operators around it. Nested calls are wrapped at both levels.
  EXPECT_EQ(TForm2::Buf_To_Buf_Sin(0, "2*sin(x+1)"), "2*(sin(x+1))");
  EXPECT_EQ(TForm2::Buf_To_Buf_Sin(0, "sgn(cos(x))"), "(sgn((cos(x))))");
  // A call that is not closed is passed on unchanged.
  EXPECT_EQ(TForm2::Buf_To_Buf_Sin(0, "sin(x"), "sin(x");
}

}  // namespace
}  // namespace rv
