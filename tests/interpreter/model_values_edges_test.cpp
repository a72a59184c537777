// Edge cases of the model names and queries: built-in names hide variables of the same name,
// a rank below 1 finds nothing, the existence test's silent and reported misses, and the
// nearest-node value that moves the selected node onto the line to the next one.
#include "interpreter/command_routines.h"
#include "interpreter/coordinate_queries.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/script_variables.h"
#include "mesh/node_table.h"
#include "interpreter/script_parameters.h"
#include "model_values_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

using ModelValuesEdgesTest = ModelValuesTest;

TEST_F(ModelValuesEdgesTest, BuiltInNamesHideVariablesOfTheSameName) {
  node(1, 2, 0, 0, true);
  node(2, 7, 0, 0, true);
  node(3, 4, 0, 0);
  for (const char* name : {"nsel", "xmax_s", "nsel2", "elm9", "elm0"}) add_variable(name, 100, ScriptPlace{});
  struct Case {
    const char* expression;
    double want;
  } cases[] = {
      {"nsel", 2}, {"Nsel", 2}, {"xmax_s", 7},        // the built-in value wins
      {"nsel2", 100}, {"elm9", 100}, {"elm0", 100},  // no built-in name: the variable
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, c.expression), c.want) << c.expression;
  }
  EXPECT_FALSE(scr_error_stop) << last_message();
}

TEST_F(ModelValuesEdgesTest, RankBelowOneMakesNoPass) {
  node(1, 1, 0, 0, true);
  node(2, 3, 0, 0, true);
  TForm2::Define_buf2x(1, "temp,v,xmax_s,-1");
  EXPECT_EQ(TForm2::xyzmax_s(1, 1), -1e10);
  EXPECT_TRUE(stopped_with("ERROR ERROR No nodes are selected."));
  clear_error();
  EXPECT_EQ(TForm2::xyzmin_s(1, 1), 1e10);
  EXPECT_TRUE(stopped_with("ERROR ERROR No nodes are selected."));
  clear_error();
  TForm2::Define_buf2x(1, "temp,v,xmax_s,0");
  EXPECT_EQ(TForm2::xyzmax_s(1, 1), 3) << "rank 0 counts as 1";
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(ModelValuesEdgesTest, ExistenceOfAMissingNode) {
  node(4, 0, 0, 0);
  EXPECT_FALSE(TForm4::node_exist(1, -1));
  EXPECT_FALSE(TForm4::node_exist(1, 5));
  EXPECT_FALSE(scr_error_stop) << "numbers from -1 up miss silently";
  EXPECT_FALSE(TForm4::node_exist(1, -2));
  EXPECT_TRUE(stopped_with("ERROR ERROR Node-2 does not exist"));
}

TEST_F(ModelValuesEdgesTest, SelectedNearestMoveTakesOnlyTheSelectedNode) {
  node(1, 0, 0, 0, true);
  node(2, 1, 1, 0, true);
  node(3, 0.1, 5, 0);
  const double found = lookup("temp,v,snearx,0.2,0,0,7");
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(hit());
  // Node 1 slides onto the line through nodes 1 and 2 at x = 0.2; node 3, nearer but not
  // selected, stays.
  EXPECT_NEAR(node_xyz.at(1, 1), 0.2, 1e-12);
  EXPECT_NEAR(node_xyz.at(1, 2), 0.2, 1e-12);
  EXPECT_EQ(node_xyz.at(2, 1), 1);
  EXPECT_EQ(node_xyz.at(3, 1), 0.1);
  EXPECT_EQ(node_xyz.at(3, 2), 5);
  lookup("temp,v,nearx,0.2,0,0,7");
  EXPECT_TRUE(stopped_with("エラー　移動は　選択点 のみ可能です"));
  EXPECT_NEAR(node_xyz.at(1, 1), 0.2, 1e-12) << "the refused move changes nothing";
  EXPECT_EQ(node_xyz.at(3, 1), 0.1);
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// "change" in item 3 turns a parameter name into the value 1 when the parameter table changed
// it; "kido" also answers 1 during a start-up run, "kido...only" only then.
TEST_F(ModelValuesEdgesTest, ParameterChangeAndTheStartUpRun) {
  TForm2::Define_buf2x(1, "param,p1,5");
  TForm2::Set_jyousuu(1);
  const std::int32_t k = TForm2::jtarget_j("p1", 0);
  ASSERT_GT(k, 0) << last_message();
  struct Case {
    const char* statement;
    bool changed, startup;
    double want;
  } cases[] = {
      {"temp,v,p1,change", false, false, 0},           {"temp,v,P1,CHANGE", true, false, 1},
      {"temp,v,p1,change,kido", false, true, 1},       {"temp,v,p1,change,kido", false, false, 0},
      {"temp,v,p1,change,kidoonly", true, false, 0},   {"temp,v,p1,change,kido_only", false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    param_changed[static_cast<std::size_t>(k)] = c.changed ? 1 : 0;
    TForm13::Label6.Font.Color = c.startup ? platform::clYellow : platform::clBlack;
    EXPECT_EQ(lookup(c.statement), c.want);
    EXPECT_TRUE(hit());
    EXPECT_NE(tail_utf8().find("（パラメータp1"), std::string::npos) << tail_utf8();
  }
  EXPECT_FALSE(scr_error_stop) << last_message();
  lookup("temp,v,nosuch,change");
  EXPECT_FALSE(hit()) << "no parameter of that name: no value name";
}

}  // namespace
}  // namespace rv
