// The node delete: ranges with steps, selected nodes, elements that use deleted nodes, sets,
// carried results, and quadratic rows whose every slot counts.
#include "interpreter/output_records.h"
#include "mesh/node_delete.h"
#include "selection/selection_model.h"
#include "table_edit_test_support.h"

namespace rv {
namespace {

// Deletes nodes by statement or by direct call and checks that everything tied to them stays
// consistent. A deletion closes the gap in the node table, so later nodes move to lower slots.
// Element rows hold node numbers and survive such a move, whereas set members, selection flags and
// results go by slot and must follow. The tests look at both kinds of data after each change.
class NodeDeleteTest : public TableEditTest {
 protected:
  void SetUp() override {
    TableEditTest::SetUp();
    // Node 100 + k sits in slot k with x equal to its number, so a point check after a deletion
    // shows whether coordinates moved together with their numbers.
    for (int l = 101; l <= 110; ++l) add_node(l, l, 0, 0, false);
  }
};

TEST_F(NodeDeleteTest, RangeWithStep) {
  // The walk from 101 by 3 meets 104, 107 and 110, so the upper end is deleted as well.
  line("nodedel,101,110,3");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_labels(), (std::vector<int>{102, 103, 105, 106, 108, 109}));
  EXPECT_EQ(last_message(), "Node has been deleted. Number of nodes Deleted=4");
  expect_clean_index({101, 104, 107, 110});
  expect_point(at(109), 109, 0, 0);
}

TEST_F(NodeDeleteTest, SkipsAndRefusals) {
  struct Case {
    const char* line;
    const char* message;
    bool error;
  };
  // A reversed range is a skip, not an error. An empty selection is an error unless the second
  // field is 1, which turns it into a skip.
  const Case cases[] = {
      {"nodedel,110,101", "Skip delete Nodes 110 to 101", false},
      {"nodedel,sall,1", "Skip Delete Nodes because Number of sellected Node=0", false},
      {"nodedel,sall", "ERROR Number of sellected Node=0   2'nd setto 1 then quit Delete process", true},
  };
  for (const Case& c : cases) {
    clear_error();
    line(c.line);
    EXPECT_EQ(error_shown(), c.error) << c.line;
    EXPECT_EQ(last_message(), c.message) << c.line;
    EXPECT_EQ(node_count, 10) << c.line;
  }
  clear_error();
  // The count is raised by hand to stand for output already made, which blocks the deletion.
  out_set_count = 1;
  line("nodedel,101,101");
  EXPECT_EQ(last_message(), "ERROR ERROR Node Delete must be done before output Nodes");
  EXPECT_EQ(node_count, 10);
}

TEST_F(NodeDeleteTest, ANodeInUseRefusesUnlessElementsGoToo) {
  add_elem({101, 102});
  add_elem({103, 104});
  add_elem({105, 106});
  // The members are element rows 1 and 3. When row 2 is removed, the third element becomes row 2
  // and the set must read 1, 2.
  const int s = make_set("bars", 2, {1, 3});
  line("nodedel,103,103");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(),
            "ERROR Nodes cannot be removed because sume elements are using  deleted nodes. remove elements otherwise please set 2 to "
            "3rd input");
  EXPECT_EQ(node_count, 10);
  EXPECT_EQ(elem_count, 3);
  clear_error();
  // The empty third field is the step; the 2 in the fourth lets elements using the node go with
  // it.
  line("nodedel,103,103,,2");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 9);
  EXPECT_EQ(elem_count, 2);
  EXPECT_EQ(row(2), (std::vector<int>{105, 106, 0, 0, 0, 0, 0, 0, 0, 0})) << "the element after it moved down";
  EXPECT_EQ(row(3), (std::vector<int>(10, 0)));
  EXPECT_EQ(members(s, 3), (std::vector<int>{1, 2}));
  line("nodedel,110,110");
  EXPECT_EQ(elem_count, 2) << "a node no element uses leaves the elements alone";
}

