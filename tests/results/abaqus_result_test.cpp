// ABAQUS printed output (.dat): no program here writes it, so the fixture
// tests/fixtures/results/two_cases.dat follows the columns of the file: twelve nodes, a
// hexahedron (C3D8, element 11) and three quadrilateral shells (S4, elements 21 to 23; 23
// turned a quarter in its plane), and two steps, each with a shell table (section points 1
// and 5, and 3, which is not read), a solid table and the node output. Shell values are
// 100 k + 10 t + j (element 21, point t), 100 k + 50 + j (element 22, all nodes) and
// 100 k + 60 + t + j (element 23, point t), negative at section point 1; solid values
// 1000 k + 10 t + j at node t; displacements (0.001, -0.0001, 0.00001) x k x node number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "decks/solver_code.h"
#include "results/abaqus_result.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "results_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

class AbaqusResultTest : public ListingFixtureTest {
 protected:
  void SetUp() override {
    ListingFixtureTest::SetUp();
    path_ = copy_fixture("two_cases.dat", "frame.dat");
  }
  const std::string& path() const { return path_; }
  static double column(std::int32_t label, int c) { return res_elem_stress.at(node_index_of_label[label], c); }
  std::string path_;
};

TEST_F(AbaqusResultTest, LastStepGivesTheColumnsOfEachFamily) {
  ASSERT_TRUE(results::read_result_file(path())) << res_last_error_english;
  EXPECT_EQ(std::lround(res_kind), 30);
  ASSERT_EQ(node_count, 12);
  ASSERT_EQ(elem_count, 4);
  EXPECT_EQ(elem_rec[1].label, 11);
  EXPECT_EQ(elem_rec[4].label, 23);
  EXPECT_EQ(elem_conn.at(1, 8), 8);
  EXPECT_EQ(elem_conn.at(4, 3), 12);
  EXPECT_EQ(node_xyz.at(node_index_of_label[12], 1), 3.0);
  EXPECT_NEAR(disp(9, 1), 0.018, 1e-12);
  EXPECT_NEAR(disp(9, 2), -0.0018, 1e-12);
  EXPECT_NEAR(disp(12, 3), 0.00024, 1e-12);
  EXPECT_EQ(res_shell_layers, 1);
  EXPECT_EQ(TForm13::Data_Type.Text, "Abaqus");
  EXPECT_EQ(TForm11::Node_Elem.Text, "Elem");
  // Node 11: point 4 of element 23 alone, whose first axis runs along y: its S11 (265) is
  // the global y stress and its S22 (266) the global x stress. Section point 5 is the top
  // surface, section point 1 the bottom; each has its own columns.
  const double node11[17] = {0, 266, 265, 0, -266, -265, 0, 268, 269, -268, -269, 270, 270.5, 265, 266, -265, -266};
  for (int c = 1; c <= 16; ++c) EXPECT_DOUBLE_EQ(column(11, c), node11[c]) << "column " << c;
  // Node 9: element 22 (all nodes, axes along x and y) and point 1 of element 23, averaged.
  EXPECT_DOUBLE_EQ(column(9, 1), (251 + 263) / 2.0);
  EXPECT_DOUBLE_EQ(column(9, 13), (251 + 262) / 2.0);
  // Node 1: point 1 of the hexahedron: stresses 1-6, principal 7-9, Mises in 11 and 12.
  const double node1[13] = {0, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019, 0, 2010.5, 2010.5};
  for (int c = 1; c <= 12; ++c)
    if (c != 10) {
      EXPECT_DOUBLE_EQ(column(1, c), node1[c]) << "column " << c;
    }
  // Node 6 is on the hexahedron and two shells: the solid table, printed last, stands.
  EXPECT_DOUBLE_EQ(column(6, 1), 2061);
}

