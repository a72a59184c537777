// The nearest forms of the node and element selection commands and the solid reversal check
// of the element kind selection, run as script statements.
#include "mesh/coordinate_systems.h"
#include "mesh/element_measures.h"
#include "selection_test_support.h"

namespace rv {
namespace {

using NearFormsTest = SelectionTest;

// Nodes 1 to 6 sit at x = 1 to 6. Rows with a and d build on the row before them: the search with
// snear looks only at the selected nodes {2, 5, 6}, finds 5 nearest to 5.2 and removes it. Along y
// all nodes are equally far from 3, so the lowest slot wins.
TEST_F(NearFormsTest, NodeSelectionNearestForms) {
  node_line(6);
  struct Case {
    const char* line;
    std::vector<int> expected;
  } cases[] = {
      {"nodesel,n,nearx,2.4", {2}},
      {"nodesel,n,nearx,2.5", {2}},              // a tie: the lower slot
      {"nodesel,a,near,6,0,0,2", {2, 5, 6}},     // the two nearest added
      {"nodesel,d,snear,5.2,0,0", {2, 6}},       // the nearest selected node removed
      {"nodesel,n,neary,,3", {1}},               // every node ties along y
      {"nodesel,alld,nearx,1", {2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    line(c.line);
    EXPECT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(selected_nodes(), c.expected) << c.line;
    EXPECT_EQ(sel_node_count, static_cast<int>(c.expected.size())) << c.line;
  }
  line("nodesel,n,nearx,2.4");
  EXPECT_EQ(scr_csys_out[1], 2.4);
  EXPECT_EQ(scr_csys_out[2], 0) << "an absent coordinate reads 0 afterwards";
  EXPECT_EQ(scr_csys_out[3], 0);
  // Asking for more nodes than the model has is an error; the count is not cut down to six.
  line("nodesel,n,near,0,0,0,7");
  EXPECT_TRUE(error_shown()) << "seven nodes wanted of six";
}

// The bars span x = 1 to 2, 3 to 4, 5 to 6 and 7 to 8. snearx chooses among the selected {2, 3, 4}
// and removes bar 3 as the nearest to 5; alld then starts again from the whole model and drops
// only bar 1.
TEST_F(NearFormsTest, ElementSelectionNearestForms) {
  node_line(8);
  lines({"elem,1,2", "elem,3,4", "elem,5,6", "elem,7,8"});
  ASSERT_EQ(elem_count, 4);
  struct Case {
    const char* line;
    std::vector<int> expected;
  } cases[] = {
      {"elemsel,n,nearx,3.4", {2}},
      {"elemsel,a,near,7.5,0,0,2", {2, 3, 4}},
      {"elemsel,d,snearx,5", {2, 4}},
      {"elemsel,alld,nearx,0", {2, 3, 4}},
  };
  for (const Case& c : cases) {
    line(c.line);
    EXPECT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(selected_elems(), c.expected) << c.line;
    EXPECT_EQ(sel_elem_count, static_cast<int>(c.expected.size())) << c.line;
  }
}

// Two unit cubes: element 1 right-handed, element 2 left-handed (rings exchanged).
class SolidReversalTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,11,0,0,1", "node,12,1,0,1",
           "node,13,1,1,1", "node,14,0,1,1", "elem,1,2,3,4,10", "elem,1,2,3,4,10"});
    // Both elem lines make the same cube, so the second is rewritten with its upper ring first.
    // That turns the sign of its volume negative, which the two volume assertions confirm before a
    // test starts.
    const int rings[8] = {11, 12, 13, 14, 1, 2, 3, 4};
    for (int c = 1; c <= 8; ++c) elem_conn.at(2, c) = rings[c - 1];
    ASSERT_FALSE(error_shown()) << last_message();
    ASSERT_EQ(elem_count, 2);
    ASSERT_GT(TForm3::Hexa_taiseki(1), 0);
    ASSERT_LT(TForm3::Hexa_taiseki(2), 0);
  }
};

TEST_F(SolidReversalTest, FindsAndTurnsLeftHandedSolids) {
  line("elemsel,n,solid,rev");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(selected_elems(), (std::vector<int>{2}));
  // A refused mode sets the count to 0 but leaves the element flags, so the two disagree after
  // this error.
  line("elemsel,a,solid,rev");
  EXPECT_TRUE(error_shown()) << "only modes n and r check the turn";
  EXPECT_EQ(sel_elem_count, 0);
  EXPECT_EQ(selected_elems(), (std::vector<int>{2})) << "the selection stays";
  clear_error();
  // With -2 the reversed solids in the selection are turned in place, and the message about them
  // is still shown. The volume of element 2 becomes positive, so the next search finds nothing.
  line("elemsel,r,solid,rev,-2");
  EXPECT_EQ(last_message(), "エラー　左回転のソリッド要素があります");
  EXPECT_EQ(selected_elems(), (std::vector<int>{2}));
  EXPECT_GT(TForm3::Hexa_taiseki(2), 0) << "turned around in place";
  clear_error();
  line("elemsel,n,solid,rev,-1");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(selected_elems(), std::vector<int>{});
}

}  // namespace
}  // namespace rv
