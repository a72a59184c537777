// Copies of the selected nodes: rows with node lines and element bands, one copy with
// consecutive numbers (count -2), and rows from script-array values.
#include <cmath>

#include "interpreter/script_arrays.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh_test_support.h"
#include "selection/selection_model.h"

namespace rv {
namespace {

// Selected nodes are the copy's source, marked by column 2 of node_flag, and a nodecopy statement
// with sall turns them into rows. Copies come out unselected, so several copies in one test keep
// using the same sources. The fourth item gives the order of the source line, which decides how
// bands are joined and, for count -2, which node gets which new number. The tests read nodes by
// label and elements by slot, and refill or empty the shared tables directly where a case needs
// it.
class SelectedCopyTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    ui_english = 0;
  }
  // Nodes {label, x, y, z}, all selected.
  void nodes(const std::vector<std::array<double, 4>>& rows) {
    std::vector<std::string> l;
    for (const auto& r : rows)
      l.push_back("node," + std::to_string(static_cast<int>(r[0])) + "," + mesh::real(r[1]) + "," + mesh::real(r[2]) + "," +
                  mesh::real(r[3]));
    lines(l);
    ASSERT_FALSE(error_shown()) << last_message();
    // Every filled slot is marked, including nodes made earlier, so a test clears the flag of a
    // node that must not be copied.
    for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 1;
  }
  void three_on_x() { nodes({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}}); }
  void run_ok(const std::string& statement) {
    line(statement);
    ASSERT_FALSE(error_shown()) << statement << " -> " << last_message();
  }
  // Reaches the copy without the dispatcher, so that a nearly full table still gets there.
  static void direct_copy(const std::string& statement) { direct(statement, TForm2::Set_Node_Copy_s); }
  // The name can be chosen so that a test can hold a second array beside a.
  static void array(const std::vector<double>& values, const std::string& name = "a") {
    std::vector<std::string> s = {"define_dimension," + name + "," + std::to_string(values.size())};
    for (std::size_t k = 0; k < values.size(); ++k)
      s.push_back("dim," + name + "[" + std::to_string(k + 1) + "]," + mesh::real(values[k]));
    lines(s);
    ASSERT_FALSE(error_shown()) << last_message();
  }
};

// ---- rows of copies ----

TEST_F(SelectedCopyTest, RowsAlongALineWithBands) {
  three_on_x();
  run_ok("nodecopy,3,10,sall,x,,1.0,,,,,,1");
  // Three sources and two copy rows make nine nodes, and two bands of two segments make four
  // elements.
  ASSERT_EQ(node_count, 9);
  for (int k = 1; k <= 3; ++k) {
    expect_point(at(10 + k), k, 0, 0);
    expect_point(at(20 + k), k + 1, 0, 0);
    EXPECT_EQ(node_flag.at(slot(10 + k), 2), 0) << "new nodes are not selected";
  }
  ASSERT_EQ(elem_count, 4);
  // The corners run along one row and back along the next, so the element's edge does not cross
  // itself.
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 12, 11}));
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{2, 3, 13, 12}));
  EXPECT_EQ(conn(3, 4), (std::vector<std::int32_t>{11, 12, 22, 21}));
  EXPECT_EQ(conn(4, 4), (std::vector<std::int32_t>{12, 13, 23, 22}));
  EXPECT_NE(last_message().find("節点コピー（コピー数=3 　節点増分=10 x 全体系"), std::string::npos) << last_message();
}

TEST_F(SelectedCopyTest, DescendingLineAndChains) {
  three_on_x();
  // -x starts the line at the largest x, so the first element begins 3, 2 instead of 1, 2.
  run_ok("nodecopy,2,10,sall,-x,,0,1,,,,,1");
  ASSERT_EQ(elem_count, 2);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{3, 2, 12, 13}));
  // Setting the count back to 0 makes the next copy write its elements from slot 1 again. The
  // larger increments 100, 200 and 300 keep the new numbers apart.
  elem_count = 0;
  run_ok("nodecopy,2,100,sall,-xn,,0,2,,,,,1");
  EXPECT_NE(last_message().find("最大 X 座標の節点が開始点"), std::string::npos) << last_message();
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{3, 2, 102, 103}));
  elem_count = 0;
  run_ok("nodecopy,2,200,sall,xn,,0,3,,,,,1");
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 202, 201}));
  elem_count = 0;
  run_ok("nodecopy,2,300,sall,2,-1,0,4,,,,,1");
  EXPECT_NE(last_message().find("コピー元の開始節点=2"), std::string::npos) << last_message();
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{2, 1, 301, 302})) << "the chain from 2 ends at node 1";
  EXPECT_EQ(slot(303), 0) << "node 3 is not in the chain";
}

