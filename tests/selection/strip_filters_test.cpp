// The node and element filters of the selection strip, pressed through the columns'
// buttons as a user does: criteria, ranges, values and modes as tables in both interface
// languages, the cylinder angle range, the step numbers, and a bad step text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/parameter_commands.h"
#include "launchers/prepost_strip.h"
#include "mesh/coordinate_systems.h"
#include "params/param_push.h"
#include "platform/dialogs.h"
#include "selection/selection_strip.h"
#include "selection/selection_test_support.h"
#include "selection/strip_column_model.h"
#include "selection/strip_criteria.h"
#include "selection/strip_filters.h"
#include "selection/strip_region.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/view_state.h"

namespace rv {
namespace {

using TForm4::strip_column;

constexpr const char* kModesJa[] = {"全体", "追加", "抜出し", "*", "除外", "全体除外"};
constexpr const char* kModesEn[] = {"Whole", "Add", "Sel.", "*", "Del. ", "Del. Whole"};
enum Mode { kWhole = 0, kAdd = 1, kSel = 2, kDel = 4, kDelWhole = 5 };

// Nodes 1 .. 10 at (k, 0, 0) and 11 .. 20 at (k, 1, 0). Elements 1 .. 9 quadrilaterals
// (k, k+1, k+11, k+10) with property 1, 2, 3, 1, 2, 3 ... and material k; element 10 a bar
// (1, 11), element 11 a triangle (9, 10, 20, 20) with property 2; materials are the element
// numbers.
class StripFilters : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    std::vector<std::string> l;
    for (int k = 1; k <= 10; ++k) {
      l.push_back("node," + std::to_string(k) + "," + std::to_string(k) + ",0,0");
      l.push_back("node," + std::to_string(k + 10) + "," + std::to_string(k) + ",1,0");
    }
    for (int k = 1; k <= 9; ++k)
      l.push_back("elem," + std::to_string(k) + "," + std::to_string(k + 1) + "," + std::to_string(k + 11) + "," +
                  std::to_string(k + 10));
    l.push_back("elem,1,11");
    l.push_back("elem,9,10,20,20");
    lines(l);
    ASSERT_EQ(elem_count, 11);
    for (int e = 1; e <= 11; ++e) {
      elem_rec[e].property = e <= 9 ? (e - 1) % 3 + 1 : e == 10 ? 1 : 2;
      elem_rec[e].material = e;
    }
    TForm1::Define_EPmax();
    node_tolerance = 0.01;
    TForm4::Form.Show();
    ASSERT_FALSE(error_shown()) << last_message();
  }
  void TearDown() override {
    ui_english = 0;
    SelectionTest::TearDown();
  }

 public:
  // Sets column m and presses one of its buttons.
  static void press(int m, const std::string& criterion, const std::string& lower, const std::string& upper,
                    const std::string& step, int mode, bool nodes, bool blue = true) {
    const TForm4::StripColumn c = strip_column(m);
    c.criterion.Text = criterion;
    c.lower.Text = lower;
    c.upper.Text = upper;
    c.step.Text = step;
    c.mode.Text = ui_english ? kModesEn[mode] : kModesJa[mode];
    platform::Panel& button = nodes ? (blue ? c.node_blue : c.node_red) : (blue ? c.elem_blue : c.elem_red);
    ASSERT_TRUE(button.Click()) << criterion;
  }
  static std::vector<int> shown_nodes() {
    std::vector<int> v;
    for (int s = 1; s <= node_count; ++s)
      if (node_flag.at(s, 1)) v.push_back(node_label[s]);
    std::sort(v.begin(), v.end());
    return v;
  }
  static std::vector<int> shown_elems() {
    std::vector<int> v;
    for (int e = 1; e <= elem_count; ++e)
      if (elem_flag.at(e, 1)) v.push_back(e);
    return v;
  }
  static std::vector<int> all_nodes() { return range(1, 20); }
};

// One row: the criterion in each language, lower, upper, step, mode and what is shown.
struct Row {
  const char* ja;
  const char* en;
  const char* lower;
  const char* upper;
  const char* step;
  int mode;
  std::vector<int> expected;
};

