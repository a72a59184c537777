// The node move: one-line and block forms over the selected nodes.
#include "mesh/coordinate_systems.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Starts from three nodes at known places, selects some of them and runs movenode, whose three
// expressions give the new coordinates of each selected node. The xsel names stand for its global
// position, the xmot names for its position in the active coordinate system. The tests then
// compare positions and messages, and a refused move must leave the node where it was.
class NodeMoveTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    lines({"node,1,1,0,0", "node,2,0,2,0", "node,3,5,5,5"});
  }
};

TEST_F(NodeMoveTest, NothingSelected) {
  line("movenode,xsel+10,ysel,zsel");
  EXPECT_EQ(last_message(), "エラー　節点が選択されていません。");
  expect_point(at(1), 1, 0, 0);
}

TEST_F(NodeMoveTest, OneLineShiftsTheSelectedNodes) {
  select_nodes({1, 2});
  line("movenode,xsel+10,ysel,zsel");
  expect_point(at(1), 11, 0, 0);
  expect_point(at(2), 10, 2, 0);
  expect_point(at(3), 5, 5, 5);
  EXPECT_EQ(last_message(), "選択節点を移動させました  xsel+10 , ysel , zsel sel");
}

TEST_F(NodeMoveTest, OneNodeAndCylindricalRadius) {
  select_nodes({2});
  // Node 2 at (0,2,0) has radius 2 and angle 90 degrees; radius 12 at the same angle gives
  // (0,12,0).
  lines({"cyl,0,0,0", "movenode,xmot+10,ymot,zmot"});
  expect_point(at(2), 0, 12, 0);
  EXPECT_FALSE(error_shown());
}

TEST_F(NodeMoveTest, Refusals) {
  select_nodes({1});
  struct Case {
    std::vector<std::string> lines;
    const char* message;
  };
  const Case cases[] = {
      {{"movenode,xsel,zmot,0"}, "error error. Use of both xmot and xsel is not acceptable"},
      {{"movenode,xsel,,0"}, "エラー　start　を入力して下さい"},
      {{"movenode,start", "temp,a,1", "! note", "movenode,end"},
       "エラー　節点移動では、end 手前一行（のみ）は、空白文・コメント文を利用できません。"},
      {{"movenode,start", "temp,a,1", "xsel+a,ysel,zsel"}, "エラー　節点移動,end　を設定されていません"},
      {{"movenode,start", "node,7,0,0,0", "xsel,ysel,zsel", "movenode,end"},
       "エラー　節点移動では、等式　又は　if文　(if,x>0,then,a=1など)　のみ記述可能です"},
  };
  for (const Case& c : cases) {
    clear_error();
    lines(c.lines);
    EXPECT_EQ(last_message(), c.message) << c.lines[0];
    expect_point(at(1), 1, 0, 0, c.lines[0]);
  }
}

TEST_F(NodeMoveTest, BlockRunsAssignmentsAndIfStatementsPerNode) {
  select_nodes({1, 3});
  // Node 1 has x = 1, so d stays 2 and x becomes 3. Node 3 has x = 5, so d becomes 0 and only z
  // changes, from 5 to 10.
  const int end = lines({"movenode,start", "temp,d,2", "if,xsel>3,then,d=0", "xsel+d,ysel,zsel*2", "movenode,end", "node,9,0,0,0"});
  EXPECT_FALSE(error_shown()) << last_message();
  expect_point(at(1), 3, 0, 0);
  expect_point(at(3), 5, 5, 10);
  EXPECT_EQ(end, 7) << "the run goes on after the end line";
  EXPECT_NE(slot(9), 0);
  EXPECT_EQ(messages()[messages().size() - 2], "節点移動処理を終了");
}

TEST_F(NodeMoveTest, AValueThatIsNoNumberLeavesTheNode) {
  select_nodes({1, 2});
  // The divisor is zero for both nodes: 1/0 for node 1 and 0/0 for node 2, so infinity and NaN are
  // both covered.
  line("movenode,xsel/(ysel-ysel),ysel,zsel");
  EXPECT_TRUE(error_shown());
  for (int k : {1, 2}) {
    const auto p = at(k);
    EXPECT_TRUE(std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2])) << k;
  }
}

}  // namespace
}  // namespace rv
