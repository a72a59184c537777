// The forms the node copy hands over to: the renumbering copy (count -2), the array copy, the
// normal-offset copy and the arc copy keeping the width.
#include <cmath>
#include <functional>

#include "interpreter/script_arrays.h"
#include "mesh/mesh_text.h"
#include "mesh/node_copy.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

constexpr double kPi = 3.14159265358979323846;

// These tests run nodecopy statements whose count, letters or array items lead to a special form
// of the copy. Sources are typed first, a cylindrical system is set where the form needs one, and
// the new nodes are then looked up by number. Source rows and copy rows share one node table, so
// the expected counts include both. Refusals are checked by their Japanese messages, which is why
// SetUp turns ui_english off.
class NodeCopyFormsTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    ui_english = 0;
  }
  // Array a[1 .. n] with the given values.
  static void array(const std::vector<double>& values, int size = 0) {
    std::vector<std::string> s = {"define_dimension,a," + std::to_string(size ? size : static_cast<int>(values.size()))};
    for (std::size_t k = 0; k < values.size(); ++k) s.push_back("dim,a[" + std::to_string(k + 1) + "]," + mesh::real(values[k]));
    lines(s);
    // A fatal assertion leaves only this helper, so the calling test would still go on after a
    // failed setup.
    ASSERT_FALSE(error_shown()) << last_message();
  }
  // Degrees about the global z axis, between -180 and 180.
  static double angle(int label) {
    const auto p = at(label);
    return std::atan2(p[1], p[0]) * 180 / kPi;
  }
};

TEST_F(NodeCopyFormsTest, RenumberingCopyMakesConsecutiveNumbers) {
  std::vector<std::string> s;
  for (int n = 1; n <= 101; n += 10) s.push_back("node," + std::to_string(n) + "," + std::to_string(n) + ",2,3");
  // The eleven sources 1, 11, ..., 101 get 700 to 710. m keeps x and y, and 8 becomes the new z.
  s.push_back("節点コピー,-2,700,1,101,10,m,m,8");
  lines(s);
  ASSERT_FALSE(error_shown()) << last_message();
  for (int k = 0; k <= 10; ++k) expect_point(at(700 + k), 1 + 10 * k, 2, 8, std::to_string(700 + k));
  EXPECT_EQ(node_count, 22);
}

TEST_F(NodeCopyFormsTest, RenumberingSkipsMissingSourcesAndStartsAboveTheLargestNumber) {
  // Sources 1 to 5 include only nodes 1 and 3. With the start left empty, numbering begins at
  // 9+1=10 and missing sources use up no number.
  lines({"node,1,0,0,0", "node,3,1,0,0", "node,9,2,0,0", "nodecopy,-2,,1,5,1,0,0,0,,first,last"});
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(10), 0, 0, 0);
  expect_point(at(11), 1, 0, 0);
  EXPECT_EQ(slot(12), 0);
  // The item after the increments is the step of the new numbers, so sources 1, 3 and 9 become 50,
  // 52 and 54.
  lines({"nodecopy,-2,50,1,9,1,1,0,0,2"});
  expect_point(at(50), 1, 0, 0);
  expect_point(at(52), 2, 0, 0);
  expect_point(at(54), 3, 0, 0);
}

TEST_F(NodeCopyFormsTest, RenumberingRefusesCoincidentCopiesAndBadNumbers) {
  lines({"node,1,0,0,0", "node,2,0,0,0"});
  expect_refused("nodecopy,-2,10,1,2,1,0,0,0", "エラー　コピー元節点で、座標重複節点があります　節点:11 節点:10");
  // Node 10 is placed before node 11 is found at the same point, so the refusal has to take it
  // back.
  EXPECT_EQ(slot(10), 0) << "the copy made before the coincidence is undone too";
  expect_refused("nodecopy,-2,-1,1,2,1,1,0,0", "エラー　節点番号は正の整数でなくてはなりません。");
  expect_refused("nodecopy,-2,10,1,2,1,m,k,0", "エラー　Z増分Y増分Z増分　設定にミスがあります k・m 混在利用されています");
  expect_refused("nodecopy,-2,10,1,2,1,kais,0,0", "エラー　Z増分Y増分Z増分　設定にミスがあります kais は利用できません");
}

