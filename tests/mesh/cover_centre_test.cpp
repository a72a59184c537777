// The centre patterns on their own terms: where the quarter core vertex goes (default, shifted
// corner row, fixed core angle), the half pattern's straight sides, and the dome lift.
#include "cover_test_support.h"
#include "mesh/cover_settings.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

using cover_test::ring;

class CoverCentreTest : public MeshTest {
 protected:
  // Nodes 1 .. n on a circle of radius 10 at z = 0 from 0° in steps of `step`, all selected.
  void arc(int n, double step) {
    std::vector<std::string> s{"cylindrical,0,0,0,0,0,0"};
    const auto r = ring(1, n, 10, 0, step, 0);
    s.insert(s.end(), r.begin(), r.end());
    s.push_back("nodesel,n,n,1," + std::to_string(n));
    lines(s);
    ASSERT_FALSE(error_shown()) << last_message();
  }
  static double radius(int label) { return std::hypot(at(label)[0], at(label)[1]); }
  static double angle(int label) { return std::atan2(at(label)[1], at(label)[0]) * 180 / M_PI; }
};

TEST_F(CoverCentreTest, QuarterCoreVertex) {
  struct Case {
    const char* what;
    int n;
    double step;
    const char* settings;
    int vertex;  // number of the core vertex: last flat layer of the corner row
    double r, the;
  };
  // First new number n + 1; three rounded and three flat layers of n nodes before the last
  // flat layer; the vertex row is k + 1. First flat layer radius 8.
  const Case cases[] = {
      {"seven nodes: k = 3, radius 6 x 0.75 x 8 / (2 + 4.5)", 7, 15, "rcover_ij,3,2", 7 + 5 * 7 + 4, 6 * 0.75 * 8 / 6.5, 45},
      {"four nodes: k = 1 on the second row", 4, 30, "rcover_ij,3,2", 4 + 5 * 4 + 2, 3 * 0.75 * 8 / 4.25, 30},
      {"a fixed core angle of 45°", 4, 30, "rcover_ij,3,2,,45", 4 + 5 * 4 + 2, 3 * 0.75 * 8 / 4.25, 45},
      {"a core vertex factor of 1.2", 4, 30, "rcover_ij,3,2,1.2", 4 + 5 * 4 + 2, 8 * 0.5 * 3 / (2 + 1.5) * 1.2, 30},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    arc(k.n, k.step);
    lines({k.settings, "rcover,2"});
    ASSERT_FALSE(error_shown()) << last_message();
    EXPECT_NEAR(radius(k.vertex), k.r, 1e-9);
    EXPECT_NEAR(angle(k.vertex), k.the, 1e-9);
    EXPECT_NEAR(at(k.vertex)[2], 2, 1e-9);
    cover_test::expect_one_sign(1, elem_count, +1);
  }
}

TEST_F(CoverCentreTest, AShiftedCornerOutsideTheArcIsRefused) {
  arc(7, 15);
  line("rcover,2,,,10");
  EXPECT_TRUE(error_shown());
  EXPECT_NE(find_message("ERROR ERROR 4th item at Rcover is ordinary 0"), -1) << last_message();
  ui_english = 0;
  clear_error();
  TForm2::Trace_Shokica(true);
  arc(7, 15);
  line("Rカバー,2,,,10");
  EXPECT_NE(find_message("エラー、(90) Rカバー中間点位置に問題があります。Rカバー4番目は通常0を指定願います。k1=13 k2=-7 ir[1]=7"), -1)
      << last_message();
}

TEST_F(CoverCentreTest, HalfPatternOnAHalfCircle) {
  arc(11, 18);
  line("rcover,2");
  ASSERT_FALSE(error_shown()) << last_message();
  // q = 4: the diameter ends at 8 - E with E = 16 x 2 / (4 + 2), the middle sides at
  // 4 x 1.5 x 8 / (2 + 6) on rows 5 and 7; core 3 columns of 5 nodes.
  const int last_layer = 11 + 5 * 11;  // number before the last flat layer's row 1
  EXPECT_NEAR(radius(last_layer + 1), 8 - 16.0 / 3, 1e-9);
  EXPECT_NEAR(radius(last_layer + 11), 8 - 16.0 / 3, 1e-9);
  EXPECT_NEAR(radius(last_layer + 5), 6, 1e-9);
  EXPECT_NEAR(radius(last_layer + 7), 6, 1e-9);
  EXPECT_EQ(node_count, 11 + 6 * 11 + 3 * 5);
  EXPECT_EQ(elem_count, 10 * 5 + 2 * 4);
  cover_test::expect_one_sign(1, elem_count, +1);
  lines({"nodesel,all", "nodemerge"});
  EXPECT_EQ(cover_test::coincident_pairs(1e-6), 0);
  EXPECT_EQ(node_count, 11 + 5 * 11 + 3 * 5 - 11);  // the core's sides lie on the last layer
}

TEST_F(CoverCentreTest, ALargeRadiusLiftsADome) {
  arc(24, 15);
  line("rcover,8,,,,360");
  ASSERT_FALSE(error_shown()) << last_message();
  double top = 0;
  for (std::int32_t s = 25; s <= node_count; ++s) {
    EXPECT_LE(std::hypot(node_xyz.at(s, 1), node_xyz.at(s, 2)), 10 + 1e-9);
    EXPECT_GE(node_xyz.at(s, 3), -1e-9);
    top = std::max(top, node_xyz.at(s, 3));
  }
  EXPECT_NEAR(top, 8, 1e-9);  // the centre lies SR above the arc
  cover_test::expect_one_sign(1, elem_count, +1);
}

TEST_F(CoverCentreTest, JapaneseReportAndTheSquareCoverFromAGivenStart) {
  ui_english = 0;
  arc(3, 45);
  line("Rカバー,2,,,,,,,開始");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(last_message(), "円筒カバー　 Ｚ座標＝0を作成しました。　Ｒの大きさ＝2　　 節点番号は 4～25　選択部における開始点=1  開始節点番号 開始=4");
  TearDown();
  SetUp();
  lines({"node,1,10,0,0", "node,2,10,5,0", "node,3,10,10,0", "node,4,5,10,0", "node,5,0,10,0", "node,6,20,20,0",
         "cylindrical,0,0,0,0,0,0", "nodesel,n,n,1,5", "rcover_ij,3,0"});
  expect_refused("角カバー,,,,,,6", "ERROR");
  line("角カバー,,,100,,,1");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 6 + 9);
  EXPECT_NEAR(at(100)[0], 10, 1e-9);  // the grid from the start node's row
  EXPECT_NEAR(at(104)[0], 5, 1e-9);
  EXPECT_NEAR(at(104)[1], 5, 1e-9);
  cover_test::expect_one_sign(1, elem_count, +1);
}

}  // namespace
}  // namespace rv