TEST_F(NodeDeleteTest, SelectedNodesGoAndTheSelectionIsCleared) {
  select_nodes({102, 109});
  line("nodedel,sall");
  EXPECT_EQ(node_count, 8);
  EXPECT_EQ(slot(102), 0);
  // Flags are kept per slot, so one left standing would select whichever node had moved into that
  // slot.
  for (int s = 1; s <= node_count; ++s) EXPECT_FALSE(node_flag.at(s, 2));
}

TEST_F(NodeDeleteTest, QuadraticRowsCountEverySlot) {
  // The ten nodes of the fixture are dropped and only the base set-up is run again, which also
  // leaves a set-up for the framework's own TearDown to undo.
  TearDown();
  TableEditTest::SetUp();
  quadratic_nodes(false);
  add_node(50, 9, 9, 9, false);
  quadratic_elements();
  for (int node : {5, 7, 9}) {  // pyramid apex, six-node triangle mid-side, tetrahedron slot 9
    clear_error();
    line("nodedel," + std::to_string(node) + "," + std::to_string(node));
    EXPECT_TRUE(error_shown()) << "node " << node << " is in use";
  }
  clear_error();
  line("nodedel,50,50");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(row(1), tet10());
  EXPECT_EQ(row(2), tri6());
  EXPECT_EQ(row(3), pyramid());
  // The tetrahedron is row 1, so both remaining rows move up by one with their node numbers
  // unchanged.
  line("nodedel,10,10,,2");
  EXPECT_EQ(elem_count, 2) << "only the tetrahedron used node 10";
  EXPECT_EQ(row(1), tri6());
  EXPECT_EQ(row(2), pyramid());
}

TEST_F(NodeDeleteTest, CarriedResultsMoveWithTheirNodes) {
  res_node_vec.at(3, 1) = 0.5;  // node 103
  // The word in the fourth field switches the carry mode on. Node 103 moves from slot 3 to slot 2
  // and its value must go with it.
  line("nodedel,101,101,,temp");
  EXPECT_TRUE(res_carry_mode);
  EXPECT_EQ(res_node_vec.at(2, 1), 0.5);
}

TEST_F(NodeDeleteTest, NodeSetMembersNeedPermission) {
  const int s = make_set("ring", 1, {2, 3});  // 102, 103
  line("nodedel,103,103");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "ERROR ERROR Node Delete of node set is not adomitted Node set ring has changed");
  // The refusal comes after the set was updated: 103 has left it although an error is shown.
  EXPECT_EQ(members(s, 10), (std::vector<int>{2})) << "the members moved before the error";
  clear_error();
  // For a range of one node the step selects nothing further and serves as the permission.
  line("nodedel,101,101,2");
  EXPECT_FALSE(error_shown()) << "a step of 2 permits";
  // Member 1 is node 102 here, because 101 has just gone and 102 moved into slot 1.
  make_set("ringtemp", 1, {1});
  line("nodedel,102,102");
  EXPECT_FALSE(error_shown()) << "a set named ...temp permits";
}

// The published single-node removals: by the number index and by the first slot holding the
// number; a node in use or a missing number changes nothing.
TEST_F(NodeDeleteTest, SingleNodeRemovals) {
  add_elem({104, 105});
  EXPECT_TRUE(TForm2::Node_Seiri_2(102));
  EXPECT_TRUE(TForm2::Node_Seiri_1(107));
  EXPECT_EQ(node_labels(), (std::vector<int>{101, 103, 104, 105, 106, 108, 109, 110}));
  expect_clean_index({102, 107});
  // Two removals below it bring node 108 from slot 8 to slot 6, and its coordinates must have come
  // along.
  expect_point(at(108), 108, 0, 0);
  EXPECT_FALSE(TForm2::Node_Seiri_2(104)) << "an element uses it";
  EXPECT_FALSE(TForm2::Node_Seiri_1(999));
  EXPECT_EQ(node_count, 8);
  EXPECT_EQ(row(1), (std::vector<int>{104, 105, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace rv
