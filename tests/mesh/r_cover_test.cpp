// The R cover and the square cover: layer radii and heights, the quarter core, the special
// forms of SR = 0, a pipe closed at both ends by full-circle covers (closed surface, one
// orientation, nodes inside the circle, counts), and the refusals.
#include "cover_test_support.h"
#include "mesh/cover_settings.h"
#include "mesh/mesh_text.h"
#include "mesh_test_support.h"
#include "selection/edge_list.h"

namespace rv {
namespace {

using cover_test::ring;

class RCoverTest : public MeshTest {
 protected:
  // Nodes 1 .. n on a circle of radius 10 at z = 0, from `from` in steps of `step` degrees,
  // all selected, in the cylindrical input system about the z axis.
  void arc(int n, double from, double step, double z = 0) {
    std::vector<std::string> s{"cylindrical,0,0,0,0,0,0"};
    const auto r = ring(1, n, 10, from, step, z);
    s.insert(s.end(), r.begin(), r.end());
    s.push_back("nodesel,n,n,1," + std::to_string(n));
    lines(s);
    ASSERT_FALSE(error_shown()) << last_message();
  }
  static double radius(int label) { return std::hypot(at(label)[0], at(label)[1]); }
  static double angle(int label) { return std::atan2(at(label)[1], at(label)[0]) * 180 / M_PI; }
  static void expect_cyl(int label, double r, double the, double z) {
    SCOPED_TRACE("node " + std::to_string(label));
    EXPECT_NEAR(radius(label), r, 1e-9);
    if (r > 1e-9) {
      EXPECT_NEAR(angle(label), the, 1e-9);
    }
    EXPECT_NEAR(at(label)[2], z, 1e-9);
  }
};

TEST_F(RCoverTest, QuarterCoverLayersAndCore) {
  arc(3, 0, 45);
  line("rcover,2");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(last_message(), "Rcover location Z=0has generated   R=2 Node Number=4 to 25");
  // I = 3: rounded layers at 0°, 30° and 60°; J = 2: three flat layers at z = SR.
  ASSERT_EQ(node_count, 3 + 9 + 9 + 4);
  ASSERT_EQ(elem_count, 5 * 2 + 1);
  for (int k = 0; k < 3; ++k) {
    expect_cyl(4 + k, 10, 45 * k, 0);
    expect_cyl(7 + k, 8 + 2 * std::cos(M_PI / 6), 45 * k, 1);
    expect_cyl(10 + k, 9, 45 * k, 2 * std::sin(M_PI / 3));
    expect_cyl(13 + k, 8, 45 * k, 2);
  }
  // The quarter core: corner row k = 1, a = 3; o and u at 8/3, the vertex t at 2 x 0.75 x 8 / 3.5.
  expect_cyl(19, 8.0 / 3, 0, 2);
  expect_cyl(20, 1.5 * 8 / 3.5, 45, 2);
  expect_cyl(21, 8.0 / 3, 90, 2);
  expect_cyl(16, (8 + 8.0 / 3) / 2, 0, 2);  // the middle flat layer halfway
  expect_cyl(22, 8.0 / 3, 0, 2);
  expect_cyl(23, 0, 0, 2);  // the centre
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{25, 23, 22, 24}));  // the core comes first
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{8, 7, 4, 5}));
  cover_test::expect_one_sign(1, elem_count, +1);
  // Joined to the arc by a node merge: the rounded edge starts on the arc nodes, the core
  // sides lie on the last flat layer.
  lines({"nodesel,all", "nodemerge"});
  EXPECT_EQ(node_count, 25 - 6);
  EXPECT_EQ(cover_test::coincident_pairs(1e-6), 0);
  for (std::int32_t s = 1; s <= node_count; ++s) EXPECT_LE(std::hypot(node_xyz.at(s, 1), node_xyz.at(s, 2)), 10 + 1e-9);
  cover_test::expect_one_sign(1, elem_count, +1);
}

TEST_F(RCoverTest, ReversalAndTheReverseCommand) {
  arc(3, 0, 45);
  lines({"rcover,2,,rev"});
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_NE(last_message().find("  Reverse"), std::string::npos);
  cover_test::expect_one_sign(1, elem_count, -1);
  // A negative SR turns the cover downwards and its elements with it.
  TForm2::Trace_Shokica(true);
  arc(3, 0, 45);
  line("rcover,-2");
  EXPECT_NEAR(at(13)[2], -2, 1e-9);
  cover_test::expect_one_sign(1, elem_count, -1);
}