// Element values by item, surface and family: node 11 carries shell results only, node 1
// solid results only, node 6 both (the solid value stands); kNone: the node has no value of
// the item, and an item that reaches no node changes nothing.
TEST_F(AbaqusResultTest, DisplayValuesByItemSurfaceAndFamily) {
  ASSERT_TRUE(results::read_result_file(path())) << res_last_error_english;
  TForm11::Node_Elem.Text = "要素";
  struct Case {
    const char* item;
    const char* surface;
    double shell, solid, both;
  } cases[] = {
      {"最大主応力", "表", 269, 2019, 2069},
      {"最大主応力", "裏", kNone, kNone, kNone},
      {"最小主応力", "表", 268, 2017, 2067},
      {"最大主応力絶対値", "表", 269, 2019, 2069},
      {"最大主応力絶対値", "中立面", kNone, kNone, kNone},
      {"主応力１", "表", 268, 2017, 2067},
      {"主応力１", "裏", -268, 2017, 2067},
      {"主応力１", "中立面", 0, 2017, 2067},
      {"主応力２", "裏", -269, 2018, 2068},
      {"主応力３", "表", 0, 2019, 2069},
      {"SX", "表", 266, 2011, 2061},
      {"SX", "裏", -266, 2011, 2061},
      {"SY", "中立面", 0, 2012, 2062},
      {"SZ", "表", kNone, 2013, 2063},
      {"SZ", "中立面", 0, 2013, 2063},
      {"SX(局所)", "表", 265, 2011, 2061},
      {"SY(局所)", "裏", -266, 2012, 2062},
      {"ミーゼス", "表", 270, 2010.5, 2060.5},
      {"ミーゼス", "裏", 270.5, 2010.5, 2060.5},
      {"ミーゼス", "中立面", 270.25, 2010.5, 2060.5},
      {"UX", "表", 0.022, 0.002, 0.012},
  };
  const std::int32_t shell = node_index_of_label[11], solid = node_index_of_label[1], both = node_index_of_label[6];
  for (const Case& c : cases) {
    const std::vector<float> before(res_value.begin(), res_value.begin() + node_count + 1);
    TForm11::post_koumoku_combo.Text = c.item;
    TForm11::ura_omo_combo.Text = c.surface;
    TForm11::n_atai_set(11);
    const std::string what = std::string(c.item) + " / " + c.surface;
    if (std::isnan(c.shell) && std::isnan(c.solid)) {
      // An item that reaches no node changes nothing.
      EXPECT_EQ(std::vector<float>(res_value.begin(), res_value.begin() + node_count + 1), before) << what;
      continue;
    }
    for (auto [slot, want] : {std::pair{shell, c.shell}, std::pair{solid, c.solid}, std::pair{both, c.both}}) {
      if (std::isnan(want)) {
        EXPECT_FALSE(results::has_value(slot)) << what << " node slot " << slot;
      } else {
        EXPECT_TRUE(results::has_value(slot)) << what << " node slot " << slot;
        EXPECT_NEAR(res_value[static_cast<std::size_t>(slot)], want, 1e-3) << what << " node slot " << slot;
      }
    }
  }
  // Node values are not offered: the values stay.
  TForm11::post_koumoku_combo.Text = "SX";
  TForm11::ura_omo_combo.Text = "表";
  TForm11::n_atai_set(11);
  TForm11::Node_Elem.Text = "節点";
  TForm11::post_koumoku_combo.Text = "SY";
  TForm11::n_atai_set(11);
  EXPECT_FLOAT_EQ(res_value[static_cast<std::size_t>(solid)], 2011.0f);
}

TEST_F(AbaqusResultTest, RefusedFilesLeaveTheModel) {
  ASSERT_TRUE(results::read_result_file(path())) << res_last_error_english;
  const std::string hex_row = "          11   3         1.0310E+03";
  const std::string node_row = "          4    0.00000E+00";
  expect_refusals(
      {
          {"bad number in a table", edited(hex_row, "          11   3         1.0x10E+03"), "Not a number"},
          {"bad coordinate", edited(node_row, "          4    0.0000xE+00"), "Not a number"},
          {"integration point past the element", edited(hex_row, "          11   9         1.0310E+03"), "integration point is past"},
          {"node number past the table", edited(node_row, "    9999999    0.00000E+00"), "node Number"},
          {"element not defined", edited(hex_row, "          12   3         1.0310E+03"), "Element number 12 is not defined"},
          {"unsupported element line", with_line(28, "    S8R                    22          6         9        10         7         1"),
           "Only eight-node solids"},
          {"cut in the node output", text_.substr(0, text_.find("          5      5.0000E-03")), "ends inside a block"},
          {"no definitions", text_.substr(0, 200), "no node and element definitions", false},
      },
      "bad.dat", [](const std::string& what) {
        EXPECT_EQ(node_count, 12) << what;
        EXPECT_NEAR(disp(9, 1), 0.018, 1e-12) << what;
      });
}

}  // namespace
}  // namespace rv
