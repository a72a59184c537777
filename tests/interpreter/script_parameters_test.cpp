// The parameter command: outside values win over the script's defaults unless reset.
#include <gtest/gtest.h>

#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/run_state.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter_test_support.h"
#include "script_window/script_window.h"

namespace rv {
namespace {

// Calls the parameter command on cells filled by hand and checks which value survives when several
// sources offer one. outside() writes straight into the parameter table with an empty definition
// place, as if the value had come from the parameter window, and declare() then plays the script
// line. The outcome also depends on TForm2::Form.Visible, since a hidden script window drops some
// refusals, so tests that need it hidden set it themselves. Parameters outlive
// Trace_Shokica(true), which matters wherever a test calls it midway.
class ParametersTest : public InterpreterTest {
 protected:
  static void declare(const std::string& name, const std::string& value, int i = 1, const std::string& mark = "") {
    scr_field = StatementFields{};
    scr_field[0] = "para";
    scr_field[1] = name;
    scr_field[2] = value;
    scr_field[3] = mark;
    TForm2::Set_jyousuu(i);
  }
  // A parameter put in from outside (parameter window, line 0).
  static void outside(const std::string& name, double value) {
    const std::int32_t k = ++param_count;
    param_name[k] = name;
    param_value[k] = value;
    param_def_at[k] = ScriptPlace{};
  }
  static double value_of(const std::string& name) {
    const std::int32_t k = find_parameter(name);
    // EXPECT_GT lets the test go on after a failure, so the return has to keep row 0 from being
    // read as a parameter.
    EXPECT_GT(k, 0) << name;
    return k > 0 ? param_value[k] : 0;
  }
};

TEST_F(ParametersTest, OutsideValueWinsUnlessReset) {
  outside("p", 7);
  declare("p", "5");
  EXPECT_DOUBLE_EQ(value_of("p"), 7);
  EXPECT_NE(find_message(platform::cp932_to_utf8(platform::sjis(" 　may set by Keyboard input on main Window. 7"))), -1);
  // The word reset in the cell after the value reverses the priority: the script's 5 now replaces
  // the outside 7.
  declare("p", "5", 2, "reset");
  EXPECT_DOUBLE_EQ(value_of("p"), 5);
  EXPECT_NE(find_message("may Reset. 5"), -1);
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(ParametersTest, RunsKeepOutsideValuesThroughTheScript) {
  // q==5 is the short form of the parameter command, so q lands in the parameter table; x, with a
  // single equals sign, becomes a variable with 5 * 2 = 10.
  run({"q==5", "x=q*2", "end"});
  EXPECT_DOUBLE_EQ(value_of("q"), 5);
  EXPECT_DOUBLE_EQ(var_value[find_variable("x")], 10);
}

TEST_F(ParametersTest, SecondDeclarationRefusedWhileShown) {
  declare("p", "1", 3);
  declare("p", "2", 4);
  EXPECT_NE(find_message("Error p has defined doubly."), -1);
  EXPECT_DOUBLE_EQ(value_of("p"), 1);
  TForm2::Trace_Shokica(true);
  TForm2::Form.Visible = false;
  declare("p", "2", 5);
  EXPECT_DOUBLE_EQ(value_of("p"), 1);
  EXPECT_FALSE(scr_error_stop);
  // Declared on line 0: counts as put in from outside.
  TForm2::Form.Visible = true;
  declare("r", "1", 0);
  declare("r", "2", 6);
  EXPECT_FALSE(scr_error_stop);
  EXPECT_DOUBLE_EQ(value_of("r"), 1);
}

// Hiding the window silences a second declaration, but not this check: inside an active loop no
// new parameter is made.
TEST_F(ParametersTest, NewParameterInsideALoopRefusedEvenHidden) {
  TForm2::Form.Visible = false;
  scr_loop_active[1] = true;
  declare("p", "1");
  EXPECT_EQ(param_count, 0);
  EXPECT_NE(find_message("Error using at loop is not acceptable."), -1);
}

TEST_F(ParametersTest, TableHolds780Parameters) {
  // 779 rows written directly leave room for one more; "last" becomes number 780 and "over" would
  // be number 781.
  for (int k = 1; k <= 779; ++k) outside("p" + std::to_string(k), k);
  declare("last", "1");
  EXPECT_EQ(param_count, 780);
  declare("over", "1", 2);
  EXPECT_EQ(param_count, 780);
  EXPECT_NE(find_message("Error Error Exceed limitation =780"), -1);
  EXPECT_EQ(find_parameter("over"), 0);
}

TEST_F(ParametersTest, ParameterFileValueWins) {
  param_file_count = 2;
  // Entry 0 is filler, as the rows count from 1. "Depth" matches depth without regard to case, and
  // the message names its row, 2.
  param_file_name = {"", "other", "Depth"};
  param_file_value = {0, 1, 42};
  declare("depth", "5");
  EXPECT_DOUBLE_EQ(value_of("depth"), 42);
  EXPECT_NE(find_message("Rj=2"), -1);
}

TEST_F(ParametersTest, IntegerNamesAndLabels) {
  // nx is an integer name, so 2.5 is stored as 3; wx below is a real name and keeps 2.5.
  declare("nx", "2.5");
  EXPECT_DOUBLE_EQ(value_of("nx"), 3);
  EXPECT_NE(find_message("Parametor (Integer) nx has been set to 3 .    [1] Jtarg=0"), -1);
  declare("wx", "2.5");
  EXPECT_NE(find_message("Parametor (Real) wx has been set to 2.5"), -1);
}

TEST_F(ParametersTest, ChecksWhileShown) {
  const struct {
    const char* name;
    const char* value;
    const char* message;
  } cases[] = {{"3", "1", "Error please do not set Number."},
               {"quit", "1", "Error quit is not acceptable name (1)quit"},
               {"vv", "1", "ERROR vv has already defined as temporary."},
               {"pq", "1*", "ERROR ERROR pq is something wrong."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm2::Trace_Shokica(true);
    // Put in again for each case because the reset empties the variable table; only the case named
    // vv needs it.
    add_variable("vv", 1, ScriptPlace{4, 0, 1});
    declare(c.name, c.value);
    EXPECT_NE(find_message(c.message), -1) << last_message();
  }
  // One check after the loop is enough for the four cases, since a parameter made by one of them
  // would outlive the resets.
  EXPECT_EQ(param_count, 0);
}

TEST_F(ParametersTest, ResetCopiesPutTheScriptValuesBack) {
  declare("p", "5", 1, "reset");
  EXPECT_EQ(param_reset_count, 1);
  EXPECT_NE(find_message("Reset to 5. Parametor"), -1);
  param_value[find_parameter("p")] = 9;  // a parameter study changed it
  TForm2::jyousuu_shokika_para();
  EXPECT_DOUBLE_EQ(value_of("p"), 5);
  // Together with p these 19 declarations make 20 reset copies, which is the limit; the next one
  // adds no copy and stops the run.
  for (int k = 2; k <= 20; ++k) declare("r" + std::to_string(k), "1", k, "reset");
  EXPECT_EQ(param_reset_count, 20);
  EXPECT_FALSE(scr_error_stop);
  declare("r21", "1", 21, "reset");
  EXPECT_EQ(param_reset_count, 20);
  EXPECT_TRUE(scr_error_stop);
}

}  // namespace
}  // namespace rv
