// Node coordinates set through the variable command's node forms.
#include "mesh/coordinate_systems.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// The temp command sets node coordinates through a period form and through function forms. xxn and
// the period form work in the current system, while xxj works in global axes.
class NodeAssignmentTest : public MeshTest {};

TEST_F(NodeAssignmentTest, PeriodForm) {
  line("temp,12.xyz,1,2,3");
  expect_point(at(12), 1, 2, 3);
  // The letters name the components to set, so y keeps its 2.
  line("temp,12.xz,5,7");
  expect_point(at(12), 5, 2, 7);
  line("temp,12.x.y,1");
  EXPECT_EQ(last_message(), "Error Error illegal usage of period");
  EXPECT_EQ(node_count, 1);
}

TEST_F(NodeAssignmentTest, FunctionFormsInACylindricalSystem) {
  // Node 5 starts at r=3, θ=90°; setting r to 10 gives (0, 10, 4).
  lines({"node,5,0,3,4", "cyl,0,0,0", "temp,xxn(5),10"});
  expect_point(at(5), 0, 10, 4);
  line("temp,xxj(5),10");
  expect_point(at(5), 10, 10, 4);
  line("temp,5.x,2");
  EXPECT_NEAR(std::hypot(at(5)[0], at(5)[1]), 2, 1e-9);
  line("temp,xyzn(99),1,90,2");
  expect_point(at(99), 0, 1, 2);
  EXPECT_EQ(last_message().rfind("節点99　xyz　座標を新規で設定します 節点番号=99", 0), 0u);
  // One component cannot define a missing node, whereas xyzn above created node 99 from three.
  line("temp,xxn(98),1");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(slot(98), 0);
}

TEST_F(NodeAssignmentTest, SphericalSystemRefusesCurrentSystemForms) {
  lines({"node,5,1,1,1", "spherical,0,0,0", "temp,xxj(5),4"});
  expect_point(at(5), 4, 1, 1);
  line("temp,yyn(5),4");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message().rfind("エラー　球座標など　利用できません", 0), 0u);
  expect_point(at(5), 4, 1, 1);
}

}  // namespace
}  // namespace rv
