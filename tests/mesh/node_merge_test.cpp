// The coincident-node merge: groups around the first node in key order, the smallest number
// survives, elements and sets follow, quadratic rows keep every slot.
#include <cmath>

#include "interpreter/output_records.h"
#include "interpreter/run_state.h"
#include "mesh/node_merge.h"
#include "table_edit_test_support.h"

namespace rv {
namespace {

// Builds small models, runs the merge as a nodemerge line and reads back the shared model tables
// and the last message. Nodes are added before the elements and sets that refer to them. One test
// calls Set_Node_Merge directly for its return value. Skips and refusals both leave a message, so
// error_shown tells them apart.
class NodeMergeTest : public TableEditTest {};

TEST_F(NodeMergeTest, CoincidentNumbersKeepTheSmallestAndElementsFollow) {
  add_node(7, 0, 0, 0);
  add_node(1, 5, 0, 0);
  add_node(3, 0, 0, 0);
  add_node(2, 0, 5, 0);
  add_node(9, 0, 0, 0);
  // Nodes 7, 3 and 9 share the origin, so 3 survives and two nodes go. The second row, 9,1,2,3,
  // becomes 3,1,2,3, with its first and last corner the same.
  add_elem({7, 1, 2, 2});
  add_elem({9, 1, 2, 3});
  line("nodemerge");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(last_message(), "Number of Nodes deleted(merge)=2 distance=0.01");
  EXPECT_EQ(node_labels(), (std::vector<int>{1, 2, 3})) << "the table ends in number order";
  EXPECT_EQ(row(1), (std::vector<int>{3, 1, 2, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(row(2), (std::vector<int>{3, 1, 2, 3, 0, 0, 0, 0, 0, 0})) << "a collapsed element stays";
  expect_point(at(1), 5, 0, 0);
  expect_clean_index({7, 9});
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(node_flag.at(s, 2)) << "survivors stay selected";
}

TEST_F(NodeMergeTest, OnlyDistancesBelowTheToleranceMerge) {
  struct Case {
    const char* line;
    double distance;
    int deleted;
  };
  // The distances are powers of two, exact in binary, so rounding cannot decide the case where
  // distance and tolerance are equal. That case pins the comparison as strictly less than.
  const Case cases[] = {
      {"nodemerge,0.5", 0.5, 0},      // equal to the tolerance
      {"nodemerge,0.5", 0.25, 1},
      {"nodemerge,-0.5", 0.25, 1},    // the absolute value counts
      {"nodemerge", 0.0078125, 1},    // the selection tolerance 0.01
      {"nodemerge", 0.015625, 0},
  };
  for (const Case& c : cases) {
    // The cases share one test body, so the fixture is reset by hand; nodes left from the case
    // before would spoil the count.
    TearDown();
    SetUp();
    add_node(1, 0, 0, 0);
    add_node(2, c.distance, 0, 0);
    line(c.line);
    EXPECT_FALSE(error_shown()) << c.line;
    EXPECT_EQ(node_count, 2 - c.deleted) << c.line << " at " << c.distance;
  }
}

TEST_F(NodeMergeTest, AGroupFormsAroundItsFirstNodeOnly) {
  add_node(30, 1.2, 0, 0);  // along x the key rises with x
  add_node(20, 0.6, 0, 0);
  add_node(10, 0, 0, 0);
  // Node 20 is 0.6 from both neighbours, within the tolerance of 1, and merges into 10. Node 30
  // could only have joined through 20.
  line("nodemerge,1");
  EXPECT_EQ(node_labels(), (std::vector<int>{10, 30})) << "30 is 1.2 from the first node: the chain is not followed";
}

TEST_F(NodeMergeTest, UnselectedNodesStay) {
  add_node(1, 0, 0, 0);
  add_node(2, 0, 0, 0, false);
  add_node(3, 0, 0, 0);
  line("nodemerge");
  EXPECT_EQ(node_labels(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(node_flag.at(2, 2));
}

TEST_F(NodeMergeTest, RefusalsAndTheSaveOnlyField) {
  add_node(1, 0, 0, 0);
  add_node(2, 0, 0, 0);
  line("nodemerge,,1");
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(last_message(), "Omit Merge-Node process. Process may active while saving input files.   Merge node all time require inout 2");
  EXPECT_EQ(node_count, 2);
  out_set_count = 1;
  line("nodemerge");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "ERROR ERROR Node Merge must be done befor output Nodes irElements");
  EXPECT_EQ(node_count, 2);
  // Without this the flag from the refusal above would still be up when the last check expects a
  // new one.
  clear_error();
  out_set_count = 0;
  scr_save_run = 1;
  line("nodemerge,,1");
  EXPECT_EQ(node_count, 1) << "a save re-run merges";
  scr_save_run = 0;
  node_flag.at(1, 2) = 0;
  line("nodemerge");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "ERROR ERROR  Nodes are not selected");
}

TEST_F(NodeMergeTest, QuadraticRowsKeepEveryNode) {
  quadratic_nodes();
  // Each copy 101 to 110 sits on its original, so the smaller number wins and rows built on the
  // copies must come back as the unshifted lists.
  for (int k = 1; k <= 10; ++k) add_node(100 + k, node_xyz.at(k, 1), node_xyz.at(k, 2), node_xyz.at(k, 3));
  auto shifted = [](std::vector<int> r) {
    for (int& v : r)
      if (v > 0) v += 100;
    return r;
  };
  add_elem(shifted(tet10()), -1);
  add_elem(shifted(tri6()));
  add_elem(shifted(pyramid()));
  add_elem({101, 102, 103, 104, 105, 106, 107, 108}, 1, 1, -1);
  line("nodemerge");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 10);
  EXPECT_EQ(row(1), tet10());
  EXPECT_EQ(row(2), tri6());
  EXPECT_EQ(row(3), pyramid());
  EXPECT_EQ(row(4), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 0}));
}

TEST_F(NodeMergeTest, NodeSetsFollowTheirNumbersWithoutError) {
  add_node(5, 0, 0, 0);
  add_node(1, 1, 0, 0);
  add_node(3, 0, 0, 0);
  // Sets hold table slots, not node numbers. Node 5 merges into 3, but 3 does not inherit the
  // membership, so the set shrinks to one node.
  const int s = make_set("ends", 1, {1, 2});  // nodes 5 and 1
  line("nodemerge");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_labels(), (std::vector<int>{1, 3}));
  EXPECT_EQ(members(s, 3), (std::vector<int>{1})) << "node 1 moved to slot 1, merged node 5 left the set";
  EXPECT_EQ(last_message(), "Number of Nodes deleted(merge)=1 distance=0.01 Node set ends has changed");
}

TEST_F(NodeMergeTest, SecondOrderNumbersFollowWhileShown) {
  add_node(1, 0, 0, 0);
  add_node(4, 0, 0, 0);
  add_elem({1, 1, 1, 1});
  // This entry names node 4, which merges into 1, so the stored number has to change with it.
  res_elem_stress.at(1, 3) = 4;
  TForm1::Panel44.Visible = true;
  line("nodemerge");
  EXPECT_EQ(res_elem_stress.at(1, 3), 1);
}

TEST_F(NodeMergeTest, InternalCallsAreQuietAndCount) {
  add_node(1, 0, 0, 0);
  add_node(2, 0, 0, 0);
  add_node(3, 0, 0, 0);
  const auto before = messages().size();
  // Three coincident nodes leave one survivor, so the returned count is 2.
  EXPECT_EQ(TForm2::Set_Node_Merge(mesh::kMergeInternal), 2);
  EXPECT_EQ(messages().size(), before);
}

TEST_F(NodeMergeTest, JapaneseReport) {
  ui_english = 0;
  add_node(1, 0, 0, 0);
  add_node(2, 0, 0, 0);
  add_node(3, 4, 0, 0);
  line("節点マージ,0.5");
  EXPECT_EQ(last_message(), "節点削除しました　削除点数=1 判定距離=0.5  マージ後選択点数=2 総節点数=2");
}

}  // namespace
}  // namespace rv
