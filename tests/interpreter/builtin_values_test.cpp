// Built-in values of assignments: matching, the protocol with the caller, the families
// without geometry and the geometric families, each value checked independently.
#include <cmath>

#include "interpreter/script_variables.h"
#include "decks/output_list.h"
#include "interpreter/text_items.h"
#include "model_values_test_support.h"
#include "platform/files.h"
#include "shell/work_folder.h"

namespace rv {
namespace {

using BuiltinValuesTest = ModelValuesTest;

// The tests hand whole assignment statements to lookup and check three things apart: the returned
// value, whether the name was taken as a built-in value (hit), and the note for the message
// (tail). A failure may return kNotFound, stop the run through scr_error_stop, or both, and
// families differ in this, so the tests check each on its own. The later tests reach the same
// values through TForm2::Buf_To_Float and through a script run. Model data comes from small nodes
// and elements whose results can be worked out by hand.
TEST_F(BuiltinValuesTest, NoValueNameLeavesTheCallerToEvaluate) {
  // Names must match whole: xmin_sx and nsel2 only begin like built-in names and must fall through
  // to the caller.
  for (const char* s : {"temp,v,xmin_sx", "temp,v,filename,a", "temp,v,1+2", "temp,v,nsel2"}) {
    SCOPED_TRACE(s);
    lookup(s);
    EXPECT_FALSE(hit());
    EXPECT_TRUE(tail().empty());
  }
}

TEST_F(BuiltinValuesTest, QuadraticRootsAndTheNoRootError) {
  // The roots of x^2 - 3x + 2 are (3 + 1) / 2 = 2 for quadp and (3 - 1) / 2 = 1 for quadm.
  EXPECT_DOUBLE_EQ(lookup("temp,v,quadp,1,-3,2"), 2);
  EXPECT_TRUE(hit());
  EXPECT_NE(tail_utf8().find("Temporary v has been set to"), std::string::npos);
  EXPECT_DOUBLE_EQ(lookup("temp,v,quadm,1,-3,2"), 1);
  // No real root: an error, not the root of a discriminant taken as 0.
  EXPECT_EQ(lookup("temp,v,quadm,1,0,1"), kNotFound);
  EXPECT_FALSE(hit());
  EXPECT_TRUE(stopped_with("no real root"));
}

TEST_F(BuiltinValuesTest, DigitsOfANumber) {
  // Digits count from 1 at the left and position 0 gives the number of digits. Plain digits keep
  // their leading zeros, so 007 has three, while an expression is evaluated first: 12*2 is 24,
  // whose second digit is 4. A position past the end, an empty number and a negative one (0-5) are
  // errors.
  struct Case {
    const char* statement;
    double want;
    bool error;
  } cases[] = {
      {"temp,v,digi_n,007,1", 0, false}, {"temp,v,digi_n,007,3", 7, false}, {"temp,v,digi_n,007,0", 3, false},
      {"temp,v,digi_n,12*2,2", 4, false}, {"temp,v,digi_n,007,4", kNotFound, true}, {"temp,v,digi_n,,1", kNotFound, true},
      {"temp,v,digi_n,0-5,1", kNotFound, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    // The error state outlasts a lookup, so it is cleared before each case.
    clear_error();
    EXPECT_EQ(lookup(c.statement), c.want);
    // Even a refused digit request counts as a hit, unlike the quadratic without roots.
    EXPECT_TRUE(hit());
    EXPECT_EQ(scr_error_stop != 0, c.error);
  }
}

TEST_F(BuiltinValuesTest, NodeCoordinatesRangesAndMissingNodes) {
  node(10, 1, 0, 0);
  node(15, 2, 0, 0);
  node(20, 6, 0, 0);
  // The mean of x at nodes 10, 15 and 20 is (1 + 2 + 6) / 3 = 3.
  EXPECT_DOUBLE_EQ(lookup("temp,v,nodex,10,20,5"), 3);
  EXPECT_NE(tail_utf8().find("from 10 to 20 Step=5 Global"), std::string::npos) << tail_utf8();
  EXPECT_DOUBLE_EQ(lookup("temp,v,NodeX,15"), 2);
  EXPECT_NE(tail_utf8().find(" Set by X coordinate at Node 15"), std::string::npos) << "letter as written";
  EXPECT_DOUBLE_EQ(lookup("temp,v,nodes,15"), 1);
  EXPECT_FALSE(scr_error_stop);
  EXPECT_EQ(lookup("temp,v,nodes,16"), kNotFound) << "the existence value keeps the sentinel";
  EXPECT_FALSE(scr_error_stop);
  // Relabelling node 15 as 16 breaks the range 10, 15, 20. The label is written straight into the
  // table, so the index must be refreshed before the next lookup.
  node_label[2] = 16;
  mesh::refresh_node_index();
  EXPECT_EQ(lookup("temp,v,nodex,10,20,5"), kNotFound);
  EXPECT_TRUE(stopped_with("Does not Exist  set to -123456789")) << "a missing coordinate stops the run";
}

TEST_F(BuiltinValuesTest, SelectionAveragesAndExtremes) {
  node(1, 0, 0, 0, true);
  node(2, 4, 2, 0, true);
  node(3, 9, 9, 9);
  element({1, 2}, true, 4, 8, 2);
  element({1, 3}, false, 6, 9, 3);
  // Only nodes 1 and 2 are selected, so x averages (0 + 4) / 2 = 2 and node 3 with its 9s must not
  // enter the extremes.
  EXPECT_DOUBLE_EQ(lookup("temp,v,nodex,sall"), 2);
  EXPECT_DOUBLE_EQ(lookup("temp,v,elemy,sall,zentai"), 1);
  EXPECT_DOUBLE_EQ(lookup("temp,v,xmax_s"), 4);
  EXPECT_NE(tail_utf8().find("Node number of Maximum Node coordinate x"), std::string::npos);
  EXPECT_DOUBLE_EQ(lookup("temp,v,ymai_s"), 2);
  EXPECT_DOUBLE_EQ(lookup("temp,v,matmax_s"), 8);
  EXPECT_DOUBLE_EQ(lookup("temp,v,typemin_s"), 2);
  EXPECT_FALSE(scr_error_stop);
  // With element 1 deselected no element is selected, and the extremes come back as their limits,
  // -1000000 for the maximum and 1000000 for the minimum.
  elem_flag.at(1, 2) = 0;
  EXPECT_EQ(lookup("temp,v,realmax_s"), -1000000);
  EXPECT_EQ(lookup("temp,v,realmin_s"), 1000000);
}

TEST_F(BuiltinValuesTest, FileExistenceLooksInTheWorkFolder) {
  // path_work ends in a separator, which is cut off before the folder is made.
  ASSERT_TRUE(platform::make_dir(path_work.substr(0, path_work.size() - 1)));
  ASSERT_TRUE(platform::write_text_file(path_work + "here.txt", {"x"}));
  EXPECT_EQ(lookup("temp,v,fileexists,here.txt"), 1);
  EXPECT_TRUE(hit());
  EXPECT_EQ(lookup("temp,v,fileexist,gone.txt"), 0);
}

TEST_F(BuiltinValuesTest, DistancesAlongNodesAndBetweenPoints) {
  for (int n = 1; n <= 9; ++n) node(n, n, n * n, 2 * n);
  EXPECT_DOUBLE_EQ(lookup("temp,v,kyori,xy,0,0,3,4"), 5);
  // Nodes 1 (1, 1, 2) and 2 (2, 4, 4) differ by 1, 3 and 2.
  EXPECT_DOUBLE_EQ(lookup("temp,v,kyori,xyz,node,1,,node,2"), std::sqrt(1 + 9 + 4));
  EXPECT_DOUBLE_EQ(lookup("temp,v,kyoriz,2,5"), 6);
  double chain = 0;
  // The chain sums the legs 1-3, 3-5, 5-7 and 7-9; each adds 2 in x, 4 in z and (n + 2)^2 - n^2 in
  // y.
  for (int n = 1; n < 9; n += 2) chain += std::sqrt(4.0 + std::pow((n + 2) * (n + 2) - n * n, 2) + 16.0);
  EXPECT_NEAR(lookup("temp,v,kyori,1,9,2"), chain, 1e-9);
  EXPECT_FALSE(scr_error_stop);
  // Steps of 3 from 1 reach 4, 7 and 10 and never land on 8, so the range is refused.
  EXPECT_EQ(lookup("temp,v,kyori,1,8,3"), kNotFound);
  EXPECT_FALSE(hit());
  EXPECT_TRUE(stopped_with("Step number 3 is not correct"));
}

TEST_F(BuiltinValuesTest, NodeAtADistanceAlongTheChain) {
  for (int n = 1; n <= 5; ++n) node(n, n - 1, 0, 0);
  EXPECT_EQ(lookup("temp,v,nkyori,2.2,1,5"), 3) << "node 3 lies 2 along, nearer than node 4";
  EXPECT_TRUE(hit());
  EXPECT_FALSE(scr_error_stop) << last_message();
}

TEST_F(BuiltinValuesTest, SlopesAndAngles) {
  // Nodes 1 and 2 share x = 1, so the slope is vertical: tan gives 1e20 in place of a division by
  // zero, and kaku gives 90 degrees. From node 3 to node 4 the slope is -4 / 2 = -2, and btan is
  // its inverse, -0.5.
  node(1, 1, 0, 0);
  node(2, 1, 5, 0);
  node(3, 0, 0, 0);
  node(4, 2, -4, 0);
  struct Case {
    const char* statement;
    double want;
  } cases[] = {
      {"temp,v,tan,node,2,1", 1e20}, {"temp,v,kaku,node,2,1", 90}, {"temp,v,-kaku,node,2,1", -90},
      {"temp,v,tan,node,4,3", -2},   {"temp,v,abstan,node,4,3", 2}, {"temp,v,-abstan,node,4,3", -2},
      {"temp,v,btan,node,4,3", -0.5}, {"temp,v,kaku,node,4,3", std::atan(-2.0) * 180 / M_PI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    EXPECT_NEAR(lookup(c.statement), c.want, 1e-9);
    EXPECT_TRUE(hit());
  }
  EXPECT_FALSE(scr_error_stop);
  // Without the word node the two numbers are not taken as node numbers.
  lookup("temp,v,tan,2,1");
  EXPECT_TRUE(stopped_with("エラー　node と　2節点を　設定願います　tan"));
}

TEST_F(BuiltinValuesTest, CircleCentreThroughTwoPoints) {
  node(7, 6, 0, 0);
  // The chord from (0, 0) to (6, 0) has its middle at x = 3, so a radius of 5 puts the centre at y
  // = +4 or -4, as sqrt(25 - 9) = 4; yp and ym choose the side.
  EXPECT_NEAR(lookup("temp,v,rx,5,0,0,6,0"), 3, 1e-12);
  EXPECT_NEAR(lookup("temp,v,ry,5,0,0,node,7,xy,yp"), 4, 1e-12);
  EXPECT_NE(tail_utf8().find("Temporary ypv"), std::string::npos) << "the side word stands before item 1";
  EXPECT_NEAR(lookup("temp,v,ry,5,0,0,6,0,ym"), -4, 1e-12);
  EXPECT_FALSE(scr_error_stop);
  // A radius of 2 is less than half the chord, 3, so no circle passes through both points.
  EXPECT_EQ(lookup("temp,v,rx,2,0,0,6,0"), kNotFound);
  EXPECT_TRUE(stopped_with("Error too small R."));
}

TEST_F(BuiltinValuesTest, NearestNodeNeedsItsCoordinate) {
  // A missing coordinate is still a hit: it returns 1 with no note, and only the stop shows the
  // failure.
  EXPECT_EQ(lookup("temp,v,nearx,,1,2"), 1);
  EXPECT_TRUE(hit());
  EXPECT_TRUE(tail().empty());
  EXPECT_TRUE(stopped_with("ERROR Please set 3rd Item (coordinate x)"));
  clear_error();
  lookup("temp,v,nearx,1,2,3,7");
  EXPECT_TRUE(stopped_with("エラー　移動は　選択点 のみ可能です"));
}

TEST_F(BuiltinValuesTest, ExpressionsReadModelNamesAndNodeFunctions) {
  node(1, 1, 2, 3, true);
  node(2, 5, 0, 3, true);
  node(3, 0, 4, 0);
  out_card_elem = element({1, 2});
  // The card writers hold the nodes of the element being written.
  out_card_elem_nodes = {0, 1, 2};
  // The element's centre in x is (1 + 5) / 2 = 3. zzj(1) takes the first node of the element being
  // written, node 1 with z = 3, and yyn(3) adds 4 to make 7.
  struct Case {
    const char* expression;
    double want;
  } cases[] = {
      {"nsel", 2},       {"NSEL*10", 20}, {"nodemax", 3},   {"nodemax_s-nodemin_s", 1}, {"xmax_s", 5},
      {"ymaxmin_h", 1},  {"elemx", 3},    {"xxn(2)", 5},    {"zzj(1)+yyn(3)", 7},       {"xxe(1)", 3},
      {"esel", 0},       {"elemmax", 1},  {"elm2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, c.expression), c.want);
  }
  EXPECT_FALSE(scr_error_stop);
  TForm2::Buf_To_Float(1, "xxn(7)+1");
  EXPECT_TRUE(stopped_with("ERROR ERROR Node-7 does not exist")) << "no silent sentinel in an expression";
  clear_error();
  TForm2::Buf_To_Float(1, "yye(9)+1");
  EXPECT_TRUE(stopped_with("Error  Elem 9 is not defined"));
}

TEST_F(BuiltinValuesTest, VariableCommandStoresTheValueWithItsNote) {
  run({"temp,v,quadp,1,-3,2", "temp,w,nsel+1", "end"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(var_value[find_variable("v")], 2);
  // The model is empty here, so nsel+1 also shows that a count of 0 is a value and not a failure.
  EXPECT_EQ(var_value[find_variable("w")], 1) << "nsel is 0 in an empty model";
  EXPECT_NE(find_message("   Temporary v has been set to"), -1) << last_message();
}

}  // namespace
}  // namespace rv
