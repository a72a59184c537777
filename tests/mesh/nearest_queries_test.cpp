// The nearest-node and nearest-element searches: axes, ties, counts, modes, the cylindrical
// angle by the shortest way round, moves and the refusals.
#include "mesh/coordinate_systems.h"
#include "mesh/nearest_queries.h"
#include "mesh_test_support.h"
#include "selection/selection_model.h"

namespace rv {
namespace {

constexpr double kAbsent = -123456789;

std::vector<int> selected_nodes() {
  std::vector<int> v;
  for (int s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 2)) v.push_back(node_label[s]);
  return v;
}
std::vector<int> selected_elems() {
  std::vector<int> v;
  for (int e = 1; e <= elem_count; ++e)
    if (elem_flag.at(e, 2)) v.push_back(e);
  return v;
}

// Nodes 1 (0,0,0), 2 (1,5,0), 3 (2,-3,0), 4 (1,0,7), 5 (-1,0,0).
class NearestNodesTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    lines({"node,1,0,0,0", "node,2,1,5,0", "node,3,2,-3,0", "node,4,1,0,7", "node,5,-1,0,0"});
    ASSERT_FALSE(error_shown()) << last_message();
  }
  static void near(int am, int kmax, int idou, double x, double y, double z) {
    TForm4::setten_sel_Near_Nsel(1, am, kmax, idou, x, y, z);
  }
};

TEST_F(NearestNodesTest, CountsAxesTiesAndModes) {
  struct Case {
    std::vector<int> before;
    int am, kmax;
    double x, y, z;
    std::vector<int> expected;
  } cases[] = {
      {{}, 0, 1, 0.9, 0, 0, {1}},                      // 0.81 against 1.21 (node 4 is 7 away in z)
      {{}, 0, 2, 0.9, 4, 0, {1, 2}},                   // 17.21 and 1.01
      {{}, 0, 1, 1.2, kAbsent, kAbsent, {2}},          // x alone: nodes 2 and 4 tie at 0.2, the lower slot wins
      {{}, 0, -1, 1.2, kAbsent, kAbsent, {2, 4}},      // and every node level with it along x
      {{}, 101, 1, 0, 0, 0, {3}},                      // a query code leaves the selection as it was
      {{3}, 0, 1, 0, 0, 0, {1}},                       // mode 0 replaces it
      {{3}, 2, 1, 0, 0, 0, {1, 3}},                    // 2 adds
      {{1, 3}, -1, 1, 0.1, 0, 0, {3}},                 // -1 removes among the selected
      {{}, -2, 1, 0, 0, 0, {2, 3, 4, 5}},              // -2 selects all others
      {{2, 3}, 1, 1, 0, 0, 0, {3}},                    // 1 searches the selected only
  };
  for (const Case& c : cases) {
    for (int s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 0;
    for (int l : c.before) node_flag.at(slot(l), 2) = 1;
    if (c.am == 101) node_flag.at(slot(3), 2) = 1;
    near(c.am, c.kmax, 0, c.x, c.y, c.z);
    EXPECT_FALSE(error_shown()) << c.am << "," << c.kmax << ": " << last_message();
    EXPECT_EQ(selected_nodes(), c.expected) << "mode " << c.am << " count " << c.kmax << " x " << c.x;
    EXPECT_EQ(sel_node_count, static_cast<int>(c.expected.size()));
    for (int s = 1; s <= node_count; ++s) EXPECT_GT(node_label[s], 0);
  }
}

TEST_F(NearestNodesTest, MovesAndRefusals) {
  near(0, 1, 1, 0.25, 0.5, kAbsent);
  expect_point(at(1), 0.25, 0.5, 0, "x and y searched, z kept");
  near(0, 9, 0, 0, 0, 0);
  EXPECT_EQ(last_message(), "ERROR　sellected nodes are not  sufficent must be exceed 9");
  EXPECT_TRUE(error_shown());
  clear_error();
  near(0, 1, 10, 0, 0, 0);
  EXPECT_EQ(last_message(), "エラー　節点移動は　XYZいずれか一つの座標についてのみ実施できます　Nearxなど");
  clear_error();
  line("円筒座標,0,0,0");
  ASSERT_FALSE(error_shown()) << last_message();
  ASSERT_EQ(scr_csys.kind, 11);
  near(0, 1, 0, 1, 2, 3);
  EXPECT_EQ(last_message(), "ERROR Must be Global coordinate");
  EXPECT_TRUE(error_shown());
}

// Nodes round the z axis at radius 1: angles 170, -179 and 150 degrees.
TEST_F(NearestNodesTest, CylindricalAngleWrapsRound180) {
  for (int s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 0;
  const double d = M_PI / 180;
  lines({"node,11," + std::to_string(std::cos(170 * d)) + "," + std::to_string(std::sin(170 * d)) + ",0",
         "node,12," + std::to_string(std::cos(-179 * d)) + "," + std::to_string(std::sin(-179 * d)) + ",0",
         "node,13," + std::to_string(std::cos(150 * d)) + "," + std::to_string(std::sin(150 * d)) + ",0",
         "円筒座標,0,0,0"});
  ASSERT_FALSE(error_shown()) << last_message();
  for (int l : {11, 12, 13}) node_flag.at(slot(l), 2) = 1;
  near(1, 1, 0, kAbsent, 178, kAbsent);
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(selected_nodes(), (std::vector<int>{12})) << "-179 is 3 degrees from 178, 170 is 8";
}

// Elements with centres at x = 0, 1, 1 (a tie), 3 and one 200,000 away.
class NearestElementsTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    lines({"node,1,-0.5,0,0", "node,2,0.5,0,0", "node,3,1.5,0,0", "node,4,2.5,0,0", "node,5,3.5,0,0",
           "node,6,200000,0,0", "node,7,200001,0,0"});
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {2, 3}, {4, 5}, {6, 7}}) {
      const std::int32_t e = ++elem_count;
      elem_conn.at(e, 1) = a;
      elem_conn.at(e, 2) = b;
      elem_rec[e] = ElemRecord{2, 1, 1, 1, e};
    }
  }
};

