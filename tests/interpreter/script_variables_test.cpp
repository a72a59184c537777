// The variable command, the shared name lookup and the setters that publish values.
#include <gtest/gtest.h>

#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter_test_support.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/information_window.h"
#include "view/main_window.h"

namespace rv {
namespace {

// Exercises the variable command and the routines that share its table. set() fills three cells
// and passes a line index, and value_of() reads the result back through find_variable, which
// ignores case and gives 0 for an unknown name. Tests that depend on how a statement is split use
// run() with whole lines; others fill the parameter, array and loop tables by hand to create name
// clashes, or call the setters for loop counters and pass numbers directly. Trace_Shokica(true)
// empties the variable table but keeps parameters.
class VariablesTest : public InterpreterTest {
 protected:
  // The variable command on line i with name and value text.
  static void set(const std::string& name, const std::string& value, int i = 1) {
    scr_field = StatementFields{};
    scr_field[0] = "temp";
    scr_field[1] = name;
    scr_field[2] = value;
    TForm2::Set_hensuu(i);
  }
  static double value_of(const std::string& name) {
    const std::int32_t k = find_variable(name);
    EXPECT_GT(k, 0) << name;
    return k > 0 ? var_value[k] : 0;
  }
};

TEST_F(VariablesTest, CaseIgnoredAndRedefinitionReported) {
  // The second line finds the row of the first, so there is still one variable; it keeps the
  // spelling A and takes the value 2.
  run({"A=1", "a=2", "end"});
  EXPECT_EQ(var_count, 1);
  EXPECT_DOUBLE_EQ(value_of("a"), 2);
  EXPECT_EQ(var_name[1], "A");
  EXPECT_NE(find_message(" reset  from "), -1);
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(VariablesTest, ParenthesisedNameIsADefault) {
  set("(b)", "5");
  set("(b)", "7", 2);
  // Parentheses mark a value that applies only if the variable does not exist yet. The first line
  // stores 5 under b, without the parentheses; the second finds b and drops its 7 with a message.
  EXPECT_DOUBLE_EQ(value_of("b"), 5);
  EXPECT_NE(find_message(" Replace to 7 is quitted."), -1);
}

TEST_F(VariablesTest, IntegerNamesRoundHalvesAwayFromZero) {
  // The expression is worked out before rounding: 7/2 is 3.5 and becomes 4, not the 3 of an
  // integer division. For -2.5 away from zero means -3.
  const struct {
    const char* name;
    const char* value;
    double stored;
    const char* label;
  } cases[] = {{"nx", "2.5", 3, "(Integer) nx"}, {"ny", "-2.5", -3, "(Integer) ny"}, {"Kz", "1.4", 1, "(Integer) Kz"},
               {"xa", "2.5", 2.5, "(Real) xa"},  {"m1", "7/2", 4, "(Integer) m1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set(c.name, c.value);
    EXPECT_DOUBLE_EQ(value_of(c.name), c.stored);
    EXPECT_NE(find_message(c.label), -1);
  }
}

TEST_F(VariablesTest, TableHoldsAtMost2499Variables) {
  // 2498 rows made directly leave room for one: "last" becomes number 2499, and "onemore" is
  // refused although the message gives 2500 as the maximum.
  for (int k = 1; k <= 2498; ++k) ASSERT_GT(add_variable("v" + std::to_string(k), k, ScriptPlace{}), 0);
  set("last", "1");
  EXPECT_EQ(var_count, 2499);
  EXPECT_FALSE(scr_error_stop);
  set("onemore", "1", 2);
  EXPECT_EQ(var_count, 2499);
  EXPECT_EQ(find_variable("onemore"), 0);
  EXPECT_NE(find_message("エラー 変数設定数が多すぎます Max=2500"), -1);
  EXPECT_TRUE(scr_error_stop);
  EXPECT_DOUBLE_EQ(value_of("V2498"), 2498);  // the index finds names of a full table
}

TEST_F(VariablesTest, ChecksWhileTheScriptWindowIsShown) {
  // Set once before the loop, since parameters outlast the reset that starts each case.
  param_count = 1;
  param_name[1] = "pp";
  const struct {
    const char* name;
    const char* value;
    const char* message;
  } cases[] = {
      {"12", "5", "Error please do not set Number."},
      {"nodex", "5", "Error nodex is not acceptable name (1)nodex"},
      {"a:b", "5", "は、  利用できません。（記号の利用）"},
      {"PP", "5", "ERROR ERROR PP has already defined .  See line "},
      {"arr", "5", "ERROR ERROR arr has already defined at　ARRAY.  "},
      {"lc", "5", "ERROR  lc has already defined at loop sentence. "},
      {"q", "", "ERROR ERROR 2nd input is wrong."},
      {"q", "3+", "ERROR ERROR temporary number3+ is wrong"},
      {"q", "(1+2", "ERROR ERROR temporary number(1+2 is wrong"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + std::string("=") + c.value);
    TForm2::Trace_Shokica(true);
    TForm2::Form.Visible = true;
    // Array and loop names are set after the reset, so that each case finds the same clashes. The
    // loop is named Lc and the case writes lc, so this comparison ignores case as well.
    var_array_count = 1;
    var_array_name[1] = "arr";
    scr_loop_active[2] = true;
    scr_loop_name[2] = "Lc";
    set(c.name, c.value);
    EXPECT_EQ(var_count, 0);
    EXPECT_NE(find_message(c.message), -1) << last_message();
  }
  // Hidden, the same name that is a number becomes a variable.
  TForm2::Trace_Shokica(true);
  TForm2::Form.Visible = false;
  set("12", "5");
  EXPECT_DOUBLE_EQ(value_of("12"), 5);
}

TEST_F(VariablesTest, SilentCallStoresWithoutMessage) {
  set("s", "4", -3);
  // A negative line index asks for silence; the definition place still records the line as 3,
  // without the sign.
  EXPECT_DOUBLE_EQ(value_of("s"), 4);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(var_def_at[find_variable("s")].line, 3);
}

TEST_F(VariablesTest, ElementNameGoesToTheArrayCommand) {
  // tt[2]=7 has the form of a variable assignment, but the brackets in the name send it to the
  // array element, from which x then gets 7 * 2 = 14.
  run({"define_dimension,tt,5", "tt[2]=7", "x=tt[2]*2", "end"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_DOUBLE_EQ(value_of("x"), 14);
}

TEST_F(VariablesTest, NameLookupByKind) {
  param_count = 1;
  param_name[1] = "Alpha";
  param_def_at[1].line = 0;
  param_file_count = 2;
  param_file_name = {"", "f1", "beta"};
  param_file_value = {0, 1, 2};
  param_table_rows = 2;
  param_table_name[2][4] = "Gamma";
  param_table_name[1][4] = " ";
  add_variable("v", 1, ScriptPlace{});
  var_array_count = 1;
  var_array_name[1] = "arr";
  scr_loop_active[3] = true;
  scr_loop_name[3] = "i";
  // The second argument picks the table to search. 0 finds parameters; -1 also reaches the
  // parameter file names and adds 10000 to their row, so row 2 gives 10002. 1 and 2 search
  // param_table_name and give the second and the first index of the cell, here 4 and 2. 3, 4 and 5
  // search variables, arrays and loops.
  EXPECT_EQ(TForm2::jtarget_j("ALPHA", 0), 1);
  EXPECT_EQ(TForm2::jtarget_j("beta", 0), 0);
  EXPECT_EQ(TForm2::jtarget_j("Beta", -1), 10002);
  EXPECT_EQ(TForm2::jtarget_j("gamma", 1), 4);
  EXPECT_EQ(TForm2::jtarget_j("gamma", 2), 2);
  // A blank name must not match the blank cell set at [1][4] above.
  EXPECT_EQ(TForm2::jtarget_j(" ", 1), 0);
  EXPECT_EQ(TForm2::jtarget_j("V", 3), 1);
  EXPECT_EQ(TForm2::jtarget_j("ARR", 4), 1);
  EXPECT_EQ(TForm2::jtarget_j("I", 5), 3);
  // The name stays in its slot, but a loop that is not active must not be found.
  scr_loop_active[3] = false;
  EXPECT_EQ(TForm2::jtarget_j("i", 5), 0);
}

TEST_F(VariablesTest, LoopCounterIsCopiedIntoItsVariable) {
  add_variable("K", 0, ScriptPlace{});
  scr_loop_name[1] = "k";
  scr_loop_counter[1] = 4;
  scr_loop_step[1] = 3;
  scr_loop_base[1] = -1;
  // This call links the loop to the variable of the same name, K for k, sets the flag and stores
  // base + counter * step = -1 + 4 * 3 = 11.
  TForm3::set_hensuu_to_futeisuu_c(1);
  EXPECT_TRUE(scr_loop_var_flag[1]);
  EXPECT_DOUBLE_EQ(value_of("k"), 11);
  scr_loop_counter[1] = 5;
  // With the link in place this call stores the new value, -1 + 5 * 3 = 14.
  TForm3::set_hensuu_to_futeisuu_k(1);
  EXPECT_DOUBLE_EQ(value_of("k"), 14);
  scr_loop_name[2] = "other";
  // No variable is called "other", so there is nothing to link and the flag stays false.
  TForm3::set_hensuu_to_futeisuu_c(2);
  EXPECT_FALSE(scr_loop_var_flag[2]);
}

TEST_F(VariablesTest, PassNumberVariable) {
  TForm4::Set_hensuu_kai(2, 3);
  // The second call has to reuse the variable kais made by the first, leaving one variable with
  // the latest number.
  TForm4::Set_hensuu_kai(2, 4);
  EXPECT_EQ(var_count, 1);
  EXPECT_DOUBLE_EQ(value_of("kais"), 4);
}

TEST_F(VariablesTest, TableRowsByTheirIds) {
  run({"define_dimension,table_x,3,4", "define_dimension,table_y,3,4", "table_y[1][2]=2", "table_x[1][1]=10",
       "table_x[1][2]=20", "table_x[2][1]=10", "table_x[2][2]=30", "end"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  // A row counts only if both ids match columns 1 and 2 of table_x: 10 alone fits both rows, and
  // 30 decides for row 2. No match gives 0.
  EXPECT_EQ(TForm5::tid12_to_k(1, 10, 30), 2);
  EXPECT_EQ(TForm5::tid12_to_k(1, 10, 20), 1);
  EXPECT_EQ(TForm5::tid12_to_k(1, 11, 20), 0);
  // The value form reads them only after a table file was read.
  set("row", "tid_to_k");
  EXPECT_DOUBLE_EQ(value_of("row"), 0);
  TForm2::table_read = true;
  scr_field[3] = "10";
  scr_field[4] = "30";
  // Called directly, because set() would empty the cells and lose the two ids just written.
  TForm2::Set_hensuu(2);
  EXPECT_DOUBLE_EQ(value_of("row"), 2);
}

TEST_F(VariablesTest, WindowSizeSettings) {
  set("window_x", "640.4");
  set("Window_Y", "480");
  // The form takes whole pixels, so 640.4 becomes 640 here.
  EXPECT_EQ(TForm1::Form.Width, 640);
  EXPECT_EQ(TForm1::Form.Height, 480);
  EXPECT_EQ(TForm13::Edit32.Color, platform::clSilver);
  EXPECT_DOUBLE_EQ(value_of("window_x"), 640.4);  // the variable itself keeps its value
  TForm2::Trace_Shokica(true);
  set("window_quit", "4");  // while the script window is shown: no quit setting
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(VariablesTest, JapaneseMessages) {
  ui_english = 0;
  set("nx", "2.5");
  EXPECT_NE(find_message("変数 (整数) nx を 3 に設定しました。  【0】個目"), -1) << last_message();
  set("nx", "4", 2);
  // The previous value is quoted as 3, the rounded number that was stored, not the 2.5 that was
  // written.
  EXPECT_NE(find_message("再設定  ( 以前の値=3 )"), -1) << last_message();
}

TEST_F(VariablesTest, RunStartEmptiesTheTable) {
  set("x", "1");
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(var_count, 0);
  EXPECT_EQ(find_variable("x"), 0);
  set("y", "2");
  // y gets row 1 again, so the table refills from its start.
  EXPECT_EQ(find_variable("y"), 1);
}

}  // namespace
}  // namespace rv