TEST_F(SelectedCopyTest, RingClosesTheBand) {
  nodes({{1, 10, 0, 0}, {2, 0, 10, 0}, {3, -10, 0, 0}, {4, 0, -10, 0}});
  line("cyl,0,0,0");
  run_ok("nodecopy,2,10,sall,y360,,0,0,5,,,,1");
  EXPECT_EQ(node_count, 8);
  // Four nodes give four elements because the line is closed; an open line would give three.
  ASSERT_EQ(elem_count, 4);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{3, 4, 14, 13})) << "θ = 180 comes first";
  EXPECT_EQ(conn(4, 4), (std::vector<std::int32_t>{2, 3, 13, 12})) << "the last band joins the last node to the first";
  expect_point(at(13), -10, 0, 5);
}

TEST_F(SelectedCopyTest, AutomaticNumbering) {
  three_on_x();
  line("node,50,9,9,9");
  // Node 50 only raises the largest number and is not to be copied itself.
  node_flag.at(slot(50), 2) = 0;
  run_ok("nodecopy,3,auto,sall,x,,1");
  EXPECT_EQ(node_count, 10);
  // Row 2 takes 51 to 53 and row 3 takes 54 to 56, so node 56 is source 3 moved by 2, from x=2 to
  // 4.
  expect_point(at(51), 1, 0, 0);  // above Nodemax 50
  expect_point(at(54), 2, 0, 0);
  expect_point(at(56), 4, 0, 0);
  EXPECT_EQ(slot(57), 0);
  // With autoa the first row is also new, 57 to 59, which puts the shifted row at 60 to 62.
  run_ok("nodecopy,2,autoa,sall,x,,0,1");
  expect_point(at(57), 0, 0, 0, "row 1 is made anew above Nodemax 56");
  expect_point(at(60), 0, 1, 0);
}

TEST_F(SelectedCopyTest, CountsOneAndZeroIncrement) {
  three_on_x();
  run_ok("nodecopy,1,10,sall,x,,5");
  EXPECT_EQ(node_count, 3);
  EXPECT_EQ(last_message(), "コピー数１です　コピーは実施しません");
  // Count 1 normally copies nothing, but with increment 0 the numbers stay and the nodes
  // themselves move by 5.
  run_ok("nodecopy,1,0,sall,x,,5");
  EXPECT_EQ(node_count, 3);
  expect_point(at(2), 6, 0, 0, "increment 0 moves the selected nodes");
}

TEST_F(SelectedCopyTest, EndValuesEndIncrementsAndMirrors) {
  struct Case {
    const char* statement;
    double y2, y3;
  };
  // From y=2 over two steps, m ends at 23 with 12.5 halfway, k adds 23 in all and gives 13.5 and
  // 25, and i mirrors about 5 to reach 8.
  const Case cases[] = {{"nodecopy,3,10,sall,x,,m,23,m", 12.5, 23},
                        {"nodecopy,3,10,sall,x,,k,23,k", 13.5, 25},
                        {"nodecopy,3,10,sall,x,,i,5,i", 5, 8}};
  for (const Case& c : cases) {
    // The table is emptied by hand so that nodes 11 and 21 of the last case do not remain. The
    // index must be forgotten too, because the labels were changed without it.
    for (std::int32_t s = 1; s <= node_count; ++s) node_label[s] = 0;
    node_count = 0;
    mesh::forget_node_index();
    nodes({{1, 1, 2, 3}});
    run_ok(c.statement);
    expect_point(at(11), 1, c.y2, 3, c.statement);
    expect_point(at(21), 1, c.y3, 3, c.statement);
  }
}

TEST_F(SelectedCopyTest, ExistingNumbersAreOverwrittenInPlace) {
  nodes({{1, 0, 0, 0}, {11, 7, 7, 7}});
  // While selected, node 11 would be a source as well and would be copied to 21.
  node_flag.at(slot(11), 2) = 0;
  run_ok("nodecopy,2,10,sall,,,1");
  EXPECT_EQ(node_count, 2);
  expect_point(at(11), 1, 0, 0);
}

