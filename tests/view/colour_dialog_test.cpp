// The colour settings dialog: choosing an item, typing and sliding its components, brightness,
// themes and their reset, the shading controls, the axis colours, showing and closing.
#include "view/colour_dialog.h"

#include "shell/colour_set.h"
#include "shell/settings_controls.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_state.h"
#include "view/view_test_support.h"
#include "view/view_window.h"

// In the dialog's own namespace, so that its controls' names (Form, Edit1, ...) are its own
// whatever other windows' names the tests batched with this file bring in.
namespace rv::TForm3 {
namespace {

using platform::rgb;
using namespace view_test;

// Items count from 1 and their components start at index 1 of the flat table, so item 4 is read
// from indices 10, 11 and 12. The result is a copy of the colour at the time of the call.
std::array<int, 3> item(int k) {
  const auto at = [k](int c) { return ui_color_rgb[static_cast<std::size_t>(3 * (k - 1) + c)]; };
  return {at(1), at(2), at(3)};
}

// Opens the dialog before each test and drives it through its controls: a helper writes the
// property, then fires the control's event and requires that it was handled. An ASSERT failing
// inside a helper leaves only that helper, so the test itself runs on.
class ColourDialog : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Form.Show();
  }
  static void type(platform::Edit& e, const std::string& text) {
    e.Text = text;
    ASSERT_TRUE(e.Change());
  }
  static void slide(platform::TrackBar& bar, int position) {
    bar.Position = position;
    ASSERT_TRUE(bar.Change());
  }
  // The list index is the theme number; 0 stands for the own colours, whose reset covers
  // everything.
  static void choose_theme(int t) {
    color_ListBox.ItemIndex = t;
    ASSERT_TRUE(color_ListBox.Click());
  }
};

TEST_F(ColourDialog, AClickedItemIsSelectedAndItsColourFillsTheBars) {
  ASSERT_TRUE(p_sol.Click());
  EXPECT_EQ(selected_item(), 4);
  EXPECT_EQ(p_sol.BevelWidth, 2);
  EXPECT_EQ(p_sol.BevelOuter, platform::Bevel::Lowered);
  EXPECT_EQ(p_sol.Font.Color, platform::clRed);
  EXPECT_EQ(p_omo.BevelWidth, 1);
  EXPECT_EQ(p_omo.Font.Color, platform::clBlack);
  EXPECT_EQ(RGBBar3.Position, 50);
  EXPECT_EQ(Edit1.Text, "255");
  EXPECT_EQ(Edit3.Text, "50");
  EXPECT_FALSE(p_ura.Click()) << "the back of shells follows their front";
}

TEST_F(ColourDialog, TypedComponentsAreLimitedAndOtherTextsLeaveTheBar) {
  ASSERT_TRUE(p_box.Click());  // 255, 235, 220
  struct Case {
    const char* text;
    int bar;
    const char* shown;  // the edit afterwards
  };
  // The rows build on each other: "abc" expects 120 because the row before left the bar there.
  // Empty text counts as 0 but the edit stays empty, while out-of-range numbers are rewritten to
  // the limit.
  const Case cases[] = {{"300", 255, "255"}, {"120", 120, "120"}, {"abc", 120, "abc"},
                        {"-5", 0, "0"},      {"", 0, ""},          {" 7 ", 7, "7"}};
  for (const Case& c : cases) {
    type(Edit1, c.text);
    EXPECT_EQ(RGBBar1.Position, c.bar) << c.text;
    EXPECT_EQ(Edit1.Text, c.shown) << c.text;
    EXPECT_EQ(item(3)[0], c.bar) << c.text;
  }
  EXPECT_EQ(p_box.Color, rgb(7, 235, 220)) << "the windows take the typed colour";
}

// The expected values show the scale: with the base 200, 100, 50, position 100 gives 1.4 times the
// base, with 280 cut to 255, and position 0 gives 0.6 times. Had the brightened 255, 140, 70
// become the new base, the last step would give 153, 84, 42 instead of 120, 60, 30.
TEST_F(ColourDialog, TheBrightnessBarScalesTheColourTakenAsBase) {
  ASSERT_TRUE(p_ve4.Click());
  slide(akarusa_bar, 60);
  EXPECT_EQ(item(10), (std::array<int, 3>{255, 248, 194})) << "the chosen item's own colour brightened";
  ASSERT_TRUE(p_ve4.Click());
  slide(RGBBar1, 200);
  slide(RGBBar2, 100);
  slide(RGBBar3, 50);
  EXPECT_EQ(item(10), (std::array<int, 3>{200, 100, 50}));
  slide(akarusa_bar, 100);
  EXPECT_EQ(item(10), (std::array<int, 3>{255, 140, 70}));
  slide(akarusa_bar, 0);
  EXPECT_EQ(item(10), (std::array<int, 3>{120, 60, 30})) << "the base stays while the bar moves";
  EXPECT_EQ(Edit2.Text, "60");
}