TEST_F(RCoverTest, WithoutSrTheCoreFillsTheArcItself) {
  arc(3, 0, 45);
  lines({"rcover_ij,3,0", "rcover"});
  ASSERT_FALSE(error_shown()) << last_message();
  // Type -91: one flat layer on the arc, the core over it, the layer removed again: the core
  // takes the numbers from 4 on.
  ASSERT_EQ(node_count, 3 + 4);
  ASSERT_EQ(elem_count, 1);
  expect_cyl(4, 10, 0, 0);
  expect_cyl(5, 0, 0, 0);
  expect_cyl(6, 10, 45, 0);
  expect_cyl(7, 10, 90, 0);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{7, 5, 4, 6}));
}

TEST_F(RCoverTest, NodesOnlyAndResultVariables) {
  arc(3, 0, 45);
  line("rcover,2,100,x,,,,,ns,ne,es,ee,nr");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(elem_count, 0);
  EXPECT_EQ(node_count, 3 + 22);
  const std::string m = last_message();
  EXPECT_NE(m.find(" Compose Node Only"), std::string::npos) << m;
  EXPECT_NE(m.find(" start node Num. ns=100"), std::string::npos) << m;
  EXPECT_NE(m.find(" end node Num. ne=121"), std::string::npos) << m;
  EXPECT_NE(m.find(" end_r node Num. nr=102"), std::string::npos) << m;
  line("node,500,ne,0,0");
  EXPECT_FALSE(error_shown()) << last_message();
}

TEST_F(RCoverTest, NewNumbersReplaceOldNodesOfTheSameNumber) {
  arc(3, 0, 45);
  lines({"node,30,50,0,0", "node,40,60,0,0", "nodesel,n,n,1,3", "rcover,2,30"});
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 3 + 22);  // nodes 30 and 40 gave way to the new nodes 30 and 40
  EXPECT_NEAR(radius(30), 10, 1e-9);  // the first node of the rounded edge
  EXPECT_NEAR(radius(40), 8, 1e-9);   // a node of the first flat layer
  int forties = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) forties += node_label[s] == 40;
  EXPECT_EQ(forties, 1);
}

TEST_F(RCoverTest, PipeClosedAtBothEnds) {
  // 24 nodes a ring, rings at z = 0, 10, 20 numbered 1.., 101.., 201..; shells outwards.
  std::vector<std::string> s{"cylindrical,0,0,0,0,0,0"};
  for (int j = 0; j < 3; ++j) {
    const auto r = ring(1 + 100 * j, 24, 10, 0, 15, 10 * j);
    s.insert(s.end(), r.begin(), r.end());
  }
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 24; ++k) {
      const int a = 1 + 100 * j + k, b = 1 + 100 * j + (k + 1) % 24;
      s.push_back("elem," + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(b + 100) + "," + std::to_string(a + 100));
    }
  lines(s);
  ASSERT_FALSE(error_shown()) << last_message();
  const std::int32_t pipe_elems = elem_count;
  lines({"nodesel,n,n,1,24", "rcover,-3,,,,360"});
  ASSERT_FALSE(error_shown()) << last_message();
  // Two half covers of 13 arc rows: 6 layers of 13 and a core of 3 x 6 nodes each; 5 bands
  // of 12 and 2 x 5 core elements each.
  EXPECT_EQ(node_count, 72 + 2 * (78 + 18));
  EXPECT_EQ(elem_count - pipe_elems, 2 * (60 + 10));
  cover_test::expect_one_sign(pipe_elems + 1, elem_count, -1);
  const std::int32_t bottom_end = elem_count;
  lines({"nodesel,n,n,201,224", "rcover,3,,,,360"});
  ASSERT_FALSE(error_shown()) << last_message();
  cover_test::expect_one_sign(bottom_end + 1, elem_count, +1);
  for (std::int32_t k = 73; k <= node_count; ++k) EXPECT_LE(std::hypot(node_xyz.at(k, 1), node_xyz.at(k, 2)), 10 + 1e-9) << k;
  lines({"nodesel,all", "nodemerge"});
  ASSERT_FALSE(error_shown()) << last_message();
  // Each cover adds 2 x 70 nodes less the 11 the halves share.
  EXPECT_EQ(node_count, 72 + 2 * (140 - 11));
  EXPECT_EQ(cover_test::coincident_pairs(1e-6), 0);
  cover_test::expect_closed(1, elem_count);
}