void run_rows(const std::vector<Row>& rows, bool nodes) {
  for (int english = 0; english <= 1; ++english) {
    ui_english = static_cast<std::uint8_t>(english);
    for (const Row& r : rows) {
      const char* text = english ? r.en : r.ja;
      // A fresh state: everything shown, as after a select-all press.
      for (int s = 1; s <= node_count; ++s) node_flag.at(s, 1) = 1;
      for (int e = 1; e <= elem_count; ++e) elem_flag.at(e, 1) = 1;
      StripFilters::press(2, text, r.lower, r.upper, r.step, r.mode, nodes);
      const std::vector<int> got = nodes ? StripFilters::shown_nodes() : StripFilters::shown_elems();
      EXPECT_EQ(got, r.expected) << text << " " << r.lower << ".." << r.upper << " step " << r.step;
      if (nodes) EXPECT_EQ(sel_node_count, static_cast<int>(r.expected.size())) << text;
      else EXPECT_EQ(sel_elem_count, static_cast<int>(r.expected.size())) << text;
    }
  }
}

TEST_F(StripFilters, NodeButtonsShowTheNodesOfEachCriterionInBothLanguages) {
  const std::vector<int> material_3_5_7 = {3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17, 18};
  run_rows(
           {
               {"節点番号で選択", "Node Number", "1", "10", "3", kWhole, {1, 4, 7, 10}},
               {"節点番号で選択", "Node Number", "all", "10", "2", kWhole, all_nodes()},
               {"節点番号で選択", "Node Number", "5", "20", "*", kWhole, {5, 20}},
               {"節点番号で選択", "Node Number", "12", "9", "1", kWhole, {9, 10, 11, 12}},
               {"座標で選択　X", "X coordinate", "0", "2", "1", kWhole, {1, 2, 11, 12}},
               {"座標で選択　X", "X coordinate", "2", "0", "1", kWhole, {1, 2, 11, 12}},
               {"座標で選択　Y", "Y coordinate", "0.5", "1", "1", kWhole, range(11, 20)},
               {"座標で選択　X-2", "X coordinate-2", "9.995", "2*5", "1", kWhole, {10, 20}},
               {"材料番号で選択", "Material Number", "3", "7", "5", kWhole, material_3_5_7},
               {"要素属性番号で選択", "Real Constant", "3", "3", "1", kWhole, {3, 4, 6, 7, 9, 10, 13, 14, 16, 17, 19, 20}},
               {"要素番号で選択", "Element Number", "10", "11", "1", kWhole, {1, 9, 10, 11, 20}},
               {"BARを選択", "Bar", "0", "0", "1", kWhole, {1, 11}},
               {"ソリッド選択", "Solid", "0", "0", "1", kWhole, {}},
               {"全ての節点要素を選択", "Select ALL", "0", "0", "1", kDelWhole, all_nodes()},
               // The angle check means nothing to the node buttons: a fresh filter shows all.
               {"要素角度　長さ", "Elem. Angle Length", "10", "0.1", "1", kWhole, all_nodes()},
               // A list separator changes nothing.
               {" *", " *", "1", "2", "1", kDelWhole, all_nodes()},
           },
           true);
}

