// IF lines: the sign search and exact comparison of conditions, their combination, and the
// block, jump, assignment and command forms with their refusals.
#include <gtest/gtest.h>

#include "interpreter/command_routines.h"
#include "interpreter/condition_evaluation.h"
#include "interpreter/conditional_statements.h"
#include "interpreter/parameter_commands.h"
#include "values_test_support.h"

namespace rv {
namespace {

using conditions::SignScan;

// Condition handling is exercised at two levels. Some tests lay out cells with fields() and call
// split_condition, evaluate_conditions or TForm2::Set_If directly; others load script lines with
// prepare(), set variables and then execute them with run_prepared(). Outcomes are read from
// shared program state: the process list, scr_error_stop, scr_end_reached, scr_field and the
// variables. That state outlives a single call, so loops start each case with a new prepare() or a
// reset.
class ConditionalTest : public ValuesTest {};

TEST_F(ConditionalTest, SignSearchTakesTheFirstSign) {
  struct Case {
    const char* text;
    SignScan scan;
    bool found;
    const char *left, *sign, *right;
  };
  // The signs of two characters are <>, <= and >=. "a=<b" therefore splits at "=" and leaves "<b"
  // as the right side. For "a>" the scan mode decides: BeforeLast does not accept a sign in the
  // last position, while Every does and gives an empty right side.
  const Case cases[] = {
      {"a<>b", SignScan::Every, true, "a", "<>", "b"},
      {"a<=b", SignScan::Every, true, "a", "<=", "b"},
      {"a>=b", SignScan::BeforeLast, true, "a", ">=", "b"},
      {"a=<b", SignScan::Every, true, "a", "=", "<b"},
      {"a<b", SignScan::Every, true, "a", "<", "b"},
      {"n+1>m", SignScan::Every, true, "n+1", ">", "m"},
      {"a=b=c", SignScan::Every, true, "a", "=", "b=c"},
      {"a>", SignScan::BeforeLast, false, "", "", ""},
      {"a>", SignScan::Every, true, "a", ">", ""},
      {"ab", SignScan::Every, false, "", "", ""},
  };
  for (const Case& c : cases) {
    conditions::Condition out;
    ASSERT_EQ(conditions::split_condition(c.text, c.scan, out), c.found) << c.text;
    // Without a sign there are no parts to compare, so only the return value is checked.
    if (!c.found) continue;
    EXPECT_EQ(out.left, c.left) << c.text;
    EXPECT_EQ(out.sign, c.sign) << c.text;
    EXPECT_EQ(out.right, c.right) << c.text;
  }
}

TEST_F(ConditionalTest, ConditionsCompareExactlyAndCombine) {
  struct Case {
    std::initializer_list<std::string> cells;
    // kx is the number of conditions on the line. andx is 1 when they are joined by "and" and 0
    // for "or"; a single condition passes 1.
    int kx, andx;
    bool holds;
  };
  var("a", 2.0);
  // In doubles this sum is 0.30000000000000004, so "b=0.3" must fail; a comparison with a
  // tolerance would let it hold.
  var("b", 0.1 + 0.2);
  var("c", 1.9999999);
  // With "or" one match is enough, even in last place: a=2 is the fourth condition of its line.
  // With "and" one failure decides: a=2 holds but c>2 does not, so the set fails.
  const Case cases[] = {
      {{"if", "a>=2", "then"}, 1, 1, true},
      {{"if", "c>=2", "then"}, 1, 1, false},
      {{"if", "b=0.3", "then"}, 1, 1, false},
      {{"if", "a=1", "or", "a=3", "or", "a=4", "or", "a=2", "then"}, 4, 0, true},
      {{"if", "a=1", "or", "a=3", "or", "a=4", "or", "a=5", "then"}, 4, 0, false},
      {{"if", "a=2", "and", "c<2", "and", "a<>c", "then"}, 3, 1, true},
      {{"if", "a=2", "and", "c>2", "then"}, 2, 1, false},
  };
  for (const Case& c : cases) {
    fields(c.cells);
    conditions::ConditionSet set;
    ASSERT_EQ(conditions::evaluate_conditions(1, c.kx, c.andx, SignScan::Every, set), conditions::Outcome::Evaluated);
    // Conditions stand in the odd cells with the joiners between them, so condition n is in cell
    // 2n-1. For kx = 4 the last one is cell 7.
    EXPECT_EQ(set.holds, c.holds) << scr_field[1] << " ... " << scr_field[2 * c.kx - 1];
  }
}

TEST_F(ConditionalTest, MessageTextsOfTheConditions) {
  var("x", 5);
  var("y", 3);
  fields({"if", "x>3", "and", "y<2", "then"});
  conditions::ConditionSet set;
  // y<2 fails for y = 3, yet the set still carries the names, signs and values of both conditions
  // for the two texts.
  conditions::evaluate_conditions(1, 2, 1, SignScan::Every, set);
  EXPECT_EQ(conditions::condition_text(set), "IF x > 3 and y < 2");
  EXPECT_EQ(conditions::current_value_text(set), "x is 5y is 3 ");
  // The language is read when the text is built, not when the conditions are evaluated, so the
  // same set now gives Japanese. That text comes back in CP932 and is converted before the
  // comparison.
  ui_english = 0;
  EXPECT_EQ(platform::cp932_to_utf8(conditions::current_value_text(set)), "x は 5です y は 3です ");
}

// ---- blocks ----

std::vector<std::string> nested_blocks(int levels) {
  std::vector<std::string> lines;
  // 1=1 holds, so each block is entered and the nesting really reaches `levels`. For 2 the script
  // is two openers, two endifs and the end line.
  for (int k = 0; k < levels; ++k) lines.push_back("if,1=1,then,begin");
  for (int k = 0; k < levels; ++k) lines.push_back("endif");
  lines.push_back("end");
  return lines;
}

TEST_F(ConditionalTest, ThirtyNestedBlocksAndNoMore) {
  run(nested_blocks(30));
  EXPECT_TRUE(scr_end_reached) << last_message();
  // The depth must return to 0, or a following run would start with levels already used up.
  EXPECT_EQ(scr_if_depth, 0);
  // One level more stops the run at the opener, so the end line is not reached.
  run(nested_blocks(31));
  EXPECT_EQ(last_message(), "ERROR ERROR Tooo mutch use of If process");
  EXPECT_FALSE(scr_end_reached);
}

TEST_F(ConditionalTest, FailedBlockSkipsEverythingUpToItsEndif) {
  // The inner IF would hold by itself, but it lies in the failed outer block. Skipping has to pair
  // it with its own endif: if the first endif ended the skip, "also" would be echoed.
  prepare({"if,x>1,then,begin", "if,1=1,then,begin", "!inner", "endif", "!also", "endif", "!after", "end"});
  var("x", 0);
  run_prepared();
  EXPECT_TRUE(scr_end_reached) << last_message();
  EXPECT_TRUE(has_message("** IF x > 1 Now  x is 0  So omit processing script until endif  (1) **"));
  EXPECT_EQ(find_message("inner"), -1);
  EXPECT_EQ(find_message("also"), -1);
  // The closing message of the outer block is written even though its body was skipped.
  EXPECT_GE(find_message("** If process was finished  *(1)*"), 0);
  EXPECT_GE(find_message("after"), 0);
}

TEST_F(ConditionalTest, MixedJoinersAreRefused) {
  // The same refusal is expected for the block, jump and assignment forms, and for either order of
  // the two joiners.
  for (const char* line : {"if,a>1,and,b>2,or,c>3,then,begin", "if,a>1,or,b>2,and,c>3,then,goto,x",
                           "if,a>1,and,b>2,or,c>3,then,x=1"}) {
    prepare({line, "endif", "!x", "end"});
    // All three conditions hold with these values, so x would become 1 if the line were carried
    // out. Its staying 0 shows that the refusal comes before the assignment.
    var("a", 2), var("b", 3), var("c", 4), var("x", 0);
    run_prepared();
    EXPECT_TRUE(scr_error_stop) << line;
    EXPECT_NE(last_message().find("による記述のみ"), std::string::npos) << line << ": " << last_message();
    EXPECT_EQ(value_of("x"), 0) << line;
  }
}

TEST_F(ConditionalTest, AssignmentHappensOnlyWhenAllConditionsHold) {
  struct Case {
    double a;
    double x;
  };
  // With a = 2 all three conditions hold and x goes from 7 to 1. With a = 0 only the first fails,
  // and x keeps 7.
  for (const Case& c : {Case{2, 1}, Case{0, 7}}) {
    prepare({"if,a>1,and,b>2,and,c>3,then,x=1", "end"});
    var("a", c.a), var("b", 3), var("c", 4), var("x", 7);
    run_prepared();
    EXPECT_EQ(value_of("x"), c.x);
  }
}

TEST_F(ConditionalTest, WholeNumberNamesRoundHalvesToEven) {
  // The target's name decides whether the value is rounded: nx and m take whole numbers, x keeps
  // its fraction. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  prepare({"if,1=1,then,nx=2.5", "if,1=1,then,x=2.5", "if,1=1,then,m=3.5", "end"});
  var("nx", 0), var("x", 0), var("m", 0);
  run_prepared();
  EXPECT_EQ(value_of("nx"), 2);
  EXPECT_EQ(value_of("x"), 2.5);
  EXPECT_EQ(value_of("m"), 4);
}

TEST_F(ConditionalTest, ArrayElementTarget) {
  prepare({"if,1=1,then,arr[2][3]=5", "end"});
  const std::int32_t k = array("arr", {3, 4});
  run_prepared();
  // Elements lie in one flat row: first index times the second dimension, plus the second index.
  // For [2][3] in a 3 by 4 array that is 2*4+3 = 11.
  EXPECT_EQ(var_array_value[k][2 * 4 + 3], 5);
  EXPECT_TRUE(has_message("arr[ 2 ][ 3 ] is set to5 Changed")) << last_message();
}

TEST_F(ConditionalTest, UnknownTargetsAreRefused) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"if,1=1,then,zz=1", "ERROR ERROR  zz is not defined"},
      {"if,1=1,then,zz[1]=1", "ERROR ERROR  Dimension  zz[1] is not defined"},
      {"if,1=1,then,arr[1][1][1][1]=1", "Error Error. Dimension exceed 4 is not acceptable"},
  };
  for (const Case& c : cases) {
    prepare({c.line, "end"});
    // arr is defined for each case, so the last line is refused for its four indices and not for
    // an unknown name.
    array("arr", {3, 4});
    run_prepared();
    EXPECT_EQ(last_message(), c.message);
  }
}