TEST_F(SelectedCopyTest, NumbersInCellFour) {
  three_on_x();
  run_ok("nodecopy,2,10,sall,-1,,1");
  EXPECT_EQ(node_count, 3) << "an empty line copies nothing";
  EXPECT_NE(last_message().find("節点コピー"), std::string::npos);
  run_ok("nodecopy,2,10,sall,0,,1,,,,,,1");
  // 0 takes the selected nodes in table order and still allows bands, while -1 above gives an
  // empty line without an error.
  EXPECT_EQ(node_count, 6);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 12, 11})) << "table order";
}

TEST_F(SelectedCopyTest, ExpressionWords) {
  nodes({{1, 1, 0, 0}, {2, 3, 0, 0}});
  // The end value is twice each source's own x, so x=1 ends at 2 and x=3 at 6. Row 2 is halfway,
  // at 1.5 and 4.5.
  run_ok("nodecopy,3,10,sall,,,xsel*2,m,m");
  expect_point(at(21), 2, 0, 0);
  expect_point(at(22), 6, 0, 0);
  expect_point(at(11), 1.5, 0, 0);
  expect_point(at(12), 4.5, 0, 0);
  expect_refused("nodecopy,3,10,sall,,,xsel*2", "エラー　入力⑥⑦⑧いずれかは　m か k でなくてはなりません");
  expect_refused("nodecopy,3,10,sall,,,xsel*2,zmot,m", "エラー　混在はできません　どちらかに統一願います");
}

TEST_F(SelectedCopyTest, RowNumberWordAccumulatesOnTheSource) {
  nodes({{1, 0, 0, 0}});
  run_ok("nodecopy,4,0,sall,,,kais");
  EXPECT_EQ(node_count, 1);
  // With increment 0, rows 2, 3 and 4 all land on node 1, and each adds its row number to where
  // the last one left it, giving 9.
  expect_point(at(1), 2 + 3 + 4, 0, 0);
}

TEST_F(SelectedCopyTest, Refusals) {
  three_on_x();
  expect_refused("nodecopy,2,10,sall,,,1,,,,,,1", "エラー　入力⑫は利用できません  ④にてnode,x,y,z　いずれか指定で利用可能になります");
  expect_refused("nodecopy,0,10,sall,,,1", "エラー１番目の値が２以上でないため、処理しません。");
  expect_refused("nodecopy,3,10,sall,,,m,k,1", "エラー　Z増分Y増分Z増分　設定にミスがあります");
  expect_refused("nodecopy,3,10,sall,,,m,i,1", "エラー　Z増分Y増分Z増分　設定にミスがあります　k と m または i の混在利用");
  // Node 1 would get 99999, which is still allowed, but node 2 would get 100000.
  expect_refused("nodecopy,2,99998,sall,x,,1", "エラー　節点番号上限 100000 を超えました");
  expect_refused("nodecopy,3,-2,sall,x,,1", "エラー　節点番号は正の整数でなくてはなりません。");
  for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 0;
  expect_refused("nodecopy,2,10,sall,,,1", "エラー　(sall) コピー元、節点が存在しません");
}

TEST_F(SelectedCopyTest, AFailingCopyLeavesTheTablesAsTheyWere) {
  // Node 2's copy overwrites node 12 before node 3's copy fails on the node table's room.
  nodes({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}, {12, 9, 9, 9}});
  node_flag.at(slot(12), 2) = 0;
  // Fill the node table up to one free slot.
  const std::int32_t last = mesh::last_node_slot() - 1;
  for (std::int32_t s = node_count + 1; s <= last; ++s) node_label[s] = 1000 + s;
  node_count = last;
  // The labels were written straight into the table, so the index has to be built anew.
  mesh::forget_node_index();
  expect_refused("nodecopy,2,10,sall,x,,1", "エラー　節点数が2000を超えています。", direct_copy);
  // The overwritten node must get its old coordinates back, not only the node count.
  expect_point(at(12), 9, 9, 9);
  expect_refused("nodecopy,2,10,sall,x,,1,,,,,,1", "エラー　節点数が2000を超えています。", direct_copy);
}

