// Node fills between two nodes, along rows of nodes, between selected nodes and their
// partners, and the contour interpolation.
#include <cmath>

#include "interpreter/script_variables.h"
#include "mesh/coordinate_systems.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Places new nodes between existing ones through nodefill and shapefill and checks their numbers
// and positions. Positive ends fill between two nodes, negative ends walk along a row of
// consecutively numbered nodes, and sall pairs each selected node with a partner found by
// arithmetic on its number. Without a start number the new nodes take numbers lying between the
// ends, so the gap must divide by the count plus one. Coordinate system, fill axes and ratio
// change where the nodes land, and refused fills must leave the node count alone.
class NodeFillTest : public MeshTest {
 protected:
  static double angle_of(int label) {
    const auto p = at(label);
    return std::atan2(p[1], p[0]) * 180.0 / M_PI;
  }
};

TEST_F(NodeFillTest, EvenSpreadBetweenTwoNodes) {
  lines({"node,1,0,0,0", "node,11,10,20,0", "nodefill,1,11,9"});
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(node_count, 11);
  for (int k = 2; k <= 10; ++k) expect_point(at(k), k - 1, 2 * (k - 1), 0, std::to_string(k));
  EXPECT_EQ(last_message(),
            "Generate nodes by filling  ( Node1->11  Number of node 9 1st Node num.=2 addition=1 ratio=1　Iteration=1　add=0) Global");
}

TEST_F(NodeFillTest, EvenSpreadWithAStep) {
  // The numbers step by (11 - 1) / (4 + 1) = 2, giving 3, 5, 7 and 9.
  lines({"node,1,0,0,0", "node,11,10,0,0", "nodefill,1,11,4"});
  EXPECT_FALSE(error_shown()) << "10 is divisible by 4 + 1: the numbers step by 2";
  EXPECT_EQ(node_count, 6);
  for (int k : {3, 5, 7, 9}) expect_point(at(k), k - 1, 0, 0, std::to_string(k));
}

TEST_F(NodeFillTest, RefusalsAndSkips) {
  struct Case {
    const char* line;
    const char* message;
    bool error;
  };
  // The first case fails because 10 does not divide by 3 + 1. Cases that give a start number and
  // an increment avoid that test and reach a later one. Node 5 lies on node 1, which is what the
  // last case needs.
  const Case cases[] = {
      {"nodefill,1,11,3", "ERROR ERROR 1-->11 number of node filling=3  cannot be divided by 5th input.", true},
      {"nodefill,1,11,9,,,0", "ERROR ERROR  Value of the  6th Input  0 is not acceptable", true},
      {"nodefill,1,1,3", "Skip processing node fill.　Because 1st node number=1 and 2nd node number1  Num. of generating node is 3.", false},
      {"nodefill,1,11,9,,,1,0,5", "Number of Times =0.  Skip fill process.", false},
      {"nodefill,1,11,3,20,0", "ERROR　ERROR　5rd Input 0 is not aceptable", true},
      {"nodefill,1,12,1,50,1", "Error　Node 1or Node 12 does not set yet.", true},
      {"nodefill,1,11,1,200000,1", "ERROR ERROR  NODE NUMBER LESS THAN 0 or Greater than 100000 is not acceptable", true},
      {"nodefill,1,-11,1,5,1", "ERROR Value of the 1st Input 1 Value of the 2nd Input -11 4th Input 5 must be Greater than 1", true},
      {"nodefill,1,5,1", "ERROR ERROR location of 1st node and 2nd node are same", true},
  };
  for (const Case& c : cases) {
    // Each case starts from an emptied model, so the count of 3 afterwards means that nothing was
    // made.
    TForm2::Trace_Shokica(true);
    lines({"node,1,0,0,0", "node,11,10,0,0", "node,5,0,0,0"});
    line(c.line);
    EXPECT_EQ(node_count, 3) << c.line;
    EXPECT_EQ(error_shown(), c.error) << c.line;
    EXPECT_EQ(last_message().substr(0, std::string(c.message).size()), c.message) << c.line;
  }
}

TEST_F(NodeFillTest, EmptyRatioIsOneAndTheRatioGrades) {
  lines({"node,1,0,0,0", "node,5,15,0,0", "nodefill,1,5,3,,,2"});
  // The ratio 2 is first gap to last gap, and three equal factors q lead from one to the other:
  // 5.13, 4.07, 3.23 and 2.57 add up to 15.
  const double q = std::pow(2.0, -1.0 / 3.0), d = 15 / (1 + q + q * q + q * q * q);
  EXPECT_NEAR(at(2)[0], d, 1e-12);
  EXPECT_NEAR(at(4)[0], 15 - d * q * q * q, 1e-12);
}

