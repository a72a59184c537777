// The nearest-node finder.
#include "mesh/coordinate_systems.h"
#include "selection/nearest_node.h"
#include "selection_test_support.h"

namespace rv {
namespace {

// Checks the nearest-node search on nodes at (0, 0, 0), (1, 5, 0) and (2, -3, 0), with more nodes
// added where a test needs them. The tests call the finder through near, then compare the returned
// number and the messages, labels and positions it leaves behind. A coordinate passed as kAbsent
// counts as not given.
constexpr double kAbsent = -123456789;

class NearestNodeTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    node_at(1, 0, 0, 0);
    node_at(2, 1, 5, 0);
    node_at(3, 2, -3, 0);
  }
  // The result is a double because the finder returns a node number or, with idou 1000, a
  // coordinate.
  static double near(int amb, int idou, int passes, double x, double y, double z) {
    return TForm5::setten_sel_near(1, amb, idou, passes, x, y, z);
  }
};

// At x = 1.5 nodes 2 and 3 are both 0.5 away, so the half-space alone decides between them.
TEST_F(NearestNodeTest, PassesAxesAndHalfSpaces) {
  struct Case {
    int amb, passes;
    double x, y, z;
    double expected;
  } cases[] = {
      {104, 1, 0.9, 0, 0, 1},             // all axes: 0.81 against 25.01 and 10.21
      {101, 1, 0.9, 0, 0, 2},             // x only: node 2 at x = 1
      {101, 2, 0.9, 0, 0, 1},             // second nearest along x: 0.81 against 1.21
      {101, 1, 1.6, 0, 0, 3},             // x only, point 1.6: node 3 at x = 2
      {1101, 1, 1.5, 0, 0, 3},            // half-space p: x at least 1.5 - t
      {2101, 1, 1.5, 0, 0, 2},            // half-space m: x at most 1.5 + t
      {104, 1, kAbsent, kAbsent, 4, 1},   // only z given: a tie keeps the first slot
  };
  for (const Case& c : cases) {
    EXPECT_EQ(near(c.amb, 0, c.passes, c.x, c.y, c.z), c.expected) << c.amb << " point " << c.x;
    EXPECT_FALSE(error_shown()) << c.amb << ": " << last_message();
    clear_error();
  }
  EXPECT_EQ(near(104, 1000, 1, 1.9, -3, 0), 2) << "option 1000 gives the coordinate";
}

TEST_F(NearestNodeTest, CoincidentNodesAndNothingFound) {
  // Node 4 shares the place of node 1, so two passes meet two nodes at distance 0 and the search
  // gives 0 with an error.
  node_at(4, 0, 0, 0);
  EXPECT_EQ(near(104, 0, 2, 0, 0, 0), 0);
  EXPECT_TRUE(error_shown());
  EXPECT_NE(last_message().find("ERROR 2 Nodes Exists at same Position   Node=4"), std::string::npos) << last_message();
  clear_error();
  EXPECT_EQ(near(111, 0, 1, 0, 0, 0), 0) << "no node is selected";
  EXPECT_EQ(last_message(), "ERROR ERROR No Nodes sellected. ");
  for (int s = 1; s <= node_count; ++s) EXPECT_GT(node_label[s], 0);
}

TEST_F(NearestNodeTest, MovesTheFoundNode) {
  EXPECT_EQ(near(104, 1, 1, 0.5, 0.25, 0), 1);
  expect_point(at(1), 0.5, 0.25, 0);
  EXPECT_EQ(near(101, 10, 1, 2.5, 0, 0), 3);
  expect_point(at(3), 2.5, -3, 0);
  EXPECT_EQ(sel_near_moved_count, 1);
}

TEST_F(NearestNodeTest, CylindricalArcWrapsAround) {
  const double deg = 3.14159265358979323846 / 180;
  node_at(5, 10 * std::cos(-178 * deg), 10 * std::sin(-178 * deg), 0);
  node_at(6, 10 * std::cos(150 * deg), 10 * std::sin(150 * deg), 0);
  select_nodes({5, 6});
  scr_csys.kind = 11;
  // Without the wrap node 5 would seem 353 degrees away, and node 6 at 25 degrees would win.
  EXPECT_EQ(near(112, 0, 1, 10, 175, 0), 5) << "-178 degrees lies 7 degrees of arc from 175";
}

}  // namespace
}  // namespace rv
