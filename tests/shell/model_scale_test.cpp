// The model-scale choice: the panel's rows, the highlighting, and the button's rules for the
// faces-per-element text.

#include "shell/model_scale.h"

#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/shell_test_env.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {
namespace {

using namespace TForm1;

class ModelScale : public testing_env::ShellEnv {
 protected:
  // Presets as the default start-up file gives them, with the panel waiting for a choice.
  void offer_presets(bool three) {
    cap_preset[2].field = {200000, 300000, 200000, 0, 20, 30};
    cap_preset[3].field = {300000, 400000, 300000, 0, 40, 50};
    NER2.Show();
    NER3.Visible = three;
    Capa_set_panel.Show();
    Capa_set_panel.Font.Color = platform::clBlue;
    knn_set();
  }
};

TEST_F(ModelScale, TwoPresetsGiveATwoRowPanel) {
  offer_presets(false);
  EXPECT_TRUE(ENE2.Visible);
  EXPECT_FALSE(ENE3.Visible);
  EXPECT_FALSE(Out_E3.Visible);
  EXPECT_EQ(Capa_set_panel.Height, 22 * 2 + 15 + 20 - 2);
  EXPECT_EQ(ENE2.Text, "節点要素数=200000");
  EXPECT_EQ(Out_E2.Text, "出力数=30");
  EXPECT_EQ(ENE2.Color, platform::rgb(255, 200, 230));  // Set_123 with the number of rows
  EXPECT_EQ(SET_E1.Color, platform::clWhite);
}

TEST_F(ModelScale, HighlightFollowsTheRowAndItsMode) {
  offer_presets(true);
  Set_123(13);
  EXPECT_EQ(ENE3.Color, platform::rgb(235, 255, 220));
  EXPECT_EQ(Out_E3.Font.Color, platform::rgb(5, 155, 20));
  EXPECT_EQ(capa_set_panel_2.Color, platform::rgb(235, 255, 220));
  EXPECT_EQ(capa_set_panel_3.Font.Color, platform::rgb(5, 155, 20));
  Set_123(7);
  for (platform::Widget* w : {&ENE1, &ENE2, &ENE3}) EXPECT_EQ(w->Color, platform::clWhite);
}

// The user's clicks on the panel: a row's cells highlight the row, a row's radio button
// chooses it and highlights it as chosen; the start button then applies the chosen row.
TEST_F(ModelScale, ClicksOnThePanelHighlightAndChooseARow) {
  offer_presets(true);
  wire_model_scale_panel();
  ASSERT_TRUE(ENU2.UserClick());
  EXPECT_EQ(ENE2.Color, platform::rgb(255, 200, 230));
  EXPECT_EQ(Out_E2.Font.Color, platform::rgb(155, 0, 20));
  EXPECT_EQ(ENE1.Color, platform::clWhite);
  ASSERT_TRUE(NER3.UserClick());
  EXPECT_TRUE(NER3.Checked);
  EXPECT_FALSE(NER1.Checked);
  EXPECT_EQ(ENE3.Color, platform::rgb(235, 255, 220));
  EXPECT_EQ(ENE2.Color, platform::clWhite);
  men_set_combo.Text = "4";
  ASSERT_TRUE(Capa_Start.UserClick());
  EXPECT_EQ(cap_count, 300000);
  EXPECT_EQ(cap_node_label, 400000);
}

struct ButtonCase {
  const char* text;
  bool applies;
  std::int32_t face;  // cap_face afterwards, row 2 chosen
};

class ScaleButton : public ModelScale, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ScaleButton, AppliesOnlyADigitFrom1To6) {
  offer_presets(false);
  NER1.Checked = false;
  NER2.Checked = true;
  const std::int32_t before = cap_face;
  men_set_combo.Text = GetParam().text;
  Capa_StartClick();
  if (GetParam().applies) {
    EXPECT_EQ(cap_count, 200000);
    EXPECT_EQ(cap_face, GetParam().face);
    EXPECT_EQ(Capa_set_panel.Font.Color, platform::clBlack);
    EXPECT_EQ(node_xyz.rows(), 200001u);
    EXPECT_TRUE(Read.Visible);  // menus on after a completed allocation
    EXPECT_TRUE(File1.Visible) << "the data-input menu is back";
    EXPECT_TRUE(settei.Visible);
    EXPECT_TRUE(hyouji.Visible);
    EXPECT_EQ(File1.Caption, "データ入力　　");
  } else {
    EXPECT_EQ(cap_face, before);
    EXPECT_EQ(Capa_set_panel.Font.Color, platform::clBlue);
    EXPECT_TRUE(node_xyz.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ScaleButton,
                         testing::Values(ButtonCase{"4", true, -800000}, ButtonCase{"6", true, -1200000},
                                         ButtonCase{"-3", true, -600000}, ButtonCase{"7", false, 0},
                                         ButtonCase{"0", false, 0}, ButtonCase{"", false, 0},
                                         ButtonCase{"x", false, 0}));

TEST_F(ModelScale, APresetTooLargeFor32BitsIsRefusedAndThePanelStays) {
  offer_presets(false);
  cap_preset[2].field = {400000000, 300000, 200000, 0, 20, 30};
  NER1.Checked = false;
  NER2.Checked = true;
  men_set_combo.Text = "6";
  Capa_StartClick();
  EXPECT_TRUE(dialog_shown("2147483647"));
  EXPECT_EQ(cap_count, 500000);
  EXPECT_TRUE(Capa_set_panel.Enabled);
  EXPECT_TRUE(node_xyz.empty());
}

}  // namespace
}  // namespace rv
