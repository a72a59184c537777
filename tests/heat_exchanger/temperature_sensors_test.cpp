// The temperature-sensor display: wire pairs found by the numbering rules from the title
// values, their length, elongation and percentage for each choice as a table, the marks on the
// sensor nodes, and the menu entry that does nothing while the title value is at its run-start
// value.
#include <string>
#include <vector>

#include "heat_exchanger/temperature_sensors.h"
#include "hx_test_support.h"
#include "mesh/node_table.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv {
namespace {

class TemperatureSensors : public HxTest {
 protected:
  // V = 10001, K0 = 0 (step 4); one front/back segment (g = 1) and one side segment (nL = 2):
  // front/back pairs (10002, 10006) and (10010, 10014), side pairs (10022, 10026) and
  // (10038, 10042), of lengths 10, 20, 30 and 40 along x; the second node of each pair moves
  // by 1, 2, 3 and 4 along x.
  void build() {
    std::vector<std::string> script;
    const int pairs[4][2] = {{10002, 10006}, {10010, 10014}, {10022, 10026}, {10038, 10042}};
    for (int k = 0; k < 4; ++k) {
      script.push_back("node," + std::to_string(pairs[k][0]) + ",0," + std::to_string(k) + ",0");
      script.push_back("node," + std::to_string(pairs[k][1]) + "," + std::to_string(10 * (k + 1)) + "," + std::to_string(k) + ",0");
    }
    script.push_back("node,1,0,0,0");
    script.push_back("end");
    run(script);
    ASSERT_FALSE(error_shown()) << last_message();
    for (int k = 0; k < 4; ++k) res_node_vec.at(static_cast<std::size_t>(mesh::node_slot_refreshed(pairs[k][1])), 1) = k + 1;
    hx_title_v13 = 10001;
    hx_title_v13_code = 0;
    hx_section_values[0] = -1;   // g = round(-10 + 11) = 1
    hx_head_values[25][1] = 8;   // nL = 8 - 6 = 2
  }
  static bool marked(int label) { return node_flag.at(static_cast<std::size_t>(mesh::node_slot_refreshed(label)), 1) != 0; }
};

TEST_F(TemperatureSensors, LengthsAndElongationsByChoice) {
  build();
  struct Case {
    platform::RadioButton* choice;
    std::string length, elongation, percent;
    std::vector<int> marked;
  };
  const std::vector<Case> cases = {
      {&TForm1::RadioButton5, "100", "10", "10", {10002, 10006, 10010, 10014, 10022, 10026, 10038, 10042}},
      {&TForm1::RadioButton6, "30", "3", "10", {10002, 10006, 10010, 10014}},
      {&TForm1::RadioButton7, "70", "7", "10", {10022, 10026, 10038, 10042}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice->name());
    c.choice->OnClick(*c.choice);
    EXPECT_TRUE(c.choice->Checked);
    EXPECT_EQ(TForm1::Edit27.Text, c.length);
    EXPECT_EQ(TForm1::Edit28.Text, c.elongation);
    EXPECT_EQ(TForm1::Edit29.Text, c.percent);
    std::vector<int> got;
    for (int s = 1; s <= node_count; ++s)
      if (node_flag.at(static_cast<std::size_t>(s), 1)) got.push_back(node_label[static_cast<std::size_t>(s)]);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.marked);
  }
  // Only "側面" ticked after its click; the other two are not.
  EXPECT_FALSE(TForm1::RadioButton5.Checked);
  EXPECT_FALSE(TForm1::RadioButton6.Checked);
}

TEST_F(TemperatureSensors, TheMenuEntryOpensThePanelOnlyAboveTheRunStartValue) {
  build();
  hx_title_v13 = 10000;
  TForm1::Panel28.Visible = false;
  TForm1::osens.OnClick(TForm1::osens);
  EXPECT_FALSE(TForm1::Panel28.Visible);
  hx_title_v13 = 10001;
  TForm1::RadioButton7.Checked = true;
  TForm1::osens.OnClick(TForm1::osens);
  EXPECT_TRUE(TForm1::Panel28.Visible);
  EXPECT_TRUE(TForm1::RadioButton5.Checked);
  EXPECT_EQ(TForm1::Edit27.Text, "100");
  EXPECT_EQ(view_mode, 2);
  EXPECT_EQ(TForm1::Panel28.Top, TForm1::a_panel.Top + TForm1::a_panel.Height + 2);
  TForm1::Button11.OnClick(TForm1::Button11);
  EXPECT_FALSE(TForm1::Panel28.Visible);
  // A run starts with the title value at 10000 again.
  run({"end"});
  EXPECT_EQ(hx_title_v13, 10000);
}

TEST_F(TemperatureSensors, NoWireGivesNoPercentage) {
  build();
  hx_section_values[0] = -2;  // g = -9
  hx_head_values[25][1] = 7;  // nL = 1
  TForm1::RadioButton5.OnClick(TForm1::RadioButton5);
  EXPECT_EQ(TForm1::Edit27.Text, "0");
  EXPECT_EQ(TForm1::Edit28.Text, "0");
  EXPECT_EQ(TForm1::Edit29.Text, "");
  EXPECT_FALSE(marked(10002));
}

}  // namespace
}  // namespace rv
