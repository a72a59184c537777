// The fin block, fin wall and pipe commands run in scripts on generated designs: label
// steps, plate heights, element counts and attributes of the Part's examples, the connection
// solids cut by "temae", labels already in use refused, the wall edges in the script arrays,
// oval sections placed by position and by angle, the correcting form and the U-pipe layout.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "heat_exchanger/fin_block.h"
#include "heat_exchanger/pipe_sections.h"
#include "hx_test_support.h"
#include "interpreter/expression.h"
#include "interpreter/script_arrays.h"
#include "peer_process.h"
#include "platform/paths.h"
#include "view/model_counts.h"
#include "platform/encoding.h"
#include "shell/model_tables.h"

namespace rv {
namespace {

using qui_test::QuiDesign;

// Two pipes of the first kind and one of the second (rings 1, 2, 3); pass 1 of the first kind
// names pipe 2, pass 2 pipe 1; one connected pair (ring 1 inside, ring 3 outside); `points`
// companion points (the rings' 96 and far points after them) and n fins.
QuiDesign three_pipes(int fins, int points = 96) {
  QuiDesign d;
  d.cells[{2, 0}] = 2;
  d.cells[{10, 0}] = 10;
  d.cells[{25, 1}] = fins;
  d.passes_1 = {{3, 2}, {3, 1}};
  d.passes_2 = {{4, 1}};
  d.pipe_values_a = {10, 11};
  d.temps_a = {40, 41};
  d.pipe_codes = {1, 0, 0};
  qui_test::add_ring_mesh(d, 3);
  for (int k = static_cast<int>(d.points.size()); k < points; ++k) d.points.push_back({500.0 + k, 0, 0});
  return d;
}

class FinBlockTest : public HxTest {
 protected:
  // Runs "temae=T" and the fin command with base label B, length 100, plates at 5 and 10,
  // the last two 10 and 5 below the end, and layer field `layers`.
  int fin(int base, const std::string& layers, int temae = 3) {
    return run({"temae=" + std::to_string(temae),
                "フィン作成,," + std::to_string(base) + ",,100,5,10,10,5," + layers, "end"});
  }
  static std::vector<int> elements_of(int prop) {
    std::vector<int> v;
    for (int e = 1; e <= elem_count; ++e)
      if (elem_rec[e].property == prop) v.push_back(e);
    return v;
  }
};

TEST_F(FinBlockTest, LabelStepOfThePartsExample) {
  struct Case {
    int points;
    std::string layers;
    int step;
  };
  for (const Case& c : {Case{1234, "2", 1300}, Case{1234, "", 1300}, Case{1252, "2", 1400}, Case{1200, "", 1300}}) {
    SCOPED_TRACE(c.points);
    load(three_pipes(2, c.points));
    fin(1, c.layers);
    ASSERT_FALSE(error_shown()) << last_message();
    EXPECT_EQ(hx_fin_elem_base, c.step);
    EXPECT_NE(find_message("フィン(節点)増分=" + std::to_string(c.step)), -1) << last_message();
    // Plate 2 starts one step above plate 1.
    EXPECT_EQ(at(1 + c.step), (std::array<double, 3>{at(1)[0], at(1)[1], 95}));
  }
}

TEST_F(FinBlockTest, PlateHeightsCountsAndAttributes) {
  struct Case {
    int fins;
    std::vector<double> z;
  };
  const std::vector<Case> cases = {
      {1, {95}}, {2, {90, 95}}, {3, {5, 10, 95}}, {5, {5, 10, 50, 90, 95}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fins);
    load(three_pipes(c.fins));
    fin(1001, "");
    ASSERT_FALSE(error_shown()) << last_message();
    const int n = c.fins, step = 100;
    for (int p = 1; p <= n; ++p) EXPECT_DOUBLE_EQ(at(1000 + 1 + (p - 1) * step)[2], c.z[static_cast<std::size_t>(p - 1)]);
    EXPECT_EQ(node_count, 96 * n);
    // Fin quadrilaterals, then per pipe 16 x (n - 1) walls, then one solid per gap.
    EXPECT_EQ(hx_first_fin_elem, 1);
    EXPECT_EQ(hx_first_pipe_elem, 48 * n + 1);
    EXPECT_EQ(elements_of(1).size(), static_cast<std::size_t>(48 * n));
    EXPECT_EQ(elements_of(11).size(), static_cast<std::size_t>(16 * (n - 1)));  // pipe 2 (pass 1)
    EXPECT_EQ(elements_of(12).size(), static_cast<std::size_t>(16 * (n - 1)));  // pipe 1 (pass 2)
    EXPECT_EQ(elements_of(41).size(), static_cast<std::size_t>(16 * (n - 1)));
    EXPECT_EQ(elements_of(1005).size(), static_cast<std::size_t>(n - 1));
    EXPECT_EQ(elem_count, 48 * n + 48 * (n - 1) + (n - 1));
    EXPECT_NE(find_message("１　フィン開始要素=1  パイプ開始要素=" + std::to_string(48 * n + 1) +
                           "  フィンメッシュ数＝48  フィン(節点)増分=100  フィン(節点)開始番号=1001ソルバー=0"),
              -1)
        << last_message();
  }
  // The first fin quadrilateral and the first wall of pipe 1 (ring 1) in gap 1.
  const int e = 1;
  EXPECT_EQ(elem_conn.at(e, 1), 1001);
  EXPECT_EQ(elem_conn.at(e, 3), 1000 + 48 + 2);
  EXPECT_EQ(elem_rec[e].type, 1);
  const int wall = elements_of(12).front();
  EXPECT_EQ((std::array<int, 4>{elem_conn.at(wall, 1), elem_conn.at(wall, 2), elem_conn.at(wall, 3), elem_conn.at(wall, 4)}),
            (std::array<int, 4>{1002, 1102, 1101, 1001}));
  EXPECT_EQ(elem_rec[wall].material, 12);
  // The solid joins nodes 8 and 9 of ring 1 to nodes 16 and 1 of ring 3, with the material of
  // the last wall made (the second kind's pipe).
  const int solid = elements_of(1005).front();
  EXPECT_EQ(elem_conn.at(solid, 1), 1009);
  EXPECT_EQ(elem_conn.at(solid, 2), 1109);
  EXPECT_EQ(elem_conn.at(solid, 5), 1000 + 32 + 16);
  EXPECT_EQ(elem_conn.at(solid, 8), 1000 + 32 + 1);
  EXPECT_EQ(elem_rec[solid].material, 41);
  EXPECT_EQ(elem_rec[solid].type, 2);
}

TEST_F(FinBlockTest, LayersAndTheTemaeCuts) {
  // Field 9: empty 1, 7 to 4, -9 to -4, 0 stays 0.
  for (const auto& [field, layers] : std::vector<std::pair<std::string, int>>{{"", 1}, {"7", 4}, {"-9", -4}, {"0", 0}}) {
    load(three_pipes(2));
    fin(1, field);
    EXPECT_EQ(hx_fin_no, layers) << field;
  }
  // Three layers, four fins: gap 1 keeps layer 3 only, gap 3 layer 1 only (temae 0).
  struct Case {
    int temae;
    int solids;
  };
  for (const Case& c : {Case{0, 1 + 3 + 1}, Case{1, 3 + 3 + 1}, Case{2, 1 + 3 + 3}, Case{5, 9}}) {
    SCOPED_TRACE(c.temae);
    load(three_pipes(4));
    fin(1, "3", c.temae);
    ASSERT_FALSE(error_shown()) << last_message();
    EXPECT_EQ(elements_of(1005).size(), static_cast<std::size_t>(c.solids));
    EXPECT_EQ(elements_of(41).size(), static_cast<std::size_t>(16 * 3 * 3));
  }
  // Two layers: an intermediate ring level half way up each gap (the gap of the three-fin
  // block after plate 2 runs from 10 to 95, not from d7 - d8).
  load(three_pipes(3));
  fin(1, "2");
  ASSERT_FALSE(error_shown()) << last_message();
  const int step = 200;  // above 96 + 48
  EXPECT_DOUBLE_EQ(at(1 + 96)[2], 7.5);
  EXPECT_DOUBLE_EQ(at(1 + 96 + step)[2], 52.5);
  EXPECT_EQ(at(1 + 96 + step)[0], at(1)[0]);
  // -2: the same walls, one solid per gap joining the plates.
  load(three_pipes(3));
  fin(1, "-2");
  EXPECT_EQ(elements_of(41).size(), static_cast<std::size_t>(16 * 2 * 2));
  EXPECT_EQ(elements_of(1005).size(), 2u);
  const int solid = elements_of(1005).front();
  EXPECT_EQ(elem_conn.at(solid, 2), 1 + step + 8);
}

TEST_F(FinBlockTest, RefusalsAndNoData) {
  load(three_pipes(3));
  // A label of the block already in use: refused, nothing made.
  run({"node,150,0,0,0", "temae=0", "フィン作成,,101,,100,5,10,10,5", "end"});
  EXPECT_TRUE(error_shown());
  EXPECT_NE(find_message("エラー　フィンの節点番号が既に使われています　節点番号=150"), -1) << last_message();
  EXPECT_EQ(node_count, 1);
  EXPECT_EQ(elem_count, 0);
  // 200 fins.
  load(three_pipes(200));
  fin(1, "");
  EXPECT_NE(find_message("エラー　フィン枚数が多過ぎます。２００枚以下設定して下さい。"), -1) << last_message();
  EXPECT_EQ(node_count, 0);
  // Without companion data both commands are silent.
  hx_data_loaded = 0;
  run({"temae=0", "フィン作成,,1,,100,5,10,10,5", "フィン壁設定", "end"});
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 0);
  EXPECT_EQ(find_message("フィン"), -1);
}

TEST_F(FinBlockTest, FinWallEdgesReachTheScriptArrays) {
  QuiDesign d = three_pipes(2);
  d.points.clear();
  d.quads.clear();
  // A grid x = -20, 0, 20 by y = 10, 0, 5, 15 (top first); the wall runs from y 0 to 10.
  for (double y : {10.0, 0.0, 5.0, 15.0})
    for (double x : {-20.0, 0.0, 20.0}) d.points.push_back({x, y, 0});
  d.quads.push_back({1, 2, 5, 4});
  d.passes_1 = {};
  d.passes_2 = {};
  d.pipe_values_a = {};
  d.pipe_values_b = {};
  d.temps_a = {};
  d.temps_b = {};
  d.cells[{4, 0}] = 0;   // sv(24): y low
  d.cells[{4, 1}] = 10;  // sv(25): y high
  d.cells[{5, 1}] = 1;   // sv(37) above 0.001
  load(d);
  run({"define_dimension,kabe_x1,50", "define_dimension,kabe_y1,50", "define_dimension,kabe_y2,50", "フィン壁設定", "end"});
  ASSERT_FALSE(error_shown()) << last_message();
  // The left edge: points at y 10, 0, 5; the first lies at the top, so its height goes last
  // (10 -> 0 -> 5 become 0, 5, 10), then ordered by height.
  EXPECT_DOUBLE_EQ(hx_wall_left_y[50], 3);
  EXPECT_EQ((std::array<double, 3>{hx_wall_left_y[1], hx_wall_left_y[2], hx_wall_left_y[3]}), (std::array<double, 3>{0, 5, 10}));
  EXPECT_DOUBLE_EQ(hx_wall_left_x[2], -20);
  EXPECT_EQ((std::array<double, 3>{hx_wall_right_y[1], hx_wall_right_y[2], hx_wall_right_y[3]}), (std::array<double, 3>{10, 5, 0}));
  EXPECT_DOUBLE_EQ(hx_fin_wall[49][3], 20);
  EXPECT_DOUBLE_EQ(hx_fin_wall[50][2], 10);
  const std::int32_t y1 = find_array("kabe_y1", true), y2 = find_array("kabe_y2", true);
  ASSERT_NE(y1, 0);
  EXPECT_DOUBLE_EQ(array_element(y1, 3), 10);
  EXPECT_DOUBLE_EQ(array_element(y1, 50), 3);
  EXPECT_DOUBLE_EQ(array_element(y2, 1), 10);
  EXPECT_EQ(find_array("kabe_x2", true), 0);  // not defined by the script, not made
}

// The fin block of a design written as a CalculiX shell deck by the deck writer: every
// element names existing nodes, no node is left without an element, and ccx solves it with
// the first plate held and the last one loaded.
TEST_F(FinBlockTest, CalculixSolvesTheDeckOfAFinBlock) {
  QuiDesign d = three_pipes(4);
  d.pipe_codes = {0, 0, 0};  // no connection solids: shells only
  load(d);
  ASSERT_TRUE(platform::make_dir("C:\\decks"));
  run({"temae=3", "フィン作成,,1001,,30,5,10,10,5,2", "solver,calculix,fins.inp",
       "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
       "output,\"*ELEMENT, TYPE=S4, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
       "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
       "output,\"*SHELL SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"0.3\"",
       "output,\"*NSET, NSET=FIX, GENERATE\"", "output,\"1001, 1096, 1\"",
       "output,\"*BOUNDARY\"", "output,\"FIX, 1, 6\"",
       "output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*CLOAD\"", "output,\"1601, 3, -1.\"",
       "output,\"*NODE FILE\"", "output,\"U\"", "output,\"*END STEP\"", "end"});
  ASSERT_FALSE(error_shown()) << last_message();
  // Every node is used and every element names nodes that exist.
  std::set<int> used;
  for (int e = 1; e <= elem_count; ++e)
    for (int c = 1; c <= 4; ++c) {
      ASSERT_NE(mesh::node_slot_refreshed(elem_conn.at(e, c)), 0) << "element " << e;
      used.insert(elem_conn.at(e, c));
    }
  EXPECT_EQ(static_cast<int>(used.size()), node_count);
  TForm1::Define_EPmax();  // the end of a run: the elements take their indexes as labels
  out_file_name[1] = "C:\\decks\\fins.inp";
  ASSERT_TRUE(TForm1::hozon());
  const auto folder = platform::host_path("C:\\decks");
  ASSERT_TRUE(folder.has_value());
  setenv("OMP_NUM_THREADS", "1", 1);
  const int rc = run_in(*folder, {"/usr/bin/ccx", "-i", "fins"}, *folder / "ccx.out");
  std::ifstream said(*folder / "ccx.out");
  EXPECT_EQ(rc, 0) << std::string(std::istreambuf_iterator<char>(said), {});
  EXPECT_TRUE(std::filesystem::exists(*folder / "fins.frd"));
}

class PipeTest : public HxTest {
 protected:
  // Lower row diameters 20 (short) and 40 (long), upper 30 and 30; fin collar 0.5 left out.
  static QuiDesign oval_design() {
    QuiDesign d = three_pipes(2);
    d.data_version = 2.96;
    d.cells[{2, 2}] = 20;
    d.cells[{3, 2}] = 30;
    d.cells[{80, 0}] = 40;
    d.cells[{80, 1}] = 36;
    d.cells[{25, 2}] = -0.5;
    return d;
  }
  static double deg(int k, int w) { return pipe_oval_angle[static_cast<std::size_t>(k + 2)][static_cast<std::size_t>(w)] * 180 / std::numbers::pi; }
};

TEST_F(PipeTest, RadiiAndUPipeLayout) {
  QuiDesign d = oval_design();
  load(d);
  EXPECT_DOUBLE_EQ(TForm4::define_tankei(1), 10);
  EXPECT_DOUBLE_EQ(TForm4::define_tankei(-1), 10.5);
  EXPECT_DOUBLE_EQ(TForm4::define_choukei(-1), 20.5);
  EXPECT_DOUBLE_EQ(TForm4::define_choukei(2), 18);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "dpipe_ge_cho_quelbarn"), 41);
  // sv(0) = 5, sv(1) = 50, sv(12) = 4, sv(13) = 50, sv(16) = 60.
  d.cells[{2, 0}] = 5;
  d.cells[{2, 1}] = 50;
  d.cells[{3, 0}] = 4;
  d.cells[{3, 1}] = 50;
  d.cells[{3, 4}] = 60;
  d.pipe_codes = {0, 0, 0};
  load(d);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "upipe_xy_qb[1][1]"), 25);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "upipe_xy_qb[3][1]"), 125);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "upipe_xy_qb[3][2]"), std::sqrt(3600.0 - 625));
  hx_data_loaded = 0;
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "dpipe_ge_cho_quelbarn"), 0);
}

