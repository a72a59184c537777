// The node copy command over a numbered range: increments, end modes, automatic numbering,
// grading, elements, variables, the input systems, and the refusals that leave the model as
// it was.
#include "mesh/node_copy.h"

#include "interpreter/script_variables.h"
#include "mesh/grading.h"
#include "selection/selection_model.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Runs copy statements as text through the interpreter and reads the result back from the node,
// element and variable tables. The first field counts rows with the source row included, so a
// count of 3 normally makes two new rows. Accepted statements are checked by coordinates, refused
// ones by their exact message through expect_refused. Active coordinate system, language and carry
// mode are global state, so the order of lines inside a test matters.
class NodeCopyTest : public MeshTest {
 protected:
  // The language is set after the base set-up because the expected texts are Japanese literals.
  void SetUp() override {
    MeshTest::SetUp();
    ui_english = 0;
  }
  // Nodes `first` .. `last` at x = 0, 1, 2, ... on the x axis.
  static void row(int first, int last) {
    std::vector<std::string> s;
    for (int n = first; n <= last; ++n) s.push_back("node," + std::to_string(n) + "," + std::to_string(n - first) + ",0,0");
    lines(s);
  }
  // EXPECT_NE does not stop the test, so an unknown name returns 0 instead of reading slot 0 of
  // the value table.
  static double variable(const char* name) {
    const std::int32_t v = find_variable(name);
    EXPECT_NE(v, 0) << name;
    return v ? var_value[v] : 0;
  }
};

TEST_F(NodeCopyTest, IncrementsEndValuesAndEndIncrements) {
  struct Case {
    const char* statement;
    int source;
    double last_x;
  };
  // Ten rows make nine new nodes. The first case adds 2.0 per row and ends at 9 * 2 = 18; the
  // letters m and k make the number the goal of the last row. The sources sit at x = 0, so end
  // value and end increment coincide here.
  const Case cases[] = {{"節点コピー,10,1,101,101,1,2.0", 101, 18},
                        {"節点コピー,10,1,201,201,1,23,m,m", 201, 23},
                        {"nodecopy,10,1,301,301,1,18,k,k", 301, 18}};
  for (const Case& c : cases) {
    lines({"node," + std::to_string(c.source) + ",0,5,7", c.statement});
    ASSERT_FALSE(error_shown()) << c.statement << ": " << last_message();
    for (int k = 1; k <= 9; ++k) expect_point(at(c.source + k), c.last_x * k / 9.0, 5, 7, c.statement);
  }
  // Three sources with nine copies each: 3 * (1 + 9).
  EXPECT_EQ(node_count, 30);
}

TEST_F(NodeCopyTest, MirrorRowsEndAtTheImage) {
  // The number between the two i fields is the mirror plane y = 5. The image of y = 2 is 2 * 5 - 2
  // = 8, and three rows put the middle one halfway, on the plane itself.
  lines({"node,1,1,2,3", "nodecopy,3,10,1,1,1,i,5,i"});
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(11), 1, 5, 3);
  expect_point(at(21), 1, 8, 3);
}

TEST_F(NodeCopyTest, CountOneAndIncrementZero) {
  row(1, 2);
  line("nodecopy,1,5,1,2,1,1");
  EXPECT_EQ(node_count, 2);
  EXPECT_NE(find_message("コピー数１です　コピーは実施しません"), -1);
  // An increment of 0 gives the copy the number of its source. The y increment of 3 is then
  // applied once to nodes 1 and 2, where a count of 1 with increment 5 did nothing.
  line("nodecopy,1,0,1,2,1,0,3");
  EXPECT_EQ(node_count, 2) << "t = 1 with g = 0 moves the sources in place";
  expect_point(at(1), 0, 3, 0);
  expect_point(at(2), 1, 3, 0);
}

