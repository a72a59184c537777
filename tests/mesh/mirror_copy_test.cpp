// Mirror copies of nodes: range and selected forms, Cartesian and cylindrical planes.
#include "mesh/coordinate_systems.h"
#include "platform/application.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Mirrors nodes in a constant-coordinate plane and checks the positions, numbers and table slots
// of the images. Every test starts from ten nodes, k at (k, 2k, 3), so an image can be worked out
// by hand: a plane at p sends a coordinate c to 2p - c. The statement gives the source range or
// the selection, then the number offset, one plane value among three fields, and an optional
// switch.
class MirrorCopyTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    std::vector<std::string> l;
    for (int k = 1; k <= 10; ++k) l.push_back("node," + std::to_string(k) + "," + std::to_string(k) + "," + std::to_string(2 * k) + ",3");
    lines(l);
  }
};

TEST_F(MirrorCopyTest, RangeWithOffset) {
  line("symmcopy,1,10,100,0");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 20);
  for (int k = 1; k <= 10; ++k) expect_point(at(100 + k), -k, 2 * k, 3);
  EXPECT_EQ(last_message(), "Symmetric Copy  (Node number1-->10 add=100　 X=0)");
  // Plane z = 1 sends z = 3 to 2 - 3 = -1, and x returns to 1 because the source is mirrored
  // again, not the earlier image.
  line("symmcopy,1,2,100,,,1");
  EXPECT_EQ(node_count, 20) << "an existing image is overwritten in place";
  expect_point(at(101), 1, 2, -1);
}

TEST_F(MirrorCopyTest, ConsecutiveNumbersUseUpMissingLabels) {
  node_label[5] = 50;  // label 5 no longer exists
  node_index_of_label[5] = 0;
  // Negative bounds make the third field the first new number instead of an offset. Labels are
  // walked from 10 down to 1, so 10 becomes 201 and 1 becomes 210.
  line("symmcopy,-1,-10,201,,5");
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(201), 10, -10, 3);
  expect_point(at(202), 9, -8, 3);
  expect_point(at(210), 1, 8, 3);
  EXPECT_EQ(slot(206), 0) << "the missing label 5 still uses up 206";
}

TEST_F(MirrorCopyTest, Refusals) {
  struct Case {
    const char* line;
    const char* message;
  };
  // With offset 99995, labels from 6 up pass the limit of 100000; with -5, labels 1 to 5 would
  // become -4 to 0.
  const Case cases[] = {
      {"symmcopy,-1,-10,0,0", "ERROR ERROR  3rd figue must be greater than 1 "},
      {"symmcopy,-1,10,5,0", "ERROR ERROR  Value of 1st 2nd  Input is wrong "},
      {"symmcopy,1,10,5,0,0", "ERROR ERROR  2 of 4th 5th 6th Input must be blunk "},
      {"symmcopy,1,10,5", "ERROR ERROR  One of 4th 5th 6th Input must be set "},
      {"symmcopy,20,30,5,0", "エラー　コピー元、節点20～30が存在しません。 入力7番目が-1なら、コピーせず処理を飛ばします"},
      {"symmcopy,1,10,99995,0", "エラー　節点番号上限 100000 を超えました"},
      {"symmcopy,1,10,-5,0", "Error Error   Node Number must be greater than 1"},
  };
  for (const Case& c : cases) {
    clear_error();
    line(c.line);
    EXPECT_TRUE(error_shown()) << c.line;
    EXPECT_EQ(last_message(), c.message) << c.line;
    EXPECT_EQ(node_count, 10) << c.line;
    expect_point(at(1), 1, 2, 3, c.line);
  }
  clear_error();
  // The same absent range passes when the seventh input is -1, and the closing message still
  // appears.
  line("symmcopy,20,30,5,0,,,-1");
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(last_message(), "Symmetric Copy  (Node number20-->30 add=5　 X=0)");
  // Raising the count leaves too little room for ten images without having to create the nodes.
  node_count = mesh::last_node_slot() - 5;
  direct("symmcopy,1,10,100,0", TForm2::Set_Node_SymCopy);
  EXPECT_EQ(last_message(), "エラー　節点数が2000を超えています。");
  EXPECT_EQ(node_count, mesh::last_node_slot() - 5);
}

TEST_F(MirrorCopyTest, CylindricalPlanesAndTheGlobalSwitch) {
  // With the cylindrical system active, 10 and 30 are radius and angle, while the table holds the
  // Cartesian point.
  lines({"cyl,0,0,0", "node,50,10,30,0", "symmcopy,50,50,1,,0"});
  const auto p = at(51);
  EXPECT_NEAR(p[0], 10 * std::cos(M_PI / 6), 1e-9);
  EXPECT_NEAR(p[1], -10 * std::sin(M_PI / 6), 1e-9) << "θ = 30 becomes -30";
  line("symmcopy,50,50,2,,0,,-1");
  expect_point(at(52), at(50)[0], -at(50)[1], 0, "field 7 = -1 mirrors in global y");
}

TEST_F(MirrorCopyTest, SelectedNodes) {
  select_nodes({2, 3});
  line("symmcopy,sall,,1000,,,0");
  EXPECT_EQ(node_count, 12);
  expect_point(at(1002), 2, 4, -3);
  // Slot 3 is copied before slot 2, so 1003 takes slot 11 and 1002 slot 12.
  EXPECT_EQ(node_label[11], 1003) << "new nodes follow the source slots downwards";
  EXPECT_EQ(node_flag.at(11, 2), 0) << "new nodes are not selected";
  // Plane x = 5 sends node 2 from x = 2 to 10 - 2 = 8.
  line("symmcopy,sall,,0,5");
  expect_point(at(2), 8, 4, 3, "offset 0 mirrors in place");
  EXPECT_EQ(node_count, 12);
}

TEST_F(MirrorCopyTest, ProgressBarFollowsTheWalk) {
  std::vector<int> positions;
  bool shown = true;
  platform::set_message_backend([&] {
    positions.push_back(TForm1::ProgressBar1.Position);
    shown = shown && TForm1::ProgressBar1.Visible && TForm1::ProgressBar1.Max == 10;
  });
  line("symmcopy,1,10,100,0");
  // The callback holds references to local variables, so it has to be removed before the test
  // returns.
  platform::set_message_backend({});
  EXPECT_TRUE(shown);
  EXPECT_EQ(positions, (std::vector<int>{2, 4, 6, 8, 10})) << "every quarter of ten labels, at least every 2";
  EXPECT_FALSE(TForm1::ProgressBar1.Visible);
}

}  // namespace
}  // namespace rv