TEST_F(NodeFillTest, TolerantCountSkipsMissingEndsOfRepetitions) {
  // The minus sign before the count makes missing ends a reason to skip. The repetitions want 1 to
  // 11, 101 to 111 and 201 to 211, and only the first pair exists; the same fill with a plain 9
  // stops at 101 and 111.
  lines({"node,1,0,0,0", "node,11,10,0,0", "node,101,0,1,0", "nodefill,1,11,-9,,,,3,100"});
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(node_count, 3 + 9) << "only the first repetition had both ends";
  line("nodefill,1,11,9,,,,3,100");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "Error　Node 101or Node 111 does not set yet. Setting 3rd input to minus value (Number of Fill Node) may become avoiding errors.");
}

TEST_F(NodeFillTest, RepetitionsWithElementBands) {
  // With the count left empty, the one number between the ends is filled. Three rows of three
  // nodes then give 2 * 2 quads.
  lines({"node,1,0,0,0", "node,3,2,0,0", "node,101,0,1,0", "node,103,2,1,0", "node,201,0,2,0", "node,203,2,2,0",
         "nodefill,1,3,,,,,3,100,,,,1"});
  EXPECT_FALSE(error_shown());
  expect_point(at(102), 1, 1, 0);
  expect_point(at(202), 1, 2, 0);
  ASSERT_EQ(elem_count, 4);
  // The quad crosses to the next row first, unlike the bands of the node copy, which run along the
  // row first.
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 101, 102, 2}));
}

TEST_F(NodeFillTest, CylindricalAngleRules) {
  struct Case {
    std::vector<std::string> setup;
    const char* fill;
    int count;
    std::vector<double> angles;  // of nodes 2 .. count + 1, in degrees (-180 .. 180)
  };
  // Each fill has four gaps. A full turn gives 90 degrees each; 340 degrees through 0 gives 85
  // each; the short way covers 20 degrees, so 5 each, from -170 down past -180 to 175.
  const Case cases[] = {
      // equal angles, radius and height: a full turn
      {{"node,1,10,0,0", "node,5,10,0,0"}, "nodefill,1,5,-3", 3, {90, 180, -90}},
      // -170 to 170 degrees: the positive way through 0
      {{"node,1,10,-170,0", "node,5,10,170,0"}, "nodefill,1,5,3", 3, {-85, 0, 85}},
      // with the shortest way through 180
      {{"short_cut,1", "node,1,10,-170,0", "node,5,10,170,0"}, "nodefill,1,5,3", 3, {-175, 180, 175}},
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    // The system must be set again after the reset and before the nodes, whose second value is
    // read as an angle.
    line("cyl,0,0,0");
    lines(c.setup);
    line(c.fill);
    ASSERT_FALSE(error_shown()) << c.fill << " " << last_message();
    for (int k = 0; k < c.count; ++k) {
      const double a = angle_of(k + 2);
      // remainder() folds the difference into one turn, so -180 and 180 count as the same angle.
      EXPECT_NEAR(std::fabs(std::remainder(a - c.angles[static_cast<std::size_t>(k)], 360.0)), 0.0, 1e-9) << c.fill << " node " << k + 2;
      EXPECT_NEAR(std::hypot(at(k + 2)[0], at(k + 2)[1]), 10.0, 1e-9);
    }
  }
  TForm2::Trace_Shokica(true);
  lines({"cyl,0,0,0", "node,1,10,30,0", "node,5,10,30,8", "nodefill,1,5,-3"});
  for (int k = 2; k <= 4; ++k) EXPECT_NEAR(angle_of(k), 30, 1e-9) << "ends at different heights stay on the ray";
  EXPECT_NEAR(at(3)[2], 4, 1e-9);
}

TEST_F(NodeFillTest, InterpolatedComponentsLastForOneFill) {
  // Only x is to be interpolated, so the existing node 2 keeps y = z = 7 and gets x = 1. The
  // choice falls back to all three axes after one fill, as the second fill shows.
  lines({"node,1,0,0,0", "node,2,7,7,7", "node,3,2,2,2", "fcoordinate,1", "nodefill,1,3,1"});
  expect_point(at(2), 1, 7, 7);
  EXPECT_EQ(scr_fill_axis, (std::array<std::int32_t, 4>{0, 1, 1, 1}));
  line("nodefill,1,3,1");
  expect_point(at(2), 1, 1, 1);
  // Node 20 does not exist yet and has no old x and y to keep, so the axis choice has no effect on
  // it.
  lines({"fcoordinate,3", "nodefill,1,3,1,20,1"});
  expect_point(at(20), 1, 1, 1, "a new node takes every component");
}

TEST_F(NodeFillTest, RowFormAlongAPolyline) {
  // The row is 4 long and 7 inner nodes cut it into 8 gaps of 0.5. Both ends are copied too, which
  // makes nine nodes, 101 to 109.
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "node,4,3,0,0", "node,5,4,0,0", "nodefill,-1,-5,7,101,1"});
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(101), 0, 0, 0);
  expect_point(at(102), 0.5, 0, 0);
  // The node on node 5 takes its number when the walk enters the last segment: after the
  // fill nodes at 0.5, 1, ..., 3 (101 + 1 .. 101 + 6), before the one at 3.5.
  expect_point(at(108), 4, 0, 0);
  expect_point(at(109), 3.5, 0, 0);
  EXPECT_EQ(node_count, 5 + 9);
  EXPECT_EQ(last_message().rfind(" (2) 節点群1～5", 0), 0u);
  line("nodefill,-1,-5,7");
  EXPECT_TRUE(error_shown()) << "4 is not divisible by 7 + 1";
  EXPECT_EQ(last_message(), "ERROR ERROR -1-->-5 number of node filling=7  cannot be divided by 5th input.");
}

