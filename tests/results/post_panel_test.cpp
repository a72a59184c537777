// The post panel's own rules: item lists by result kind, the magnification arrows, the
// local-axis refusal in node mode, the rank arrows and the step that must be set before a
// drawing.
#include <gtest/gtest.h>

#include "results/contour_settings.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "shell/ui_flags.h"
#include "selection/selection_model.h"
#include "view/view_neighbours.h"
#include "view/view_test_support.h"

namespace rv {
namespace {

class PostPanel : public view_test::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    ui_english = 1;
    TForm11::Form.Show();
  }
  static const std::string& item(std::size_t k) { return TForm11::post_koumoku_combo.Items.at(k); }
};

TEST_F(PostPanel, ATemperatureEntryNeverTakesTheDisplacementItems) {
  node(1, 0, 0, 0);
  res_node_vec.at(1, TForm11::t4p) = 20;
  res_has_principal = 1;
  TForm11::Pset(1);
  EXPECT_EQ(item(10), "UZ");
  EXPECT_EQ(item(11), "温度");
  TForm11::Pset(11);
  EXPECT_EQ(item(11), "UX");
  EXPECT_EQ(item(10), "温度");
  TForm11::Pset(30);
  EXPECT_EQ(item(8), "UX");
  EXPECT_EQ(item(11), "温度");
  // Without temperatures in the first five rows no entry is added.
  res_node_vec.at(1, TForm11::t4p) = 0;
  TForm11::post_koumoku_combo.Items.assign(18, "");
  TForm11::Pset(11);
  EXPECT_EQ(item(10), "*");
}

TEST_F(PostPanel, HeatResultsShowTheTemperatureOnly) {
  TForm11::Pset(41);
  EXPECT_EQ(TForm11::Form.Caption, "ポスト処理　  Calculix    - 温度 -");
  EXPECT_EQ(TForm11::post_koumoku_combo.Text, "温度");
  EXPECT_FALSE(TForm11::post_koumoku_combo.Enabled);
  EXPECT_FALSE(TForm11::Bpanel2.Visible);
}

TEST_F(PostPanel, MagnificationArrowsStepByTwoToTheNearestEvenWholeNumberNeverBelowZero) {
  res_deform_scale = 2.5;
  TForm11::h_up.Click();
  EXPECT_EQ(res_deform_scale, 4);
  EXPECT_EQ(TForm11::heni_e.Text, "4");
  res_deform_scale = 1;
  TForm11::h_down.Click();
  EXPECT_EQ(res_deform_scale, 0);
  TForm11::heni_e.Text = "25";
  TForm11::Henkei_nb(true);
  EXPECT_EQ(res_deform_scale, 25);
  EXPECT_TRUE(res_deform_button_down);
  EXPECT_EQ(TForm11::Panel1.BevelOuter, platform::Bevel::Lowered);
  EXPECT_EQ(TForm11::Panel2.BevelOuter, platform::Bevel::Raised);
}

TEST_F(PostPanel, ALocalAxisItemInNodeModeIsNotDrawn) {
  node(1, 0, 0, 0);
  TForm11::post_koumoku_combo.Text = "SX(局所)";
  TForm11::Node_Elem.Text = "節点";
  TForm11::b_button.Click();
  EXPECT_FALSE(res_contour_shown);
  EXPECT_EQ(TForm11::b_button.BevelOuter, platform::Bevel::Raised);
}

TEST_F(PostPanel, RankArrowsStopAtTheEndsOfTheRanking) {
  sel_node_count = 3;
  TForm11::Edit4.Text = "2";
  TForm11::BitBtn1.Click();
  EXPECT_EQ(res_rank_shown, 3);
  TForm11::BitBtn1.Click();
  EXPECT_EQ(res_rank_shown, 3);
  TForm11::Edit4.Text = "-3";
  TForm11::BitBtn2.Click();
  EXPECT_EQ(res_rank_shown, -3);
  EXPECT_EQ(TForm11::Edit4.Text, "-3");
  // Not while the rank box is grey (values not for drawing).
  TForm11::Edit4.Color = platform::rgb(220, 220, 220);
  TForm11::BitBtn1.Click();
  EXPECT_EQ(res_rank_shown, -3);
}

TEST_F(PostPanel, AStepChosenButNotSetAsksForTheSetButtonFirst) {
  TForm11::Iter.Text = "3";
  TForm11::Pset(40);
  ASSERT_GE(TForm11::tuika, 10);
  EXPECT_TRUE(TForm11::BPanel4.Visible);
  TForm11::Panel5.BevelOuter = platform::Bevel::Raised;
  platform::clear_dialog_log();
  EXPECT_FALSE(TForm11::iter_ok());
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_EQ(platform::dialog_log().back().text, "Please Click Set Button at Right Side");
  TForm11::Iterb_on(true);
  EXPECT_TRUE(TForm11::iter_ok());
}

}  // namespace
}  // namespace rv
