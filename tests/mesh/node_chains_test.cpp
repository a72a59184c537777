// Node-chain operations over the edge list: arc height, a point at a distance from a chain, a
// band of shells between two chains (open and closed), the nearest-neighbour reordering.
#include "import/frontistr_mesh_reader.h"
#include "mesh/coordinate_systems.h"
#include "mesh/node_chains.h"
#include "mesh_test_support.h"
#include "selection/edge_list.h"

namespace rv {
namespace {

class NodeChainsTest : public MeshTest {
 protected:
  // Chain c (1 to 3) of the edge list holds the nodes of `labels` in that order.
  void set_chain(int c, const std::vector<int>& labels) {
    for (std::size_t k = 0; k < labels.size(); ++k) {
      EdgeRow& row = edge_list[k + 1];
      (c == 1 ? row.a : c == 2 ? row.b : row.c) = slot(labels[k]);
    }
    (c == 1 ? edge_count : edge_column_count[static_cast<std::size_t>(c - 2)]) = static_cast<std::int32_t>(labels.size());
  }
};

TEST_F(NodeChainsTest, ArcHeightAndSign) {
  lines({"node,1,0,0,0", "node,2,3,0,0", "node,3,20,0,0"});
  set_chain(1, {1});
  struct Case {
    int node;
    double r, expected;
  };
  const Case cases[] = {{1, 5, 0}, {2, 5, std::sqrt(25.0 - 4.0)}, {3, 5, 5}, {3, -5, -5}, {2, 3, 3}};
  for (const Case& k : cases) EXPECT_NEAR(TForm2::Define_z(1, slot(k.node), 1, k.r), k.expected, 1e-12) << k.node << " " << k.r;
  EXPECT_EQ(TForm2::Sgn(0), 1);
  EXPECT_EQ(TForm2::Sgn(-1e-9), -1);
}

TEST_F(NodeChainsTest, PointAtADistanceIsRefinedOnTheChain) {
  // Chain on the x axis at 0 to 3, the point looked for from (10, 0, 0) at distance 2 from
  // node 1: each pass scales h by haba over the distance to the nearest chain node (at least
  // 0.1), so h runs 2, 40, 80/37, 80/3, then 80/3 x 2 / (80/3 - 3).
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "node,4,3,0,0"});
  set_chain(1, {1, 2, 3, 4});
  TForm2::Define_xyz_haba(10, 0, 0, 2, 1);
  const double h3 = (80.0 / 37) * 2 / (80.0 / 37 - 2);
  EXPECT_NEAR(scr_csys_out[1], h3 * 2 / (h3 - 3), 1e-9);
  EXPECT_NEAR(scr_csys_out[2], 0, 1e-12);
  EXPECT_EQ(node_label[edge_list[1].c], 4);  // nearest to the point of the fourth pass, at 80/3
}

TEST_F(NodeChainsTest, BandOfShellsBetweenTwoChains) {
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "node,11,0,4,0", "node,12,1,4,0", "node,13,2,4,0", "node,14,3,4,0"});
  set_chain(1, {1, 2, 3});
  set_chain(2, {11, 12, 13, 14});
  expect_refused("x", "エラー　　接続辺に存在する節点の数が一致しません。", [](const std::string&) { TForm2::Aida_sakusei(1, 100, 1); });
  set_chain(2, {11, 12, 13});
  work_value.assign(20002, 0.0f);
  work_value[1] = 1.0f;   // s_2
  work_value[20000] = 0;  // h
  work_value[20001] = 4;  // o
  TForm2::Aida_sakusei(1, 100, 1);
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 7 + 9);
  EXPECT_EQ(elem_count, 4);
  EXPECT_EQ(at(101), (std::array<double, 3>{0, 1, 0}));  // w = 1 - (1 - 0)/4
  EXPECT_EQ(at(102), (std::array<double, 3>{0, 4, 0}));
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{101, 100, 103, 104}));
  EXPECT_EQ(conn(4, 4), (std::vector<std::int32_t>{105, 104, 107, 108}));
}

TEST_F(NodeChainsTest, ClosedRingsAreJoinedRound) {
  // Two squares, side 2 and 4, about the origin: rings of four nodes.
  lines({"node,1,1,1,0", "node,2,-1,1,0", "node,3,-1,-1,0", "node,4,1,-1,0", "node,11,2,2,0", "node,12,-2,2,0", "node,13,-2,-2,0",
         "node,14,2,-2,0"});
  set_chain(1, {1, 2, 3, 4});
  set_chain(2, {11, 12, 13, 14});
  work_value.assign(20002, 0.0f);
  lines({"reverse"});
  TForm2::Aida_sakusei(1, 100, 0);
  EXPECT_EQ(elem_count, 4);
  EXPECT_EQ(conn(4, 4), (std::vector<std::int32_t>{106, 107, 101, 100}));  // (4,2),(4,1),(1,1),(1,2) reversed
}

TEST_F(NodeChainsTest, ChainReorderedAsNearestNeighbourPath) {
  lines({"node,1,3,0,0", "node,2,0,0,0", "node,3,2,0,0", "node,4,1,0,0"});
  set_chain(3, {1, 2, 3, 4});
  TForm2::narabi_kae_z(3, -1, 0, 0);
  std::vector<int> order;
  for (int k = 1; k <= 4; ++k) order.push_back(node_label[edge_list[k].c]);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
  set_chain(2, {1});
  TForm2::narabi_kae_z(2, 100, 0, 0);
  EXPECT_EQ(node_label[edge_list[1].b], 1);
}

}  // namespace
}  // namespace rv