TEST_F(ConditionalTest, ElseAssignmentGivesTheOtherValue) {
  for (const double a : {2.0, 0.0}) {
    prepare({"if,a>1,then,x=1,else,x=2", "end"});
    var("a", a);
    run_prepared();
    EXPECT_TRUE(scr_end_reached) << last_message();
    EXPECT_EQ(value_of("x"), a > 1 ? 1 : 2);
  }
  // Both branches must assign to the same name; x after then and y after else are refused.
  prepare({"if,a>1,then,x=1,else,y=2", "end"});
  var("a", 0);
  run_prepared();
  EXPECT_EQ(last_message(), "ERROR ERROR Equation is not correct");
}

TEST_F(ConditionalTest, JumpToALabelInAnyCase) {
  for (const double a : {2.0, 0.0}) {
    // A comment line serves as the label, and letter case is ignored: Label1 finds "!label1". When
    // the condition fails, the run goes on with the next line and echoes "skipped".
    prepare({"if,a>1,then,goto,Label1", "!skipped", "!label1", "end"});
    var("a", a);
    run_prepared();
    EXPECT_TRUE(scr_end_reached);
    EXPECT_EQ(find_message("Coment Line **　skipped") >= 0, a <= 1);
  }
}

TEST_F(ConditionalTest, CommandFormMovesTheChosenCommand) {
  var("a", 0);
  fields({"if", "a>1", "then", "paramfile", "_one11.txt"});
  // A failed condition without an else branch must return false and leave the cells as they were.
  const StatementFields before = scr_field;
  EXPECT_FALSE(TForm2::Set_If(1));
  EXPECT_EQ(scr_field, before);
  EXPECT_NE(last_message().find("Doing Macro has omitted"), std::string::npos);

  fields({"if", "a>1", "then", "paramfile", "_one11.txt", "else", "paramfile", "_two22.txt"});
  // True means that a command is left in the cells to be carried out. The else command has moved
  // to the front, and the cells behind it are emptied so that old ones are not read as its
  // arguments.
  EXPECT_TRUE(TForm2::Set_If(1));
  EXPECT_EQ(scr_field[0], "paramfile");
  EXPECT_EQ(scr_field[1], "_two22.txt");
  EXPECT_TRUE(scr_field[2].empty());
  EXPECT_NE(last_message().find("After else    ,paramfile ,_one11.txt ,paramfile ,_two22.txt"), std::string::npos)
      << last_message();

  var("a", 5);
  fields({"if", "a>1", "then", "paramfile", "_one11.txt", "else", "paramfile", "_two22.txt"});
  EXPECT_TRUE(TForm2::Set_If(1));
  EXPECT_EQ(scr_field[1], "_one11.txt");
  // The cut is needed for the then branch too, or "else" and the second command would trail behind
  // the file name.
  EXPECT_TRUE(scr_field[2].empty());
}

