// The numbers behind a contour picture: the number texts of the panel boxes and the legend,
// the colour scale, the extreme values and the ranking, the automatic range, the range from
// the boxes, the arrows, and the element rows of a shell layer.
#include <gtest/gtest.h>

#include "results/contour_range.h"
#include "results/contour_settings.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "selection/selection_model.h"
#include "selection/strip_region.h"
#include "view/view_test_support.h"

namespace rv {
namespace {

TEST(ContourNumberTexts, RoundedTruncatedAndLegendNumbers) {
  struct Case {
    double x;
    int k;
    const char* text;
  } rounded[] = {
      {16, 0, "16"},          {0.5, 2, "0.50"},       {-123.456, 5, "-123.45600"}, {0.5, 1, "0.0"},
      {-0.5, 2, "0.00"},      {0, 3, "0.000"},        {0, 0, "0."},                {16, 2, "16.00"},
      {2.5, 0, "2"},          {12.3456, 3, "12.346"}, {0.001234, 5, "0.00123"},    {1e-7, 5, "0.00000"},
      {-7.25, 1, "-7.2"},     {100, 3, "100.000"},    {1.0 / 3, 6, "0.333333"},    {-5, 5, "-5.00000"},
  };
  // An exact half goes to the even digit: 2.5 without decimals gives 2, and -7.25 with one decimal
  // gives -7.2. Without decimals a zero keeps its point ("0.") while 16 is written bare.
  for (const auto& c : rounded) EXPECT_EQ(TForm11::Sishago(c.x, c.k), c.text) << c.x << " " << c.k;
  struct Trunc {
    double x;
    int k;
    const char* text;
  } truncated[] = {{1.23456, 2, "1.23"}, {600, -2, "600"}, {5, 1, "5.0"}, {35000, -4, "30000"}, {57, -1, "50"},
                   {0.0019, 3, "0.001"}, {-1.99, 1, "-1.9"}, {0, 2, "0.00"}};
  // Digits are cut toward zero, so -1.99 becomes -1.9. A negative count cuts places left of the
  // point: 35000 with -4 keeps only the ten-thousands, 30000.
  for (const auto& c : truncated) EXPECT_EQ(TForm11::Kirisute(c.x, c.k), c.text) << c.x << " " << c.k;
  struct Legend {
    double x;
    int m;
    const char* text;
  } legend[] = {{0, 3, "000.000"}, {10, 3, "010.000"}, {150, 3, "150.000"}, {-50, 3, "-50.000"},
                {5, 3, "005.000"},  {-5, 3, "-05.000"},  {1234, 3, "1234.000"}};
  // The whole part is padded with zeros to three places and a minus sign takes one of them, so -5
  // becomes -05.000. A longer number is not cut: 1234 keeps its four digits.
  for (const auto& c : legend) EXPECT_EQ(TForm11::Sishagoxx(c.x, 3, c.m), c.text) << c.x;
}

// With a range of 10 to 40 each third is 10 wide. Within a third the channels move linearly: 15 is
// halfway through the first, so green is at 128 of 255, and 25 is halfway through the second, with
// red rising as blue falls. Values outside the range take the colour of the nearer end.
TEST(ContourColours, ThirdsOfTheRangeRunFromBlueThroughCyanAndYellowToRed) {
  cont_set = {};
  cont_set[4] = 10;
  cont_set[6] = 40;
  struct Case {
    double v;
    platform::TColor colour;
  } cases[] = {
      {10, platform::rgb(0, 0, 255)},   {20, platform::rgb(0, 255, 255)}, {30, platform::rgb(255, 255, 0)},
      {40, platform::rgb(255, 0, 0)},   {55, platform::rgb(255, 0, 0)},   {-3, platform::rgb(0, 0, 255)},
      {15, platform::rgb(0, 128, 255)}, {25, platform::rgb(128, 255, 128)}, {35, platform::rgb(255, 128, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(TForm1::BColor_f(c.v), c.colour) << c.v;
  // With both ends equal there is no width to divide by, so even a value far above the range gets
  // the lowest colour.
  cont_set[6] = 10;  // a range of zero width
  EXPECT_EQ(TForm1::BColor_f(10), platform::rgb(0, 0, 255));
  EXPECT_EQ(TForm1::BColor_f(99), platform::rgb(0, 0, 255));
  // The settings are global and this test has no fixture, so it clears them itself.
  cont_set = {};
}

// Works on the global model without drawing: each test fills the values and panel boxes, then
// calls the range steps in the order it needs.
class ContourRangeTest : public view_test::ViewTest {
 protected:
  // Shown nodes with these values, all in the evaluation region.
  void values(std::initializer_list<double> v) {
    // Nodes are numbered from 1 in list order, which lets a test name a ranked node by its place
    // in the list.
    for (double x : v) {
      const std::int32_t i = node(node_count + 1, node_count, 0, 0);
      res_value[static_cast<std::size_t>(i)] = static_cast<float>(x);
    }
    sel_region_node_count = node_count;
    // The panel has to be visible, because a hidden one ignores its level box and uses 16.
    TForm11::Form.Show();
  }
};

TEST_F(ContourRangeTest, RankingPutsEqualValuesTogetherAndRankMinusOneIsTheSmallest) {
  values({3, 1, 3});
  TForm11::post_koumoku_combo.Text = "SX";
  TForm11::Define_Max_Min_nn();
  ASSERT_EQ(sel_node_count, 3);
  // Both nodes with value 3 must take the first two ranks; which of them comes first is left open.
  EXPECT_EQ(res_value[node_work_index[1]], 3);
  EXPECT_EQ(res_value[node_work_index[2]], 3);
  EXPECT_EQ(node_work_index[3], 2);
  EXPECT_EQ(cont_set[1], 1);
  EXPECT_EQ(cont_set[3], 3);
  EXPECT_EQ(cont_set[7], 1);
  EXPECT_EQ(cont_set[9], 3);
  EXPECT_EQ(cont_set[0], 16);
}

// The step is the range divided by 16 levels: 80 / 16 = 5 when it starts at zero, (80 - 50) / 16 =
// 1.875 when it starts at the smallest value.
TEST_F(ContourRangeTest, PrincipalAndMisesRangesStartAtZeroOthersAtTheirSmallestValue) {
  values({50, 80, 65});
  for (const char* item : {"主応力１", "ミーゼス", "MISES", "Mises", "SX"}) {
    TForm11::post_koumoku_combo.Text = item;
    TForm11::Define_Max_Min_nn();
    TForm11::Define_Auto_Conter();
    const bool zero = std::string(item) != "SX";
    EXPECT_EQ(cont_set[4], zero ? 0 : 50) << item;
    EXPECT_EQ(TForm11::Edit2.Text, zero ? "0.00000" : "50.00000") << item;
    EXPECT_EQ(TForm11::Edit3.Text, zero ? "5.000000" : "1.875000") << item;
    EXPECT_EQ(cont_set[6], 80) << item;
  }
  // The next drawing takes the range from those boxes.
  TForm11::define_color_step();
  // SX was the last item of the loop, so the boxes still hold its numbers: 50 + 16 x 1.875 = 80.
  EXPECT_EQ(cont_set[4], 50);
  EXPECT_EQ(cont_set[5], 1.875);
  EXPECT_EQ(cont_set[6], 80);
}

TEST_F(ContourRangeTest, LevelCountFromTheBoxOr16WhileThePanelIsHidden) {
  values({0, 10});
  TForm11::Edit1.Text = "5";
  TForm11::Define_Max_Min_nn();
  EXPECT_EQ(cont_set[0], 5);
  // Text that is not a number counts as one level.
  TForm11::Edit1.Text = "x";
  TForm11::Define_Max_Min_nn();
  EXPECT_EQ(cont_set[0], 1);
  TForm11::Form.Hide();
  TForm11::Edit1.Text = "5";
  TForm11::Define_Auto_Conter();
  EXPECT_EQ(cont_set[0], 16);
  // The forced count is also written back over the 5 in the box.
  EXPECT_EQ(TForm11::Edit1.Text, "16");
}

TEST_F(ContourRangeTest, BoxesGiveTheRangeAndAConstantItemAStepOfTheSmallestSize) {
  values({7, 7});
  TForm11::Edit1.Text = "16";
  TForm11::post_koumoku_combo.Text = "SX";
  TForm11::Define_Max_Min_nn();
  TForm11::Define_Auto_Conter();
  EXPECT_EQ(TForm11::Edit3.Text, "0.000000");
  // The zero step in the box is replaced by 1e-20, so the levels never get a step of zero.
  TForm11::define_color_step();
  EXPECT_EQ(cont_set[5], 1e-20);
  EXPECT_EQ(cont_set[6], 7 + 16e-20);
  // A negative step ends at the same smallest size instead of turning the scale around.
  TForm11::Edit3.Text = "-3";
  TForm11::define_color_step();
  EXPECT_EQ(cont_set[5], 1e-20);
}

// Repair means falling back to the automatic range of the item, here 0 to 80 in steps of 5, and
// rewriting the step box.
TEST_F(ContourRangeTest, ADrawingRepairsARangeThatSeparatesNoValues) {
  values({50, 80, 65});
  TForm11::Edit1.Text = "16";
  TForm11::post_koumoku_combo.Text = "ミーゼス";
  struct Case {
    const char* what;
    const char* minimum;
    const char* step;
    bool repaired;
  } cases[] = {
      {"the boxes as a read leaves them", "0", "0", true},
      {"a step below zero", "0", "-1", true},
      {"a step lost against the size of the minimum", "1000000", "0.000001", true},
      {"a narrow range set by the user", "0", "0.001", false},
      {"the range of the previous item", "0", "20", false},
  };
  // The two kept ranges fit the values badly, 0 to 0.016 and 0 to 320, yet they stay because a
  // usable range from the user must not be overwritten.
  for (const Case& c : cases) {
    TForm11::Edit2.Text = c.minimum;
    TForm11::Edit3.Text = c.step;
    TForm11::Define_Max_Min_nn();
    TForm11::define_color_step();
    TForm11::Check_BScale();
    EXPECT_EQ(cont_set[4], c.repaired ? 0 : std::stod(c.minimum)) << c.what;
    EXPECT_EQ(cont_set[6], c.repaired ? 80 : std::stod(c.minimum) + 16 * std::stod(c.step)) << c.what;
    EXPECT_EQ(TForm11::Edit3.Text, c.repaired ? "5.000000" : c.step) << c.what;
  }
}

// The size of one click follows the maximum: 10 for 700, 0.1 for 3.
TEST_F(ContourRangeTest, ArrowsStepByTheScaleOfTheMaximum) {
  values({0, 1});
  TForm11::Edit1.Text = "16";
  TForm11::Define_Max_Min_nn();
  cont_set[4] = 0, cont_set[5] = 47, cont_set[6] = 700;
  TForm11::BitBtn9.Click();
  EXPECT_EQ(cont_set[5], 57);
  // The box shows the step cut to that unit, 50, while the setting keeps the full 57.
  EXPECT_EQ(TForm11::Edit3.Text, "50");
  cont_set[4] = -20, cont_set[6] = 300;
  TForm11::BitBtn11.Click();
  EXPECT_EQ(cont_set[4], 10);
  EXPECT_EQ(TForm11::Edit2.Text, "10");
  cont_set[4] = 0.5, cont_set[6] = 3;
  TForm11::BitBtn8.Click();
  EXPECT_DOUBLE_EQ(cont_set[4], 0.6);
  EXPECT_EQ(TForm11::Edit2.Text, "0.6");
  // For a maximum of 9000 the unit is 100. Taking it from 150 would leave 50, so the step stops at
  // one unit, and a second click changes nothing.
  cont_set[5] = 150, cont_set[6] = 9000;
  TForm11::BitBtn12.Click();
  EXPECT_EQ(cont_set[5], 100);
  TForm11::BitBtn12.Click();
  EXPECT_EQ(cont_set[5], 100);
  // The level count likewise stops at 1.
  cont_set[0] = 1;
  TForm11::BitBtn10.Click();
  EXPECT_EQ(cont_set[0], 1);
  TForm11::BitBtn7.Click();
  EXPECT_EQ(TForm11::Edit1.Text, "2");
  EXPECT_EQ(TForm11::b_button.BevelOuter, platform::Bevel::Raised);
}

TEST_F(ContourRangeTest, ShellLayerRowsAndTheNodesOfShownElements) {
  for (int k = 1; k <= 12; ++k) node(k, k, 0, 0);
  element(4, {1, 2, 3, 4});
  // The second element shares the first one's nodes but is not flagged as shown, so its rows must
  // add no nodes.
  element(4, {1, 2, 3, 4});
  // With two elements, the rows of a further layer start two lower: element 1 is in row 1, then in
  // 3 and 5. The shift is therefore 0, 2 or 4.
  elem_conn.at(3, 1) = 5, elem_conn.at(3, 2) = 6, elem_conn.at(3, 3) = 7, elem_conn.at(3, 4) = 8;  // bottom
  elem_conn.at(5, 1) = 9, elem_conn.at(5, 2) = 10, elem_conn.at(5, 3) = 11, elem_conn.at(5, 4) = 12;  // top
  elem_flag.at(1, 1) = 1;
  index_labels();
  TForm11::Form.Show();
  TForm11::ura_omo_combo.Show();
  TForm11::ura_omo_combo.Font.Color = platform::clRed;
  const struct {
    int entry;
    const char* typed;
    int shift;
    int first_node;
  } cases[] = {{0, "", 4, 9}, {1, "", 2, 5}, {2, "", 0, 1}, {-1, "表", 4, 9}, {-1, "裏", 2, 5}};
  // Entry -1 means nothing is picked from the list, and the typed text decides the layer.
  for (const auto& c : cases) {
    TForm11::ura_omo_combo.ItemIndex = c.entry;
    TForm11::ura_omo_combo.Text = c.typed;
    EXPECT_EQ(TForm11::define_e_shift(), c.shift) << c.entry << c.typed;
    TForm11::Define_Max_Min_ee();
    // All twelve nodes are checked, so flags left from the previous layer would show up.
    for (int k = 1; k <= 12; ++k)
      EXPECT_EQ(node_flag.at(k, 1), k >= c.first_node && k < c.first_node + 4 ? 1 : 0) << c.entry << " node " << k;
  }
  // The layer choice counts only while the box is red; in black the shift is 0 although the last
  // typed layer is still there.
  TForm11::ura_omo_combo.Font.Color = platform::clBlack;
  EXPECT_EQ(TForm11::define_e_shift(), 0);
}

}  // namespace
}  // namespace rv