TEST_F(StripFilters, ElementButtonsShowTheElementsOfEachCriterionInBothLanguages) {
  elem_flag.at(4, 2) = 1;  // selected by a script
  run_rows(
           {
               {"要素番号で選択", "Element Number", "2", "4", "1", kWhole, {2, 3, 4}},
               {"要素番号で選択", "Element Number", "0", "0", "1", kWhole, range(1, 11)},
               {"要素属性番号で選択", "Real Constant", "2", "2", "1", kWhole, {2, 5, 8, 11}},
               {"要素属性番号で選択", "Real Constant", "007", "2", "1", kSel, {2, 3, 5, 6, 8, 9, 11}},
               {"材料番号で選択", "Material Number", "3", "7", "5", kWhole, {3, 5, 7}},
               {"座標で選択　X", "X coordinate", "0", "3", "1", kWhole, {1, 2, 10}},
               {"座標で選択　X-2", "X coordinate-2", "0", "3", "2", kWhole, {1, 2, 3, 10}},
               {"節点番号で選択", "Node Number", "1", "12", "1", kWhole, {1, 10}},
               {"節点番号で選択-2", "Node Number-2", "1", "2", "1", kWhole, {1, 2, 10}},
               {"BARを選択", "Bar", "0", "0", "1", kWhole, {10}},
               {"シェルを選択", "Shell", "0", "0", "1", kWhole, join(range(1, 9), {11})},
               {"シェルを選択_四辺形のみ", "Quad", "0", "0", "1", kWhole, range(1, 9)},
               {"シェルを選択_三角のみ", "Triangle", "0", "0", "1", kWhole, {11}},
               {"ソリッド選択", "Solid", "0", "0", "1", kDelWhole, range(1, 11)},
               {"スクリプト実行後", "Script", "0", "0", "1", kWhole, {4}},
               {"全ての節点要素を選択", "Select ALL", "0", "0", "1", kDel, range(1, 11)},
           },
           false);
}

// The mode words combine a criterion with what is shown.
TEST_F(StripFilters, ModesCombineWithWhatIsShown) {
  for (int english = 0; english <= 1; ++english) {
    ui_english = static_cast<std::uint8_t>(english);
    const char* x = english ? "X coordinate" : "座標で選択　X";
    struct Case {
      int mode;
      const char* lower;
      const char* upper;
      std::vector<int> expected;
    } cases[] = {
        {kSel, "3", "8", {3, 4, 5, 13, 14, 15}},
        {kDel, "3", "8", {1, 2, 11, 12}},
        {kDelWhole, "3", "8", {1, 2, 9, 10, 11, 12, 19, 20}},
        {kAdd, "8", "9", {1, 2, 3, 4, 5, 8, 9, 11, 12, 13, 14, 15, 18, 19}},
    };
    for (const Case& c : cases) {
      press(1, x, "0", "5", "1", kWhole, true);
      press(1, x, c.lower, c.upper, "1", c.mode, true);
      EXPECT_EQ(shown_nodes(), c.expected) << c.mode;
    }
  }
}

// A coordinate range is widened by the tolerance; in a cylindrical system an angle range
// wraps round and takes the nodes on the axis.
TEST_F(StripFilters, ToleranceAndCylinderAngles) {
  line("node,30,1.005,5,0");
  press(3, "座標で選択　X", "0", "1", "1", kWhole, true);
  EXPECT_EQ(shown_nodes(), (std::vector<int>{1, 11, 30}));

  // Nodes at 355 and 5 degrees and on the axis, in the main window's cylinder system.
  lines({"node,31,0.99619,-0.08716,0", "node,32,0.99619,0.08716,0", "node,33,0,0,5", "node,34,0,1,0"});
  // The cylinder system shown: the display menu's cylinder entry ticked and its panel lowered
  // (a repaint during the press lays the panels out from the menu's tick).
  const bool ticks[] = {TForm1::h_zahyou_1.Checked, TForm1::h_zahyou_2.Checked, TForm1::h_zahyou_3.Checked};
  TForm1::h_zahyou_1.Checked = TForm1::h_zahyou_2.Checked = false;
  TForm1::h_zahyou_3.Checked = true;
  TForm1::ent_hyouji.BevelOuter = platform::Bevel::Lowered;
  press(3, "座標で選択　Y", "350", "370", "1", kWhole, true);
  TForm1::h_zahyou_1.Checked = ticks[0], TForm1::h_zahyou_2.Checked = ticks[1], TForm1::h_zahyou_3.Checked = ticks[2];
  TForm1::ent_hyouji.BevelOuter = platform::Bevel::Raised;
  const std::vector<int> shown = shown_nodes();
  for (int label : {31, 32, 33}) EXPECT_NE(std::find(shown.begin(), shown.end(), label), shown.end()) << label;
  EXPECT_EQ(std::find(shown.begin(), shown.end(), 34), shown.end()) << "90 degrees";
  EXPECT_EQ(scr_csys.kind, 11);
  EXPECT_EQ(TForm1::j_panel.Color, platform::clBlue);
}