TEST_F(NodeCopyFormsTest, ArrayCopyPlacesRowsAtArrayValues) {
  array({0, 1, 3, 6, 10, 15, 21, 28, 36, 45, 55});
  struct Case {
    const char* statement;
    std::function<double(int)> y;  // y of node 200 + w for row w
  };
  // The leading 0 is padding that lets the C++ index match the script index, which starts at 1.
  const double a[] = {0, 0, 1, 3, 6, 10, 15, 21, 28, 36, 45, 55};
  // mm reads the array backwards, so row 1 takes a[11]=55. k adds the difference from the first
  // value to the source's y=5, so row 3 is 5+3-0=8.
  const Case cases[] = {
      {"節点コピー,11,1,201,201,1,m, a[],m", [&](int w) { return a[w]; }},
      {"節点コピー,11,1,201,201,1,mm,a[],mm", [&](int w) { return a[12 - w]; }},
      {"節点コピー,11,1,201,201,1,m,-a[],m", [&](int w) { return -a[w]; }},
      {"節点コピー,11,1,201,201,1,k,a[],k", [&](int w) { return 5 + a[w] - a[1]; }},
  };
  for (const Case& c : cases) {
    // Row 1 is written onto the source itself, so node 201 must be typed afresh for each case.
    lines({"node,201,1,5,2", c.statement});
    ASSERT_FALSE(error_shown()) << c.statement << ": " << last_message();
    for (int w = 1; w <= 11; ++w) expect_point(at(200 + w), 1, c.y(w), 2, c.statement + std::to_string(w));
  }
}

TEST_F(NodeCopyFormsTest, ArrayCopyWithIncrementZeroGivesOneElementPerSource) {
  array({0, 1, 3, 6});
  // The final 2 is the array element to begin with, so the three sources take a[2], a[3] and a[4],
  // which are 1, 3 and 6.
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "nodecopy,2,0,1,3,1,m,m,a[],2"});
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(1), 0, 0, 1);
  expect_point(at(2), 1, 0, 3);
  expect_point(at(3), 2, 0, 6);
}

TEST_F(NodeCopyFormsTest, ArrayCopyRefusals) {
  array({0, 1, 3, 2, 5, 6}, 6);
  line("node,1,0,0,0");
  // a[4]=2 is smaller than a[3]=3, and the message names the earlier index.
  expect_refused("nodecopy,4,1,1,1,1,a[],m,m", "エラー　配列　a　に格納された値は、次第に大きくなる必要があります k=3");
  expect_refused("nodecopy,3,1,1,1,1,a[],m,m,-1", "エラー　配列の利用が不適切です");
  expect_refused("nodecopy,7,1,1,1,1,a[],m,m", "エラー　配列　a　は、配列数が不足しています　コピー数=7");
  // Three rows from element 5 need a[7], one more than the array holds.
  expect_refused("nodecopy,3,1,1,1,1,a[],m,m,5", "エラー　配列　a　は、配列数が不足しています　コピー数=3 配列番号=7");
  expect_refused("nodecopy,3,1,1,1,1,a[],m,k", "エラー　配列設定に誤りがあります");
  line("sph,0,0,0");
  expect_refused("nodecopy,3,1,1,1,1,a[],m,m", "エラー　直交全体座標系　または　円筒系　のみ利用可能です");
}

TEST_F(NodeCopyFormsTest, NormalOffsetMovesTheRowTowardsTheAxis) {
  // A roof-shaped row in the plane z = 0 above the axis of the cylindrical system.
  lines({"node,1,-1,10,0", "node,2,0,10.5,0", "node,3,1,10,0", "node,5,0,10,0", "node,6,1,10,0", "cyl,0,0,0",
         "nodecopy,3,10,1,3,1,2,n,n,,,,1"});
  ASSERT_FALSE(error_shown()) << last_message();
  const auto distance = [](const std::array<double, 3>& p, const std::array<double, 3>& q) {
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
  };
  // The 2 is the distance of the last row, so each of the two steps is 1.
  EXPECT_NEAR(distance(at(11), at(1)), 1, 1e-9) << "an end node moves along its segment's normal";
  EXPECT_NEAR(distance(at(21), at(1)), 2, 1e-9);
  EXPECT_LT(std::hypot(at(21)[0], at(21)[1]), std::hypot(at(1)[0], at(1)[1])) << "towards the axis";
  // The unit normals of the two segments are (1,-2)/√5 and (-1,-2)/√5. Their mean is (0,-2/√5) and
  // is not stretched back to length 1, so the ridge node moves only about 0.894.
  expect_point(at(12), 0, 10.5 - 2 / std::sqrt(5.0), 0);  // the mean of both normals
  // Two steps over two segments give four elements.
  EXPECT_EQ(elem_count, 4);
  expect_refused("nodecopy,3,10,1,3,1,2,1,n", "エラー y,z増分を n とします。");
  expect_refused("nodecopy,3,10,5,6,1,2,n,n", "エラー　コピー元節点座標に問題ありです）");
}

TEST_F(NodeCopyFormsTest, ArcCopyKeepsTheWidth) {
  // A straight row at x = 5 from y = -2 to 2 carried onto the circle of radius 10.
  lines({"node,1,5,-2,0", "node,2,5,0,0", "node,3,5,2,0", "cyl,0,0,0", "nodecopy,2,10,1,3,1,10,0,j"});
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 6);
  for (int k = 0; k < 3; ++k) {
    const auto p = at(11 + k);
    EXPECT_NEAR(std::hypot(p[0], p[1]), 10, 1e-9);
    // y is kept and x follows from the radius, √(10²-2²) ≈ 9.798 for the outer nodes.
    EXPECT_NEAR(p[1], 2.0 * (k - 1), 1e-9) << "the width stays";
  }
  expect_point(at(2), 5, 0, 0);
}