TEST_F(NodeCopyTest, AutomaticNumberingMakesTheSourceRowAnew) {
  row(1, 3);
  // The highest number in use is 50, so numbering starts at 51. All three rows are new, the first
  // lying on the sources: 51 to 53, 54 to 56 and 57 to 59. The variables f and l receive the ends
  // of the last row.
  lines({"node,50,9,9,9", "nodecopy,3,auto,1,3,1,1,,,,f,l"});
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 4 + 9);
  for (int k = 0; k < 3; ++k) {
    expect_point(at(51 + k), k, 0, 0);
    expect_point(at(54 + k), k + 1, 0, 0);
    expect_point(at(57 + k), k + 2, 0, 0);
    expect_point(at(1 + k), k, 0, 0);
  }
  EXPECT_EQ(variable("f"), 57);
  EXPECT_EQ(variable("l"), 59);
}

TEST_F(NodeCopyTest, ExistingNumbersAreOverwrittenInPlace) {
  // Node 11 already holds slot 2, so the copy of node 1 reuses that slot and the node count stays
  // at 2.
  lines({"node,1,0,0,0", "node,11,7,7,7", "nodecopy,2,10,1,1,1,5"});
  EXPECT_EQ(node_count, 2);
  EXPECT_EQ(slot(11), 2);
  expect_point(at(11), 5, 0, 0);
}

TEST_F(NodeCopyTest, StepsAndSourcesAreChecked) {
  row(1, 5);
  // Equal ends with a step of 2 get the same refusal as 1 to 4, where the difference 3 does not
  // divide by 2. The one-node copies that pass in these tests use a step of 1.
  expect_refused("nodecopy,2,10,3,3,2,1", "エラー　５番目の値に問題があります。割り切れません");
  expect_refused("nodecopy,2,10,1,4,2,1", "エラー　５番目の値に問題があります。割り切れません");
  expect_refused("nodecopy,2,10,4,1,1,1", "エラー　ステップ値が正(1) のため、入力３番目＜＝入力４番目　でないといけません。");
  expect_refused("nodecopy,2,10,1,4,-1,1", "エラー　ステップ値が負(-1) のため、入力４番目＜＝入力３番目　でないといけません。");
  expect_refused("nodecopy,2,10,31,33,1,1", "エラー　コピー元、節点31～33が存在しません。　ステップ=1");
  expect_refused("nodecopy,-3,10,1,3,1,1", "エラー１番目の値が不適です。処理しません。");
}

TEST_F(NodeCopyTest, ItemCombinationsAreChecked) {
  row(1, 3);
  expect_refused("nodecopy,3,10,1,3,1,m,k,0", "エラー　Z増分Y増分Z増分　設定にミスがあります　kとmの混在利用");
  expect_refused("nodecopy,3,10,1,3,1,1,n,n", "エラー 中心付近に向かう円筒系を指定願います");
  expect_refused("nodecopy,3,10,1,3,1,xsel,zmot,m", "エラー　混在はできません　どちらかに統一願います");
  expect_refused("nodecopy,3,10,1,3,1,kais,0,0", "エラー　入力⑥⑦⑧いずれかは　m か k でなくてはなりません");
  expect_refused("nodecopy,3,10,1,3,1,xsel,i,i", "エラー 対称コピーでは利用できません");
  // The system stays active for the statements after it. A mirror given in the first coordinate is
  // a radius here and is refused, and after sph a copy may change the radius alone, to a target
  // other than 0.
  line("cyl,0,0,0");
  expect_refused("nodecopy,3,10,1,3,1,1,i,i", "エラー　対称性の利用は円筒径はYとZのみ可能です");
  line("sph,0,0,0");
  expect_refused("nodecopy,3,10,1,3,1,1,2,m", "エラー　球座標のコピーは、Ｒのみ可能です　7,8番目は m か ｋ を指定願います。");
  expect_refused("nodecopy,3,10,1,3,1,0,m,m", "エラー　球座標のコピーは、Ｒのみ可能です　6番目コピー先X座標0は設定不可です");
}