// The order labels number the filter steps; a fresh filter starts at 1.
TEST_F(StripFilters, OrderLabelsNumberTheSteps) {
  const auto labels = [] {
    std::string t;
    for (int c = 1; c <= 6; ++c)
      t += (strip_column(c).order_label.Visible ? strip_column(c).order_label.Caption : std::string("-")) + " ";
    return t;
  };
  press(1, "座標で選択　X", "0", "5", "1", kWhole, true);
  press(2, "座標で選択　X", "1", "5", "1", kSel, true);
  press(3, "座標で選択　Y", "0", "0.5", "1", kSel, true);
  EXPECT_EQ(labels(), "1 2 3 - - - ");
  press(3, "座標で選択　Y", "0", "0.5", "1", kSel, true);
  EXPECT_EQ(labels(), "1 2 3 - - - ") << "the same step again";
  press(4, "座標で選択　Y", "0", "0.5", "1", kSel, true);
  EXPECT_EQ(labels(), "1 2 3 4 - - ") << "another column is another step";
  press(2, "座標で選択　X", "4", "9", "1", kDelWhole, true);
  EXPECT_EQ(labels(), "- 1 - - - - ");
}

// A blue element filter that shows some elements offers its column's region box; ticking it
// makes the shown items the evaluation region.
TEST_F(StripFilters, ARegionBoxAfterABlueFilter) {
  press(2, "要素番号で選択", "1", "3", "1", kWhole, false);
  ASSERT_TRUE(strip_column(2).region_box.Visible);
  ASSERT_TRUE(strip_column(2).region_box.Click());
  EXPECT_EQ(sel_region_elem_count, 3);
  EXPECT_EQ(sel_region_node_count, 8);
  press(2, "要素番号で選択", "0", "0", "1", kWhole, false);
  EXPECT_FALSE(strip_column(2).region_box.Visible) << "all elements shown";
}

// A step that is not a whole number is a message; the press changes nothing and the window
// and its Stop buttons are as before.
TEST_F(StripFilters, ANonIntegerStepIsAMessage) {
  platform::clear_dialog_log();
  const int left = TForm4::Form.Left;
  const std::vector<int> before = shown_elems();
  press(2, "座標で選択　X-2", "0", "3", "1.5", kWhole, false);
  ASSERT_EQ(platform::dialog_log().size(), 1u);
  EXPECT_NE(platform::dialog_log().front().text.find("1.5"), std::string::npos);
  EXPECT_EQ(shown_elems(), before);
  EXPECT_EQ(TForm4::Form.Left, left);
  EXPECT_FALSE(TForm1::kinkyuu_panel_R1.Visible);
  // The next press works.
  press(2, "座標で選択　X-2", "0", "3", "2", kWhole, false);
  EXPECT_EQ(shown_elems(), (std::vector<int>{1, 2, 3, 10}));
}

