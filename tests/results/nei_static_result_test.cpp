// NEi Nastran static and normal-modes listings: no program here writes them, so the fixture
// tests/fixtures/results/modes_NEiS.out follows the listing's columns: 160 lines never looked
// at, the model echo (a quadrilateral shell on nodes 1-4 and a hexahedron on nodes 1-8, so the
// shell nodes keep only shell values), the property table, a temperature table (20 + node),
// page headers, and two modes m, each with its eigenvector (0.001, -0.0001, 0.00001) x m x
// node, shell stresses (100 m + 10 p + j at the centre, p = 0, and corner node p; negative at
// the bottom fibre, which is printed first), the hexahedron's centre stresses (1000 m + j),
// surface grid points (10000 m + 100 node + 10 + j at the positive fibre distance, + 20 + j at
// the other) and volume grid points (20000 m + 100 node + j; principal and von Mises + 50 + j)
// of nodes 4-8.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "decks/solver_code.h"
#include "results/display_values.h"
#include "results/nei_static_result.h"
#include "results/post_panel.h"
#include "results_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

class NeiStaticResultTest : public ListingFixtureTest {
 protected:
  void SetUp() override {
    ListingFixtureTest::SetUp();
    path_ = copy_fixture("modes_NEiS.out", "frame_NEiS.out");
  }
  static double column(std::int32_t label, int c) { return res_elem_stress.at(node_index_of_label[label], c); }
  // Grid-point component n of node `label` in layer slot s.
  static double grid(std::int32_t label, int n, int s) {
    const std::size_t layers = res_node_stress.width() / 10;
    return res_node_stress.at(node_index_of_label[label], static_cast<std::size_t>(n) * layers + s);
  }
  std::string path_;
};

