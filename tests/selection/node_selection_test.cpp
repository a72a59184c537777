// The node selection command and its range selectors.
#include "mesh/coordinate_systems.h"
#include "selection/range_selectors.h"
#include "selection_test_support.h"

namespace rv {
namespace {

// Checks which nodes the selection command leaves selected, starting from thirty nodes in a row
// along x whose numbers equal their x coordinates. Script lines run one after another on the same
// model, so the selection, the tolerance and the lowest number allowed carry over from line to
// line. The first word sets how a match is combined with the current selection, and the next ones
// choose the test: number, coordinate, element, distance along a chain, line or plane. Results are
// read as a sorted list of numbers, often with the stored count.
class NodeSelectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    node_line(30);
  }
};

// Falling bounds with a negative step are turned round and counted up from the lower one, so 9, 5,
// -3 gives 5 and 8. With rising bounds, -1 or * takes just the two ends. Repeats shift the whole
// range: 1 to 2 with two runs at 10 and two at 20 gives 1, 2, 11, 12, 21, 22, and the last run, 31
// to 32, finds no nodes.
TEST_F(NodeSelectionTest, NumberRangesWithModesStepsAndRepeats) {
  struct Case {
    std::vector<std::string> script;
    std::vector<int> expected;
    std::int32_t count;
  } cases[] = {
      {{"nodesel,n,n,5,9"}, range(5, 9), 5},
      {{"nodesel,n,n,1,3", "nodesel,a,n,5,9,2"}, {1, 2, 3, 5, 7, 9}, 6},
      {{"nodesel,n,n,9,5,-1"}, range(5, 9), 5},
      {{"nodesel,n,n,9,5,-3"}, {5, 8}, 2},
      {{"nodesel,n,n,5,9,*"}, {5, 9}, 2},
      {{"nodesel,n,n,5,9,-1"}, {5, 9}, 2},
      {{"nodesel,n,n,1,10,1,3,10"}, range(1, 30), 30},
      {{"nodesel,n,n,1,2,1,2,10,2,20"}, {1, 2, 11, 12, 21, 22}, 6},
      {{"nodesel,n,n,1,20", "nodesel,r,n,10,25"}, range(10, 20), 11},
      {{"nodesel,n,n,1,20", "nodesel,d,n,3,18,5"}, {1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20}, 16},
      {{"nodesel,alld,n,2,30"}, {1}, 1},
      {{"nodesel,n,n,0,2+3"}, range(1, 5), 5},
  };
  for (const Case& c : cases) {
    lines(c.script);
    EXPECT_FALSE(error_shown()) << c.script.back() << ": " << last_message();
    EXPECT_EQ(selected_nodes(), c.expected) << c.script.back();
    EXPECT_EQ(sel_node_count, c.count) << c.script.back();
    EXPECT_EQ(sel_label_step, 1) << "the step goes back to 1";
    clear_error();
  }
}

TEST_F(NodeSelectionTest, MessagesOfTheNumberForm) {
  line("nodesel,n,n,9,5,-1");
  EXPECT_EQ(last_message(), "Select nodes by node number from9 to 5　Step=-1 Number of nodes selected=5 sellect by min max");
  ui_english = 0;
  // Nodes 5, 7 and 9 are already selected, so adding them leaves the count at 5.
  line("nodesel,a,n,5,9,2");
  EXPECT_EQ(last_message(),
            "追加選択  節点番号で節点選択　番号=5～9　中間増分=2　(繰返数,増分)=(1,0)  選択節点数5");
}

TEST_F(NodeSelectionTest, RefusedRepeatsChangeNoSelection) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"nodesel,n,n,1,10,1,3,5", "Error 　8th Item muset be greter than 10"},
      {"nodesel,n,n,1,10,1,20", "ERROR ERROR　Number of Operation =20 Step=0"},
      {"nodesel,a,n,1,2,1,10001,3", "ERROR ERROR　Number of Operation =10001 Step=3 number from1 to 2"},
      {"nodesel,r,n,1,2,1,2,10", "ERROR ERROR 1st Item must be \"n\" oterwise 6th Item must be blunk"},
  };
  for (const Case& c : cases) {
    // None of the refused ranges reaches 28 to 30, so a range applied in part before the refusal
    // would show up.
    line("nodesel,n,n,28,30");
    clear_error();
    line(c.line);
    EXPECT_TRUE(error_shown()) << c.line;
    EXPECT_EQ(last_message(), c.message) << c.line;
    // The mode n may drop the old selection before the line is refused, so the old nodes are
    // expected back for the other modes only.
    if (std::string(c.line).rfind("nodesel,n,", 0) != 0) {
      EXPECT_EQ(selected_nodes(), range(28, 30)) << c.line;
    }
    clear_error();
  }
}