TEST_F(ColourDialog, AThemeChangesItsSevenItemsAndKeepsTheEditsMadeUnderIt) {
  const auto before = ui_color_rgb;
  choose_theme(13);
  EXPECT_EQ(item(12), (std::array<int, 3>{155, 0, 0}));
  // These items lie outside the theme and must keep their colours. The indices 3k-2 to 3k are the
  // ones item(k) reads.
  for (int k : {1, 2, 3, 4, 7, 9, 10, 11}) EXPECT_EQ(item(k), (std::array<int, 3>{before[3 * k - 2], before[3 * k - 1], before[3 * k]})) << k;
  EXPECT_EQ(Panel2.Caption, "ワインレッドを導入時に戻す");
  EXPECT_EQ(TForm1::ComboBox4.ItemIndex, 13);

  ASSERT_TRUE(p_ve0.Click());
  slide(RGBBar2, 77);
  // Leaving the theme and coming back shows that the edit is stored with theme 13 and not just in
  // the current colours.
  choose_theme(1);
  choose_theme(13);
  EXPECT_EQ(item(12), (std::array<int, 3>{155, 77, 0})) << "the theme kept its edited colour";

  ASSERT_TRUE(Panel2.Click());
  EXPECT_EQ(item(12), (std::array<int, 3>{155, 0, 0})) << "reset gives the theme's own colours";
  EXPECT_EQ(Panel2.BevelOuter, platform::Bevel::Lowered);
  EXPECT_EQ(Panel2.Font.Color, platform::clRed);
}

// An item colour, the light axis, the contrast and a theme table entry are all disturbed first, so
// that the one reset has to restore each of them.
TEST_F(ColourDialog, ResettingTheOwnColoursRestoresEveryItemAndTheShading) {
  choose_theme(0);
  EXPECT_EQ(Panel2.Caption, "全てを導入時に戻す");
  ASSERT_TRUE(p_omo.Click());
  slide(RGBBar1, 3);
  shade_xyz.ItemIndex = 0;
  con_bar.Position = 90;
  ui_theme_rgb[0][8] = 1;
  ASSERT_TRUE(Panel2.Click());
  EXPECT_EQ(item(1), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(item(13), (std::array<int, 3>{180, 205, 180}));
  EXPECT_EQ(shade_xyz.ItemIndex, 2);
  EXPECT_EQ(con_bar.Position, 50);
  EXPECT_EQ(ui_theme_rgb[0][8], 175) << "every theme column too";
}

TEST_F(ColourDialog, WithoutALightAxisTheContrastBarChangesNothing) {
  ASSERT_TRUE(p_box.Click());
  shade_xyz.ItemIndex = 3;
  ASSERT_TRUE(shade_xyz.Change());
  EXPECT_TRUE(Label5.Visible) << "the painters draw flat";
  EXPECT_EQ(aka.Color, platform::clWhite);
  EXPECT_EQ(selected_item(), 1) << "the shading shows on shells";
  // Changing the axis has just moved the selection to item 1. Item 3 is chosen again so that the
  // contrast bar would be caught if it moved the selection too.
  ASSERT_TRUE(p_box.Click());
  ASSERT_TRUE(con_bar.Change());
  EXPECT_EQ(selected_item(), 3);
  shade_xyz.ItemIndex = 1;
  ASSERT_TRUE(shade_xyz.Change());
  EXPECT_FALSE(Label5.Visible);
  EXPECT_EQ(aka.Color, platform::clBtnFace);
  // Set before the event because the choice between the shell and the solid item is made when the
  // bar changes.
  solid_only = true;
  ASSERT_TRUE(con_bar.Change());
  EXPECT_EQ(selected_item(), 4) << "a model of solids shows the solid item";
  EXPECT_EQ(p_sol.Font.Color, platform::clBlack) << "chosen without a red caption";
}

// Both starting values are needed: a handler that cleared the flag after its own writes would lose
// the user's Stop, and one that left it set would stop later work.
TEST_F(ColourDialog, TheDialogsOwnWritesNeitherSetNorClearTheStopFlag) {
  ASSERT_TRUE(p_ve5.Click());
  ui_stop = 1;
  slide(RGBBar1, 10);
  slide(akarusa_bar, 70);
  EXPECT_EQ(ui_stop, 1) << "a Stop pressed before stays";
  ui_stop = 0;
  ASSERT_TRUE(p_omo.Click());
  EXPECT_EQ(ui_stop, 0);
}

TEST_F(ColourDialog, ButtonItemsTurnTheViewPageAndClosingTurnsItBack) {
  // The fixture has already opened the dialog, so it is closed and opened again after the page is
  // set; closing must then lead back to page 2 and not to the page turned to in between.
  TForm7::touroku_panel_reset(2);
  Form.Hide();
  Form.Show();
  ASSERT_TRUE(p_ve3.Click());
  EXPECT_EQ(view_page, 3);
  ASSERT_TRUE(shut.Click());
  EXPECT_FALSE(Form.Visible);
  EXPECT_EQ(view_page, 2);
}

// Entry 1 puts red in slot 1 and blue in slot 3, and entry 0 brings blue back to slot 1. The
// sample panel follows slot 1 in a dark shade, and the axis dialog's own list must take the same
// entry.
TEST_F(ColourDialog, TheXAxisColourReachesTheViewAndTheAxisDialog) {
  xjiku_combo.ItemIndex = 1;
  ASSERT_TRUE(xjiku_combo.Change());
  EXPECT_EQ(view_axis_color[1], platform::clRed);
  EXPECT_EQ(view_axis_color[3], platform::clBlue);
  EXPECT_EQ(settings::ctl("Form5", "xjiku_combo").ItemIndex, 1);
  EXPECT_EQ(Xjiku_panel.Color, rgb(100, 0, 0));
  xjiku_combo.ItemIndex = 0;
  ASSERT_TRUE(xjiku_combo.Change());
  EXPECT_EQ(view_axis_color[1], platform::clBlue);
  EXPECT_EQ(view_axis_color[2], rgb(0, 128, 0));
  EXPECT_EQ(Xjiku_panel.Color, rgb(0, 0, 100));
}

}  // namespace
}  // namespace rv::TForm3