TEST_F(NeiStaticResultTest, LastModeFillsTheTables) {
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  EXPECT_EQ(std::lround(res_kind), 11);
  ASSERT_EQ(node_count, 8);
  ASSERT_EQ(elem_count, 2);
  EXPECT_EQ(elem_rec[2].label, 2);
  EXPECT_EQ(elem_rec[1].material, 3);
  EXPECT_EQ(elem_rec[2].material, 4);
  EXPECT_EQ(elem_conn.at(2, 8), 8);
  EXPECT_EQ(elem_conn.at(1, 5), 0);
  EXPECT_NEAR(disp(7, 1), 0.014, 1e-12);
  EXPECT_NEAR(disp(7, 2), -0.0014, 1e-12);
  EXPECT_DOUBLE_EQ(res_node_vec.at(node_index_of_label[3], 4), 23.0);
  // Node 2: the centre pair and its corner pair averaged; element axes along x and y.
  const double node2[17] = {0, 211, 212, 0, -211, -212, 0, 214, 215, -214, -215, 216, 216.5, 211, 212, -211, -212};
  for (int c = 1; c <= 16; ++c) EXPECT_DOUBLE_EQ(column(2, c), node2[c]) << "column " << c;
  // Node 6: the hexahedron's centre values; column 12 repeats the von Mises stress.
  const double node6[17] = {0, 2001, 2002, 2003, 2004, 2005, 2006, 0, 0, 0, 0, 2007, 2007, 2001, 2002, 2003, 0};
  for (int c = 1; c <= 16; ++c) EXPECT_DOUBLE_EQ(column(6, c), node6[c]) << "column " << c;
  EXPECT_DOUBLE_EQ(column(1, 1), 206) << "a shell node keeps only shell values";
  // Grid points: the line with a positive fibre distance goes to the bottom slot (1).
  EXPECT_DOUBLE_EQ(grid(2, 1, 1), 20211);
  EXPECT_DOUBLE_EQ(grid(2, 6, 0), 20226);
  EXPECT_DOUBLE_EQ(grid(6, 5, 0), 40605);
  EXPECT_DOUBLE_EQ(grid(6, 3, 1), 40653);
  EXPECT_DOUBLE_EQ(grid(6, 6, 1), 40656);
  EXPECT_EQ(res_shell_layers, 1);
  EXPECT_EQ(TForm11::Iter.Items, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(TForm11::Iter.Text, "2");
  EXPECT_EQ(TForm13::Data_Type.Text, "NEi Nastran");
}

TEST_F(NeiStaticResultTest, ChosenModeIsReadAgain) {
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  TForm11::Iter.Text = "1";
  TForm11::Panel5.Click();
  EXPECT_EQ(TForm11::iter_before, 1);
  EXPECT_NEAR(disp(7, 1), 0.007, 1e-12);
  EXPECT_DOUBLE_EQ(column(2, 13), 111);
  EXPECT_DOUBLE_EQ(column(6, 1), 1001);
  EXPECT_DOUBLE_EQ(grid(6, 1, 0), 20601);
  EXPECT_DOUBLE_EQ(grid(2, 1, 1), 10211);
  // The loaded mode again reads nothing.
  res_node_vec.at(node_index_of_label[7], 1) = 99;
  TForm11::Panel5.Click();
  EXPECT_EQ(disp(7, 1), 99);
  TForm11::Iter.Text = "2";
  TForm11::Panel5.Click();
  EXPECT_NEAR(disp(7, 1), 0.014, 1e-12);
  EXPECT_DOUBLE_EQ(column(6, 1), 2001);
}

constexpr double kSame = std::numeric_limits<double>::quiet_NaN();

struct ValueCase {
  const char* item;
  const char* surface;
  double shell, solid, both;  // nodes 2, 6 and 4 (shell element, volume grid point)
};

void expect_values(const char* basis, const std::vector<ValueCase>& cases) {
  TForm11::Node_Elem.Text = basis;
  for (const ValueCase& c : cases) {
    const std::vector<float> before(res_value.begin(), res_value.begin() + node_count + 1);
    TForm11::post_koumoku_combo.Text = c.item;
    TForm11::ura_omo_combo.Text = c.surface;
    TForm11::n_atai_set(11);
    const std::string what = std::string(basis) + " " + c.item + " / " + c.surface;
    if (std::isnan(c.shell)) {
      EXPECT_EQ(std::vector<float>(res_value.begin(), res_value.begin() + node_count + 1), before) << what;
      continue;
    }
    for (auto [label, want] : {std::pair{2, c.shell}, std::pair{6, c.solid}, std::pair{4, c.both}})
      EXPECT_NEAR(res_value[static_cast<std::size_t>(node_index_of_label[label])], want, 1e-3) << what << " node " << label;
  }
}

TEST_F(NeiStaticResultTest, ElementValuesByItemSurfaceAndFamily) {
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  // Node 4 has shell element values (corner p = 4 and the centre) and a volume grid point:
  // the family named last by the rule stands, reading the same columns.
  expect_values("要素", {
                            {"最大主応力", "表", 215, 2006, 0},
                            {"最大主応力", "裏", -214, 2006, 0},
                            {"最大主応力", "中立面", 0, 2006, 0},
                            {"最小主応力", "裏", -215, 2004, -222},
                            {"最大主応力絶対値", "裏", 215, 2006, -222},
                            {"主応力１", "表", 214, 2004, 224},
                            {"主応力３", "表", 0, 2006, 0},
                            {"主応力３", "裏", 0, 2006, 0},
                            {"SX", "表", 211, 2001, 221},
                            {"SX", "中立面", 0, 2001, 0},
                            {"SZ", "裏", 0, 2003, 0},
                            {"SX(局所)", "表", 211, 2001, 221},
                            {"SY(局所)", "中立面", 0, 2002, 222},
                            {"ミーゼス", "表", 216, 2007, 226},
                            {"ミーゼス", "裏", 216.5, 2007, 226.5},
                            {"ミーゼス", "中立面", 216.25, 2007, 226.25},
                            {"UX", "表", 0.004, 0.012, 0.008},
                            {"温度", "表", 22, 26, 24},
                        });
}

// Node 4's volume grid point writes over the surface values of the same table row (slot 0
// components 1-6, slot 1 components 1-3 and 6): its shell readings take what stands there.
TEST_F(NeiStaticResultTest, GridPointValuesByItemSurfaceAndFamily) {
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  expect_values("節点", {
                            {"主応力１", "表", 20214, 40651, 20414},
                            {"主応力１", "裏", 20224, 40651, 40404},
                            {"主応力１", "中立面", 20219, 40651, 30409},
                            {"最大主応力", "中立面", 20220, 40653, 30410},
                            {"最大主応力絶対値", "表", 20215, 40653, 20415},
                            {"主応力３", "表", 0, 40653, 40453},
                            {"SX", "表", 20211, 40601, 40451},
                            {"SZ", "表", 0, 40603, 40403},
                            {"SXY", "裏", 20223, 40604, 40403},
                            {"ZX", "表", 0, 40606, 40406},
                            {"ミーゼス", "表", 20216, 40656, 40456},
                            {"ミーゼス", "中立面", 20221, 40656, 40431},
                            {"SX(局所)", "表", kSame, 0, 0},
                        });
}

// With the deck beside the listing ("<listing name>.nas") the model is the deck's (here with
// a ninth node no element names); the listing's echo is not read.
TEST_F(NeiStaticResultTest, DeckBesideTheListingGivesTheModel) {
  write_file(work_ / "frame_NEiS.nas",
             "GRID           1              0.      0.      0.\r\n"
             "GRID           2              1.      0.      0.\r\n"
             "GRID           3              1.      1.      0.\r\n"
             "GRID           4              0.      1.      0.\r\n"
             "GRID           5              0.      0.      1.\r\n"
             "GRID           6              1.      0.      1.\r\n"
             "GRID           7              1.      1.      1.\r\n"
             "GRID           8              0.      1.      1.\r\n"
             "GRID           9              5.      5.      5.\r\n"
             "CQUAD4         1       1       1       2       3       4\r\n"
             "CHEXA          2       2       1       2       3       4       5       6+\r\n"
             "+              7       8\r\n");
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  EXPECT_EQ(node_count, 9);
  ASSERT_EQ(elem_count, 2);
  EXPECT_EQ(node_xyz.at(node_index_of_label[9], 1), 5.0);
  EXPECT_NEAR(disp(7, 1), 0.014, 1e-12);
  EXPECT_DOUBLE_EQ(column(2, 13), 211);
  EXPECT_DOUBLE_EQ(column(6, 1), 2001);
  EXPECT_DOUBLE_EQ(grid(6, 1, 0), 40601);
}

TEST_F(NeiStaticResultTest, RefusedListingsLeaveTheModel) {
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  const std::size_t hex2 = text_.find("S T R E S S E S   I N   H E X", text_.find("N O .         2"));
  expect_refusals(
      {
          {"bad stress", edited(" 2.01000E+02", " 2.0x000E+02"), "Not a number"},
          {"bad mode number", edited("N O .         2", "N O .         x"), "Not a number"},
          {"node number past the table", edited("        5            0 ", "  9999999            0 "), "node Number"},
          {"cut in a stress block", text_.substr(0, text_.find("\n", hex2 + 300)), "ends inside a block"},
          {"cut in the model echo", text_.substr(0, text_.find("    ELEMENT DATA")), "ends inside a block"},
          {"no model echo", text_.substr(0, text_.find("G R I D   P O I N T")), "no complete model echo", false},
      },
      "bad_NEiS.out", [](const std::string& what) {
        EXPECT_EQ(node_count, 8) << what;
        EXPECT_NEAR(disp(7, 1), 0.014, 1e-12) << what;
      });
}

}  // namespace
}  // namespace rv