TEST_F(ConditionalTest, CommandFormRunsThroughTheDispatcher) {
  prepare({"if,a>1,then,paramfile,_param01.txt", "end"});
  var("a", 2);
  run_prepared();
  EXPECT_TRUE(scr_end_reached) << last_message();
  EXPECT_EQ(param_file_path, "_param01.txt");
}

TEST_F(ConditionalTest, MalformedLinesAreRefused) {
  struct Case {
    std::initializer_list<std::string> cells;
    const char* message;
  };
  // The check for a second then also counts the cell "thenx". A condition without a sign has its
  // own message, and a command after then cannot be paired with an assignment after else.
  const Case cases[] = {
      {{"if", "a>1", "x=1"}, "ERROR ERROR  then is necessary"},
      {{"if", "a>1", "then", "x=1", "thenx"}, "ERROR ERROR Duplicate use of then "},
      {{"if", "a>1", "then", "paramfile", "begin"}, "ERROR ERROR Use of begin is not acceptable "},
      {{"if", "a>1", "and", "a>2", "thenx", "begin"}, "ERROR ERROR  begin goto otherwise equation is necessary"},
      {{"if", "a>1", "and", "b", "and", "c", "and", "d", "and", "e", "then", "begin"},
       "ERROR ERROR  begin goto otherwise equation is necessary"},
      {{"if", "a", "then", "paramfile", "_one11.txt"}, "Error Error　a>b , c=a would be required"},
      {{"if", "a>1", "then", "paramfile", "_x.txt", "else", "x=2", "3"},
       "Error Error Use of else and equation is not acceptable "},
  };
  for (const Case& c : cases) {
    // Set_If is called directly, so the stop flag of the previous refusal has to be cleared here;
    // otherwise the check of scr_error_stop would prove nothing.
    TForm2::Trace_Shokica(true);
    var("a", 5);
    var("x", 0);
    fields(c.cells);
    EXPECT_FALSE(TForm2::Set_If(1)) << c.message;
    EXPECT_EQ(last_message(), c.message);
    EXPECT_TRUE(scr_error_stop);
  }
}

