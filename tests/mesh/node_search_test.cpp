// Node searches by position in global and cylindrical coordinates.
#include "mesh/node_search.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Runs node lines to fill the table, then calls the searches directly. The nearest-node searches
// return a slot or kNoNode, while node_search_th returns a list whose first entry is the count,
// followed by the slots.
class NodeSearchTest : public MeshTest {};

TEST_F(NodeSearchTest, NearestNodeWithTiesAndADistanceLimit) {
  EXPECT_EQ(TForm2::node_search(0, 0, 0), TForm2::kNoNode) << "no nodes";
  lines({"node,7,1,0,0", "node,8,-1,0,0", "node,9,0,5,0"});
  EXPECT_EQ(TForm2::node_search(0, 0, 0), slot(7)) << "a tie keeps the lower slot";
  EXPECT_EQ(TForm2::node_search(0, 4, 0), slot(9));
  // The nearest node, 7, is 399 away, and 399 squared is 159201.
  EXPECT_EQ(TForm2::node_search(400, 0, 0), TForm2::kNoNode) << "squared distance 100000 or more";
}

TEST_F(NodeSearchTest, CylindricalSearches) {
  lines({"cyl,0,0,0", "node,1,10,0,0", "node,2,10,45,0", "node,3,10,90,0", "node,4,10.5,90,3", "node,5,20,45,0"});
  EXPECT_EQ(TForm2::node_search_th1(10, 44, 0), slot(2));
  EXPECT_EQ(TForm2::node_search_th1(15, 45, 0), TForm2::kNoNode) << "radius more than 1 away";
  EXPECT_EQ(TForm2::node_search_th(10, 0, 90, 0, 0), (std::vector<std::int32_t>{3, slot(1), slot(2), slot(3)}));
  lines({"node,6,10,90,-2"});
  // Node 4 fits the angle and z range, but its radius of 10.5 keeps it out.
  EXPECT_EQ(TForm2::node_search_th(10, 90, 90, -5, 5), (std::vector<std::int32_t>{2, slot(6), slot(3)})) << "sorted by z";
}

TEST_F(NodeSearchTest, TwoNodesCoincideWithinATolerance) {
  lines({"node,1,0,0,0", "node,2,0.1,0.1,0.1", "node,3,0,0,0.0001"});
  EXPECT_TRUE(TForm2::Node_zahyou_check(1, 1, 3, 0.001));
  // The straight-line distance is only about 0.173, so this case tells the two measures apart.
  EXPECT_FALSE(TForm2::Node_zahyou_check(1, 1, 2, 0.3)) << "the sum of the differences is 0.3";
  EXPECT_TRUE(TForm2::Node_zahyou_check(1, 1, 2, 0.31));
  EXPECT_FALSE(error_shown());
  EXPECT_FALSE(TForm2::Node_zahyou_check(1, 1, 9, 100));
  EXPECT_EQ(last_message(), "ERROR ERROR Node9is node defined yet.");
}

}  // namespace
}  // namespace rv