TEST_F(SelectedCopyTest, ElementRoomIsCheckedFirst) {
  three_on_x();
  // One element slot is left, but a band over three nodes needs two.
  elem_count = mesh::last_elem_slot() - 1;
  expect_refused("nodecopy,2,10,sall,x,,1,,,,,,1", "エラー　要素数が2000を超えています。", direct_copy);
  elem_count = 0;
}

TEST_F(SelectedCopyTest, SphericalCopy) {
  nodes({{1, 2, 0, 0}, {2, 0, 0, 4}});
  line("sph,0,0,0");
  // Only r changes, to an end value of 10, so node 1 goes from 2 through 6 to 10 along its own
  // direction.
  run_ok("nodecopy,3,10,sall,,,10,m,m");
  expect_point(at(11), 6, 0, 0);
  expect_point(at(21), 10, 0, 0);
  expect_point(at(22), 0, 0, 10);
  // Nodes cannot be typed in a spherical system, so the test returns to global for node 3 and then
  // sets the system again. At the centre a node has no direction in which to move.
  lines({"global", "node,3,0,0,0", "sph,0,0,0"});
  ASSERT_FALSE(error_shown()) << last_message();
  node_flag.at(slot(3), 2) = 1;
  expect_refused("nodecopy,3,100,sall,,,10,m,m", "エラー　節点座標が、球座標中心と一致するので、処理できません。");
  expect_refused("nodecopy,3,100,sall,,,10,m,1", "エラー　球座標のコピーは、Ｒのみ可能です　7,8番目は m か ｋ i を指定願います。");
}

TEST_F(SelectedCopyTest, CylindricalRows) {
  nodes({{1, 10, 0, 0}});
  line("cyl,0,0,0");
  run_ok("nodecopy,3,10,sall,,,0,45");
  // Row 2 is turned by 45° and row 3 by 90° at the unchanged radius 10.
  expect_point(at(11), 10 * std::cos(std::acos(-1.0) / 4), 10 * std::sin(std::acos(-1.0) / 4), 0);
  expect_point(at(21), 0, 10, 0);
}

// ---- one copy with consecutive numbers ----

TEST_F(SelectedCopyTest, OneCopyNumbersConsecutively) {
  nodes({{10, 0, 0, 0}, {20, 1, 0, 0}, {30, 2, 0, 0}});
  run_ok("nodecopy,-2,51,sall,x,,0,1");
  expect_point(at(51), 0, 1, 0);
  expect_point(at(53), 2, 1, 0);
  // With -x the numbering starts from the largest x, so 61 is the copy of node 30.
  run_ok("nodecopy,-2,61,sall,-x,,0,1");
  expect_point(at(61), 2, 1, 0);
  // The tenth item spaces the new numbers by 10, giving 100, 110 and 120.
  run_ok("nodecopy,-2,100,sall,x,,0,0,1,10");
  expect_point(at(110), 1, 0, 1);
  expect_point(at(120), 2, 0, 1);
  EXPECT_NE(last_message().find("節点コピー(選択節点より)  作成節点番号100～120　節点増分=10"), std::string::npos) << last_message();
  // An empty start continues above the largest number, 120, and so begins at 121.
  run_ok("nodecopy,-2,,sall,x,,m,5,m");
  expect_point(at(121), 0, 5, 0);
}

TEST_F(SelectedCopyTest, OneCopyOverwritesASelectedNodeFromItsStartingPlace) {
  nodes({{10, 0, 0, 0}, {20, 1, 0, 0}, {30, 2, 0, 0}});
  // The new numbers are 20, 21 and 22, and 20 is also a source. Reading it after it was
  // overwritten would put node 21 at (0, 2, 0) instead of (1, 1, 0).
  run_ok("nodecopy,-2,20,sall,x,,0,1");
  EXPECT_EQ(node_count, 5);
  expect_point(at(20), 0, 1, 0, "node 20 takes the copy of node 10");
  expect_point(at(21), 1, 1, 0, "and is copied from where it started");
  EXPECT_NE(last_message().find("選択点1 点の番号と座標変更"), std::string::npos) << last_message();
}