TEST_F(PipeTest, SectionsByPositionAndByAngle) {
  load(oval_design());
  // Positions 1 to 16: labels 201, 203, ... on the lower row (k = 0 and cy below 10).
  run({"吸熱管,0,1,16,201,,2,100,9.99,7", "end"});
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_NE(find_message("数=16 1"), -1) << last_message();
  EXPECT_EQ(node_count, 16);
  const double a = 10.5, b = 20.5;
  for (int t = 1; t <= 16; ++t) {
    const double th = pipe_oval_angle[3][static_cast<std::size_t>(t)];
    const auto p = at(201 + 2 * (t - 1));
    EXPECT_NEAR(p[0], 100 + a * std::sin(th), 1e-9);
    EXPECT_NEAR(p[1], 9.99 + b * std::cos(th), 1e-9);
    EXPECT_DOUBLE_EQ(p[2], 7);
  }
  // Equal arc lengths: every chord between neighbours nearly the same; position 1 half a
  // segment after (0, -b) (angle above 180 degrees), so not at the uniform 191.25 degrees.
  EXPECT_GT(deg(1, 1), 180);
  EXPECT_NE(std::round(deg(1, 1) * 100), 19125);
  // 16 to 1 on the upper row (cy 12): reversed order; existing labels reused.
  run({"吸熱管,0,16,1,301,,1,0,12,m", "吸熱管,0,16,1,301,,1,0,12,m", "end"});
  EXPECT_NE(find_message("数=16 2"), -1) << last_message();
  EXPECT_EQ(node_count, 16);
  EXPECT_NEAR(at(301)[0], 15.5 * std::sin(pipe_oval_angle[4][16]), 1e-9);
  EXPECT_NEAR(at(316)[1], 12 + 18.5 * std::cos(pipe_oval_angle[4][1]), 1e-9);
  EXPECT_DOUBLE_EQ(at(301)[2], 0);
  // Angles 11 to 349: positions 1, 16, 15, ..., 2.
  run({"吸熱管,1,11,349,401,,1,0,0,0", "end"});
  EXPECT_NE(find_message("数=16 1"), -1) << last_message();
  EXPECT_NEAR(at(401)[0], 10.5 * std::sin(pipe_oval_angle[3][1]), 1e-9);
  EXPECT_NEAR(at(402)[0], 10.5 * std::sin(pipe_oval_angle[3][16]), 1e-9);
  EXPECT_NEAR(at(416)[0], 10.5 * std::sin(pipe_oval_angle[3][2]), 1e-9);
  // Refusals and the circle case.
  struct Case {
    std::string line, message;
  };
  for (const Case& c : std::vector<Case>{{"吸熱管,3,1,16,501,,1,0,0,0", "エラー　1か２を設定します　下段が１　上段は２"},
                                         {"吸熱管,1,1,16,0,,1,0,0,0", "エラー　kp　k1～k2　常に増分１を設定します nst=0 10.5,20.5 "},
                                         {"吸熱管,1,112,400,501,,1,0,0,0", "エラー　開始角度"},
                                         {"吸熱管,1,1,16,501,,1,0,0,0,5,5", "処理を省略 5,5 "}}) {
    run({c.line, "end"});
    EXPECT_NE(find_message(c.message), -1) << c.line << " -> " << last_message();
    EXPECT_EQ(node_count, 0) << c.line;
  }
}

