// The element selection command: whole-model, node-derived, number, attribute, coordinate
// and kind criteria, the shared-node count and the boundary loop of shells.
#include "selection/element_kinds.h"
#include "selection/element_selection.h"
#include "selection_test_support.h"

namespace rv {
namespace {

// Elements 1 quadrilateral (1 2 3 4), 2 triangle (5 6 7 7), 3 bar (8 9), 4 hexahedron
// (1 2 3 4 11 12 13 14) over nodes 1 .. 14 on the x axis.
class ElementSelectionTest : public SelectionTest {
 protected:
  // The last value of the fourth elem line is an offset: corners 1 2 3 4 plus 10 give the second
  // ring 11 12 13 14. Hence elements 1 and 4 share nodes 1 to 4, which many expectations below
  // depend on. Node 10 belongs to no element.
  void SetUp() override {
    SelectionTest::SetUp();
    node_line(14);
    lines({"elem,1,2,3,4", "elem,5,6,7,7", "elem,8,9", "elem,1,2,3,4,10"});
    ASSERT_EQ(elem_count, 4);
    ASSERT_FALSE(error_shown()) << last_message();
  }
  // Leaves exactly the given labels selected. Column 2 of node_flag is wiped by hand before
  // select_nodes, so an empty list really means that no node is selected.
  void select_only_nodes(std::initializer_list<int> labels) {
    line("nodesel,n,n,0");
    clear_error();
    for (int s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 0;
    select_nodes(labels);
  }
};

// With nodes 1 2 3 4 selected, snall takes only element 1, since the hexahedron also needs 11 to
// 14, while salln1 is content with one selected node and takes 1 and 4. With 1 2 11 12, snall4
// takes only the hexahedron: the quadrilateral has just two of them. The bar matches snall but not
// the forms with 2 or 4, even with both its nodes selected. The last row has no mode word and
// replaces the {4} left by the row before it.
TEST_F(ElementSelectionTest, NodeDerivedCriteria) {
  struct Case {
    std::initializer_list<int> nodes;
    const char* line;
    std::vector<int> expected;
  } cases[] = {
      {{}, "elemsel,n,snall", {}},
      {{1, 2, 3, 4}, "elemsel,n,snall", {1}},
      {{1, 2, 3, 4}, "elemsel,n,salln1", {1, 4}},
      {{1, 2}, "elemsel,n,snall2", {1, 4}},
      {{8, 9}, "elemsel,n,snall", {3}},
      {{8, 9}, "elemsel,n,snall2", {}},
      {{8, 9}, "elemsel,n,snall4", {}},
      {{1, 2, 3, 4}, "elemsel,n,sall4n", {1, 4}},
      {{1, 2, 11, 12}, "elemsel,n,snall4", {4}},
      {{1, 2, 3, 4}, "elemsel,snall", {1}},
  };
  for (const Case& c : cases) {
    select_only_nodes(c.nodes);
    line(c.line);
    EXPECT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(selected_elems(), c.expected) << c.line;
    // The stored count must agree with the element flags, so both are checked after each line.
    EXPECT_EQ(sel_elem_count, static_cast<std::int32_t>(c.expected.size())) << c.line;
    clear_error();
  }
}

// With nodes 1 2 3 4 8 9 selected, snall fits elements 1 and 3, and r keeps only those already in
// {3, 4}, so 3 remains. snall1 fits 1, 3 and 4: a adds them to {2}, d takes them away again, and
// alld takes them from the whole model. Each step relies on the selection left by the one before.
TEST_F(ElementSelectionTest, ModesCombineWithThePreviousSelection) {
  select_only_nodes({1, 2, 3, 4, 8, 9});
  lines({"elemsel,n,e,3,4", "elemsel,r,snall"});
  EXPECT_EQ(selected_elems(), (std::vector<int>{3}));
  lines({"elemsel,n,e,2", "elemsel,a,snall1"});
  EXPECT_EQ(selected_elems(), (std::vector<int>{1, 2, 3, 4}));
  line("elemsel,d,snall1");
  EXPECT_EQ(selected_elems(), (std::vector<int>{2}));
  line("elemsel,alld,snall1");
  EXPECT_EQ(selected_elems(), (std::vector<int>{2}));
}

TEST_F(ElementSelectionTest, WholeModelFormsAndTheIndexFloor) {
  line("elemsel,all");
  EXPECT_EQ(selected_elems(), (std::vector<int>{1, 2, 3, 4}));
  // From here element indexes below 2 are out of reach, both for eall and for an explicit range
  // such as 1 to 4.
  lines({"nodesel,kijun,1,2", "elemsel,eall"});
  EXPECT_EQ(selected_elems(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(sel_elem_count, 3);
  line("elemsel,n,e,1,4");
  EXPECT_EQ(selected_elems(), (std::vector<int>{2, 3, 4})) << "elements below the floor are never selected";
  // Ending the run lifts the floor: further down, ball can select element 1 again.
  selection::end_selection_run();
  lines({"elemsel,alld,e,1", "elemsel,rev"});
  EXPECT_TRUE(selected_elems().empty()) << "the mode left by alld selects everything before the inversion";
  // Column 4 of elem_flag is what ball and vall read: ball takes the elements where it is set,
  // here 1 and 2, and vall takes the others.
  for (int e = 1; e <= 2; ++e) elem_flag.at(e, 4) = 1;
  line("elemsel,ball");
  EXPECT_EQ(selected_elems(), (std::vector<int>{1, 2}));
  line("elemsel,n,vall");
  EXPECT_EQ(selected_elems(), (std::vector<int>{3, 4}));
  line("elemsel,q");
  EXPECT_TRUE(error_shown());
}

TEST_F(ElementSelectionTest, NumberAndAttributeRanges) {
  // Element indexes start at 1, so entry 0 is only a filler. The negative entry shows that typ
  // compares magnitudes: the range 5 to 7 includes the element of type -7.
  const std::int32_t types[] = {0, 5, 6, -7, 8};
  for (int e = 1; e <= 4; ++e) elem_rec[e].type = types[e];
  struct Case {
    const char* line;
    std::vector<int> expected;
  } cases[] = {
      {"elemsel,n,e,2,4", {2, 3, 4}},
      {"elemsel,n,elem,-2", {3, 4}},
      {"elemsel,n,e,1,4,*", {1, 4}},
      {"elemsel,n,e,1,1,1,2,2", {1, 3}},
      {"elemsel,n,typ,5,7", {1, 2, 3}},
      {"elemsel,n,e,1,2", {1, 2}},
      {"elemsel,a,mat,1", {1, 2, 3, 4}},
      {"elemsel,n,rea,2", {}},
  };
  // The rows run in order on one model. A single negative number counts from the end, so -2 gives
  // the last two elements, and a star as the step keeps just the two ends of the range. In
  // 1,1,1,2,2 the range is repeated 2 further on, which gives 1 and 3. The mat row adds to the {1,
  // 2} of the row before it. An empty result, as for rea, is no error.
  for (const Case& c : cases) {
    line(c.line);
    EXPECT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(selected_elems(), c.expected) << c.line;
    clear_error();
  }
  // Refused are a negative start combined with an end, a repeat count without its increment, a
  // repeat count of 10001, and types where typ is the accepted word.
  for (const char* refused : {"elemsel,n,e,-2,3", "elemsel,n,e,1,1,1,20", "elemsel,n,e,1,1,1,10001,1", "elemsel,n,types,5,7"}) {
    line(refused);
    EXPECT_TRUE(error_shown()) << refused;
    clear_error();
  }
}

// A node range selects the elements lying wholly in it, so 1 to 4 leaves out the hexahedron. In
// the last step all four elements lie between 0 and 100, but r cannot bring in element 4, which
// was not selected before.
TEST_F(ElementSelectionTest, NodeNumberAndCoordinateCriteria) {
  line("elemsel,n,n,1,4");
  EXPECT_EQ(selected_elems(), (std::vector<int>{1}));
  EXPECT_EQ(selected_nodes(), (std::vector<int>{1, 2, 3, 4})) << "the node selection is the range";
  line("elemsel,a,x,4.5,9.5");
  EXPECT_EQ(selected_elems(), (std::vector<int>{1, 2, 3}));
  line("elemsel,r,xj,0,100");
  EXPECT_EQ(selected_elems(), (std::vector<int>{1, 2, 3}));
}

// Nodes sit at x equal to their label. The slab 0.5 to 4.5 holds the quadrilateral but not nodes
// 11 to 14 of the hexahedron. A node on the bound counts as inside: the slab ending at 9 still
// takes node 9 and with it the bar.
TEST_F(ElementSelectionTest, ElementsWhollyInsideASlab) {
  line("elemsel,n,xe,0.5,4.5");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(selected_elems(), (std::vector<int>{1}));
  EXPECT_EQ(selected_nodes(), range(1, 4)) << "the nodes in the slab are selected too";
  EXPECT_EQ(sel_elem_count, 1);
  line("elemsel,a,ex,4.995,9");
  EXPECT_EQ(selected_elems(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(selected_nodes(), range(1, 9));
  // All nodes have z = 0, so the slab 0 to 0 takes the whole model and its repeat at 5 adds
  // nothing. The lower bound must then read 0 again, not the shifted value.
  line("elemsel,n,ze,0,0,,2,5");
  EXPECT_EQ(selected_elems(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(sel_coord_min, 0) << "the bounds come back after the repeats";
}

// The triangle is stored with its last node repeated, yet counts as shell3 and not as shell4. A
// kind that no element has, such as shell8, gives an empty selection without an error.
TEST_F(ElementSelectionTest, KindWords) {
  struct Case {
    std::vector<std::string> script;
    std::vector<int> expected;
  } cases[] = {
      {{"elemsel,n,bar"}, {3}},
      {{"elemsel,n,shell"}, {1, 2}},
      {{"elemsel,n,shell3"}, {2}},
      {{"elemsel,n,shell4"}, {1}},
      {{"elemsel,n,solid"}, {4}},
      {{"elemsel,n,solid8"}, {4}},
      {{"elemsel,n,shell8"}, {}},
      {{"elemsel,all", "elemsel,d,bar"}, {1, 2, 4}},
      {{"elemsel,n,e,1", "elemsel,a,solid"}, {1, 4}},
      {{"elemsel,n,e,1,2", "elemsel,r,shell3"}, {2}},
  };
  for (const Case& c : cases) {
    lines(c.script);
    EXPECT_FALSE(error_shown()) << c.script.back() << ": " << last_message();
    EXPECT_EQ(selected_elems(), c.expected) << c.script.back();
    clear_error();
  }
  line("elemsel,bar");
  EXPECT_TRUE(error_shown()) << "a kind word needs a mode word";
}

// The check compares the corner counts of the selected elements. Elements 1 and 2 have 4 and 3
// corners and are refused; the Japanese message also reports that smallest and largest count.
TEST_F(ElementSelectionTest, KindCheckRefusesMixedCornerCounts) {
  line("elemsel,n,e,1,2");
  EXPECT_FALSE(TForm4::elem_type_check(1));
  EXPECT_EQ(last_message(), "ERROR ERROR sellected output elements are not unique");
  clear_error();
  ui_english = 0;
  EXPECT_FALSE(TForm4::elem_type_check(1));
  EXPECT_EQ(last_message(), "エラー　選択された出力要素は（シェル・ソリッドなど）構成単位が、同一である必要があります  要素構成節点　最小,最大=3,4");
  clear_error();
  line("elemsel,n,e,1");
  EXPECT_TRUE(TForm4::elem_type_check(1));
  elem_rec[4].property = -1;  // a tetrahedron in four slots counts four corners, like the quadrilateral
  for (int c = 5; c <= 8; ++c) elem_conn.at(4, c) = 0;
  line("elemsel,n,e,1,4,3");
  EXPECT_TRUE(TForm4::elem_type_check(1));
  line("elemsel,n,e,0");
  EXPECT_FALSE(TForm4::elem_type_check(1));
}

// Nodes 1 to 4 belong to both element 1 and element 4, so they and these two elements are
// selected. Node 7 fills two slots of the triangle but belongs to one element only, so it does not
// count as shared.
TEST_F(ElementSelectionTest, SharedNodeCount) {
  line("elemsel,n,kyouyu,2");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(selected_elems(), (std::vector<int>{1, 4}));
  EXPECT_EQ(selected_nodes(), (std::vector<int>{1, 2, 3, 4}));
}

// Element kinds from the filled slots of a row.
TEST(ElementKinds, KindAndDrawnKindOfEverySlotLayout) {
  // The kind is kept in the element record and the drawn kind in slot 0 of the connectivity row.
  // They can differ: eight filled slots give kind 8, but with a negative type they are drawn as 4.
  // Six consecutive slots give kind 4, while the wedge layout with repeated nodes gives 6. Ten
  // slots with property 3 also turn the property into -3.
  struct Case {
    std::vector<std::int32_t> slots;
    std::int32_t property, type;
    std::int32_t kind, drawn, property_after;
  } cases[] = {
      {{11, 12}, 1, 1, 2, 2, 1},
      {{11, 12, 13, 13}, 1, 1, 4, 4, 1},
      {{1, 2, 3, 4, 5}, 1, 1, 5, 5, 1},
      {{1, 2, 3, 4, 5, 6}, 1, 1, 4, 4, 1},
      {{1, 2, 3, 3, 4, 5, 6, 6}, 1, 1, 6, 6, 1},
      {{1, 2, 3, 3, 4, 5, 6, 6}, 1, -1, 6, 4, 1},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 1, 1, 8, 8, 1},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 1, -2, 8, 4, 1},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3, 1, 10, 4, -3},
      {{1, 2, 3, 4, 5, 6, 7}, 0, 1, 7, 4, 0},
      {{1, 2, 3, 4, 5, 6, 7}, -3, 1, 7, 7, -3},
  };
  // This test has no fixture, so it sets the capacities and allocates the tables itself before
  // filling any row.
  cap_count = 100;
  cap_node_label = 1000;
  cap_result = 10;
  cap_face = -400;
  TForm1::Set_array();
  int e = 0;
  for (const Case& c : cases) {
    ++e;
    for (std::size_t k = 0; k < c.slots.size(); ++k) elem_conn.at(e, k + 1) = c.slots[k];
    elem_rec[e].property = c.property;
    elem_rec[e].type = c.type;
  }
  elem_count = e;
  TForm4::define_elem_0();
  selection::define_kinds();
  e = 0;
  for (const Case& c : cases) {
    ++e;
    EXPECT_EQ(elem_rec[e].kind, c.kind) << "row " << e;
    EXPECT_EQ(elem_conn.at(e, 0), c.drawn) << "row " << e;
    EXPECT_EQ(elem_rec[e].property, c.property_after) << "row " << e;
  }
  // The tables and capacities are global, so they are put back here for the tests that follow.
  reset_model_tables();
  reset_capacities();
}

// A ring of eight quadrilaterals round a hole: the outer boundary from a start node, both
// boundaries without one.
class BoundaryLoopTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    std::vector<std::string> l;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        l.push_back("node," + std::to_string(r * 4 + c + 1) + "," + std::to_string(c) + "," + std::to_string(r) + ",0");
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        // Leaving out the middle cell, whose corners would be 6 7 11 10, makes the hole. Those
        // four nodes form the inner boundary.
        if (r == 1 && c == 1) continue;
        const int n = r * 4 + c + 1;
        l.push_back("elem," + std::to_string(n) + "," + std::to_string(n + 1) + "," + std::to_string(n + 5) + "," +
                    std::to_string(n + 4));
      }
    lines(l);
    ASSERT_EQ(elem_count, 8);
    line("nodesel,all");
  }
};

// Node 1 lies on the outer edge, so only that loop is followed: 12 nodes, without 6 7 10 11. Each
// of the eight elements touches the loop and is selected.
TEST_F(BoundaryLoopTest, OuterBoundaryFromAStartNode) {
  line("elemsel,n,kyouyu2,1");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(selected_nodes(), (std::vector<int>{1, 2, 3, 4, 5, 8, 9, 12, 13, 14, 15, 16}));
  EXPECT_EQ(selected_elems(), range(1, 8));
}

// A start node of 0 takes both loops. The 12 outer and 4 inner nodes are the whole grid.
TEST_F(BoundaryLoopTest, BothBoundariesWithoutAStartNode) {
  line("elemsel,n,kyouyu2,0");
  EXPECT_EQ(selected_nodes(), range(1, 16));
}

}  // namespace
}  // namespace rv