TEST_F(RCoverTest, Refusals) {
  struct Case {
    std::vector<std::string> setup;
    const char* statement;
    const char* message;
  };
  const Case cases[] = {
      {{"global"}, "rcover,2", "ERROR coordinate must be cylindrical"},
      {{"nodesel,n,n,1,2"}, "rcover,2", "ERROR Number of sellected nodes are not sufficient. Num. of Nodes= 2"},
      {{"node,2,10,45,0.5"}, "rcover,2", "ERROR sellected Nodes must be locate at same z coordinate"},
      {{"rcover_ij,3,0"}, "rcover,2", "ERROR Both SR greater than 0 and Dvision Input 2nd Item 0 are not acceptable"},
      {{"rcover_ij,3,-1"}, "rcover", "ERROR ERROR SR 0 is not acceptable."},
      {{"node,4,10,135,0", "nodesel,n,n,1,3"}, "rcover,2,,,,,4", "ERROR NO NODE has sellected"},
      {{}, "rcover,2,,,,,99", "ERROR NO existtence of node 99"},
      {{}, "rcover,2,,,,360,1", "ERROR ERROR Nubmer of nodes are not good 3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.statement);
    TForm2::Trace_Shokica(true);
    reset_model_tables();
    allocate(2000, 100000);
    arc(3, 0, 45);
    lines(k.setup);
    clear_error();
    expect_refused(k.statement, k.message);
  }
}

TEST_F(RCoverTest, ArcsTooWideOrWithGapsAreRefused) {
  arc(9, -170, 40);  // 320°
  expect_refused("rcover,2", "ERROR loation of points are not suitable.");
  expect_refused("rcover,2,,,,,1", "ERROR Angle must be less than 300");
  TForm2::Trace_Shokica(true);
  reset_model_tables();
  allocate(2000, 100000);
  arc(2, 0, 40);
  lines({"node,3,10,120,0", "nodesel,n,n,1,3"});  // a step of 80° above the judgement angle 75°
  expect_refused("rcover,2", "ERROR.  Angle between node");
  line("rcover_ij,3,2,,,,,85");
  line("rcover,2");
  EXPECT_FALSE(error_shown()) << last_message();
}

TEST_F(RCoverTest, SquareCoverFillsTheRegionUpToTheAxis) {
  // Outline 0,0 -> along y = 10 ... two sides of the square [0,10] x [0,10]: (10,0), (10,5),
  // (10,10), (5,10), (0,10) in the x-y plane.
  lines({"node,1,10,0,0", "node,2,10,5,0", "node,3,10,10,0", "node,4,5,10,0", "node,5,0,10,0",
         "cylindrical,0,0,0,0,0,0", "nodesel,n,n,1,5", "rcover_ij,3,0"});
  ASSERT_FALSE(error_shown()) << last_message();
  line("角カバー");
  ASSERT_FALSE(error_shown()) << last_message();
  // Corner at row 3: a 3 x 3 grid of nodes, 2 x 2 elements; (5, 5) in the middle.
  ASSERT_EQ(node_count, 5 + 9);
  ASSERT_EQ(elem_count, 4);
  bool middle = false;
  for (std::int32_t s = 6; s <= node_count; ++s) middle |= std::abs(node_xyz.at(s, 1) - 5) < 1e-9 && std::abs(node_xyz.at(s, 2) - 5) < 1e-9;
  EXPECT_TRUE(middle);
  cover_test::expect_one_sign(1, 4, +1);
  lines({"nodesel,all", "nodemerge"});
  EXPECT_EQ(node_count, 5 + 9 - 5);
  // Exactly three selected nodes are refused.
  lines({"nodesel,n,n,1,3"});
  expect_refused("角カバー", "ERROR no Nodes sellected  Num. of Nodes= 3");
}

}  // namespace
}  // namespace rv
