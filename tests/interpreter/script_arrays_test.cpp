// Array declarations, element assignments and reads, and the sort command.
#include <gtest/gtest.h>

#include <string>

#include "interpreter/array_elements.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter_test_support.h"

namespace rv {
namespace {

// Drives the array commands directly: fields() fills the statement cells from index 0, then
// define() or assign() calls the TForm2 routine with a line index, and the checks read the flat
// storage var_array_value, the messages or the flag scr_error_stop. Arrays and the stop flag last
// from call to call within a test, so the tables of cases call Trace_Shokica(true) before each
// case. Elements are read through Hai_to_Float for the value and Hai_to_Floatj for the position.
// The last test runs a whole script instead.
class ArraysTest : public InterpreterTest {
 protected:
  static void fields(std::initializer_list<const char*> cells) {
    scr_field = StatementFields{};
    int k = 0;
    for (const char* c : cells) scr_field[k++] = c;
  }
  static void define(std::initializer_list<const char*> cells, int i = 1) {
    fields(cells);
    TForm2::Set_Hairetu_define(i);
  }
  static void assign(const char* element, const char* value, int i = 1) {
    fields({"dim", element, value});
    TForm2::Set_Hairetu(i);
  }
  static double element(const std::string& ref) { return TForm2::Buf_To_Float(1, ref); }
};

TEST_F(ArraysTest, OneDimensionFromZeroToItsSize) {
  // The size is the highest index, not a count: 100 gives the places 0 to 100, and a[101] is the
  // first one refused.
  define({"define_dimension", "a", "100"});
  EXPECT_NE(find_message("Define Dimension  a  Dimension Number=1 [ 100 0 0 ]"), -1) << last_message();
  assign("a[100]", "5");
  assign("a[0]", "3");
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_DOUBLE_EQ(var_array_value[1][100], 5);
  EXPECT_DOUBLE_EQ(var_array_value[1][0], 3);
  // Expressions need an array name of two characters or more.
  define({"define_dimension", "ab", "100"});
  assign("ab[100]", "6");
  EXPECT_DOUBLE_EQ(element("ab[100]"), 6);
  assign("a[101]", "1");
  EXPECT_NE(find_message("オーバーしています。(101, )"), -1) << last_message();
}

TEST_F(ArraysTest, SeveralNamesShareTheSizes) {
  // The empty cell ends the list of names; the cells after it are the sizes, which both arrays
  // receive.
  define({"define_dimension", "a", "b", "", "10", "20"});
  ASSERT_EQ(var_array_count, 2);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(var_array_dims[k].dims, 2);
    EXPECT_EQ(var_array_dims[k].size[1], 10);
    EXPECT_EQ(var_array_dims[k].size[2], 20);
  }
  // Element [i][j] lies at i * (second size) + j, so the last one is at 10 * 20 + 20 = 220.
  EXPECT_EQ(TForm4::set_hairetu_j(2, 2, 10, 20, 0), 220);
}

// What is limited is the position of the last element, not the single sizes: 150 * 100 + 100 =
// 15100 is accepted, 151 * 100 + 100 = 15200 is refused.
TEST_F(ArraysTest, LargestPositionLimit) {
  define({"define_dimension", "ok", "150", "100"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  define({"define_dimension", "big", "151", "100"}, 2);
  EXPECT_NE(find_message("ERROR ERROR Dimension number is too big. 15200"), -1);
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(ArraysTest, AssignmentFaults) {
  const struct {
    const char* element;
    const char* message;
  } cases[] = {
      {"v[1][2]", "は、配列数に問題があります。"},
      {"w[1]", "エラー、w は、配列宣言されていません。"},
      {"v[1", "エラー、配列定義に誤りがあります。"},
      {"v[-1]", "エラー、配列は、０以上の値でなければなりません。"},
      {"v[1][1][1][1]", "配列個数は３までです。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    // Without the reset the stop flag of the case before would still be set, and v would be
    // declared a second time.
    TForm2::Trace_Shokica(true);
    define({"define_dimension", "v", "5"});
    assign(c.element, "1", 2);
    EXPECT_NE(find_message(c.message), -1) << last_message();
  }
}

// Index 0 of a later dimension would share storage with the last element of the row before.
TEST_F(ArraysTest, LaterIndexZeroRefused) {
  define({"define_dimension", "m", "3", "4"});
  assign("m[1][4]", "7");
  // With a second size of 4, m[1][4] lies at 1 * 4 + 4 = 8 and m[2][0] would lie at 2 * 4 + 0 = 8
  // too, so storing the 9 would destroy the 7.
  assign("m[2][0]", "9", 2);
  EXPECT_NE(find_message("index 0 of dimension 2 is not acceptable"), -1);
  EXPECT_DOUBLE_EQ(var_array_value[1][TForm4::set_hairetu_j(1, 2, 1, 4, 0)], 7);
}

TEST_F(ArraysTest, NothingStoredAfterAnErrorOfTheRun) {
  define({"define_dimension", "v", "5"});
  // The error has nothing to do with the assignment, which is correct in itself, yet it has to
  // keep the 4 out of v[1].
  TForm2::Write_Message(1, "ERROR earlier");
  assign("v[1]", "4", 2);
  EXPECT_DOUBLE_EQ(var_array_value[1][1], 0);
}

TEST_F(ArraysTest, FiftyArraysAtMost) {
  for (int k = 1; k <= 45; ++k) {
    const std::string name = "a" + std::to_string(k);
    define({"define_dimension", name.c_str(), "2"}, k);
  }
  ASSERT_EQ(var_array_count, 45);
  // 45 arrays and six more names would make 51. The line is refused as a whole: the count stays at
  // 45 and does not rise to 50 with the names that would still fit.
  define({"define_dimension", "b1", "b2", "b3", "b4", "b5", "b6", "", "2"}, 50);
  EXPECT_EQ(var_array_count, 45);
  EXPECT_NE(find_message("ERROR ERROR  Number of defined dimension exceed 51"), -1);
  TForm2::Trace_Shokica(true);
  for (int k = 1; k <= 50; ++k) {
    const std::string name = "a" + std::to_string(k);
    define({"define_dimension", name.c_str(), "2"}, k);
  }
  EXPECT_EQ(var_array_count, 50);
  // The table is now exactly full, so a single further name has to fail as well.
  define({"define_dimension", "one", "2"}, 60);
  EXPECT_EQ(var_array_count, 50);
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(ArraysTest, DeclarationChecks) {
  // An initializer_list only refers to its elements; initialising this local table with braces
  // keeps the underlying arrays alive as long as the table itself. The last case lists nine names
  // before the empty cell, the one before it four sizes.
  const struct {
    std::initializer_list<const char*> cells;
    const char* message;
  } cases[] = {
      {{"define_dimension", "0", "3"}, "ERROR ERROR  wrong statement ."},
      {{"define_dimension", "1a", "3"}, "Error please do not set Number."},
      {{"define_dimension", "neg", "-3"}, "integer less than 0  cannot be applyed"},
      {{"define_dimension", "d4", "1", "2", "3", "4"}, "ERROR ERROR DImension must be less than 3 "},
      {{"define_dimension", "a", "b", "c", "d", "e", "f", "g", "h", "i", "", "3"},
       "Error number of array setting at one line must be less than 8."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TForm2::Trace_Shokica(true);
    define(c.cells);
    EXPECT_EQ(var_array_count, 0);
    EXPECT_NE(find_message(c.message), -1) << last_message();
  }
  TForm2::Trace_Shokica(true);
  define({"define_dimension", "twice", "3"});
  // Names are compared without regard to case, and the message shows the spelling of the first
  // declaration.
  define({"define_dimension", "TWICE", "3"}, 2);
  EXPECT_NE(find_message("ERROR ERROR   Dimension twice has already defined."), -1);
}

TEST_F(ArraysTest, SortDescendingLeavesTheRest) {
  define({"define_dimension", "s", "8"});
  const double values[] = {0, 3, 1, 4, 1, 5, 9, 2, 6};
  for (int k = 0; k <= 8; ++k) var_array_value[1][k] = values[k];
  // After the name come the direction, -1 for descending, and the first and last index. Places 1
  // to 5 hold 3 1 4 1 5 and become 5 4 3 1 1, while place 0 and places 6 to 8 keep their values.
  fields({"配列並替", "s", "-1", "1", "5"});
  TForm2::Set_Hairetu_narabi(2);
  const double expected[] = {0, 5, 4, 3, 1, 1, 9, 2, 6};
  for (int k = 0; k <= 8; ++k) EXPECT_DOUBLE_EQ(var_array_value[1][k], expected[k]) << k;
  EXPECT_FALSE(scr_error_stop) << last_message();
  fields({"配列並替", "s", "2", "1", "5"});
  TForm2::Set_Hairetu_narabi(3);
  EXPECT_NE(find_message("set to 1 othewise -1"), -1);
}

TEST_F(ArraysTest, ElementReadChecks) {
  define({"define_dimension", "tb", "3", "4"});
  // Position 11 is tb[2][3], as 2 * 4 + 3 = 11.
  var_array_value[1][11] = 8;
  EXPECT_EQ(TForm2::Hai_to_Floatj(1, 1, "tb[2][3]"), 11);
  EXPECT_DOUBLE_EQ(TForm2::Hai_to_Float(1, 1, "tb[2][3]"), 8);
  // The expected reference pairs 2.5 with 2 and 3.5 with 4, so halves go to the even neighbour.
  EXPECT_DOUBLE_EQ(TForm2::Hai_to_Float(1, 1, "tb[2.5][3.5]"), TForm2::Hai_to_Float(1, 1, "tb[2][4]"));
  EXPECT_EQ(TForm2::Hai_to_Floatj(1, 1, "tb[1+1][3]"), 11);
  // The value routine and the position routine word the same fault differently, hence two expected
  // messages for each reference.
  const struct {
    const char* ref;
    const char* value_message;
    const char* position_message;
  } cases[] = {
      {"tb[0][1]", "ERROR、Wrong array definition0tb[0][1]", "ERROR ERROR Wrong dimention Dimention=0"},
      {"tb[4][1]", "ERROR、Wrong array definition Number of array exceed limitation.",
       "ERROR ERROR Wrong dimention Dimention=3 Dimention=4"},
      {"tb[2]", "ERROR、Wrong array definition", "ERROR ERROR Wrong dimention "},
      {"tb[1][1][1][1]", "ERROR、Wrong array definition  Number of array exceed limitation.",
       "ERROR ERROR Wrong dimention tb[1][1][1][1]"},
      {"tb[]", "ERROR、Wrong array definition", "ERROR ERROR Wrong dimention tb[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ref);
    TForm2::Trace_Shokica(true);
    define({"define_dimension", "tb", "3", "4"});
    EXPECT_DOUBLE_EQ(TForm2::Hai_to_Float(1, 1, c.ref), 0);
    // The expected text goes to CP932 and back, so a character that this trip changes is changed
    // on the expected side too.
    EXPECT_NE(find_message(platform::cp932_to_utf8(platform::sjis(c.value_message))), -1) << last_message();
    // A second fresh start, so that the position routine is judged without the messages and the
    // stop flag left by the value routine.
    TForm2::Trace_Shokica(true);
    define({"define_dimension", "tb", "3", "4"});
    EXPECT_EQ(TForm2::Hai_to_Floatj(1, 1, c.ref), 0);
    EXPECT_NE(find_message(c.position_message), -1) << last_message();
  }
}

TEST_F(ArraysTest, ScriptFillsAndReadsAnArray) {
  // The loop stores 1, 4, 9, 16 and 25, which add up to 55. The array name has two characters
  // because expressions need that.
  run({"define_dimension,sq,5", "loop1,k=1,k=5", "sq[k]=k*k", "loopend1", "total=sq[1]+sq[2]+sq[3]+sq[4]+sq[5]",
       "end"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_DOUBLE_EQ(var_value[find_variable("total")], 55);
}

}  // namespace
}  // namespace rv