TEST_F(NodeSelectionTest, WholeModelFormsAndTheFloor) {
  line("nodesel,n,n,1,10");
  line("nodesel,rev");
  EXPECT_EQ(selected_nodes(), range(11, 30));
  line("nodesel,n,rev");
  EXPECT_EQ(selected_nodes(), range(1, 10)) << "inverting twice gives the first selection back";
  // The lowest number set by kijun stays in force for later lines: all gives 10 to 30, which is 21
  // nodes, and 1 to 15 shrinks to 10 to 15.
  lines({"nodesel,kijun,10,1", "nodesel,all"});
  EXPECT_EQ(selected_nodes(), range(10, 30));
  EXPECT_EQ(sel_node_count, 21);
  line("nodesel,n,n,1,15");
  EXPECT_EQ(selected_nodes(), range(10, 15)) << "nodes below the floor never match";
  // The unknown word q is refused, yet n has already emptied the selection and the old one is not
  // restored.
  line("nodesel,n,q");
  EXPECT_TRUE(error_shown());
  EXPECT_TRUE(selected_nodes().empty()) << "the mode's preparation took effect";
  clear_error();
  line("nodesel,zzz");
  EXPECT_TRUE(error_shown());
}

TEST_F(NodeSelectionTest, MadeByAndBeforeTheScriptFile) {
  // Column 4 of the node flags divides the model: ball takes the nodes where it is 1, mall the
  // others.
  for (int s = 1; s <= 10; ++s) node_flag.at(s, 4) = 1;
  line("nodesel,ball");
  EXPECT_EQ(selected_nodes(), range(1, 10));
  line("nodesel,mall");
  EXPECT_EQ(selected_nodes(), range(11, 30));
  line("nodesel,d,vall");
  EXPECT_TRUE(selected_nodes().empty());
}

// The tolerance of 0.01 widens both bounds, so 5.02 to 6 starts at 5.01 and misses node 5. Falling
// bounds match nothing and raise no error, unless -1 asks for them to be turned round.
TEST_F(NodeSelectionTest, CoordinateRangesToleranceAndRepeats) {
  struct Case {
    const char* line;
    std::vector<int> expected;
  } cases[] = {
      {"nodesel,n,x,5", {5}},
      {"nodesel,n,x,4.99,5.01", {5}},
      {"nodesel,n,x,4.995,5", {5}},
      {"nodesel,n,x,5.02,6", {6}},
      {"nodesel,n,x,9,3", {}},
      {"nodesel,n,x,9,3,-1", range(3, 9)},
      {"nodesel,n,x,1,2,,3,10", {1, 2, 11, 12, 21, 22}},
      {"nodesel,n,xj,29,40", {29, 30}},
      {"nodesel,alld,x,100", range(1, 30)},
      {"nodesel,n,y,0", range(1, 30)},
  };
  for (const Case& c : cases) {
    line(c.line);
    EXPECT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(selected_nodes(), c.expected) << c.line;
    EXPECT_EQ(sel_node_count, static_cast<std::int32_t>(c.expected.size())) << c.line;
    clear_error();
  }
  line("nodesel,n,x,1,2,,3,10");
  // The three runs cover 1 to 2, 11 to 12 and 21 to 22, but the stored bounds must be those of the
  // first.
  EXPECT_DOUBLE_EQ(sel_coord_min, 1);
  EXPECT_DOUBLE_EQ(sel_coord_max, 2) << "the bounds come back after the repeats";
}

TEST_F(NodeSelectionTest, ToleranceAtTheBoundary) {
  node_at(101, 0.0, 0, 0);
  // A node exactly one tolerance away still matches, while 0.0101 is just too far until the
  // tolerance grows to 0.02.
  node_at(102, 0.01, 0, 0);
  node_at(103, -0.0101, 0, 0);
  line("nodesel,n,x,0");
  EXPECT_EQ(selected_nodes(), (std::vector<int>{101, 102}));
  lines({"tolerance,0.02", "nodesel,n,x,0"});
  EXPECT_EQ(selected_nodes(), (std::vector<int>{101, 102, 103}));
}

TEST_F(NodeSelectionTest, CylindricalAngleWrapsAround) {
  const double deg = 3.14159265358979323846 / 180;
  // An angle of -175 degrees is the same as 185 and so lies between 170 and 190.
  node_at(201, 10 * std::cos(-175 * deg), 10 * std::sin(-175 * deg), 0);
  node_at(202, 10 * std::cos(160 * deg), 10 * std::sin(160 * deg), 0);
  // This node is closer to the axis than the tolerance, so it matches the angle range although its
  // own angle is 0.
  node_at(203, 0.005, 0, 3);
  node_at(204, 10 * std::cos(179 * deg), 10 * std::sin(179 * deg), 0);
  scr_csys.kind = 11;
  line("nodesel,n,y,170,190");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(selected_nodes(), (std::vector<int>{201, 203, 204}));
  line("nodesel,n,xj,0.004,0.006");
  EXPECT_EQ(selected_nodes(), (std::vector<int>{203})) << "the j forms test global coordinates";
}

