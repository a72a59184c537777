// Repeated runs with continuous saves: storing repeat settings from the parameter window's
// strip, the series over every combination of the variable cells, the decks and parameter
// files of every step, refusals, and the parameters put back afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "params/params_test_support.h"
#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "shell/ui_flags.h"
#include "interpreter/command_line.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_entry.h"
#include "interpreter/script_parameters.h"
#include "params/param_file_commands.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "params/repeat_counts.h"
#include "params/repeat_series.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "view/main_window.h"

namespace rv {
namespace {

// Two parameters, one node placed by them, a CalculiX deck holding that node.
const std::vector<std::string> kScript = {
    "a==1", "b==10", "paramfile,\"_set1.txt\"", "change_para,\"K\",a,b", "solver,calculix,s.inp",
    "node,1,a,b,0", "nodesel,all", "output,\"*NODE\"", "output_node,calc", "end"};

class RepeatSeriesTest : public ParamStudyTest {
 protected:
  void SetUp() override {
    ParamStudyTest::SetUp();
    prepare_run(kScript);
    TForm2::Macro_jikkou_0();
    ASSERT_FALSE(scr_error_stop) << last_message();
    TForm1::k_set.Checked = true;
    TForm5::kihon_set_0();
    TForm17::h_set();
    TForm17::Edit13.Text = "C:\\study";
    TForm17::Edit12.Text = "runs";  // the decks' stem "s" ends the base name
  }
  // The strip's "設定" for cell (column c, row 0) of pattern 1.
  static void set_repeat(int c, const std::string& count, int mode, const std::string& value, const std::string& order) {
    TForm17::StringGrid2.Col = c;
    TForm17::StringGrid2.Row = 0;
    TForm17::Edit8Z.Text = count;
    TForm17::ComboBox1.ItemIndex = mode;
    TForm17::Edit9Z.Text = value;
    TForm17::Edit10Z.Text = order;
    TForm17::panel_to_grid();
  }
  static void choose_names(int choice) {
    TForm17::Edit17.ItemIndex = choice;
    param_name_choice = choice;
  }
  // The node line of a deck: its x and y.
  std::string node_line(const std::string& deck) {
    for (const std::string& l : lines_of(deck))
      if (l.rfind("       1,", 0) == 0) return l;
    return "<none>";
  }
  static std::string e(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6E", v);
    return buf;
  }
  int decks_in_study() {
    int n = 0;
    for (const auto& entry : platform::list_dir("C:\\study").value_or(std::vector<platform::DirEntry>{}))
      if (entry.name.size() > 4 && entry.name.substr(entry.name.size() - 4) == ".inp") ++n;
    return n;
  }
};

// Counts 3 and 4 with orders 1 and 2: twelve steps, each deck with its parameter files; the
// order-1 cell keeps each value for four steps while the order-2 cell runs through its four.
TEST_F(RepeatSeriesTest, ThreeByFourGivesTwelveDecksWithTheirParameterFiles) {
  set_repeat(0, "3", 0, "1", "1");
  set_repeat(1, "4", 0, "5", "2");
  ASSERT_EQ(TForm17::Edit9Z.Font.Color, platform::clBlack);
  EXPECT_DOUBLE_EQ(params::pattern_saves(1), 12);
  EXPECT_EQ(TForm17::Edit10Z.Font.Color, platform::clBlack);
  choose_names(2);
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm17::renzoku_hozon(true);
  EXPECT_EQ(decks_in_study(), 12);
  int step = 0;
  for (int a = 1; a <= 3; ++a)
    for (int b = 10; b <= 25; b += 5) {
      ++step;
      const std::string base = "C:\\study\\run_" + std::to_string(a) + "_" + std::to_string(b) + "_" + std::to_string(step) + "s";
      SCOPED_TRACE(base);
      EXPECT_EQ(node_line(base + ".inp"), "       1," + e(a) + "," + e(b) + "," + e(0) + ",");
      const auto named = lines_of(base + "_set1.txt");
      const auto full = lines_of(base + "_Pam.txt");
      ASSERT_GE(full.size(), 4u);
      EXPECT_EQ(full[3].substr(0, 33), "\"K\",a," + e(a) + ",b," + e(b));
      EXPECT_FALSE(named.empty());
    }
  EXPECT_EQ(TForm1::ptBar1.Position, 12);
  // The script parameters are back.
  EXPECT_DOUBLE_EQ(parameter("a"), 1);
  EXPECT_DOUBLE_EQ(parameter("b"), 10);
  EXPECT_EQ(TForm1::e_panel.Font.Color, platform::clBlack);
  EXPECT_EQ(TForm1::kpanel2.Font.Color, platform::clBlack);
  EXPECT_EQ(TForm17::Edit12.Text, "runs");
  EXPECT_EQ(TForm1::StatusBar4.Panels.at(0).Text, "リストダブルクリック　または　読込ボタンクリックで　データ読込");
}

// End value and total increment: 2 x 3 interpolated steps, six deck sets, parameters restored.
TEST_F(RepeatSeriesTest, InterpolatedTwoByThreeWritesSixDeckSets) {
  set_repeat(0, "2", 1, "5", "1");   // 1 .. 5 in two values
  set_repeat(1, "3", 2, "10", "2");  // 10 .. 20 in three values
  choose_names(1);
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm17::renzoku_hozon(true);
  EXPECT_EQ(decks_in_study(), 6);
  for (int a : {1, 5})
    for (int b : {10, 15, 20}) {
      const std::string base = "C:\\study\\run_" + std::to_string(a) + "_" + std::to_string(b) + "s";
      SCOPED_TRACE(base);
      EXPECT_EQ(node_line(base + ".inp"), "       1," + e(a) + "," + e(b) + "," + e(0) + ",");
      EXPECT_TRUE(platform::file_exists(base + "_set1.txt"));
      EXPECT_TRUE(platform::file_exists(base + "_Pam.txt"));
    }
  EXPECT_DOUBLE_EQ(parameter("a"), 1);
  EXPECT_DOUBLE_EQ(parameter("b"), 10);
}

// Interpolated values of the three modes, and their nesting.
TEST_F(RepeatSeriesTest, LevelValuesFollowTheModes) {
  struct Case {
    double count_mode, basic, value;
    std::vector<double> values;
  };
  const std::vector<Case> cases = {{3, 10, 5, {10, 15, 20}}, {2.1, 10, 30, {10, 30}}, {5.2, 0, 1, {0, 0.25, 0.5, 0.75, 1}}};
  for (const Case& c : cases) {
    param_repeat[1] = ParamCells<RepeatSetting>(kParamTableRows + 1);
    param_repeat[1][1][1] = {c.count_mode, c.value, 1};
    param_table_basic[1][1] = c.basic;
    const auto levels = params::series_levels(1, 5);
    ASSERT_EQ(levels.size(), 1u);
    std::vector<double> got;
    for (const auto& s : params::series_steps(levels)) got.push_back(s[1]);
    EXPECT_EQ(got, c.values);
  }
  param_repeat[1][1][2] = {3, 1, 2};
  const auto steps = params::series_steps(params::series_levels(1, 5));
  ASSERT_EQ(steps.size(), 15u);
  EXPECT_DOUBLE_EQ(steps[2][1], 0);
  EXPECT_DOUBLE_EQ(steps[3][1], 0.25);
}

// Settings the strip refuses, each with Edit9Z turning blue and the cell left as it was.
TEST_F(RepeatSeriesTest, TheStripRefusesBadSettings) {
  set_repeat(0, "3", 0, "0", "1");  // step 0
  EXPECT_EQ(TForm17::Edit9Z.Font.Color, platform::clBlue);
  set_repeat(0, "3", 1, "1", "1");  // end value equal to the start: step 0
  EXPECT_EQ(TForm17::Edit9Z.Font.Color, platform::clBlue);
  set_repeat(0, "2", 0, "1", "6");  // order 6
  EXPECT_EQ(TForm17::Edit9Z.Font.Color, platform::clBlue);
  EXPECT_DOUBLE_EQ(param_repeat[1][1][1].count_mode, 0);
  set_repeat(0, "3", 0, "2", "1");
  set_repeat(1, "4", 0, "5", "3");  // orders 1 and 3: refused, the cell keeps nothing
  EXPECT_DOUBLE_EQ(param_repeat[1][1][2].count_mode, 0);
  EXPECT_TRUE(params::pattern_orders_valid(1));
  set_repeat(1, "4", 0, "5", "");  // an empty order takes the next one
  EXPECT_EQ(TForm17::Edit10Z.Text, "2");
  EXPECT_DOUBLE_EQ(param_repeat[1][1][2].order, 2);
  EXPECT_EQ(TForm17::cell_text(TForm17::StringGrid3, 1, 0), "4");
  set_repeat(1, "1", 0, "5", "2");  // a count of 1 clears the setting
  EXPECT_DOUBLE_EQ(param_repeat[1][1][2].count_mode, 0);
}

// A series refuses to start with invalid orders, without a naming rule, or with two steps
// that would save under one name; nothing is written.
TEST_F(RepeatSeriesTest, RefusedSeriesWriteNothing) {
  choose_names(1);
  param_repeat[1][1][1] = {3, 1, 1};
  param_repeat[1][1][2] = {4, 5, 3};
  TForm5::check_g5(0);
  EXPECT_NE(TForm17::Edit10Z.Font.Color, platform::clBlack);
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm17::renzoku_hozon(true);
  EXPECT_EQ(decks_in_study(), 0);
  EXPECT_EQ(TForm17::Panel8.Color, platform::rgb(255, 100, 100));

  param_repeat[1][1][2] = {};
  param_table_basic[1][1] = 1.5;
  param_repeat[1][1][1] = {2.1, 15, 1};  // 1.5 and 15: both "_15"
  TForm5::check_g5(0);
  TForm17::renzoku_hozon(true);
  EXPECT_EQ(decks_in_study(), 0);
  EXPECT_NE(params::series_collision(1, 1, 5), "");
  choose_names(2);  // with the step number the names differ
  EXPECT_EQ(params::series_collision(1, 1, 5), "");

  param_name_choice = -1;
  TForm17::Edit17.ItemIndex = -1;
  TForm17::renzoku_hozon(true);
  EXPECT_EQ(decks_in_study(), 0);
  EXPECT_EQ(TForm1::e_panel.Font.Color, platform::clBlack);
}

// A pre-check runs the steps without writing and lists the names a save would use.
TEST_F(RepeatSeriesTest, PreCheckListsNamesWithoutSaving) {
  set_repeat(0, "2", 0, "1", "1");
  choose_names(0);
  TForm17::renzoku_hozon(false);
  EXPECT_EQ(decks_in_study(), 0);
  EXPECT_EQ(TForm1::list_renzoku.Items, (std::vector<std::string>{"C:\\study\\run_1s.inp", "C:\\study\\run_2s.inp"}));
  EXPECT_EQ(TForm1::StatusBar4.Panels.at(0).Text, "事前チェック終了");
}

}  // namespace
}  // namespace rv