TEST_F(NodeFillTest, RowFormWithARatioAboveOneWalksBack) {
  // The ratio of 3 turns the walk round: it starts on node 5 with 101 + 8 = 109 and counts down.
  // Number 101 goes to the last fill node, between nodes 1 and 2.
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "node,4,3,0,0", "node,5,4,0,0", "nodefill,-1,-5,7,101,1,3"});
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(last_message().rfind(" (4)節点群5～1", 0), 0u);
  expect_point(at(109), 4, 0, 0, "numbers are handed out downwards from u + 8v");
  expect_point(at(102), 0, 0, 0, "node 1's place takes the number handed out on entering the last segment");
  EXPECT_LT(at(109)[0] - at(108)[0], at(104)[0] - at(103)[0]) << "gaps grow towards node 1";
}

TEST_F(NodeFillTest, ARowWithAMissingNodeOrNoRoomMakesNothing) {
  // Each number from 1 to 4 has to exist; the gap at 3 stops the fill before any node is made.
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,4,3,0,0", "nodefill,-1,-4,2,101,1"});
  EXPECT_EQ(last_message(), "Error. Node 3 does not exist.");
  EXPECT_EQ(node_count, 3);
  clear_error();
  // Two inner nodes and two ends need four numbers, 99998 to 100001, and the last one passes the
  // limit.
  lines({"node,3,2,0,0", "nodefill,-1,-4,2,99998,1"});
  EXPECT_EQ(last_message(), "ERROR ERROR  NODE NUMBER LESS THAN 0 or Greater than 100000 is not acceptable");
  EXPECT_EQ(node_count, 4);
}

TEST_F(NodeFillTest, SelectedNodesAndTheirPartners) {
  lines({"node,5,0,0,0", "node,15,10,0,0", "node,30,0,5,0"});
  select_nodes({5, 30});
  // Node 5 finds its partner 15. Node 30 would need 40, which does not exist, and is passed over
  // without an error, yet the report still counts it among the selected nodes.
  line("nodefill,sall,sall+10");
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(node_count, 3 + 9);
  for (int k = 6; k <= 14; ++k) expect_point(at(k), k - 5, 0, 0);
  EXPECT_EQ(last_message(), "Generate nodes by filling.  Num. of sellected nodes=2　Num. of generated Nodes =9　Add=1  Global");
  // Only adding a number is accepted for the partner here, not multiplying; in the second
  // statement 10 does not divide by 2 + 1.
  for (const char* l : {"nodefill,sall,sall*10", "nodefill,sall,sall+10,2"}) {
    clear_error();
    line(l);
    EXPECT_TRUE(error_shown()) << l;
    EXPECT_EQ(node_count, 12) << l;
  }
}

TEST_F(NodeFillTest, ContourInterpolation) {
  lines({"node,1000,0,0,0", "node,101,0,0,0", "node,102,1,0,0", "node,103,2,0,0", "node,104,3,0,0", "node,105,4,0,0"});
  // With no start number the new nodes follow the highest one, 1000. As in the row form, 1008 goes
  // to the far end and 1009 to the last inner node.
  line("shapefill,101,105,7,,,,,,,first,last");
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(1001), 0, 0, 0);
  expect_point(at(1009), 3.5, 0, 0);
  EXPECT_EQ(var_value[find_variable("last")], 1009);
  EXPECT_EQ(var_value[find_variable("first")], 1001);
  EXPECT_EQ(last_message(), "  Temporary-1 first=1001  Temporary-2 last=1009");
  for (const char* l : {"shapefill,0,105,7", "shapefill,101,105,7,,0,0"}) {
    clear_error();
    line(l);
    EXPECT_TRUE(error_shown()) << l;
  }
  EXPECT_EQ(last_message(), "ERROR ERROR  Value of the 6th input 0 is not acceptable") << "the ratio is tested before the increment";
}

TEST_F(NodeFillTest, ContourFromTheHigherEnd) {
  lines({"node,101,0,0,0", "node,102,1,0,0", "node,103,2,0,0", "node,104,3,0,0", "node,105,4,0,0"});
  // Given from the higher end, the numbers still start at node 101 but run downwards from 201 + 8
  // = 209. The far end takes 202 on entering the last segment, which leaves 201 for the inner node
  // at 3.5.
  line("shapefill,105,101,7,201,1");
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(209), 0, 0, 0, "the node on 101 receives nlast");
  expect_point(at(202), 4, 0, 0);
  expect_point(at(201), 3.5, 0, 0, "the last number handed out is nstart");
}

}  // namespace
}  // namespace rv