TEST_F(NodeSelectionTest, ArrayFormTakesTheBoundsFromArrays) {
  lines({"define_dimension,lo,5", "define_dimension,hi,5", "dim,lo[1],1", "dim,hi[1],2", "dim,lo[2],10", "dim,hi[2],10",
         "dim,lo[3],20", "dim,hi[3],21"});
  ASSERT_FALSE(error_shown()) << last_message();
  // With bounds taken from arrays, the repeat step moves the element index and not the bounds:
  // three runs read 1 to 2, 10 to 10 and 20 to 21.
  line("nodesel,n,x,lo[1],hi[1],,3,1");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(selected_nodes(), (std::vector<int>{1, 2, 10, 20, 21}));
}

TEST_F(NodeSelectionTest, NodesOfTheSelectedElements) {
  lines({"elem,1,2,3,4", "elem,5,6,7,7", "elem,8,9"});
  // Column 2 of the element flags marks an element as selected, here the first and the third.
  elem_flag.at(1, 2) = 1;
  elem_flag.at(3, 2) = 1;
  line("nodesel,seall");
  EXPECT_EQ(selected_nodes(), (std::vector<int>{1, 2, 3, 4, 8, 9}));
  line("nodesel,d,seall");
  EXPECT_TRUE(selected_nodes().empty());
  // The reverse form takes the nodes of the unselected element and also those that belong to no
  // element.
  line("nodesel,seall_rev");
  EXPECT_EQ(selected_nodes(), join(range(5, 7), range(10, 30)));
}

TEST_F(NodeSelectionTest, DistanceAlongAChain) {
  struct Case {
    const char* line;
    int expected;
  } cases[] = {{"nodesel,ndis,,2.4,1,5", 3}, {"nodesel,ndis,,2.5,1,5", 4}, {"nodesel,ndis,,1.2,5,1", 4}, {"nodesel,ndis,,2.9,-1,5", 4}};
  // The node nearest to the distance wins, and a tie goes to the farther one: 2.4 from node 1 is
  // nearest to node 3, while 2.5 lies midway between nodes 3 and 4 and gives 4.
  for (const Case& c : cases) {
    line(c.line);
    EXPECT_FALSE(error_shown()) << c.line;
    EXPECT_EQ(selected_nodes(), (std::vector<int>{c.expected})) << c.line;
  }
}

TEST_F(NodeSelectionTest, DistanceWithAGapReportsThePair) {
  node_at(40, 40, 0, 0);
  node_at(42, 42, 0, 0);
  // Node 41 is missing, so neither 40 to 41 nor 41 to 42 can be measured.
  line("nodesel,ndis,,1.5,40,42");
  EXPECT_TRUE(error_shown());
  EXPECT_NE(find_message("ERROR No Node Defined 40 41"), -1) << "the nearer number first";
  EXPECT_TRUE(selected_nodes().empty()) << "missing pairs add no distance";
}

TEST_F(NodeSelectionTest, LineBetweenNodesAndPoints) {
  node_at(101, 0, 0, 0);
  node_at(102, 10, 0, 0);
  // This node lies 0.02 off the line, twice the tolerance, while the next one is 0.01 before its
  // start and still counts.
  node_at(103, 5, 0.02, 0);
  node_at(104, -0.01, 0, 0);
  node_at(105, 12, 0, 0);
  line("nodesel,n,nline,101,102");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(selected_nodes(), join(range(1, 10), {101, 102, 104}));
  // With mugen the line has no ends, so nodes 11 to 30 and 105 match too, but 103 is still too far
  // to the side.
  line("nodesel,n,line,0,0,0,10,0,0,,mugen");
  EXPECT_EQ(selected_nodes(), join(range(1, 30), {101, 102, 104, 105}));
  line("nodesel,d,nline,101,102");
  EXPECT_EQ(selected_nodes(), join(range(11, 30), {105}));
}

TEST_F(NodeSelectionTest, PlaneStripIgnoresTheNormal) {
  node_at(101, 3, 3, 7);
  node_at(102, 4, 3, 0);
  // The distance is measured in x and y alone: (3, 3, 7) lies on the diagonal whatever its z,
  // while (4, 3, 0) is about 0.7 away.
  line("nodesel,n,xy,0,0,0,10,10,0");
  EXPECT_EQ(selected_nodes(), (std::vector<int>{101}));
  scr_csys.kind = 11;
  line("nodesel,n,xy,0,0,0,10,10,0");
  EXPECT_TRUE(error_shown()) << "a cylindrical input system refuses the line form";
}

}  // namespace
}  // namespace rv