TEST_F(NodeCopyTest, RatioGradesLetterCopiesOnly) {
  lines({"node,1,0,0,0", "nodecopy,5,1,1,1,1,10,m,m,2"});
  ASSERT_FALSE(error_shown()) << last_message();
  // graded() is given neither ends nor ratio, so this call must come first to set up three inner
  // nodes between 0 and 10 with ratio 2. Node 5 is the end itself and is checked separately.
  TForm2::Fill_Node_Fill_KX(1, 3, 0, 10, 2);
  for (int n = 2; n <= 4; ++n) EXPECT_NEAR(at(n)[0], mesh::graded(n - 1, 1), 1e-12) << n;
  EXPECT_NEAR(at(5)[0], 10, 1e-12);
  EXPECT_GT(at(2)[0] - at(1)[0], at(5)[0] - at(4)[0]) << "a ratio of 2 makes the first gap the larger";
  lines({"node,101,0,0,0", "nodecopy,5,1,101,101,1,2.5,0,0,2"});
  for (int n = 102; n <= 105; ++n) EXPECT_NEAR(at(n)[0], 2.5 * (n - 101), 1e-12) << "plain mode ignores the ratio";
}

TEST_F(NodeCopyTest, ElementsBetweenTheRows) {
  row(1, 3);
  line("nodecopy,3,10,1,3,1,0,1,0,,,,1");
  ASSERT_FALSE(error_shown()) << last_message();
  ASSERT_EQ(elem_count, 4);
  // Three rows of three nodes give 2 * 2 quads, band by band. Each runs along the lower row and
  // back along the upper one, and its four unused slots must be 0.
  const std::vector<std::vector<std::int32_t>> quads = {{1, 2, 12, 11}, {2, 3, 13, 12}, {11, 12, 22, 21}, {12, 13, 23, 22}};
  for (int e = 1; e <= 4; ++e) {
    auto expected = quads[static_cast<std::size_t>(e - 1)];
    expected.insert(expected.end(), 4, 0);
    EXPECT_EQ(conn(e), expected) << e;
  }
}

TEST_F(NodeCopyTest, VariablesAndReport) {
  row(1, 3);
  line("nodecopy,3,10,1,3,1,1,,,,first,last");
  EXPECT_EQ(variable("first"), 21);
  EXPECT_EQ(variable("last"), 23);
  EXPECT_NE(last_message().find("  変数-1 first=21  変数-2 last=23"), std::string::npos) << last_message();
  // rfind with position 0 can match at the start only, so the report has to begin with this text.
  EXPECT_EQ(last_message().rfind("節点コピー（コピー数=3 節点増分=10 節点番号1～3　選択区切=1) ", 0), 0u) << last_message();
}

TEST_F(NodeCopyTest, ExpressionWordsAndRowNumbers) {
  row(1, 3);
  // xsel is the x of the source node being copied: sources at 0, 1 and 2 give 1, 3 and 5.
  line("nodecopy,2,10,1,3,1,xsel*2+1,m,m");
  ASSERT_FALSE(error_shown()) << last_message();
  for (int k = 0; k < 3; ++k) expect_point(at(11 + k), 2 * k + 1, 0, 0);
  // kais counts rows from 1 with the source as row 1. Node 1 is therefore moved to y = 10 as well,
  // and node 301, the fourth row, gets 40.
  line("nodecopy,4,100,1,1,1,m,kais*10,m");
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(1), 0, 10, 0);
  expect_point(at(101), 0, 20, 0);
  expect_point(at(301), 0, 40, 0);
}

TEST_F(NodeCopyTest, CylindricalAndSphericalSystems) {
  // The nodes are entered before cyl, so their values are global. The copy then keeps the radius
  // 10, turns 30 degrees and rises 1 per row.
  lines({"node,1,10,0,0", "node,11,0,3,4", "node,41,0,0,0", "cyl,0,0,0", "nodecopy,4,1,1,1,1,0,30,1"});
  ASSERT_FALSE(error_shown()) << last_message();
  for (int n = 2; n <= 4; ++n) {
    const double th = 30.0 * (n - 1) * 3.14159265358979323846 / 180;
    expect_point(at(n), 10 * std::cos(th), 10 * std::sin(th), n - 1);
  }
  // Node 11 lies at radius 5. An end radius of 10 over two steps gives 7.5 and 10 along the same
  // ray; node 41 sits on the centre, has no ray and is refused.
  lines({"sph,0,0,0", "nodecopy,3,10,11,11,1,10,m,m"});
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(21), 0, 4.5, 6);
  expect_point(at(31), 0, 6, 8);
  expect_refused("nodecopy,2,10,41,41,1,5,m,m", "エラー　節点座標が、球座標中心と一致するので、処理できません。");
}