TEST_F(NodeCopyFormsTest, ArcCopyPitchAndSeam) {
  lines({"node,1,10,-1,0", "node,2,10,0,0", "node,3,10,1,0", "cyl,0,0,0", "nodecopy,3,10,1,3,1,20,12,jw"});
  ASSERT_FALSE(error_shown()) << last_message();
  // The 12 spaces the last row by 360/12=30° on both sides of the middle node.
  EXPECT_NEAR(angle(21), -30, 1e-9);
  EXPECT_NEAR(angle(22), 0, 1e-9);
  EXPECT_NEAR(angle(23), 30, 1e-9);
  EXPECT_NEAR(at(22)[0], 20, 1e-9);
  // The radius grows evenly from 10 to 20, so row 2 lies at 15.
  expect_point(at(12), 15, 0, 0);
  // A row across the seam at 180°: the middle angle lies at 180°, not at 0°.
  lines({"node,101,-10,-1,0", "node,102,-10,1,0", "nodecopy,2,10,101,102,1,20,0,j"});
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_LT(at(111)[0], -19);
  EXPECT_LT(at(112)[0], -19);
}

TEST_F(NodeCopyFormsTest, ArcCopyWithAutoNumberingRemakesTheSourceRow) {
  lines({"node,1,5,-2,0", "node,2,5,0,0", "node,3,5,2,0", "cyl,0,0,0", "nodecopy,2,auto,1,3,1,10,0,j,,f,l"});
  ASSERT_FALSE(error_shown()) << last_message();
  // Auto makes row 1 again as nodes 4 to 6 and puts the arc row at 7 to 9, so three sources become
  // nine nodes.
  EXPECT_EQ(node_count, 9);
  for (int k = 0; k < 3; ++k) {
    expect_point(at(4 + k), 5, 2.0 * (k - 1), 0);
    EXPECT_NEAR(std::hypot(at(7 + k)[0], at(7 + k)[1]), 10, 1e-9);
  }
  // The two variables receive the first and last numbers of the final row.
  EXPECT_NE(last_message().find("変数-1 f=7  変数-2 l=9"), std::string::npos) << last_message();
}

TEST_F(NodeCopyFormsTest, ArcCopyOfSelectedNodes) {
  lines({"node,1,5,2,0", "node,2,5,0,0", "node,3,5,-2,0", "cyl,0,0,0"});
  select_nodes({1, 2, 3});
  // Numbers still go by the source label plus 10; the y order matters only for the elements.
  direct("nodecopy,2,10,sall,y,,10,0,j,,,,1", TForm3::Set_Node_copy_r);
  ASSERT_FALSE(error_shown()) << last_message();
  for (int n : {11, 12, 13}) EXPECT_NEAR(std::hypot(at(n)[0], at(n)[1]), 10, 1e-9) << n;
  EXPECT_NEAR(at(13)[1], -2, 1e-9);
  EXPECT_EQ(elem_count, 2) << "the line ordered by y joins 3, 2, 1 to their copies";
  direct("nodecopy,2,10,sall,w,,10,0,j", TForm3::Set_Node_copy_r);
  EXPECT_NE(find_message("エラー　選択点の、節点番号並びが不規則で、要素を作成できません"), -1) << last_message();
}

TEST_F(NodeCopyFormsTest, ArcCopyRefusals) {
  lines({"node,1,5,-8,0", "node,2,5,8,0"});
  expect_refused("nodecopy,2,10,1,2,1,10,0,j", "エラー　円筒系に設定されていません");
  line("cyl,0,0,0");
  expect_refused("nodecopy,2,10,1,2,1,0,0,j", "エラー　半径Ｒを設定願います");
  // A node at y=±8 cannot lie on a circle of radius 5 while keeping its y.
  expect_refused("nodecopy,2,10,1,2,1,5,0,j", "を超えるため、円弧上に置けません");
}

TEST_F(NodeCopyFormsTest, ArcCopyWithNegativeRadiusLeavesOutTheBandAtTheSource) {
  lines({"node,1,5,-1,0", "node,2,5,1,0", "cyl,0,0,0", "node,31,0,0,0", "node,32,1,1,1", "nodecopy,3,10,1,2,1,-10,0,j,,,,1"});
  ASSERT_FALSE(error_shown()) << last_message();
  // Three rows of two nodes would give two bands; the minus sign drops the one that touches the
  // source.
  ASSERT_EQ(elem_count, 1) << "only the band between the two copy rows";
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{11, 12, 22, 21}));
}

}  // namespace
}  // namespace rv
