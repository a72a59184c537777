// Script arrays to and from the selected nodes ("a[nsel]", "a[-nsel]"), the placement of
// nodes on array values ("near", "out") and the scaling of the selected nodes, run as
// scripts.
#include <cmath>

#include "interpreter/script_arrays.h"
#include "mesh/coordinate_systems.h"
#include "selection_test_support.h"

namespace rv {
namespace {

// Runs short scripts on a five-node model and checks what the array commands store, write or
// refuse. A script first defines the nodes, the arrays a and n and the selection, then the lines
// of the case work on them. Results are read back from the array elements, the node coordinates
// and labels, and the command messages. The tests cover both directions, from nodes to array and
// from array to nodes, and end with the scaling of selected nodes.
class NodeArraysTest : public EndedScriptTest {
 protected:
  // Runs the script after a model of five nodes (numbers 1 .. 5) all selected, with two
  // arrays a[20] and n[20]; every value of the model differs along every axis.
  void run_with_nodes(std::vector<std::string> body) {
    // The order of the nodes differs from axis to axis: by x it is 2, 4, 1, 5, 3, by y 3, 1, 5, 2,
    // 4 and by z 3, 4, 5, 2, 1. A sort on the wrong axis therefore gives a different result.
    std::vector<std::string> script = {"node,1,3,20,5",  "node,2,1,40,4",  "node,3,5,10,1", "node,4,2,50,2",
                                       "node,5,4,30,3",  "define_dimension,a,20", "define_dimension,n,20",
                                       "nodesel,n,n,1,5"};
    // The case lines come last, so they can fill the arrays or replace the selection made above.
    script.insert(script.end(), body.begin(), body.end());
    run(script);
  }
  static std::vector<double> values(const char* name, int first, int last) {
    const std::int32_t a = find_array(name, false);
    std::vector<double> v;
    for (int j = first; j <= last; ++j) v.push_back(array_element(a, j));
    return v;
  }
  // Axes count from 1 (x) to 3 (z) as in the script, while the point array counts from 0.
  static double coord(int label, int axis) { return at(label)[static_cast<std::size_t>(axis - 1)]; }
  static std::vector<double> coords(int axis) {
    std::vector<double> v;
    for (int label = 1; label <= 5; ++label) v.push_back(coord(label, axis));
    return v;
  }
};

TEST_F(NodeArraysTest, StoringSortsByTheOrderAndOffset) {
  struct Case {
    const char* line;
    int first, last;
    std::vector<double> expected;
  };
  // The word after the brackets is the value stored and the next one the sort key: z by y visits
  // nodes 3, 1, 5, 2, 4 and stores 1, 5, 3, 4, 2. Offset -100 puts the count 5 into element 1 and
  // the values from element 2. A plain 12 leaves the values at elements 1 to 5, whereas shift_12
  // moves them to 13 to 17.
  const Case cases[] = {
      {"dim,a[nsel],x,-x", 1, 5, {5, 4, 3, 2, 1}},
      {"dim,a[nsel],-x", 1, 5, {5, 4, 3, 2, 1}},
      {"dim,a[nsel],z,y", 1, 5, {1, 5, 3, 4, 2}},
      {"dim,a[nsel],node,,-100", 1, 6, {5, 1, 2, 3, 4, 5}},
      {"dim,a[nsel],-node", 1, 5, {5, 4, 3, 2, 1}},
      {"dim,a[nsel],y,,3", 4, 8, {10, 20, 30, 40, 50}},
      {"dim,a[nsel],y,,12", 1, 5, {10, 20, 30, 40, 50}},
      {"dim,a[nsel],y,,shift_12", 13, 17, {10, 20, 30, 40, 50}},
      {"dim,n[nsel],node,x", 1, 5, {2, 4, 1, 5, 3}},
  };
  for (const Case& c : cases) {
    run_with_nodes({c.line});
    ASSERT_EQ(scr_error_stop, 0) << c.line << ": " << command_message();
    // The fifth character of the line is the array name, which tells the row for n from the rows
    // for a.
    EXPECT_EQ(values(c.line[4] == 'n' ? "n" : "a", c.first, c.last), c.expected) << c.line;
  }
  run_with_nodes({"dim,a[nsel],-x"});
  EXPECT_EQ(command_message(), "-x Sorting　 Global  Num. of sellected nodes=5　 5.000 4.000 3.000 2.000 1.000…");
}

TEST_F(NodeArraysTest, StoringRefusesWhatDoesNotFit) {
  struct Case {
    std::vector<std::string> body;
    const char* message;
  };
  // Having room for the five values is not enough, since their final places must fit too. With
  // shift_3 they need elements 4 to 8, which size 6 lacks, and with -100 the count in front pushes
  // them to 2 to 6, one past size 5.
  const Case cases[] = {
      {{"dim,b[nsel],x"}, "ERROR ERROR ARRAY b not defined yet."},
      {{"define_dimension,c,3", "dim,c[nsel],x"}, "ERROR ERROR ARRAY c must be greater than  5"},
      {{"define_dimension,c,6", "dim,c[nsel],x,,shift_3"}, "ERROR ERROR ARRAY c elements 4 to 8 lie outside its size 6"},
      {{"define_dimension,c,5", "dim,c[nsel],x,,-100"}, "ERROR ERROR ARRAY c elements 2 to 6 lie outside its size 5"},
      {{"dim,a[nsel],x,,-3"}, "ERROR ERROR offset -3 would store before element 1"},
      {{"dim,n[nsel],x"}, "ERROR n[nsel] is Integer array."},
      {{"dim,a[nsel],w"}, "ERROR w,  Plase set X-Y-Z or Node."},
      {{"nodesel,n,n,99,99", "dim,a[nsel],x"}, "ERROR ERROR No Nodes"},
  };
  for (const Case& c : cases) {
    run_with_nodes(c.body);
    EXPECT_NE(scr_error_stop, 0) << c.body.back();
    EXPECT_NE(find_message(c.message), -1) << c.body.back() << " -> " << command_message();
  }
  // Two nodes on the same y: the values stay stored, no count and no report.
  run({"node,1,1,7,0", "node,2,2,7,0", "define_dimension,a,9", "nodesel,n,n,1,2", "dim,a[nsel],x,y,-100"});
  EXPECT_NE(find_message("ERROR Node1 and 2 located on same Y place"), -1) << command_message();
  // Element 1, which -100 keeps for the count, is still 0.
  EXPECT_EQ(values("a", 1, 3), (std::vector<double>{0, 1, 2}));
}

TEST_F(NodeArraysTest, WritingAssignsValuesByRank) {
  struct Case {
    std::vector<std::string> body;
    int axis;
    std::vector<double> expected;  // the axis coordinate of nodes 1 .. 5 afterwards
  };
  const std::vector<std::string> fill = {"dim,a[1],10", "dim,a[2],20", "dim,a[3],30", "dim,a[4],40", "dim,a[5],50"};
  // The extra lines follow the fill, so a case can overwrite element 1 with a count.
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> v = fill;
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  // Ranks follow the sort key and unranked nodes keep their coordinate. In the tail case the
  // values are 20, 30, 40, 50: the two lowest in z, nodes 3 and 4, take 20 and 30, the two
  // highest, nodes 2 and 1, take 40 and 50, and node 5 in the middle keeps 3.
  const Case cases[] = {
      // z of nodes 1 .. 5 is 5, 4, 1, 2, 3: the three lowest (3, 4, 5) take 10, 20, 30.
      {with({"dim,a[-nsel],z,3"}), 3, {5, 4, 10, 20, 30}},
      {with({"dim,a[-nsel],-z,3"}), 3, {10, 20, 1, 2, 30}},
      // count 2 and tail count 2 with element 1 the number of values (4): values from element 2.
      {with({"dim,a[1],4", "dim,a[-nsel],z,2,,2"}), 3, {50, 40, 20, 30, 3}},
      {with({"dim,a[-nsel],y,5,y"}), 2, {20, 40, 10, 50, 30}},
      {with({"dim,a[-nsel],x,5,node"}), 1, {10, 20, 30, 40, 50}},
      {with({"dim,a[1],3", "dim,a[-nsel],x,-100"}), 1, {40, 20, 5, 30, 4}},
  };
  for (const Case& c : cases) {
    run_with_nodes(c.body);
    ASSERT_EQ(scr_error_stop, 0) << c.body.back() << ": " << command_message();
    EXPECT_EQ(coords(c.axis), c.expected) << c.body.back();
  }
  // This is the report of the last case: the count 3 comes from element 1 of the array, not from
  // the five selected nodes.
  EXPECT_EQ(command_message(), "設定された節点数=3　選択点のX座標値を配列値で置換（X座標値順） 20.00 30.00 40.00…");
}

TEST_F(NodeArraysTest, CoordinatesRoundTripThroughAnArray) {
  // The scaling by 3 between storing and writing matters: without it y would already be right, and
  // the test would pass even if the write did nothing.
  run_with_nodes({"dim,a[nsel],y,node", "nodesel,n,n,1,5", "nodecopy,scale,0,sall,,,1,3,1", "dim,a[-nsel],y,5,node"});
  ASSERT_EQ(scr_error_stop, 0) << command_message();
  EXPECT_EQ(coords(2), (std::vector<double>{20, 40, 10, 50, 30}));
}

TEST_F(NodeArraysTest, WritingRefusals) {
  struct Case {
    std::vector<std::string> body;
    const char* message;
  };
  // The count and the tail count are added before they are compared: 3 and 3 need 6 nodes where 5
  // are selected, and 2 and 2 need 4 values where element 1 promises 2. Repeated values are
  // refused for coordinates and for node numbers alike. Renumbering also needs a count equal to
  // the number of selected nodes and numbers that are not yet in use.
  const Case cases[] = {
      {{"dim,a[-nsel],w,3"}, "eguation must be set to Nodes"},
      {{"dim,a[-nsel],x,3,,3"}, "ERROR ERROR ARRAY a must be greater than  5"},
      {{"dim,a[1],2", "dim,a[-nsel],x,2,,2"}, "ERROR ERROR ARRAY a holds 2 values, fewer than 4"},
      {{"dim,a[1],30", "dim,a[-nsel],x,-100"}, "ERROR ERROR ARRAY a must be greater than  5"},
      {{"dim,a[1],20", "dim,a[-nsel],x,-100"}, "ERROR ERROR ARRAY a elements 2 to 21 lie outside its size 20"},
      {{"dim,a[-nsel],x,0"}, "ERROR ERROR ARRAY a must be greater than  5"},
      {{"dim,n[-nsel],x,3"}, "は整数配列　座標置換では利用できません"},
      {{"dim,a[1],1", "dim,a[2],1", "dim,a[-nsel],x,2"}, "エラー 配列が同一 x 座標値設定です"},
      {{"dim,n[-nsel],node,4"}, "エラー 置換数と選択節点数が不一致　または設定が不適切です　 置換数(予定)=4　選択節点数=5"},
      {{"dim,n[1],3", "dim,n[-nsel],node,5,x"}, "エラー　すでに利用済みの節点 3 に対し　節点置き換えはできません"},
      {{"dim,n[1],7", "dim,n[2],8", "dim,n[3],8", "dim,n[4],9", "dim,n[5],10", "dim,n[-nsel],node,5,x"},
       "ERROR ERROR node number 8 stands twice in array n"},
  };
  for (const Case& c : cases) {
    run_with_nodes(c.body);
    EXPECT_NE(scr_error_stop, 0) << c.body.back();
    EXPECT_NE(find_message(c.message), -1) << c.body.back() << " -> " << command_message();
    // All checks have to come before the first write, since a refusal halfway would leave some
    // nodes already changed.
    EXPECT_EQ(coords(1), (std::vector<double>{3, 1, 5, 2, 4})) << "a refusal moves nothing: " << c.body.back();
  }
}

TEST_F(NodeArraysTest, NodeNumbersFromAnArrayAndTheirElements) {
  run_with_nodes({"elem,1,2", "nodesel,n,n,1,5", "dim,n[1],101", "dim,n[2],102", "dim,n[3],103", "dim,n[4],104",
                  "dim,n[5],105", "dim,n[-nsel],node,5,x"});
  ASSERT_EQ(scr_error_stop, 0) << command_message();
  // x of nodes 1 .. 5 is 3, 1, 5, 2, 4: node 2 takes 101, node 4 102, node 1 103 ...
  EXPECT_EQ(node_label[1], 103);
  // Labels are read by slot, and the nodes hold slots 1 to 5 in the order of their definition, so
  // a slot still identifies its node after the number has changed.
  EXPECT_EQ(node_label[2], 101);
  EXPECT_EQ(node_label[3], 105);
  EXPECT_EQ(conn(1, 2), (std::vector<int>{103, 101})) << "the element follows its renumbered nodes";
  EXPECT_NE(command_message().find("節点番号を配列値で置換えました　設定された節点数=5 座標値順に格納　 2→101 4→102"),
            std::string::npos)
      << command_message();
}

TEST_F(NodeArraysTest, PlacingNodesOnValues) {
  // Nodes 1 .. 9 at x = 0 .. 8; values 0.2, 2.1, 4, 5.9, 7.8.
  std::vector<std::string> script;
  for (int k = 1; k <= 9; ++k) script.push_back("node," + std::to_string(k) + "," + std::to_string(k - 1) + ",0,0");
  script.insert(script.end(), {"define_dimension,v,10", "dim,v[1],0.2", "dim,v[2],2.1", "dim,v[3],4", "dim,v[4],5.9",
                               "dim,v[5],7.8", "nodesel,n,n,1,9"});
  struct Case {
    const char* line;
    std::vector<double> x;
  };
  // Both methods put 2.1 on node 3 (x = 2) and 5.9 on node 7 (x = 6), and the nodes in between
  // stay unless smoothing is asked for. Smoothing then sets node 2 halfway between 0.2 and 2.1, at
  // 1.15. A count of 0 moves nothing and is no error.
  const Case cases[] = {
      // outside in: nodes 1 and 9 take the end values, then 2 and 8, then the middle value.
      {"dim,v[-nsel],x,5,out", {0.2, 1, 2.1, 3, 4, 5, 5.9, 7, 7.8}},
      {"dim,v[-nsel],x,0,out", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      // nearest: each value moves the node nearest to it.
      {"dim,v[-nsel],x,5,near", {0.2, 1, 2.1, 3, 4, 5, 5.9, 7, 7.8}},
      // nearest with smoothing: the nodes between the picks are spaced evenly.
      {"dim,v[-nsel],x,5,near,1", {0.2, 1.15, 2.1, 3.05, 4, 4.95, 5.9, 6.85, 7.8}},
  };
  for (const Case& c : cases) {
    // Each case starts from a copy of the setup, because the case before it has moved the nodes.
    std::vector<std::string> s = script;
    s.push_back(c.line);
    run(s);
    ASSERT_EQ(scr_error_stop, 0) << c.line << ": " << command_message();
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(at(k)[0], c.x[static_cast<std::size_t>(k - 1)], 1e-9) << c.line << " node " << k;
  }
  EXPECT_NE(command_message().find("処理回数=1 スムージング"), std::string::npos) << command_message();
}

TEST_F(NodeArraysTest, ScalingTheSelectedNodes) {
  struct Case {
    std::vector<std::string> body;
    std::array<double, 3> node1;  // node 1 at (3, 20, 5) afterwards
    const char* report;
  };
  // Both m and the factor 0 keep a coordinate as it is, so 0 does not flatten the model. In the
  // last row node 2 alone is selected, and node 1 must stay.
  const Case cases[] = {
      {{"nodecopy,scale,0,sall,,,2,m,0.5"}, {6, 20, 2.5}, "全体系 X座標拡大率2.0000E+00   Y 座標は元の値 Z座標拡大率5.0000E-01  "},
      {{"nodecopy,scale,0,sall,,,0,1,1"}, {3, 20, 5}, "全体系  X 座標は元の値 Y座標拡大率1.0000E+00  Z座標拡大率1.0000E+00  "},
      {{"nodesel,n,n,2,2", "nodecopy,scale,0,sall,,,5,5,5"}, {3, 20, 5}, nullptr},
  };
  for (const Case& c : cases) {
    run_with_nodes(c.body);
    ASSERT_EQ(scr_error_stop, 0) << c.body.back() << ": " << command_message();
    expect_point(at(1), c.node1[0], c.node1[1], c.node1[2], c.body.back());
    if (c.report) {
      EXPECT_EQ(command_message(), c.report);
    }
  }
  // A cylindrical system about z: factors 1, 2, 1 double the angle.
  run({"node,1,10,0,0", "cylinder,0,0,0", "node,2,10,30,7", "nodesel,n,n,1,2", "nodecopy,scale,0,sall,,,1,2,1"});
  ASSERT_EQ(scr_error_stop, 0) << command_message();
  expect_point(at(1), 10, 0, 0);
  // The factors act on radius, angle and height: 10, 30 degrees, 7 becomes 10, 60 degrees, 7.
  // Doubling the global y instead would move the node off the radius, to about 13.2.
  expect_point(at(2), 10 * std::cos(M_PI / 3), 10 * std::sin(M_PI / 3), 7);
  EXPECT_EQ(command_message().find("円筒系 "), 0u) << command_message();
}

}  // namespace
}  // namespace rv
