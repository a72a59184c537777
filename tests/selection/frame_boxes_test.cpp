// Frames round the selected nodes and elements.
#include "selection/frame_boxes.h"
#include "selection_test_support.h"
#include "view/view_state.h"

namespace rv {
namespace {

class FrameBoxTest : public SelectionTest {
 protected:
  // Node 4 lies far outside the other three, so a box round the whole model cannot be mistaken for
  // one round nodes 1 to 3. The frame list is global and is emptied before each test.
  void SetUp() override {
    SelectionTest::SetUp();
    node_at(1, 0, 0, 0);
    node_at(2, 1, 2, 0);
    node_at(3, 3, 1, 5);
    node_at(4, -9, -9, -9);
    view_frame_box.clear();
    view_frame_state = 0;
  }
  // Smallest and largest coordinate of the records from..to.
  static std::array<double, 6> extent(int from, int to) {
    std::array<double, 6> r{1e30, 1e30, 1e30, -1e30, -1e30, -1e30};
    for (int k = from; k <= to; ++k)
      for (int p : {0, 6})
        for (int a = 0; a < 3; ++a) {
          // A record holds the two ends of a line, with x, y, z starting at positions 0 and 6.
          r[a] = std::min(r[a], view_frame_box[k][p + a]);
          r[3 + a] = std::max(r[3 + a], view_frame_box[k][p + a]);
        }
    return r;
  }
};

// A box takes 12 records: 0 to 11 for the whole model, 12 to 23 for the first selection box. The
// state is the number of records in use, and the call with -1 leaves it negative, at -36.
TEST_F(FrameBoxTest, SelectedNodesAddABoxAfterTheFirst) {
  select_nodes({1, 2, 3});
  TForm3::make_waku(1, 1);
  EXPECT_EQ(view_frame_state, 24);
  EXPECT_EQ(extent(12, 23), (std::array<double, 6>{0, 0, 0, 3, 2, 5}));
  TForm3::make_waku(1, 0);
  EXPECT_EQ(view_frame_state, 24) << "the whole model replaces the first box";
  EXPECT_EQ(extent(0, 11), (std::array<double, 6>{-9, -9, -9, 3, 2, 5}));
  TForm3::make_waku(1, -1);
  EXPECT_EQ(view_frame_state, -36);
}

TEST_F(FrameBoxTest, NothingSelectedLeavesTheFrame) {
  TForm3::make_waku(1, 1);
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "Error No Node sellected ");
  EXPECT_EQ(view_frame_state, 0);
  clear_error();
  line("elem,1,2,3,3");
  TForm3::make_waku_e(1, 1);
  EXPECT_EQ(last_message(), "Error No Element sellected ");
  clear_error();
  elem_flag.at(1, 2) = 1;
  TForm3::make_waku_e(1, 1);
  EXPECT_EQ(extent(12, 23), (std::array<double, 6>{0, 0, 0, 3, 2, 5}));
}

}  // namespace
}  // namespace rv