TEST_F(ConditionalTest, ThenInCapitalsIsAccepted) {
  prepare({"if,a>1,Then,x=3", "end"});
  var("a", 2), var("x", 0);
  run_prepared();
  EXPECT_EQ(value_of("x"), 3);
}

TEST_F(ConditionalTest, FileReadUnderAConditionChainsThenOrElseFile) {
  // 1.0 is the boundary: a>1 does not hold there, so the else file is read.
  for (const double a : {2.0, 1.0}) {
    write_script("C:\\scripts\\sub1.kva", {"!in sub1", "end"});
    write_script("C:\\scripts\\sub2.kva", {"!in sub2", "end"});
    prepare({"if,a>1,then,ファイル入力,sub1,else,ファイル入力,sub2", "end"});
    var("a", a);
    run_prepared();
    EXPECT_TRUE(scr_end_reached) << last_message();
    // Position 0 means that this is the first message of the run, written before any line of the
    // chosen file is echoed.
    EXPECT_EQ(find_message(a > 1 ? "Input Script File  File=sub1" : "Doing Input Script File sub1  has omitted"), 0);
    EXPECT_EQ(find_message("Coment Line **　insub1") >= 0, a > 1);
    EXPECT_EQ(find_message("Coment Line **　insub2") >= 0, a <= 1);
  }
}

}  // namespace
}  // namespace rv
