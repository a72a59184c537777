// Side-wall temperature profiles: the lookup by height as a table of cases, the side swap by
// the position of node 1, and profiles built from the side blocks (near the outer edge) or from
// the wall grid (further in), tidied at both ends; a wall found in neither makes the profile
// unusable and the heat-transfer output is refused with the reason.
#include <cmath>
#include <string>
#include <vector>

#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "heat_exchanger/wall_temperatures.h"
#include "hx_test_support.h"

namespace rv {
namespace {


void set_profile(int side, std::vector<double> y, std::vector<float> t) {
  WallProfile& p = hx_wall_profiles[static_cast<std::size_t>(side)];
  p = {};
  p.count = static_cast<std::int32_t>(y.size());
  for (std::size_t k = 0; k < y.size(); ++k) {
    p.y[k + 1] = y[k];
    p.t[k + 1] = t[k];
  }
}

class WallTemperatures : public HxTest {
 protected:
  // Side blocks of three columns and five height rows on both sides (bottom 0, top 40);
  // temperature of column u, row a: 10 u + 5 a (+ 1 on side 9).
  void side_blocks() {
    hx_head_values[1][3] = 0;
    hx_wall_index_1 = hx_wall_index_2 = 5;
    hx_wall_rows[8][2] = hx_wall_rows[9][2] = 3;
    hx_wall_value_1 = hx_wall_value_2 = 40;
    for (int s : {8, 9})
      for (int u = 1; u <= 3; ++u)
        for (int a = 1; a <= 5; ++a) {
          hx_side_blocks(s, u, a)[0] = static_cast<float>(10 * u + 5 * a + (s == 9 ? 1 : 0));
          hx_side_blocks(s, u, a)[2] = static_cast<float>(u);
        }
  }
  static std::vector<double> temps(int side) {
    const WallProfile& p = hx_wall_profiles[static_cast<std::size_t>(side)];
    std::vector<double> v;
    for (int k = 1; k <= p.count; ++k) v.push_back(p.t[static_cast<std::size_t>(k)]);
    return v;
  }
  static std::vector<double> heights(int side) {
    const WallProfile& p = hx_wall_profiles[static_cast<std::size_t>(side)];
    std::vector<double> v;
    for (int k = 1; k <= p.count; ++k) v.push_back(p.y[static_cast<std::size_t>(k)]);
    return v;
  }
};

TEST_F(WallTemperatures, LookupByHeight) {
  struct Case {
    std::vector<double> y;
    std::vector<float> t;
    double at, want;
  };
  const std::vector<Case> cases = {
      {{-10, 0, 10, 20}, {30, 40, 60, 80}, -20, 30},  // below the first point, y <= 0: the first
      {{-10, 0, 10, 20}, {30, 40, 60, 80}, -5, 35},
      {{-10, 0, 10, 20}, {30, 40, 60, 80}, 0, 40},
      {{-10, 0, 10, 20}, {30, 40, 60, 80}, 5, 50},
      {{-10, 0, 10, 20}, {30, 40, 60, 80}, 25, 80},   // above the last point: the last
      {{5, 10}, {50, 60}, 2, 60},                     // below the first point but y > 0: the last
      {{5, 5, 10}, {50, 70, 60}, 5, 70},              // a zero gap: the upper interval decides
      {{}, {}, 3, 0},                                 // no profile yet
  };
  for (const Case& c : cases) {
    set_profile(0, c.y, c.t);
    EXPECT_DOUBLE_EQ(TForm1::define_Kondo_hida_x(c.at), c.want) << "height " << c.at;
  }
  // The left and right walls by the side of node 1.
  set_profile(0, {0, 10}, {10, 10});
  set_profile(1, {0, 10}, {90, 90});
  run({"node,1,-5,0,0", "end"});
  EXPECT_DOUBLE_EQ(TForm1::define_Kondo_hida(5), 10);
  EXPECT_DOUBLE_EQ(TForm1::define_Kondo_migi(5), 90);
  run({"node,1,5,0,0", "end"});
  EXPECT_DOUBLE_EQ(TForm1::define_Kondo_hida(5), 90);
  EXPECT_DOUBLE_EQ(TForm1::define_Kondo_migi(5), 10);
}

TEST_F(WallTemperatures, ProfilesFromTheSideBlocksAndFromTheWallGrid) {
  load(qui_test::two_pipe_design());
  side_blocks();
  // At the outer edge (kyori 0) each wall stands on the last column: 10 * 3 + 5 a; point 1
  // then takes the values of point 2.
  TForm1::Define_kabe_ondo_r(0);
  EXPECT_EQ(temps(0), (std::vector<double>{40, 40, 45, 50, 55}));
  EXPECT_EQ(temps(1), (std::vector<double>{41, 41, 46, 51, 56}));
  ASSERT_EQ(heights(0).size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(heights(0)[k], 10.0 * static_cast<double>(k), 1e-9);
  EXPECT_TRUE(hx::wall_profiles_usable());
  // Grid columns: x = XL + 4.2, then the gap halves: XL + 1.4, XL. A wall at XL + 2 lies
  // between columns 1 and 2, 0.6 from column 2 over a gap of 2.8.
  TForm1::Define_kabe_ondo_r(2);
  const double w = 0.6 / 2.8;
  ASSERT_EQ(hx_wall_profiles[0].count, 5);
  for (int a = 2; a <= 5; ++a)
    EXPECT_NEAR(hx_wall_profiles[0].t[static_cast<std::size_t>(a)], w * (10 + 5 * a) + (1 - w) * (20 + 5 * a), 1e-4) << a;
  // Further in the walls are read from the wall grid: rows at x = -100, 0, 100.
  hx_wall_origin_1 = -100;
  hx_wall_origin_2 = 0;
  hx_wall_factor = 100;
  hx_wall_grid_rows = 3;
  hx_wall_grid_cols = 2;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) hx_wall_grid(i, j)[0] = static_cast<float>(10 * i + j);
  TForm1::Define_kabe_ondo_r(20);  // walls at -65 and 95
  ASSERT_EQ(heights(0).size(), 2u);
  EXPECT_NEAR(heights(0)[0], 0, 1e-9);
  EXPECT_NEAR(heights(0)[1], 100, 1e-9);
  EXPECT_NEAR(temps(0)[1], 0.65 * 12 + 0.35 * 22, 1e-4);
  EXPECT_NEAR(temps(0)[0], temps(0)[1], 1e-9);
  EXPECT_NEAR(temps(1)[1], 0.05 * 22 + 0.95 * 32, 1e-4);
  EXPECT_TRUE(hx::wall_profiles_usable());
}

TEST_F(WallTemperatures, AProfileIsFlatFromItsLastPointOfTenDegrees) {
  load(qui_test::two_pipe_design());
  side_blocks();
  const float falling[] = {50, 40, 12, 8, 5};
  for (int a = 1; a <= 5; ++a) hx_side_blocks(8, 3, a)[0] = falling[a - 1];
  TForm1::Define_kabe_ondo_r(0);
  EXPECT_EQ(temps(0), (std::vector<double>{40, 40, 12, 12, 12}));
}

TEST_F(WallTemperatures, AWallInNeitherTableRefusesTheHeatOutput) {
  load(qui_test::two_pipe_design());
  side_blocks();
  TForm1::Define_kabe_ondo_r(50);  // walls at -35 and 65: outside the blocks and the grid
  std::string why;
  EXPECT_FALSE(hx::wall_profiles_usable(&why));
  EXPECT_NE(why.find("x=-35"), std::string::npos) << why;
  ASSERT_TRUE(platform::make_dir("C:\\decks"));
  run({"temae=3", "フィン作成,,1001,,30,5,10,10,5,1", "solver,neinastran,model.nas", "output,\"$ heat\"",
       "sjyou_q=0", "skabu_q=0", "sk_kyori=50", "iuer=0", "np10=1", "nd4=1", "nodesel,all", "伝熱条件出力", "end"});
  ASSERT_FALSE(error_shown()) << last_message();
  out_file_name[1] = "C:\\decks\\model.nas";
  EXPECT_FALSE(TForm1::hozon());
  EXPECT_NE(save_failure.find("x=-35"), std::string::npos) << save_failure;
  EXPECT_FALSE(platform::file_exists("C:\\decks\\model.nas"));
}

}  // namespace
}  // namespace rv
