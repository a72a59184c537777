// The node command: typed coordinates with held components, the node form, refusals, and
// nodes typed in a cylindrical system.
#include "mesh/coordinate_systems.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Typed statements go through line() or lines(), and the results are read back from the shared
// node table, the error state and the last message. Trace_Shokica(true) comes before the next
// refusal, so that an earlier error cannot satisfy the check.
class NodeCommandTest : public MeshTest {};

TEST_F(NodeCommandTest, HeldComponentsResetAnExistingNode) {
  // m and MM both hold the old component, so x and y stay 0 and only z becomes 5.
  lines({"node,10,0,0,0", "node,10,m,MM,5"});
  EXPECT_EQ(node_count, 1);
  expect_point(at(10), 0, 0, 5);
  EXPECT_EQ(last_message(), "Node 10 has been Reset at (0, 0, 5)　Number of nodes=1");
  ui_english = 0;
  line("節点,10,1.5,m,m");
  EXPECT_EQ(last_message(), "節点 10 を (1.5, 0, 5)に再設定しました。　節点数=1");
}

TEST_F(NodeCommandTest, RefusalsMakeNoNode) {
  struct Case {
    const char* line;
    const char* message;
  };
  // m needs an existing node to hold from, and node 11 has none. The number 100000 is itself
  // refused, one above the largest. A null message means only the error is checked.
  const Case cases[] = {
      {"node,11,m,0,0", "ERROR ERROR Using m is not acceptable"},
      {"node,100000,0,0,0", "Error Error Node Number must be greater than 0.　　amd must be less than 100000"},
      {"node,0,0,0,0", "Error Error Node Number must be greater than 0.　　amd must be less than 100000"},
      {"node,12,node,77", "Error 77 not acceptable."},
      {"node,12,0,0,0,3", "Error noe setting defined."},
      {"node,12,1,undefined_name_x,0", nullptr},
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    line(c.line);
    EXPECT_EQ(node_count, 0) << c.line;
    EXPECT_TRUE(error_shown()) << c.line;
    if (c.message) {
      EXPECT_EQ(last_message(), c.message) << c.line;
    }
  }
  TForm2::Trace_Shokica(true);
  lines({"spherical,0,0,0", "node,1,1,2,3"});
  EXPECT_EQ(node_count, 0);
  EXPECT_EQ(last_message(), "エラーエラー　球座標系は　サポートされておりません。");
}

TEST_F(NodeCommandTest, NoCoordinateBecomesNaN) {
  // The product 1e200*1e200 overflows a double to infinity. The cyl case is why the origin is
  // tested below as well as the node count.
  for (const char* l : {"node,1,1/0,0,0", "node,1,0,sqrt(-1),0", "node,1,0,0,1e200*1e200", "cyl,0,0,1/0"}) {
    TForm2::Trace_Shokica(true);
    line(l);
    EXPECT_TRUE(error_shown()) << l;
    EXPECT_EQ(node_count, 0) << l;
    for (double v : scr_csys.origin) EXPECT_TRUE(std::isfinite(v)) << l;
  }
  TForm2::Trace_Shokica(true);
  lines({"node,1,0,0,0", "node,2,1,0,0", "nodefill,1,2,1,5,1,1e400"});
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(node_count, 2);
}

TEST_F(NodeCommandTest, TheLargestNumberIsOneBelowTheCapacity) {
  line("node,99999,1,2,3");
  EXPECT_FALSE(error_shown());
  expect_point(at(99999), 1, 2, 3);
}

TEST_F(NodeCommandTest, CylindricalInputAndTheNodeForm) {
  // Node 10 is typed before cyl, so 3,4,5 are global; node 1 is r=10, θ=90°, which is (0, 10, 0).
  lines({"node,10,3,4,5", "cyl,0,0,0", "node,1,10,90,0"});
  expect_point(at(1), 0, 10, 0);
  EXPECT_EQ(last_message().substr(0, 24), "Node 1 has been set at (");
  EXPECT_NE(last_message().find("Cylindrical coordinate(r,th,z) =  (10, 90, 0)"), std::string::npos);
  line("node,2,node,10");
  expect_point(at(2), 3, 4, 5, "the node form takes global coordinates");
  // m holds r=10 and z=0 of the cylindrical system, not the global x=0, so 45° gives 10/√2 on both
  // axes.
  line("node,1,m,45,m");
  const auto p = at(1);
  EXPECT_NEAR(p[0], 10 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(p[1], 10 / std::sqrt(2.0), 1e-9);
  EXPECT_FALSE(error_shown());
}

TEST_F(NodeCommandTest, ExpressionsAndATableThatIsFull) {
  line("node,3,2*10,(1+2)/4,-7");
  expect_point(at(3), 20, 0.75, -7);
  TForm2::Trace_Shokica(true);
  node_count = mesh::last_node_slot();
  // Labels from 10001 up keep 5 unused, so the node needs a new slot instead of overwriting one.
  for (int s = 1; s <= node_count; ++s) node_label[s] = 10000 + s;
  direct("node,5,0,0,0", TForm2::Set_setten);
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "ERROR ERROR Number of node execeed2000");
  EXPECT_EQ(node_count, mesh::last_node_slot());
}

}  // namespace
}  // namespace rv
