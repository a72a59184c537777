// NISA static listings: no program here writes them, so the fixture
// tests/fixtures/results/two_cases_nisa.out follows the listing's columns: the element-type
// table (type 2 a ten-node tetrahedron), 30 nodes, a quadrilateral, a triangle, a ten-node
// tetrahedron line and a twenty-node brick on a ten-node line and its continuation, then two
// load cases, each with displacements (0.001, -0.0001, 0.00001) x case x node number and a
// stress block of three layer sections with values 10000 case + 1000 section + 10 node +
// component (components 7-9 the principal stresses; node 6 has none), and temperatures
// 20 + node number.
#include <gtest/gtest.h>

#include <cmath>

#include "decks/solver_code.h"
#include "results/display_values.h"
#include "results/nisa_static_result.h"
#include "results/post_panel.h"
#include "results_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

// Loads the two-case listing through results::read_result_file and checks the mesh, displacements,
// temperatures and layered stresses it leaves in shared tables. Those tables and the TForm11
// controls are global, so each test reads a listing first and then checks or changes what that
// read left. Expected stresses come from value(), and layer_value() finds the table cell that must
// match them. Further tests switch the load case, compute display values and feed in altered
// listings.
class NisaStaticResultTest : public ListingFixtureTest {
 protected:
  void SetUp() override {
    ListingFixtureTest::SetUp();
    path_ = copy_fixture("two_cases_nisa.out", "plate_nisa.out");
  }
  // Component c of node `label` in the layer (0 top, 1 bottom) of table row `row_base` + slot.
  static double layer_value(std::size_t row_base, std::int32_t label, int c, int layer) {
    // The width covers ten component groups with one column per layer, so c selects the group and
    // layer the column inside it. With two layers, component 6 of the bottom layer is column 6 * 2
    // + 1 = 13.
    const std::size_t layers = res_node_stress.width() / 10;
    return res_node_stress.at(row_base + static_cast<std::size_t>(node_index_of_label[label]), static_cast<std::size_t>(c) * layers + layer);
  }
  // Case 2, section 3, node 4, component 1 gives 23041, so a value taken from a wrong case, layer,
  // node or component does not match.
  static double value(int kcase, int section, int node, int component) { return kcase * 10000 + section * 1000 + node * 10 + component; }
  std::string path_;
};