TEST_F(NearestElementsTest, TiesCountsModesAndDistance) {
  struct Case {
    int am, kosu;
    double x;
    int nearest;
    std::vector<int> expected;
  } cases[] = {
      {0, 1, 1, 3, {3}},              // two centres at x = 1: the later element wins
      {0, -1, 1, 3, {3}},
      {0, 3, 0.9, 3, {1, 2, 3}},      // the three nearest
      {-2, 1, 3.2, 4, {1, 2, 3, 5}},  // every element but the nearest
      {2, 1, 0, 1, {1, 2, 3, 5}},     // added to what -2 left
      {104, 1, 3, 4, {1, 2, 3, 5}},   // a query changes nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TForm4::elem_sel_near(1, c.am, c.kosu, c.x, kAbsent, kAbsent), c.nearest) << c.am << " " << c.x;
    EXPECT_EQ(selected_elems(), c.expected) << c.am << " " << c.x;
    EXPECT_FALSE(error_shown()) << last_message();
  }
  EXPECT_NEAR(TForm4::kyori_e(4, 1, 3, 0, 1, 0), 9 + 1, 1e-12);
  EXPECT_NEAR(TForm4::kyori_e(4, 2, 2, 0, 1, 0), 1, 1e-12);
  EXPECT_EQ(TForm4::elem_sel_near(1, 0, 1, -150000, kAbsent, kAbsent), 0) << "farther than 100,000 is never found";
  EXPECT_EQ(last_message(), "ERROR ERROR No Element sellected");
  EXPECT_TRUE(error_shown());
}

}  // namespace
}  // namespace rv