// A named set picked in a column: a node set offers only the node buttons and shows its
// nodes, an element set only the element buttons.
TEST_F(StripFilters, ANamedSetPickedInAColumn) {
  lines({"nodesel,n,n,2,5", "nodesel,set,four", "elemsel,n,e,3,4", "elemsel,set,pair"});
  ASSERT_FALSE(error_shown()) << last_message();
  TForm4::combo_set_nen(1);
  const TForm4::StripColumn c = strip_column(2);
  EXPECT_EQ(c.sets.Items, (std::vector<std::string>{"four", "pair"}));
  c.criterion.Text = "節点・要素セット";
  ASSERT_TRUE(c.criterion.Change());
  ASSERT_TRUE(c.sets.Visible);
  c.sets.Text = "four";
  ASSERT_TRUE(c.sets.Change());
  EXPECT_FALSE(c.elem_blue.Visible);
  press(2, "節点・要素セット", "0", "0", "1", kWhole, true);
  EXPECT_EQ(shown_nodes(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(sel_node_count, 4);
  c.sets.Text = "pair";
  ASSERT_TRUE(c.sets.Change());
  EXPECT_FALSE(c.node_blue.Visible);
  EXPECT_TRUE(c.elem_blue.Visible);
  press(2, "節点・要素セット", "0", "0", "1", kWhole, false);
  EXPECT_EQ(shown_elems(), (std::vector<int>{3, 4}));
}

// The burner region of the heat-exchanger edition: the z range between dd_z1 and
// dnaga1 - dd_z2; after "値設定" the initial-value forms of the two script values.
TEST_F(StripFilters, TheBurnerRegionTakesTheInitialValuesAfterValuesAreSet) {
  lines({"node,40,0,0,1", "node,41,0,0,2.5", "node,42,0,0,-0.5", "dd_z1=0.5", "dd_z2=1", "dnaga1=3",
         "dd_z1_shoki=-1", "dd_z2_shoki=0.2"});
  ASSERT_FALSE(error_shown()) << last_message();
  press(2, "燃焼領域", "0", "0", "1", kWhole, false);
  EXPECT_EQ(shown_nodes(), (std::vector<int>{40}));
  EXPECT_EQ(shown_elems(), (std::vector<int>{}));
  param_values_set = true;
  press(2, "燃焼領域", "0", "0", "1", kWhole, false);
  EXPECT_EQ(shown_nodes(), join(all_nodes(), {40, 41, 42}));
  EXPECT_EQ(shown_elems(), range(1, 11));
}

// A column applied by hand holds the routine strip's after-run choice; the routine strip's
// own show buttons show the selected items and release the strip's column colours.
TEST_F(StripFilters, TheRoutineStripAndTheColumnHighlight) {
  TForm18::Form.Show();
  TForm18::ComboBox1.Enabled = true;
  press(3, "座標で選択　X", "0", "2", "1", kWhole, true);
  EXPECT_FALSE(TForm18::ComboBox1.Enabled);
  EXPECT_NE(strip_column(3).criterion.Color, platform::clWhite);

  TForm18::ComboBox1.Enabled = true;
  TForm18::nsel_b_1.Enabled = TForm18::esel_r_1.Enabled = true;  // as after a routine run
  for (int s = 1; s <= node_count; ++s) node_flag.at(s, 2) = node_label[s] >= 18 ? 1 : 0;
  ASSERT_TRUE(TForm18::nsel_b_1.Click());
  EXPECT_EQ(shown_nodes(), (std::vector<int>{18, 19, 20}));
  EXPECT_EQ(view_mode, 1);
  EXPECT_EQ(strip_column(3).criterion.Color, platform::clWhite);
  EXPECT_TRUE(TForm18::ComboBox1.Enabled) << "only a column applied by hand holds the choice";

  for (int e = 1; e <= elem_count; ++e) elem_flag.at(e, 1) = e <= 2 ? 1 : 0;
  press(4, "要素番号で選択", "1", "2", "1", kWhole, false);
  EXPECT_NE(strip_column(4).criterion.Color, platform::clWhite);
  ASSERT_TRUE(TForm18::esel_r_1.Click());
  EXPECT_EQ(view_mode, 12);
  EXPECT_EQ(strip_column(4).criterion.Color, platform::clWhite);
}

// A model shown anew (after a run or a read) puts the strip into its first state: the step
// numbering starts again and the order labels go.
TEST_F(StripFilters, ANewModelStartsTheStepsAgain) {
  press(1, "座標で選択　X", "0", "5", "1", kWhole, true);
  press(2, "座標で選択　X", "1", "5", "1", kSel, true);
  ASSERT_TRUE(strip_column(2).order_label.Visible);
  TForm4::Form4_True(0);
  TForm1::kekka_hyouji();
  EXPECT_EQ(junbanx[0], 0);
  for (int c = 1; c <= 6; ++c) EXPECT_FALSE(strip_column(c).order_label.Visible) << c;
  EXPECT_TRUE(strip_column(1).node_blue.Enabled) << "the strip takes input again";
}

// A press while a run is busy applies nothing.
TEST_F(StripFilters, APressWhileBusyAppliesNothing) {
  press(2, "要素番号で選択", "1", "2", "1", kWhole, false);
  ui_busy = 1;
  press(2, "要素番号で選択", "5", "5", "1", kWhole, false);
  ui_busy = 0;
  EXPECT_EQ(shown_elems(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace rv
