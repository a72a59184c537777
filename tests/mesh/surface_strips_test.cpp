// Surface strips: a line of selected nodes swept along a vector into quadrilaterals, in both
// command forms; duplicates cleared, the line ordered from its extreme node, the refusals
// (no count, a negative count, too few nodes), the short sweep that makes nothing.
#include "mesh/surface_strips.h"
#include "mesh_test_support.h"
#include "selection/edge_list.h"
#include "shell/ui_flags.h"

namespace rv {
namespace {

class SurfaceStripsTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0"});
    select_nodes({1, 2, 3});
  }
};

TEST_F(SurfaceStripsTest, ALineSweptAlongAVectorBecomesABandOfQuadrilaterals) {
  struct Case {
    const char* statement;
    std::vector<std::int32_t> first_element;
    double first_x;  // x of node 100: the line's start
    const char* message;
  };
  const Case cases[] = {
      {"面要素作成,2,100,0,0,10", {101, 100, 103, 104}, 2, "Surface has cleated"},
      {"flatsurface,2,100,0,0,10", {101, 100, 103, 104}, 2, "面要素作成。座標=0,0,10 節点番号＝100～"},
      {"面要素作成,2,100,0,0,10,-1", {101, 100, 103, 104}, 0, "Surface has cleated"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.statement);
    TearDown();
    SetUp();
    const std::int32_t nodes = node_count, elems = elem_count;
    line(k.statement);
    ASSERT_FALSE(error_shown()) << last_message();
    EXPECT_EQ(node_count - nodes, 9);
    EXPECT_EQ(elem_count - elems, 4);
    EXPECT_EQ(conn(elems + 1, 4), k.first_element);
    EXPECT_EQ(at(100), (std::array<double, 3>{k.first_x, 0, 0}));
    EXPECT_EQ(at(102), (std::array<double, 3>{2 - k.first_x, 0, 0}));
    EXPECT_EQ(at(104), (std::array<double, 3>{1, 0, 5}));
    EXPECT_EQ(at(108), (std::array<double, 3>{2 - k.first_x, 0, 10}));
    for (int e = elems + 1; e <= elem_count; ++e) EXPECT_EQ(elem_rec[e].property, 1);
    EXPECT_EQ(last_message(), k.message);
  }
}

TEST_F(SurfaceStripsTest, TheReverseCommandTurnsEveryQuadrilateral) {
  lines({"reverse", "面要素作成,1,100,0,0,10"});
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{100, 101, 104, 103}));
  line("flatsurface,1,200,0,0,10");
  EXPECT_EQ(edge_count, 3);  // the edge-list form keeps its line there
  EXPECT_EQ(scr_reverse_new, 0);  // the dispatcher clears the switch after the command
}

TEST_F(SurfaceStripsTest, CoincidentNodesLeaveOneLineNode) {
  lines({"node,4,1,0,0"});  // on node 2
  select_nodes({4});
  line("面要素作成,1,100,0,0,10");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(elem_count, 2);  // three line nodes, not four
  EXPECT_EQ(node_count, 4 + 6);
  // Only two nodes, and those coincide: one line node, nodes but no element.
  reset_model_tables();
  allocate(2000, 100000);
  lines({"node,1,0,0,0", "node,2,0,0,0"});
  select_nodes({1, 2});
  line("面要素作成,2,100,0,0,10");
  EXPECT_EQ(node_count, 2 + 3);
  EXPECT_EQ(elem_count, 0);
}

TEST_F(SurfaceStripsTest, RefusalsAndTheShortSweep) {
  expect_refused("面要素作成,0,100,0,0,10", "Error Ist Item nbumber of division must be greater than 1 ");
  expect_refused("面要素作成,-2,100,0,0,10", "Error Ist Item nbumber of division must be greater than 1 ");
  expect_refused("flatsurface,-2,100,0,0,10", "エラー、分割数は、１以上を指定して下さい。");
  expect_refused("面要素作成,2,,0,0,10", "NODE NUMBER LESS THAN 0");
  // The short sweep is a note, not an error: the run goes on.
  line("面要素作成,2,100,0,0,0.01");
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(last_message(), "Cannot make surface. omit processing");
  EXPECT_EQ(node_count, 3);
  for (int s = 2; s <= 3; ++s) node_flag.at(s, 2) = 0;
  expect_refused("面要素作成,2,100,0,0,10", "エラー、節点が選択さあれておりません。　選択節点数=1");
  expect_refused("flatsurface,2,100,0,0,10", "エラー、節点が選択されておりません。　選択節点数=1");
}

TEST_F(SurfaceStripsTest, DuplicatesAndOrderOnTheEdgeList) {
  // A bent line 3 - 1 - 2 - 5 in table order 1, 2, 3, 4, 5 with node 4 on node 2.
  lines({"node,4,1,0,0", "node,5,1,0.9,0"});
  edge_count = 5;
  for (int k = 1; k <= 5; ++k) edge_list[k].a = slot(k);
  TForm2::kasanari_shoukyo(1, 1, 1e-3, 3);
  ASSERT_EQ(edge_count, 4);
  TForm2::narabi_kae_3(1, -1);  // from the smallest x
  std::vector<std::int32_t> order;
  for (int k = 1; k <= edge_count; ++k) order.push_back(node_label[edge_list[k].a]);
  EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 5, 3}));
}

}  // namespace
}  // namespace rv