TEST_F(NodeCopyTest, ErrorsInsideTheCopyLeaveTheTablesAsTheyWere) {
  allocate(110, 1000);  // room for 108 nodes
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,12,5,5,5"});
  // 59 new rows of two nodes need far more than 108 places, while the highest number, 592, is
  // still allowed. This reaches the node limit and not the number limit.
  expect_refused("nodecopy,60,10,1,2,1,1", "エラー　節点数が上限 110 を超えました");
  EXPECT_EQ(slot(21), 0);
  EXPECT_EQ(slot(31), 0);
  expect_refused("nodecopy,3,600,1,1,1,1", "エラー　節点番号上限 1000 を超えました");
  expect_refused("nodecopy,2,-5,1,2,1,1", "エラー　節点番号は正の整数でなくてはなりません。");
  // Numbers run 1, 12, 23 and so on, and 1 + 91 * 11 = 1002 is the first above 1000. Node 12 must
  // get its old place back and node 23 must not remain.
  expect_refused("nodecopy,100,11,1,1,1,1", "エラー　節点番号上限 1000 を超えました");  // overwrites node 12 first
  expect_point(at(12), 5, 5, 5);
  EXPECT_EQ(slot(23), 0);
}

TEST_F(NodeCopyTest, CarryModeTakesResultValuesAlong) {
  lines({"node,1,0,0,0", "node,2,1,0,0"});
  for (int c = 1; c <= 4; ++c) res_node_vec.at(slot(1), c) = 10 + c;
  // The switch is global. While it is on, nodes 11 and 21 must receive the four values 11 to 14 of
  // node 1.
  scr_temp_mark = true;
  line("nodecopy,3,10,1,1,1,1");
  ASSERT_FALSE(error_shown()) << last_message();
  for (int n : {11, 21})
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(res_node_vec.at(slot(n), c), 10 + c) << n;
  scr_temp_mark = false;
  line("nodecopy,2,10,2,2,1,1");
  EXPECT_EQ(res_node_vec.at(slot(12), 1), 0) << "without the carry mode the values stay";
}

TEST_F(NodeCopyTest, BandsThatDoNotFitRefuseTheWholeCopy) {
  allocate(400, 10000);  // room for 398 elements
  row(1, 11);
  // The count is set by hand to stand for a nearly full table. Eleven nodes give 10 quads per
  // band: 12 rows need 110 and 290 + 110 exceeds 398, while 11 rows need 100 and fit. The refusal
  // must stop the nodes too.
  elem_count = 290;
  expect_refused("nodecopy,12,100,1,11,1,0,1,0,,,,1", "エラー　要素数が400を超えています。");
  EXPECT_EQ(elem_count, 290);
  EXPECT_EQ(slot(101), 0);
  line("nodecopy,11,100,1,11,1,0,1,0,,,,1");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(elem_count, 390);
}

TEST_F(NodeCopyTest, BothWordsInBothLanguages) {
  row(1, 2);
  for (const char* statement : {"節点のコピー,1,2", "NodeCopy,1,2", "節点コピー,1,2", "nodecopy,1,2"})
    for (int english : {1, 0}) {
      ui_english = english;
      // Without this the last message could stem from the previous round. The statements name no
      // source range, since a count of 1 ends in the skip message without one.
      TForm2::clear_run_messages();
      line(statement);
      EXPECT_NE(last_message().find(english ? "Omit Copy process" : "コピー数１です"), std::string::npos)
          << statement << " " << english << ": " << last_message();
    }
}

}  // namespace
}  // namespace rv
