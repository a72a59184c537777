// Display values of a CalculiX result solved by the real ccx: the stress components, the von
// Mises and principal stresses, the displacements, and what the extreme-value search and the
// automatic range make of them.
#include <gtest/gtest.h>

#include "import/calculix_stresses.h"
#include "results/contour_range.h"
#include "results/contour_settings.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "results_test_support.h"
#include "selection/selection_model.h"

namespace rv {
namespace {

// Reads a solved result before each test, so that the node tables are filled and the display
// values can be checked against them. A failed read in SetUp keeps the test body from running.
class CalculixDisplayValues : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    ASSERT_TRUE(results::read_result_file(copy_solved("changesurfbeh"))) << res_last_error_english;
  }
  // Takes a node's slot, while stress() wants its label. Columns count from 1 and the array from
  // 0, so column 6 lands in s[5].
  static std::array<double, 6> components(std::int32_t slot) {
    std::array<double, 6> s{};
    for (int c = 1; c <= 6; ++c) s[static_cast<std::size_t>(c - 1)] = stress(node_label[slot], c);
    return s;
  }
  // Puts the item's name in the panel's box and has the panel compute res_value from it. The other
  // boxes keep their settings.
  static void show(const std::string& item) {
    TForm11::post_koumoku_combo.Text = item;
    TForm11::n_atai_set(11);
  }
};

TEST_F(CalculixDisplayValues, EachItemGivesItsValueAtEveryNode) {
  ASSERT_GT(node_count, 8);
  // Each row names one source for the expected value and switches the other two off; "SZX 6", for
  // example, is compared with stress column 6.
  struct Case {
    const char* item;
    int stress_component;  // 0: none
    int item_kx;           // -1: none; 0 Mises, 1..3 principal
    int disp_column;       // 0: none
  } cases[] = {{"SXX 1", 1, -1, 0},       {"SZX 6", 6, -1, 0},       {"MISES", 0, 0, 0},
               {"ミーゼス", 0, 0, 0},     {"Principal-2", 0, 2, 0},  {"主応力 3", 0, 3, 0},
               {"UX", 0, -1, 1},          {"UZ", 0, -1, 3}};
  for (const Case& c : cases) {
    show(c.item);
    for (std::int32_t i = 1; i <= node_count; ++i) {
      double want = 0;
      if (c.stress_component) want = stress(node_label[i], c.stress_component);
      // Mises is item 0, so "none" has to be -1 and the test is >= 0.
      if (c.item_kx >= 0) want = import::stress_item(components(i), c.item_kx);
      if (c.disp_column) want = disp(node_label[i], c.disp_column);
      // res_value holds floats, so the expected double is narrowed before the comparison.
      ASSERT_FLOAT_EQ(res_value[static_cast<std::size_t>(i)], static_cast<float>(want)) << c.item << " node " << i;
      ASSERT_TRUE(results::has_value(i));
    }
  }
}

TEST_F(CalculixDisplayValues, MisesRangesFromZeroToTheLargestAndRanksTheShownNodes) {
  show("MISES");
  double hi = 0;
  // Slots count from 1; entry 0 belongs to no node.
  for (std::int32_t i = 1; i <= node_count; ++i) hi = std::max(hi, static_cast<double>(res_value[static_cast<std::size_t>(i)]));
  EXPECT_EQ(cont_set[1], 0);
  EXPECT_FLOAT_EQ(static_cast<float>(cont_set[3]), static_cast<float>(hi));
  EXPECT_EQ(sel_node_count, node_count);
  // node_work_index lists the nodes from the largest value down, so entry 1 holds the maximum.
  // Equal neighbours are allowed below.
  EXPECT_FLOAT_EQ(res_value[static_cast<std::size_t>(node_work_index[1])], static_cast<float>(hi));
  for (std::int32_t k = 2; k <= sel_node_count; ++k)
    EXPECT_GE(res_value[static_cast<std::size_t>(node_work_index[k - 1])], res_value[static_cast<std::size_t>(node_work_index[k])]);
  // The panel reads the item box as the user typed it; an unknown item changes nothing.
  const std::vector<float> before(&res_value[1], &res_value[1] + node_count);
  show("nothing of this kind");
  EXPECT_EQ(std::vector<float>(&res_value[1], &res_value[1] + node_count), before);
}

TEST_F(CalculixDisplayValues, ElementValuesAreRefusedWithAMessage) {
  show("UX");
  // UX is shown first as node values, to have something that the refused UY must leave in place.
  const float first = res_value[1];
  TForm11::Node_Elem.Text = "要素";
  // Emptied here so that the message checked below can only come from the refused request.
  platform::clear_dialog_log();
  show("UY");
  EXPECT_EQ(res_value[1], first);
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_EQ(platform::dialog_log().back().text, "現在サポートしておりません");
}

}  // namespace
}  // namespace rv
