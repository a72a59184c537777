// The draw buttons of the main window's set rows: an output set drawn blue or red shows its
// members by the kind of its record, presses its own button and raises every other set
// button; a gravity face set is shown as elements.
#include "view/set_draw_buttons.h"

#include "decks/output_list.h"
#include "import/face_set_display.h"
#include "selection/named_set_display.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/element_colouring.h"
#include "view/main_window.h"
#include "view/view_state.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;
using platform::Bevel;

class SetDrawButtons : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    three_output_sets(4, {1, 2, 3, 4});
    Combo_OUT.Show();
  }
  static void all_shown() {
    for (int i = 1; i <= 4; ++i) node_flag.at(static_cast<std::size_t>(i), 1) = 1;
    for (int e = 1; e <= 3; ++e) elem_flag.at(static_cast<std::size_t>(e), 1) = 1;
  }
};

TEST_F(SetDrawButtons, AnOutputSetIsDrawnByItsKindAndColour) {
  struct Case {
    int entry, kind;
    bool red;
    int mode_before;
    std::vector<int> nodes, elems;
    int mode_after;
  };
  const std::vector<int> all_nodes{1, 1, 1, 1}, all_elems{1, 1, 1};
  const Case cases[] = {
      {0, 3, false, 11, {0, 1, 1, 0}, {0, 0, 0}, 1},         // node output, blue: node picture
      {0, 3, true, 11, {0, 1, 1, 0}, {0, 0, 0}, 2},          // node output, red: evaluation-region nodes
      {1, 12, false, 1, all_nodes, {0, 0, 1}, 11},           // element output: faces of its elements
      {1, 12, true, 1, all_nodes, {0, 0, 1}, 12},
      {2, 121, false, 11, {1, 0, 0, 1}, {0, 0, 0}, 1},       // 121 is a node output
      {1, 10, false, 12, all_nodes, all_elems, 11},         // 10 and 11: only the mode is clamped
      {1, 11, true, 2, all_nodes, all_elems, 2},
      {1, 10, true, 6, all_nodes, all_elems, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.red ? " red" : " blue"));
    all_shown();
    view_mode = c.mode_before;
    sel_mode = 2;
    view_shade_mode = 3;
    out_set_info[static_cast<std::size_t>(c.entry + 1)].kind = c.kind;
    Combo_OUT.ItemIndex = c.entry;
    ASSERT_TRUE((c.red ? Out_BT_Red : out_BT_Blue).Click());
    EXPECT_EQ(shown(node_flag, 4), c.nodes);
    EXPECT_EQ(shown(elem_flag, 3), c.elems);
    EXPECT_EQ(view_mode, c.mode_after);
    EXPECT_EQ(sel_mode, 0);
    EXPECT_EQ(view_shade_mode, -1);
    const platform::Panel& pressed = c.red ? Out_BT_Red : out_BT_Blue;
    const platform::Panel& other = c.red ? out_BT_Blue : Out_BT_Red;
    EXPECT_EQ(pressed.BevelOuter, Bevel::Lowered);
    EXPECT_EQ(pressed.Color, c.red ? platform::clRed : platform::clBlue);
    EXPECT_EQ(pressed.Font.Color, platform::clWhite);
    EXPECT_EQ(other.BevelOuter, Bevel::Raised);
    EXPECT_EQ(other.Color, c.red ? Btn_ble : btn_red);
  }
}

TEST_F(SetDrawButtons, WithoutAChoiceNothingChanges) {
  all_shown();
  view_mode = 11;
  Combo_OUT.ItemIndex = -1;
  ASSERT_TRUE(out_BT_Blue.Click());
  EXPECT_EQ(view_mode, 11);
  EXPECT_EQ(out_BT_Blue.BevelOuter, Bevel::Raised);
}

// Drawing one set releases the buttons of the other rows, and choosing another output set
// raises the output-set buttons again.
TEST_F(SetDrawButtons, OneSetDrawnReleasesTheOthers) {
  NE_set_byouga_but_blue.BevelOuter = Bevel::Lowered;
  NE_set_byouga_but_blue.Color = platform::clBlue;
  surface_red.BevelOuter = Bevel::Lowered;
  i_Panel_3.BevelOuter = Bevel::Lowered;
  me3.BevelOuter = Bevel::Lowered;
  out_set_info[1].kind = 3;
  Combo_OUT.ItemIndex = 0;
  ASSERT_TRUE(Out_BT_Red.Click());
  EXPECT_EQ(NE_set_byouga_but_blue.BevelOuter, Bevel::Raised);
  EXPECT_EQ(NE_set_byouga_but_blue.Color, Btn_ble);
  EXPECT_EQ(NE_set_byouga_but_blue.Font.Color, platform::clBlue);
  EXPECT_EQ(surface_red.BevelOuter, Bevel::Raised);
  EXPECT_EQ(i_Panel_3.BevelOuter, Bevel::Raised);
  EXPECT_EQ(me3.BevelOuter, Bevel::Raised);
  EXPECT_EQ(Out_BT_Red.BevelOuter, Bevel::Lowered);

  // The attribute draw button releases the output-set buttons in turn.
  e_zokusei_mat.Text = "材料番号";
  i_Panel_3Click();
  EXPECT_EQ(Out_BT_Red.BevelOuter, Bevel::Raised);
  EXPECT_EQ(Out_BT_Red.Color, btn_red);
  EXPECT_EQ(i_Panel_3.BevelOuter, Bevel::Lowered);

  ASSERT_TRUE(Out_BT_Red.Click());
  Combo_OUT.ItemIndex = 1;
  ASSERT_TRUE(Combo_OUT.Change());
  EXPECT_EQ(Out_BT_Red.BevelOuter, Bevel::Raised);
}

TEST_F(SetDrawButtons, AGravityFaceSetIsShownAsElements) {
  men_setp.Show();
  struct Case {
    const char* name;
    int item;
  };
  const Case cases[] = {{"LOAD_GRAV", 1}, {"load_grav", 1}, {"_GRAV", 1}, {"A_GRAVX", 0}, {"GRAVITY", 0}, {"TOP", 0}};
  for (const Case& c : cases) {
    combo_me.ItemIndex = 0;
    combo_me.Text = combo_me.Items[0];
    Combo_men.Text = c.name;
    ASSERT_TRUE(Combo_men.Change());
    EXPECT_EQ(combo_me.ItemIndex, c.item) << c.name;
    EXPECT_EQ(combo_me.Text, combo_me.Items[static_cast<std::size_t>(c.item)]) << c.name;
  }
}

}  // namespace
}  // namespace rv::view_test
