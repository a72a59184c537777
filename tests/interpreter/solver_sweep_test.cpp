// The parameter-sweep form of the solver command: the slots it fills, the value-label items,
// the summary it writes and its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decks/solver_code.h"
#include "interpreter/script_parameters.h"
#include "interpreter/solver_sweep.h"
#include "interpreter_test_support.h"

namespace rv {
namespace {

// Runs whole scripts containing the sweep form of the solver command and reads back the count,
// name, values and labels that each one left in its slot. SetUp enters ta and tb as outside
// parameters because the command refuses unknown names, and because such parameters survive the
// start of a run. run_with_parameters() adds the closing end line, while values() and labels()
// collect items 1 to the count of a slot. A command takes the next free slot, and each run begins
// again with slot 1.
class SolverSweepTest : public InterpreterTest {
 protected:
  // The script parameters ta and tb, as put in from the parameter window; runs keep them.
  void SetUp() override {
    InterpreterTest::SetUp();
    for (const char* name : {"ta", "tb"}) {
      const std::int32_t k = ++param_count;
      param_name[k] = name;
      param_value[k] = 1;
      param_def_at[k] = ScriptPlace{};
    }
    // The rows were written straight into the tables, so this has to follow before names are
    // looked up.
    param_names_changed();
  }
  // Takes the list by value, so that the end line can be added without changing the caller's.
  void run_with_parameters(std::vector<std::string> statements) {
    statements.push_back("end");
    run(statements);
  }
  static std::vector<double> values(int s) {
    std::vector<double> v;
    for (int j = 1; j <= static_cast<int>(param_sweep_count[s]); ++j) v.push_back(sweep_value(s, j));
    return v;
  }
  static std::vector<std::string> labels(int s) {
    std::vector<std::string> v;
    for (int j = 1; j <= static_cast<int>(param_sweep_count[s]); ++j) v.push_back(sweep_label(s, j));
    return v;
  }
};

TEST_F(SolverSweepTest, TwoCommandsFillTheTwoSlots) {
  // Each item is split at the hyphen between number and label. A leading minus belongs to the
  // number, so -5-"case.inp" gives -5 and case.inp, and the quotes are dropped.
  run_with_parameters({"solver,parameter,ta,10-.dat,20-.dat,30-.dat", "solver,save,TB,-5-\"case.inp\",2.5-x.nas"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(param_sweep_count[1], 3);
  EXPECT_EQ(param_sweep_name[1], "ta");
  EXPECT_EQ(values(1), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(labels(1), (std::vector<std::string>{".dat", ".dat", ".dat"}));
  EXPECT_EQ(param_sweep_count[2], 2);
  EXPECT_EQ(param_sweep_name[2], "TB");  // as written; the parameter is found without regard to case
  EXPECT_EQ(values(2), (std::vector<double>{-5, 2.5}));
  EXPECT_EQ(labels(2), (std::vector<std::string>{"case.inp", "x.nas"}));
  EXPECT_NE(find_message("Num. of Set=3　Parametor=ta 10-.dat   20-.dat   30-.dat   item Number=1"), -1);
  EXPECT_NE(find_message("Num. of Set=2　Parametor=TB -5-case.inp   2.5-x.nas   item Number=2"), -1);
  // Checked because solver is also the command that chooses a solver; with a sweep word in its
  // second cell that choice must stay untouched.
  EXPECT_EQ(res_kind, 0);  // the sweep form leaves the solver alone
}

TEST_F(SolverSweepTest, JapaneseSummary) {
  ui_english = 0;
  run_with_parameters({"計算ソフト,parameter,ta,1-a.dat"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_NE(find_message("設定数=1　パラメ-タ=ta 1-a.dat   item Number=1"), -1);
}

TEST_F(SolverSweepTest, TheListEndsAtAShortCellOrANonNumber) {
  // A cell that is too short, such as x, or a number part that is not a number, such as abc, ends
  // the list without an error, and the 30 behind it is not reached. Of nine good items the first
  // eight are taken, and a command with no items leaves an empty list.
  struct Case {
    const char* statement;
    std::vector<double> values;
  } cases[] = {
      {"solver,parameter,ta,10-.dat,abc-.dat,30-.dat", {10}},
      {"solver,parameter,ta,10-.dat,x,30-.dat", {10}},
      {"solver,parameter,ta,1-.a,2-.b,3-.c,4-.d,5-.e,6-.f,7-.g,8-.h,9-.i", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"solver,parameter,ta", {}},
  };
  for (const Case& c : cases) {
    run_with_parameters({c.statement});
    EXPECT_FALSE(scr_error_stop) << c.statement << ": " << last_message();
    EXPECT_EQ(values(1), c.values) << c.statement;
  }
}

TEST_F(SolverSweepTest, Refusals) {
  // In contrast to the silent endings above, these stop the run: an unknown parameter, an item
  // such as 20 that has no hyphen, and a label with no period or with more than one.
  struct Case {
    const char* statement;
    const char* message;
  } cases[] = {
      {"solver,parameter,tc,10-.dat", "ERROR Please write down Parameotor.  tc"},
      {"solver,parameter,ta,10-.dat,20", "ERROR plase set figure and spell connect to haifun"},
      {"solver,parameter,ta,10-dat",
       "ERROR Please write down period.  Plase Write figure and spell connect to haifun 10 dat"},
      {"solver,parameter,ta,10-a.b.dat",
       "ERROR. Use of more than 2 periods is not acceptable.  Plase Write figure and spell connect to haifun."},
  };
  for (const Case& c : cases) {
    run_with_parameters({c.statement, "! not reached"});
    EXPECT_TRUE(scr_error_stop) << c.statement;
    // The last message is compared in full, so nothing may be reported after the refusal.
    EXPECT_EQ(last_message(), c.message) << c.statement;
  }
  ui_english = 0;
  run_with_parameters({"solver,parameter,ta,10-dat"});
  EXPECT_EQ(last_message(), "エラー　拡張子のピリオドが記述されていません。　数値と対応拡張子を　ハイフン接続で記述願います。 10 dat");
}

TEST_F(SolverSweepTest, TheRunStartClearsBothSlots) {
  run_with_parameters({"solver,parameter,ta,10-.dat", "solver,parameter,tb,1-.inp"});
  // Makes sure that slot 2 was filled, since its zero after the next run would otherwise show
  // nothing.
  ASSERT_EQ(param_sweep_count[2], 1);
  run({"end"});
  EXPECT_EQ(param_sweep_count[1], 0);
  EXPECT_EQ(param_sweep_count[2], 0);
  EXPECT_TRUE(param_sweep_name[1].empty());
  // Only one command this time: if the slots were not released at the start, tb would not land in
  // slot 1.
  run_with_parameters({"solver,parameter,tb,2-.inp"});
  EXPECT_EQ(param_sweep_name[1], "tb");  // slot 1 again
}

}  // namespace
}  // namespace rv