TEST_F(NisaStaticResultTest, EveryLoadCaseKeepsItsRowsAndTheLastIsShown) {
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  EXPECT_EQ(std::lround(res_kind), 1);
  ASSERT_EQ(node_count, 30);
  ASSERT_EQ(elem_count, 4);
  EXPECT_EQ(elem_rec[1].property, 5);
  EXPECT_EQ(elem_rec[1].material, 2);
  EXPECT_EQ(elem_rec[1].type, 1);
  // Only corner nodes are expected: the triangle repeats its third node in slot 4, and the
  // mid-side nodes of the tetrahedron and the brick do not appear. Unused slots are 0. These lists
  // count from 0 while elem_conn counts elements and slots from 1, hence the subtractions below.
  const std::vector<std::vector<std::int32_t>> corners = {
      {1, 2, 5, 4, 0, 0, 0, 0}, {2, 3, 5, 5, 0, 0, 0, 0}, {7, 9, 11, 16, 0, 0, 0, 0}, {11, 13, 15, 17, 23, 25, 27, 29}};
  for (std::int32_t e = 1; e <= 4; ++e)
    for (std::size_t s = 1; s <= 8; ++s) EXPECT_EQ(elem_conn.at(e, s), corners[static_cast<std::size_t>(e - 1)][s - 1]) << e << " " << s;
  // The mark is the negative sign, so whoever uses the property as a number has to allow for it;
  // the brick below keeps a plain 4.
  EXPECT_EQ(elem_rec[3].property, -3) << "a ten-node tetrahedron type marks the property";
  EXPECT_EQ(elem_rec[4].property, 4);
  // Case k of n = 30 nodes: displacements in rows 30 k + slot, stresses in rows 90 k + slot;
  // the base rows hold case 2.
  EXPECT_NEAR(res_node_vec.at(30 + 7, 1), 0.007, 1e-12);
  // Case 2, node 7 gives 0.001 * 2 * 7 = 0.014, while case 1 keeps its 0.007 in its own rows.
  EXPECT_NEAR(res_node_vec.at(60 + 7, 1), 0.014, 1e-12);
  EXPECT_NEAR(disp(7, 2), -0.0014, 1e-12);
  EXPECT_DOUBLE_EQ(layer_value(90, 4, 1, 0), value(1, 3, 4, 1)) << "the third section is the top layer";
  EXPECT_DOUBLE_EQ(layer_value(180, 4, 1, 0), value(2, 3, 4, 1));
  EXPECT_DOUBLE_EQ(layer_value(0, 4, 1, 0), value(2, 3, 4, 1));
  EXPECT_DOUBLE_EQ(layer_value(0, 4, 6, 1), value(2, 2, 4, 6)) << "the second section is the bottom layer";
  EXPECT_DOUBLE_EQ(layer_value(0, 4, 8, 1), value(2, 2, 4, 8));
  EXPECT_DOUBLE_EQ(layer_value(0, 6, 7, 0), 0) << "node 6 has no principal row";
  EXPECT_DOUBLE_EQ(res_node_vec.at(node_index_of_label[3], 4), 23.0);
  EXPECT_EQ(res_has_principal, 1);
  EXPECT_EQ(res_shell_layers, 1);
  EXPECT_EQ(TForm11::Iter.Items, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(TForm11::Iter.Text, "2");
  EXPECT_EQ(TForm13::Data_Type.Text, "NISA");
}

// The click on Panel5 acts on the case number in Iter.Text, so the text has to be set first;
// iter_before then holds the case now shown.
TEST_F(NisaStaticResultTest, ChosenLoadCaseIsCopiedIntoTheBaseRows) {
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  TForm11::Iter.Text = "1";
  TForm11::Panel5.Click();
  EXPECT_EQ(TForm11::iter_before, 1);
  EXPECT_NEAR(disp(5, 1), 0.005, 1e-12);
  EXPECT_DOUBLE_EQ(layer_value(0, 2, 3, 0), value(1, 3, 2, 3));
  EXPECT_DOUBLE_EQ(layer_value(0, 2, 9, 1), value(1, 2, 2, 9));
  EXPECT_DOUBLE_EQ(res_node_vec.at(node_index_of_label[3], 4), 23.0) << "temperatures stay";
  EXPECT_TRUE(TForm11::Bpanel2.Visible);
  // Returning to case 2 must give 0.001 * 2 * 5 = 0.010 again, so showing case 1 may not destroy
  // the values of case 2.
  TForm11::Iter.Text = "2";
  TForm11::Panel5.Click();
  EXPECT_NEAR(disp(5, 1), 0.010, 1e-12);
}

TEST_F(NisaStaticResultTest, DisplayValuesByItemAndSurface) {
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  auto mises = [](double sx, double sy, double sz, double sxy, double syz, double szx) {
    return std::sqrt(((sx - sy) * (sx - sy) + (sx - sz) * (sx - sz) + (sz - sy) * (sz - sy)) * 0.5 + (sxy * sxy + syz * syz + szx * szx) * 3);
  };
  auto layer_mises = [&](int section) {
    return mises(value(2, section, 1, 1), value(2, section, 1, 2), value(2, section, 1, 3), value(2, section, 1, 4),
                 value(2, section, 1, 5), value(2, section, 1, 6));
  };
  // Layer -1 stands for the mid-surface, whose expected value is the mean of both layers: SX gives
  // (23011 + 22011) / 2 = 22511. Temperature and displacement have one value per node, so there
  // the surface changes Layer but not the result.
  struct Case {
    const char* item;
    const char* surface;
    int layer;
    double node1;
  } cases[] = {
      {"SX", "表", 0, value(2, 3, 1, 1)},
      {"SX", "裏", 1, value(2, 2, 1, 1)},
      {"SX", "中立面", -1, (value(2, 3, 1, 1) + value(2, 2, 1, 1)) / 2},
      {"SZ", "Top", 0, value(2, 3, 1, 3)},
      {"主応力１", "表", 0, value(2, 3, 1, 7)},
      {"Principal-2", "Buttom", 1, value(2, 2, 1, 8)},
      {"主応力３", "中立面", -1, (value(2, 3, 1, 9) + value(2, 2, 1, 9)) / 2},
      {"ミーゼス", "表", 0, layer_mises(3)},
      {"Mieses", "中立面", -1, (layer_mises(3) + layer_mises(2)) / 2},
      {"温度", "表", 0, 21},
      {"UY", "裏", 1, -0.0002},
  };
  for (const Case& c : cases) {
    // Item and surface must both be set before n_atai_set, which fills res_value and Layer from
    // them.
    TForm11::post_koumoku_combo.Text = c.item;
    TForm11::ura_omo_combo.Text = c.surface;
    TForm11::n_atai_set(11);
    EXPECT_EQ(TForm11::Layer, c.layer) << c.item << " / " << c.surface;
    // The tolerance is relative, about 0.023 for SX and 2e-10 for UY; a row expecting 0 would
    // demand an exact match.
    EXPECT_NEAR(res_value[static_cast<std::size_t>(node_index_of_label[1])], c.node1, std::fabs(c.node1) * 1e-6) << c.item << " / " << c.surface;
  }
}

TEST_F(NisaStaticResultTest, ImplausibleDisplacementsAreDroppedWithAMessage) {
  // The replacement has the same width as the original text, so the listing's columns stay
  // aligned. It changes node 5 of case 1 only.
  write_file(work_ / "loose_nisa.out", edited("         5     5.00000E-03", "         5    -5.00000E+01"));
  ASSERT_TRUE(results::read_result_file(prog(work_ / "loose_nisa.out"))) << res_last_error_english;
  EXPECT_NE(res_last_error_english.find("larger than the model"), std::string::npos) << res_last_error_english;
  // These are the largest magnitudes of case 1 per direction: 50 from the edited line, then 0.0001
  // * 30 and 0.00001 * 30 from node 30.
  EXPECT_NE(res_last_error_english.find("50 , 0.003 , 0.0003"), std::string::npos) << res_last_error_english;
  EXPECT_EQ(node_count, 30);
  // The read still succeeds and keeps the mesh, but the base rows, which otherwise show case 2,
  // are zero as well.
  for (std::int32_t n = 1; n <= 30; ++n) EXPECT_EQ(disp(n, 1), 0.0) << n;
}

TEST_F(NisaStaticResultTest, RefusedListingsLeaveTheModel) {
  ASSERT_TRUE(results::read_result_file(path_)) << res_last_error_english;
  // The bad displacement belongs to case 2, so that refusal comes after a valid mesh and first
  // case and must still change nothing. If a searched heading were absent, find would return npos
  // and substr would keep the whole listing.
  expect_refusals(
      {
          {"bad displacement", edited("         5     1.00000E-02", "         5     1.0000xE-02"), "Not a number"},
          {"bad coordinate", edited("       2                  1.00000E+00", "       2                  1.0000xE+00"), "Not a number"},
          {"node number past the table", edited("       2                  1.00000E+00", "99999999                  1.00000E+00"),
           "node Number"},
          {"element node past the table", edited("      2      5      4", "      2 999999      4"), "node Number"},
          {"cut in a stress block", text_.substr(0, text_.find("END OF LAYER 2")), "ends inside a block"},
          {"no node block", text_.substr(0, text_.find("       NO.    SYS.")), "no node and element blocks", false},
      },
      "bad_nisa.out", [](const std::string& what) {
        // The earlier good read has to remain, including the displacement of case 2 in the base
        // rows.
        EXPECT_EQ(node_count, 30) << what;
        EXPECT_NEAR(disp(7, 1), 0.014, 1e-12) << what;
      });
}

}  // namespace
}  // namespace rv
