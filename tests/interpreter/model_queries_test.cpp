// Model queries, coordinate and distance queries and the numeric routines, each checked
// against values computed independently from the nodes put into the tables.
#include <cmath>

#include "interpreter/coordinate_queries.h"
#include "interpreter/model_queries.h"
#include "interpreter/numeric_routines.h"
#include "decks/output_list.h"
#include "mesh/coordinate_systems.h"
#include "model_values_test_support.h"

namespace rv {
namespace {

using ModelQueriesTest = ModelValuesTest;

// Eqa2am gives the lower root and Eqa2ap the upper one. With a = 0 the equation is linear and both
// give its root: 2x - 4 gives 2 twice. Without a real root both still return a number, 0 for x2+1
// and 1 for the constant 5, so a caller must ask quadratic_has_root before using either.
TEST_F(ModelQueriesTest, QuadraticRootsFollowTheRootRule) {
  struct Case {
    double a, b, c, lo, hi;
    bool real;
  } cases[] = {
      {1, -3, 2, 1, 2, true}, {1, 2, 1, -1, -1, true}, {1, 0, 1, 0, 0, false},
      {0, 2, -4, 2, 2, true}, {0, 0, 5, 1, 1, false},  {2, 0, -8, -2, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "x2+" << c.b << "x+" << c.c);
    EXPECT_DOUBLE_EQ(TForm10::Eqa2am(c.a, c.b, c.c), c.lo);
    EXPECT_DOUBLE_EQ(TForm10::Eqa2ap(c.a, c.b, c.c), c.hi);
    EXPECT_EQ(TForm10::quadratic_has_root(c.a, c.b, c.c), c.real);
    if (c.real) {
      EXPECT_NEAR(c.a * c.lo * c.lo + c.b * c.lo + c.c, 0, 1e-12);
    }
  }
}

TEST_F(ModelQueriesTest, CircleCentreLiesAtTheRadiusFromBothPoints) {
  // The chord from (0,0) to (6,0) has half length 3, so with radius 5 the centre lies sqrt(25 - 9)
  // = 4 away from the midpoint (3,0). Selector 1 gives x and 2 gives y; -2 gives the y of the
  // centre on the other side. Here 102 and -102 answer like 2 and -2.
  struct Case {
    int kx;
    double want;
  } cases[] = {{1, 3}, {2, 4}, {-2, -4}, {102, 4}, {-102, -4}, {-1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kx);
    EXPECT_NEAR(TForm3::chusin_rxy(1, c.kx, 5, 0, 0, 6, 0), c.want, 1e-12);
  }
  // A slanted chord: the centre found is 5 from both points.
  const double cx = TForm3::chusin_rxy(1, 1, 5, 1, 2, 4, 6), cy = TForm3::chusin_rxy(1, 2, 5, 1, 2, 4, 6);
  EXPECT_NEAR(std::hypot(cx - 1, cy - 2), 5, 1e-9);
  EXPECT_NEAR(std::hypot(cx - 4, cy - 6), 5, 1e-9);
  EXPECT_NEAR(TForm3::chusin_rxy(1, 1, 3, 0, 0, 6, 0), 3, 1e-12) << "r = h gives the midpoint";
  // Tested before the next call, which sets the flag on purpose.
  EXPECT_FALSE(scr_error_stop);
  // Radius 2 is less than the half chord 3, so no circle passes through both points.
  EXPECT_EQ(TForm3::chusin_rxy(1, 1, 2, 0, 0, 6, 0), kNotFound);
  EXPECT_TRUE(stopped_with("Error too small R.  R must me greater than 3"));
}

TEST_F(ModelQueriesTest, NodeNumberExtremesAndFloors) {
  node(5, 0, 0, 0);
  node(1200, 0, 0, 0, true);
  node(3000, 0, 0, 0, true);
  EXPECT_EQ(TForm2::Nodemax(), 3000);
  EXPECT_EQ(TForm2::Nodemin(), 5);
  // The floor hides labels below it: node 5 drops out and 1200 becomes the smallest.
  sel_node_label_floor = 1000;
  EXPECT_EQ(TForm2::Nodemin(), 1200);
  sel_node_label_floor = 1;
  EXPECT_EQ(TForm2::Nsel_s(), 2);
  // The span counts selected nodes, 3000 - 1200; node 5 is not selected.
  EXPECT_EQ(TForm2::Nodemaxmin_s(1), 1800);
  // Rows are table slots in the order of insertion, not labels: slots 2 and 3 hold nodes 1200 and
  // 3000. Clearing column 2 deselects them, after which the span answers kNoSpan but Nodemax_s
  // answers kNotFound.
  node_flag.at(2, 2) = node_flag.at(3, 2) = 0;
  EXPECT_EQ(TForm2::Nodemaxmin_s(1), kNoSpan);
  EXPECT_TRUE(stopped_with("エラー　選択節点がありません"));
  clear_error();
  EXPECT_EQ(TForm2::Nodemax_s(1), kNotFound);
}

TEST_F(ModelQueriesTest, RankedExtremeSkipsEarlierPassesAndKeepsTheModel) {
  // The labels become 11 to 14, because node_count is read before node() raises it.
  for (double x : {1.0, 5.0, 5.0, 9.0}) node(static_cast<int>(node_count + 11), x, 0, 0, true);
  // The item after the name is the rank. Rank 2 passes over 9 and finds 5, held by nodes 12 and
  // 13.
  TForm2::Define_buf2x(1, "temp,v,xmax_s,2");
  EXPECT_EQ(TForm2::xyzmax_s(1, 1), 5);
  EXPECT_EQ(scr_extreme_node, 12) << "the first of equal values wins";
  TForm2::Define_buf2x(1, "temp,v,xmax_s,1");
  EXPECT_EQ(TForm2::xyzmax_s(1, 1), 9);
  TForm2::Define_buf2x(1, "temp,v,xmin_s,1,node");
  EXPECT_EQ(TForm2::xyzmin_s(1, 1), 11) << "the node number of the smallest";
  // Rank 3 does not go on to 1: the call stops the run with the value 0 and names the repeated 5
  // in its message.
  TForm2::Define_buf2x(1, "temp,v,xmax_s,3");
  EXPECT_EQ(TForm2::xyzmax_s(1, 1), 0);
  EXPECT_TRUE(stopped_with("xyzmax_s zmax=5"));
  // Ranking must leave the selection column untouched even when the call ended in an error.
  for (std::int32_t s = 1; s <= 4; ++s) EXPECT_EQ(node_flag.at(s, 2), 1) << "the selection is as before";
}

TEST_F(ModelQueriesTest, RankBeyondTheSelectionAndSphericalSystem) {
  node(1, 1, 0, 0, true);
  node(2, 3, 0, 0, true);
  // Rank 3 with two selected nodes finds nothing. The results -1e10 and 1e10 are extremes no node
  // here has, and the stop flag tells that they are not coordinates.
  TForm2::Define_buf2x(1, "temp,v,xmax_s,3");
  EXPECT_EQ(TForm2::xyzmax_s(1, 1), -1e10);
  EXPECT_TRUE(stopped_with("ERROR ERROR No nodes are selected."));
  clear_error();
  EXPECT_EQ(TForm2::xyzmin_s(1, 1), 1e10);
  clear_error();
  TForm2::Define_buf2x(1, "temp,v,xmai_s");
  // Selector 1 gives the span 3 - 1 and -1 the middle (1 + 3) / 2. Both happen to be 2 with these
  // nodes.
  EXPECT_EQ(TForm2::xyzmax_min_s(1, 1), 2);
  EXPECT_EQ(TForm2::xyzmax_min_s(1, -1), 2) << "middle of 1 and 3";
  scr_csys.kind = 12;
  EXPECT_EQ(TForm2::xyzmax_s(1, 1), 0);
  EXPECT_TRUE(stopped_with("エラー 球座標では利用できません"));
}

TEST_F(ModelQueriesTest, ElementCentresAverageTheirCorners) {
  node(1, 0, 0, 0);
  node(2, 10, 0, 0);
  EXPECT_DOUBLE_EQ(TForm2::Elem_xyz(1, element({1, 2}), 1), 5);
  // Nodes 11 to 18 are the corners of a box 2 by 2 by 3: the first four at z = 0, the last four at
  // z = 3, so the centre is (1, 1, 1.5).
  const double xs[] = {0, 2, 2, 0, 0, 2, 2, 0};
  for (int k = 0; k < 8; ++k) node(11 + k, xs[k], k % 4 >= 2 ? 2.0 : 0.0, k >= 4 ? 3.0 : 0.0);
  const std::int32_t hexa = element({11, 12, 13, 14, 15, 16, 17, 18});
  // The wedge repeats 13 and 17 where the box has 14 and 18. Counting the repeats would give x =
  // 12/8 = 1.5 instead of 8/6, so the test notices a corner averaged twice.
  const std::int32_t wedge = element({11, 12, 13, 13, 15, 16, 17, 17});
  EXPECT_DOUBLE_EQ(TForm4::zahyou_gete(1, hexa, hexa, 1, 3), 1.5);
  EXPECT_DOUBLE_EQ(TForm4::zahyou_gete(1, hexa, hexa, 1, 1), 1.0);
  // Wedge: six distinct corners 11, 12, 13, 15, 16, 17 with x 0, 2, 2, 0, 2, 2.
  EXPECT_NEAR(TForm4::zahyou_gete(1, wedge, wedge, 1, 1), 8.0 / 6.0, 1e-12);
  EXPECT_NEAR(TForm2::Elem_xyz(1, wedge, 1), 8.0 / 6.0, 1e-12);
  EXPECT_EQ(TForm4::zahyou_gete(1, 1, 3, 0, 1), TForm4::zahyou_gete(1, 1, 3, 2, 1)) << "a step of 0 spans the range";
  EXPECT_FALSE(scr_error_stop);
  const std::int32_t broken = element({1, 99});
  EXPECT_EQ(TForm2::Elem_xyz(1, broken, 1), kNotFound) << "a missing corner is not averaged away";
  EXPECT_TRUE(stopped_with("Error  Node 99 is not defined"));
}

TEST_F(ModelQueriesTest, NodeCoordinatesOverRangesAndFloors) {
  for (int n = 10; n <= 20; n += 5) node(n, n, 2 * n, 0);
  // Nodes 10, 15 and 20 average to x = 15. The next call swaps the ends, keeps the step positive
  // and reads y with the selector -2, giving 30.
  EXPECT_DOUBLE_EQ(TForm4::zahyou_getn(1, 10, 20, 5, 1), 15);
  EXPECT_DOUBLE_EQ(TForm4::zahyou_getn(1, 20, 10, 5, -2), 30);
  // Selector 4 asks for existence and answers 1 or 0. Once the floor is 15, node 10 counts as
  // missing and the same query gives 0.
  EXPECT_DOUBLE_EQ(TForm4::zahyou_getn(1, 10, 10, 1, 4), 1);
  sel_node_label_floor = 15;
  EXPECT_EQ(TForm4::zahyou_getn(1, 10, 10, 1, 1), kNotFound);
  EXPECT_EQ(TForm4::zahyou_getn(1, 10, 10, 1, 4), 0);
  sel_node_label_floor = 1;
  EXPECT_EQ(TForm4::zahyou_getn(1, 10, 20, 1, 1), kNotFound) << "node 11 is missing";
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(ModelQueriesTest, CoordinateDifferencesInEitherSystem) {
  node(5, 0, 5, 0);
  node(6, 5, 0, 0);
  // In this system node 5 lies at radius 5 and theta 90, node 6 at radius 5 and theta 0. A
  // negative first node switches to global coordinates, hence 0 - 5 = -5; a negative second node
  // is refused.
  scr_csys = InputSystem{11, {0, 0, 0}, {0, 0, 0}};
  EXPECT_DOUBLE_EQ(TForm4::skyori_get_2(1, -5, 6, 1), -5) << "global x difference";
  EXPECT_NEAR(TForm4::skyori_get_2(1, 5, 6, 2), 90, 1e-9) << "theta 90 minus theta 0";
  EXPECT_FALSE(scr_error_stop);
  EXPECT_EQ(TForm4::skyori_get_2(1, 5, -6, 1), kNotFound);
  EXPECT_TRUE(stopped_with("Error　node setting is wrong"));
}

TEST_F(ModelQueriesTest, ChainDistancesStepsAndMissingNodes) {
  // Squared positions make the steps unequal: 1 to 4 is 15, 4 to 7 is 33 and 7 to 10 is 51,
  // together 99.
  for (int n = 1; n <= 10; ++n) node(n, n * n, 0, 0);
  auto d = [](int a, int b) { return std::fabs(a * a - b * b); };
  EXPECT_DOUBLE_EQ(TForm2::skyori_get(1, 1, 10, 3, 0), d(1, 4) + d(4, 7) + d(7, 10));
  EXPECT_DOUBLE_EQ(TForm2::skyori_get(1, 10, 1, -3, 1), d(1, 4) + d(4, 7) + d(7, 10));
  // A step of 0 measures straight from node 2 to node 5, 25 - 4 = 21.
  EXPECT_DOUBLE_EQ(TForm2::skyori_get(1, 2, 5, 0, 0), d(2, 5));
  EXPECT_DOUBLE_EQ(TForm2::skyori_get(1, 2, 5, 0, 2), 0) << "only the y difference";
  EXPECT_FALSE(scr_error_stop);
  // The distance 9 between the labels is no multiple of 4, so the chain would miss node 10.
  EXPECT_EQ(TForm2::skyori_get(1, 1, 10, 4, 0), kNotFound);
  EXPECT_TRUE(stopped_with("Error.  Step number 4 is not correct."));
  clear_error();
  // The label is written straight into the table, so the node index has to be refreshed before the
  // lookup can notice that 7 is gone. The result then is the 15 summed up to the gap, not
  // kNotFound, and the stop flag marks it as incomplete.
  node_label[7] = 70;
  mesh::refresh_node_index();
  EXPECT_DOUBLE_EQ(TForm2::skyori_get(1, 1, 10, 3, 0), d(1, 4));
  EXPECT_TRUE(stopped_with(" Node 7 is not defined."));
}

TEST_F(ModelQueriesTest, ExistenceAttributesAndKindMix) {
  node(1, 0, 0, 0);
  EXPECT_TRUE(TForm4::node_exist(1, -1));
  // The operands run left to right, so the flag is read after the query. The line demands both a
  // false answer and a reported error, while the positive 3 below misses silently.
  EXPECT_FALSE(TForm4::node_exist(1, -3) || scr_error_stop == 0);
  clear_error();
  EXPECT_FALSE(TForm4::node_exist(1, 3));
  EXPECT_FALSE(scr_error_stop);
  EXPECT_EQ(TForm4::zokuseimax_s(2), kNotFound) << "no elements";
  element({1, 2, 3, 4}, false, 3, 7, 2);
  // With elements present but none selected, the answer is an extreme value: -1000000 for the
  // maximum, 1000000 for the minimum.
  EXPECT_EQ(TForm4::zokuseimax_s(2), -1000000);
  EXPECT_EQ(TForm4::zokuseimax_s(-2), 1000000);
  element({1, 2, 3, 4}, true, 3, 7, 2);
  element({1, 2}, true, 5, 4, 9);
  // Selector 1 is the property, 2 the material and 3 the type; a negative selector asks for the
  // minimum. The selected elements have materials 7 and 4, properties 3 and 5, types 2 and 9.
  EXPECT_EQ(TForm4::zokuseimax_s(2), 7);
  EXPECT_EQ(TForm4::zokuseimax_s(-1), 3);
  EXPECT_EQ(TForm4::zokuseimax_s(3), 9);
  EXPECT_EQ(TForm5::shell_only_check(2), 1) << "a quadrilateral and a bar";
  // Slot 2 is the selected quadrilateral. The answers seen are 0 for bars, 1 with a quadrilateral,
  // 2 for the tetrahedron alone and 3 once a bar joins it.
  elem_flag.at(2, 2) = 0;
  EXPECT_EQ(TForm5::shell_only_check(2), 0) << "bars only";
  element({1, 2, 3, 3}, true, -1, 1, 1);
  elem_flag.at(3, 2) = 0;
  EXPECT_EQ(TForm5::shell_only_check(2), 2) << "tetrahedron stored with a negative property";
  element({1, 2}, true);
  EXPECT_EQ(TForm5::shell_only_check(2), 3);
}

TEST_F(ModelQueriesTest, NodeToCoordinatesTakesTheLastSlot) {
  EXPECT_FALSE(TForm2::Node_To_Zahyou(1, 4));
  EXPECT_TRUE(stopped_with("Error No node definition yet."));
  clear_error();
  node(4, 1, 2, 3);
  node(4, 7, 8, 9);
  ASSERT_TRUE(TForm2::Node_To_Zahyou(1, 4));
  EXPECT_EQ(scr_csys_out[1], 7);
  EXPECT_EQ(scr_csys_out[3], 9);
}

// The node-value names read the card's node: its temperature, its position (entries 1 to
// 3 of the shared work vector) and its displacement.
TEST_F(ModelQueriesTest, NodeValueNamesReadTheCardNode) {
  scr_csys_out = {0, 1, 2, 3};
  out_card_disp = {0, 0.5, -1.5, 2};
  out_card_temp = 36.5;
  // nodehx to nodehz add displacement to position: 1 + 0.5, 2 - 1.5 and 3 + 2. nodett is the
  // length of the displacement, sqrt(0.25 + 2.25 + 4) = 2.5495.
  struct Case {
    const char* text;
    double want;
  } cases[] = {
      {"n_temp", 36.5}, {"N_TMP*2", 73},    {"nodeux", 0.5},    {"nodeuy", -1.5},     {"nodeuz", 2},
      {"nodetx", 0.5},  {"nodetz", 2},      {"nodett", 2.5495097567963922}, {"nodehx", 1.5}, {"nodehy", 0.5},
      {"nodehz", 5},    {"nodex+nodeux", 1.5},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(0, c.text), c.want) << c.text;
    EXPECT_FALSE(scr_error_stop) << c.text << ": " << last_message();
  }
  EXPECT_DOUBLE_EQ(std::hypot(0.5, -1.5, 2.0), 2.5495097567963922);
}

}  // namespace
}  // namespace rv