TEST_F(PipeTest, CorrectingFormMovesExistingNodes) {
  load(oval_design());
  std::vector<std::string> script;
  for (int k = 0; k < 32; ++k) script.push_back("node," + std::to_string(101 + k) + "," + std::to_string(50 + k % 3) + ",2,1");
  script.push_back("吸熱管,101,132,1,50,0,,shu,,0");
  script.push_back("end");
  run(script);
  ASSERT_FALSE(error_shown()) << last_message();
  // The first 16 nodes go onto the mirrored oval, the 16 above them along.
  EXPECT_NE(find_message("kp=1 rf1,2=10.5,20.5  xp=50 yp=0 "), -1) << last_message();
  for (int t = 1; t <= 16; ++t) {
    const auto p = at(100 + t), q = at(116 + t);
    EXPECT_NEAR(std::hypot((p[0] - 50) / 10.5, p[1] / 20.5), 1, 1e-9) << t;
    EXPECT_DOUBLE_EQ(p[0], q[0]);
    EXPECT_DOUBLE_EQ(p[2], 1);
  }
  run({"node,1,0,0,0", "吸熱管,1,5,1,0,0,,shu,,0", "end"});
  EXPECT_NE(find_message("エラー　処理を実施しません　　選択点 = 1"), -1) << last_message();
}

}  // namespace
}  // namespace rv