TEST_F(SelectedCopyTest, OneCopyRefusals) {
  nodes({{10, 0, 0, 0}, {20, 1, 0, 0}, {30, 2, 0, 0}});
  // An end value of 5 for x puts all three copies at one point, which is refused at the second.
  expect_refused("nodecopy,-2,51,sall,x,,5,m,m", "エラー　コピー元節点で、座標重複節点があります　節点=51 節点=52");
  expect_refused("nodecopy,-2,51,sall,y360", "エラー　円筒系のみ利用可能です");
  expect_refused("nodecopy,-2,51,sall", "エラー　コピーする座標順");
  expect_refused("nodecopy,-2,51,sall,10,10", "エラー 　入力④と⑤");
  expect_refused("nodecopy,-2,51,sall,x,,m,k", "エラー　Z増分Y増分Z増分　設定にミスがあります k・m 混在利用されています");
  expect_refused("nodecopy,-2,51,sall,x,,kais", "kais は利用できません");
}

TEST_F(SelectedCopyTest, OneCopyRingDuplicatesTheFirstNode) {
  nodes({{1, 10, 0, 0}, {2, 0, 10, 0}, {3, -10, 0, 0}});
  line("cyl,0,0,0");
  run_ok("nodecopy,-2,101,sall,y360,,0,0,1");
  // A ring of three gets a fourth copy that repeats the first node at the seam, so 3+4=7 nodes.
  EXPECT_EQ(node_count, 7);
  expect_point(at(101), -10, 0, 1);
  expect_point(at(104), -10, 0, 1);
}

// ---- rows from script-array values ----

TEST_F(SelectedCopyTest, ArrayRows) {
  array({0, 1, 3, 6});
  struct Case {
    const char* statement;
    std::array<double, 4> x;  // rows 1 to 4 of the source at x = 10
  };
  // m takes the array value as x itself. k adds its difference from the first value to x=10, mm
  // reads the array from the end, and -a[] changes the sign.
  const Case cases[] = {{"nodecopy,4,100,sall,,,a[],m,m", {0, 1, 3, 6}},
                        {"nodecopy,4,100,sall,,,a[],k,k", {10, 11, 13, 16}},
                        {"nodecopy,4,100,sall,,,a[],mm,mm", {6, 3, 1, 0}},
                        {"nodecopy,4,100,sall,,,-a[],m,m", {0, -1, -3, -6}}};
  for (const Case& c : cases) {
    for (std::int32_t s = 1; s <= node_count; ++s) node_label[s] = 0;
    node_count = 0;
    mesh::forget_node_index();
    nodes({{1, 10, 2, 3}});
    run_ok(c.statement);
    // Row 1 is the source node itself, which also takes the first array value.
    for (int r = 0; r < 4; ++r) expect_point(at(1 + 100 * r), c.x[r], 2, 3, c.statement);
  }
}

TEST_F(SelectedCopyTest, ArrayRowsWithBands) {
  array({0, 1, 3});
  nodes({{1, 0, 0, 0}, {2, 0, 1, 0}});
  run_ok("nodecopy,3,10,sall,y,,a[],k,k,,,,1");
  ASSERT_EQ(elem_count, 2);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 12, 11}));
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{11, 12, 22, 21}));
  expect_point(at(22), 3, 1, 0);
}

TEST_F(SelectedCopyTest, ArrayRefusals) {
  nodes({{1, 0, 0, 0}});
  array({0, 2, 1, 5});
  // a[3]=1 is below a[2]=2, and the message reports the earlier index, 2.
  expect_refused("nodecopy,3,10,sall,,,a[],m,m", "エラー　配列　a　に格納された値は、次第に大きくなる必要があります　k=2");
  expect_refused("nodecopy,5,10,sall,,,a[],m,m", "は、配列数が不足しています　コピー数=5");
  // This array rises throughout, so the refusals that follow cannot come from the order of its
  // values.
  array({0, 1, 2, 3}, "b");
  expect_refused("nodecopy,4,10,sall,,,b[],m,m,3", "エラー　配列の利用が不適切です");
  line("cyl,0,0,0");
  expect_refused("nodecopy,4,10,sall,,,b[],m,m", "エラー　直交全体座標系のみ利用可能です");
}

TEST_F(SelectedCopyTest, ArrayRowsByDescendingNumber) {
  array({0, 5});
  nodes({{1, 0, 0, 0}, {2, 1, 0, 0}});
  // -node starts the line at node 2, so the element runs 2, 1 and returns through their copies 11
  // and 12.
  run_ok("nodecopy,2,10,sall,-node,,m,a[],m,,,,1");
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{2, 1, 11, 12}));
}

}  // namespace
}  // namespace rv
