// The post panel's own rules: item lists by result kind, the magnification arrows, the
// local-axis refusal in node mode, the rank arrows and the step that must be set before a
// drawing.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "results/contour_settings.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "selection/selection_model.h"
#include "view/main_window.h"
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

// Values filled for drawing colour the layer box by the shown elements: white without shells,
// light red with shells, light green when a solid comes before the first shell.
TEST_F(PostPanel, TheLayerBoxShowsWhetherTheShownElementsIncludeShells) {
  const platform::TColor white = platform::clWhite, red = platform::rgb(255, 210, 210),
                         green = platform::rgb(210, 255, 210);
  struct Case {
    const char* elements;  // per element in index order: s shell, S quadratic shell, b solid, t tetra, h hidden shell
    platform::TColor colour;
  };
  const Case cases[] = {{"b", white}, {"s", red}, {"S", red}, {"bs", green}, {"sb", red},
                        {"tS", green}, {"bh", white}, {"", white}};
  for (const Case& c : cases) {
    reset_program();
    allocate(100, 600);
    cube_nodes(1, 0);
    for (const char* k = c.elements; *k; ++k) {
      std::int32_t e = 0;
      switch (*k) {
        case 'b': e = element(8, {1, 2, 3, 4, 5, 6, 7, 8}); break;
        case 't': e = element(4, {1, 2, 3, 5}, -1); break;
        case 'S': e = element(4, {1, 2, 3, 4, 5, 6, 7, 8}, 1, -1); break;
        default: e = element(4, {1, 2, 3, 4}); break;
      }
      elem_flag.at(e, 1) = *k == 'h' ? 0 : 1;
    }
    index_labels();
    TForm11::Form.Show();
    TForm11::ura_omo_combo.Color = platform::rgb(1, 2, 3);
    TForm11::post_koumoku_combo.Text = "SX";
    ASSERT_TRUE(TForm11::post_koumoku_combo.Change()) << c.elements;
    EXPECT_EQ(TForm11::ura_omo_combo.Color, c.colour) << c.elements;
  }
}

// Setting a step that must be read from the file greys the panel's boxes and labels while it
// loads; afterwards the boxes are black again and the labels follow the loaded step.
TEST_F(PostPanel, TheBoxesAreGreyWhileAStepLoads) {
  const platform::TColor grey = platform::rgb(155, 155, 155);
  TForm11::Iter.Text = "3";
  TForm11::Pset(40);
  TForm11::iter_before = 2;
  std::vector<platform::TColor> during;
  platform::post_event([&] {
    for (const platform::Widget* w : {static_cast<platform::Widget*>(&TForm11::Edit1),
                                      static_cast<platform::Widget*>(&TForm11::Edit4),
                                      static_cast<platform::Widget*>(&TForm11::heni_e),
                                      static_cast<platform::Widget*>(&TForm11::Panel5),
                                      static_cast<platform::Widget*>(&TForm11::Label5),
                                      static_cast<platform::Widget*>(&TForm11::Label12),
                                      static_cast<platform::Widget*>(&TForm11::post_koumoku_combo)})
      during.push_back(w->Font.Color);
  });
  ASSERT_TRUE(TForm11::Panel5.Click());
  EXPECT_EQ(during, std::vector<platform::TColor>(7, grey));
  for (const platform::Widget* w : {static_cast<platform::Widget*>(&TForm11::Edit1),
                                    static_cast<platform::Widget*>(&TForm11::Edit3),
                                    static_cast<platform::Widget*>(&TForm11::heni_e),
                                    static_cast<platform::Widget*>(&TForm11::post_koumoku_combo),
                                    static_cast<platform::Widget*>(&TForm11::Label1)})
    EXPECT_EQ(w->Font.Color, platform::clBlack) << w->name();
  EXPECT_EQ(TForm11::Panel5.BevelOuter, platform::Bevel::Lowered);
  // The step already loaded is not read again: nothing turns grey.
  during.clear();
  TForm11::iter_before = 3;
  platform::post_event([&] { during.push_back(TForm11::Edit1.Font.Color); });
  ASSERT_TRUE(TForm11::Panel5.Click());
  platform::ProcessMessages();
  EXPECT_EQ(during, std::vector<platform::TColor>{platform::clBlack});
}

// Showing the panel offers the result's parameter entry and takes up the magnification and
// the rank; closing it takes the entry back, enables the cylindrical-axis entry again and
// hides the pipe-smoothing panel.
TEST_F(PostPanel, ShowingAndClosingSetTheMainWindowEntries) {
  TForm1::jiku_h.Enabled = false;
  TForm1::smooz.Show();
  ASSERT_TRUE(TForm11::Form.Close());
  EXPECT_FALSE(TForm1::p_param.Enabled);
  EXPECT_FALSE(TForm1::p_param.Checked);
  EXPECT_TRUE(TForm1::jiku_h.Enabled);
  EXPECT_FALSE(TForm1::smooz.Visible);
  res_deform_scale = 25;
  TForm11::Edit4.Text = "-2";
  TForm11::Form.Show();
  EXPECT_TRUE(TForm1::p_param.Enabled);
  EXPECT_TRUE(TForm1::p_param.Checked);
  EXPECT_EQ(TForm11::heni_e.Text, "25");
  EXPECT_EQ(res_rank_shown, -2);
}

}  // namespace
}  // namespace rv
