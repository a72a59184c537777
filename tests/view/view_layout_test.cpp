// The main window's placement rules, size limits, captions and language texts.
#include <gtest/gtest.h>

#include "interpreter/run_state.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "shell/control_lock.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "shell/instance_control.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/area_volume_panel.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_layout.h"
#include "view/view_layout_language.h"
#include "view/view_state.h"
#include "view/view_window.h"
#include "view_test_support.h"

namespace rv {
namespace {

using namespace TForm1;

class Layout : public view_test::ViewTest {
 protected:
  static void window(int w, int h) {
    Form.Width = w;
    Form.Height = h;
    Form1_resize_je();
  }
};

TEST_F(Layout, ProgressBarAndZoomButtonsFollowTheWidth) {
  struct Case { int width, bar, zoom; } cases[] = {
      {640, 220, 36}, {700, 220, 36}, {840, 220, 36}, {999, 249, 36}, {1000, 250, 39}, {1100, 285, 39}, {1400, 285, 39}};
  for (const auto& c : cases) {
    window(c.width, 700);
    EXPECT_EQ(ProgressBar1.Width, c.bar) << c.width;
    EXPECT_EQ(BitBtn2.Width, c.zoom) << c.width;
    EXPECT_EQ(BitBtn1.Width, c.zoom) << c.width;
    EXPECT_EQ(Teisi.Left, 100 + c.bar + 20) << c.width;  // 20 right of the bar at 100
  }
  // While the run banner shows, the Stop button keeps its place.
  b_teisi_2.Show();
  Teisi.Left = 5;
  window(1100, 700);
  EXPECT_EQ(Teisi.Left, 5);
}

// The move buttons in both languages, with a move-left button narrower than the 30-pixel
// indent of the Japanese layout.
TEST_F(Layout, MoveButtonsSitIndentedInJapaneseAndSideBySideInEnglish) {
  struct Expected {
    bool english;
    int hida_left, sita_left, ueue_left, migi_left, hida_top, sita_top, chuo_top, chuo_left;
  } cases[] = {
      // CW2 = 998; hida.Left = 998 - 30 - 2 * 24 = 920.
      {false, 920, 950, 950, 980, 121, 144, 124, 954},
      {true, 920, 944, 944, 974, 120, 143, 122, 948},
  };
  for (const auto& c : cases) {
    reset_program();
    ui_english = c.english;
    BitBtn_hida.Width = 24;
    window(1000, 700);
    EXPECT_EQ(BitBtn_hida.Left, c.hida_left) << c.english;
    EXPECT_EQ(BitBtn_sita.Left, c.sita_left) << c.english;
    EXPECT_EQ(BitBtn_ueue.Left, c.ueue_left) << c.english;
    EXPECT_EQ(BitBtn_migi.Left, c.migi_left) << c.english;
    EXPECT_EQ(BitBtn_ueue.Top, 100);
    EXPECT_EQ(BitBtn_hida.Top, c.hida_top) << c.english;
    EXPECT_EQ(BitBtn_migi.Top, c.hida_top) << c.english;
    EXPECT_EQ(BitBtn_sita.Top, c.sita_top) << c.english;
    EXPECT_EQ(BitBtn_chuo.Top, c.chuo_top) << c.english;
    EXPECT_EQ(BitBtn_chuo.Left, c.chuo_left) << c.english;
    EXPECT_EQ(BitBtn_chuo.Width, 17);  // 8 narrower than the 25-pixel move-up button
    EXPECT_EQ(t_Panel.Top, c.sita_top + 30) << c.english;
  }
}

TEST_F(Layout, EdgesOfAThousandBySevenHundredWindow) {
  StatusBar3.Show();
  window(1000, 700);  // client 1000 x 653
  EXPECT_EQ(BakBMP.Width(), 1000);
  EXPECT_EQ(BakBMP.Height(), 653);
  EXPECT_EQ(view_offset_x, 510);
  // The designed sizes: tool bar 25, launch panel 300 x 200, both status bars 22 high,
  // i_Panel at top 29 and 40 high, coordinate panel 112 x 82, t_Panel 120 and the comparison
  // panel 110 wide, Panel51 250 wide, Edit1 at 100, Stop 45 wide.
  EXPECT_EQ(view_offset_y, 326 + 25 - 200 + 20);
  EXPECT_EQ(Panel_UP.Left, 974);
  EXPECT_EQ(Panel_UP.Top, 28);
  EXPECT_EQ(Panel_DN.Top, 41);
  EXPECT_EQ(Panel_UP.Width, 25);
  EXPECT_EQ(Panel_DN.Height, 14);
  EXPECT_EQ(out_panel.Top, 73);
  EXPECT_EQ(Macro_Panel.Left, 1);
  EXPECT_EQ(Macro_Panel.Top, 653 - 22 - 200 - 22 - 1);
  // The tool-panel layout ends the resize: the tolerance panel ends level with the launch
  // panel at the right edge, the coordinate panel stands on it.
  EXPECT_EQ(kyoyou_panel.Left, 1000 - 112 - 3);
  EXPECT_EQ(kyoyou_panel.Top + kyoyou_panel.Height, 408 + 200);
  EXPECT_EQ(j_panel.Left, kyoyou_panel.Left);
  EXPECT_EQ(j_panel.Top + j_panel.Height, kyoyou_panel.Top - 1);
  EXPECT_EQ(Edit11.Left, 2);
  EXPECT_EQ(Edit11.Width, 994);
  EXPECT_EQ(t_Panel.Left, 756);
  EXPECT_EQ(Panel51.Left, 748);
  EXPECT_EQ(b_teisi_2.Left, 99);
  EXPECT_EQ(b_teisi_2.Width, 831 - 99 - 10);  // up to the zoom-out button, 130 + 39 from the edge
  EXPECT_EQ(smooz.Left, 370 + 45 + 40);  // Stop sits 20 right of the 250-wide bar at 100
  EXPECT_EQ(Teisi.Top, 1);
  EXPECT_EQ(Button1.Top, 1);
  EXPECT_EQ(StatusBar1.Panels[0].Width, 355);
  EXPECT_EQ(StatusBar1.Panels[1].Width, 285);

  // Without the process bar the launch panel moves down by its height.
  const int with_bar = Macro_Panel.Top;
  StatusBar3.Hide();
  window(1000, 700);
  EXPECT_EQ(Macro_Panel.Top, with_bar + 22);
}

TEST_F(Layout, MessageFieldSitsAboveTheHighestOfTheRightPanels) {
  // The right panels are where the tool-panel layout of the resize before put them.
  Batch_Panel.Hide();
  window(1000, 700);
  window(1000, 700);
  EXPECT_EQ(Edit11.Top, std::min(j_panel.Top, KI_panel_1.Top) - Edit11.Height - 2);
  Batch_Panel.Show();
  window(1000, 700);
  window(1000, 700);
  ASSERT_LT(Batch_Panel.Top, KI_panel_1.Top);
  EXPECT_EQ(Edit11.Top, Batch_Panel.Top - Edit11.Height - 2);
  Batch_Panel.Hide();
  window(1000, 700);
  EXPECT_EQ(Edit11.Top, std::min(j_panel.Top, KI_panel_1.Top) - Edit11.Height - 2);
  EXPECT_EQ(qb_panel.Left, Macro_Panel.Left);
  EXPECT_EQ(qb_panel.Top, Macro_Panel.Top - qb_panel.Height - 1);
}

TEST_F(Layout, EnglishZoomButtonsAtTheRightAndNoStopMoveInTheDemonstration) {
  Script_Demo.Checked = true;
  window(1000, 700);
  EXPECT_EQ(Teisi.Left, 1);
  EXPECT_EQ(Teisi.Top, 200);

  reset_program();
  ui_english = 1;
  Script_Demo.Checked = true;
  window(1000, 700);
  EXPECT_EQ(Teisi.Top, 1);
  EXPECT_EQ(Teisi.Left, 100 + 250 + 20);  // beside the 250-pixel bar, not moved for the demonstration
  // The tool-panel layout puts the zoom buttons left of the marker and input buttons.
  EXPECT_EQ(BitBtn2.Left, 1000 - (Panel40.Width + nyuryoku_but.Width + 2 * 39 - 26));
  EXPECT_EQ(BitBtn1.Left, BitBtn2.Left - 39);
  for (const platform::Widget* w : std::initializer_list<const platform::Widget*>{&Button1, &Button4, &Button8, &Teisi}) EXPECT_EQ(w->Height, 21) << w->name();
  // The coordinate panel goes back over the tolerance panel at the right edge.
  j_panel.Left = 3;
  window(1000, 700);
  EXPECT_EQ(j_panel.Left, 1000 - 112 - 3);
}

TEST_F(Layout, NarrowWindowHidesTheViewMenu) {
  BitBtn_migi.Show();
  Form.Width = 779;
  Form.OnResize();
  EXPECT_FALSE(hyouji.Visible);
  Form.Width = 780;
  Form.OnResize();
  EXPECT_TRUE(hyouji.Visible);
}

class SizeLimits : public Layout {
 protected:
  void SetUp() override {
    Layout::SetUp();
    Form.Caption = "RodarUvur    プリ処理";
    BitBtn_hida.Show();
    Iro_panel.Show();
    StatusBar3.Hide();
    j_panel.Hide();
    window(1000, 700);
  }
  static std::pair<int, int> propose(int w, int h) {
    Form.OnCanResize(w, h);
    return {w, h};
  }
};

TEST_F(SizeLimits, NeitherNarrowerNorLowerThanTheMinimum) {
  struct Case { int w, h, want_w, want_h; } cases[] = {
      {500, 200, 630, 350}, {630, 350, 630, 350}, {629, 349, 630, 350}, {1200, 900, 1200, 900}};
  for (const auto& c : cases) EXPECT_EQ(propose(c.w, c.h), std::make_pair(c.want_w, c.want_h)) << c.w << "x" << c.h;
  StatusBar3.Show();
  EXPECT_EQ(propose(500, 200), std::make_pair(630, 350 + StatusBar3.Height));
}

TEST_F(SizeLimits, TheLayoutDialogWidensAndLengthensTheWindow) {
  Set_Whole_Style.Show();
  Set_Whole_Style.SetBounds(300, 200, 520, 300);
  EXPECT_EQ(propose(700, 400), std::make_pair(850, 650));
  EXPECT_EQ(propose(900, 700), std::make_pair(900, 700));
}

TEST_F(SizeLimits, OnlyTheEmergencyButtonMovesOutsideTheMainScreen) {
  for (auto set_off : {+[] { Form.Caption = "定型処理パネル"; }, +[] { BitBtn_hida.Hide(); }, +[] { Iro_panel.Hide(); }}) {
    TearDown();  // each case starts from a fresh program in a home of its own
    SetUp();
    set_off();
    EXPECT_EQ(propose(500, 200), std::make_pair(500, 200));
    EXPECT_EQ(kinkyuu_panel_R1.Left, 500 - kinkyuu_panel_R1.Width - 6);
  }
}

TEST_F(SizeLimits, FixedSizeOfTheScreenSizeField) {
  path_script = "Z:\\work\\Plate.kva";
  TForm13::Edit24.Text = "z:\\WORK\\plate.KVA";
  struct Case { const char* field; bool applies; } cases[] = {
      {"*900-*600", true},   // red: always
      {"900-600", true},     // blue: the named script is the current one, case aside
      {"abc", false},        // neither
  };
  for (const auto& c : cases) {
    TForm1::Edit32.Text = c.field;
    TForm13::haba_takasa(true);  // colours the fields as the information window does
    const auto got = propose(1200, 800);
    EXPECT_EQ(got, c.applies ? std::make_pair(900, 600) : std::make_pair(1200, 800)) << c.field;
  }
  TForm1::Edit32.Text = "900-600";
  TForm13::haba_takasa(true);
  TForm13::Edit24.Text = "Z:\\work\\other.kva";
  EXPECT_EQ(propose(1200, 800), std::make_pair(1200, 800));
  TForm13::Edit24.Text = path_script;
  TForm13::Edit32.Color = platform::clSilver;
  EXPECT_EQ(propose(1200, 800), std::make_pair(1200, 800));
}

TEST_F(SizeLimits, ALowWindowHidesTheViewStepPanel) {
  j_panel.Show();
  const int limit = taiseki_1.Height + KI_panel_1.Height + 313;
  propose(1000, limit - 1);
  EXPECT_FALSE(KI_panel_1.Visible);
  propose(1000, limit);
  EXPECT_TRUE(KI_panel_1.Visible);
  j_panel.Hide();
  propose(1000, 400);
  EXPECT_TRUE(KI_panel_1.Visible);
}

TEST_F(SizeLimits, ShrinkingNarrowsTheLaunchPanelUnlessBusy) {
  Macro_Panel.Left = 1;
  Macro_Panel.Width = 900;
  propose(800, 700);  // 800 + 1000 - 1 - 1000
  EXPECT_EQ(Macro_Panel.Width, 799);
  ui_busy = 1;
  propose(700, 700);
  EXPECT_EQ(Macro_Panel.Width, 799);
}

TEST(LayoutCaptions, BothLanguagesAndTheSecondInstance) {
  reset_program();
  ui_version_text = "  15J";
  caption_set();
  EXPECT_EQ(Form.Caption, "RodarUvur    プリ処理  15J");
  EXPECT_EQ(TForm2::Form.Caption, "RodarUvur  スクリプト");
  EXPECT_EQ(TForm4::Form.Caption, "要素・節点選択　表示");
  EXPECT_EQ(Exit1.Caption, "  RodarUvur 終了");
  EXPECT_EQ(TForm7::Form.Caption, TForm7::Form.design().Caption);

  ui_english = 1;
  ui_task_state = -2;
  caption_set();
  EXPECT_EQ(Form.Caption, "RodarUvur   15J");
  EXPECT_EQ(TForm2::Form.Caption, "RodarUvur  Script ");
  EXPECT_EQ(TForm4::Form.Caption, "Node and Elements Select   15J  Task-2");
  EXPECT_EQ(TForm7::Form.Caption, "Set View");
  EXPECT_EQ(TForm11::Form.Caption, "Post Panel");
  EXPECT_EQ(TForm3::Form.Caption, "Color Panel");
  reset_program();
}

TEST(LayoutLanguage, EnglishTextsReplaceTheJapaneseOnesThatTheTableNames) {
  reset_program();
  ui_english = 1;
  Eng_set();
  EXPECT_EQ(File1.Caption, "File  ");
  EXPECT_EQ(Exit1.Caption, "  Exit_Rodaruvur");
  EXPECT_EQ(Button8.Caption, "Set_Fig.");
  EXPECT_EQ(Teisi.Caption, "Stop");
  EXPECT_EQ(kaiten_label.Caption, "Rotate");
  EXPECT_EQ(tbyouga.Caption, "Elements");
  EXPECT_EQ(fbyougam.Caption, "Draw Frame");
  EXPECT_EQ(Panel81.Caption, "While Moving Mouse");
  EXPECT_EQ(Para_red.Caption, "Draw");
  // List entries are replaced in place; c_cal then selects entry 0, bch_wait its last one.
  EXPECT_EQ(c_cal.Items, (std::vector<std::string>{"Read ccx_MT or ccx.exe by double clicking Textbox", "No use", "Auto"}));
  EXPECT_EQ(c_cal.ItemIndex, 0);
  EXPECT_EQ(c_cal.Text, c_cal.Items[0]);
  EXPECT_EQ(bch_wait.Items.front(), "Waiting_Time");
  EXPECT_EQ(bch_wait.Items.back(), "No_Copy");
  EXPECT_EQ(bch_wait.Text, "No_Copy");
  EXPECT_EQ(C_Spooles.Items[3], "Always Use");
  // The area/volume panel's mode list shows its English mode from the start.
  EXPECT_EQ(taiseki_panel.Items, std::vector<std::string>{"Surface"});
  EXPECT_EQ(taiseki_panel.Text, "Surface");
  // Components the table leaves out keep their Japanese texts; the width list its numbers.
  EXPECT_EQ(Panel44.Caption, "2次要素");
  EXPECT_EQ(renzoku.Caption, "連続処理");
  EXPECT_EQ(Front_Adv_Keikoku.Items, Front_Adv_Keikoku.design().Items);
  // English sizes.
  EXPECT_EQ(Button8.Width, 55);
  EXPECT_EQ(Button4.Width, 45);
  EXPECT_EQ(Button1.Width, 58);
  EXPECT_EQ(j_panel.Width, 112);
  EXPECT_EQ(j_panel.Height, 86);
  // The view-step panel: as wide as the 108-pixel coordinate panel, framed by 2 pixels; the
  // 9-pixel step arrows from 38, the combos (21 high, the first at top 1) after them, wide
  // enough to show their values.
  EXPECT_EQ(KI_panel_1.Width, 112);
  EXPECT_EQ(KI_panel_1.Height, 71);
  EXPECT_EQ(KI_panel_2.Height, 67);
  EXPECT_EQ(BitBtn13.Left, 47);
  EXPECT_EQ(kakudai_combo.Left, 56);
  EXPECT_EQ(kakudai_combo.Width, 51);
  EXPECT_EQ(ComboBox8.Top, 43);
  EXPECT_EQ(BitBtn22.Top, 46);
  EXPECT_EQ(e_mac_17.Height, 19);
  reset_program();
}

TEST(LayoutLanguage, JapaneseModeSizesTheTopRowAndSplitsTheCoordinateLabels) {
  reset_program();
  ui_english = 0;
  Eng_set();
  EXPECT_EQ(Button8.Width, 41);
  EXPECT_EQ(Button4.Width, 41);
  EXPECT_EQ(Button1.Width, 56);
  // The 112-pixel coordinate panel's labels split its 108-pixel inner panel at half its width.
  EXPECT_EQ(zent_hyouji.Width, 56);
  EXPECT_EQ(ent_hyouji.Width, 52);
  EXPECT_EQ(ent_hyouji.Left, 57);
  EXPECT_EQ(Panel70.Width, 56);
  EXPECT_EQ(File1.Caption, File1.design().Caption);
  reset_program();
}

TEST_F(Layout, ParameterPanelWidthFromTheList) {
  Set_Whole_Style.Show();  // the list sits in the layout dialog
  TForm2::Form.Hide();
  Front_Adv_Keikoku.Text = "300";
  Front_Adv_Keikoku.Click();
  EXPECT_TRUE(para_Panel.Visible);
  EXPECT_TRUE(Para_red.Visible);
  EXPECT_TRUE(para_blue.Visible);
  EXPECT_EQ(para_edit.Color, platform::clWhite);
  EXPECT_EQ(para_Panel.Width, 310);
  EXPECT_EQ(para_blue.Left, 310 - Para_red.Width - 3);
  EXPECT_EQ(Para_red.Left, 310 - Para_red.Width - para_blue.Width - 4);
  EXPECT_EQ(para_edit.Width, Para_red.Left - para_edit.Left - 2);
  EXPECT_EQ(para_jyouhou.Width, Para_red.Left - 5);

  TForm2::Form.Show();
  Front_Adv_Keikoku.Text = "225";
  Front_Adv_Keikoku.Click();
  EXPECT_EQ(para_Panel.Width, 235);
  EXPECT_EQ(para_jyouhou.Width, para_blue.Left + Para_red.Width - 5);
  EXPECT_EQ(para_edit.Width, Para_red.Left - 5);

  for (const char* bad : {"25o", "", "99999999999999999999"}) {
    Front_Adv_Keikoku.Text = bad;
    Front_Adv_Keikoku.Click();
    EXPECT_EQ(para_Panel.Width, 235) << bad;
  }
}

}  // namespace
}  // namespace rv
