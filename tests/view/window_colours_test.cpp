// The colour set and the themes: the colours of the view picture and of the windows follow
// the user's colour items and the chosen theme.
#include "shell/colour_set.h"

#include "selection/edge_list.h"
#include "selection/strip_palettes.h"
#include "selection/strip_region.h"
#include "selection/named_set_display.h"
#include "selection/selection_strip.h"
#include "script_window/script_window.h"
#include "shell/axis_marker_dialog.h"
#include "shell/window_colour_parts.h"
#include "shell/window_colours.h"
#include "view/colour_settings_window.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/face_painting.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/theme_choice.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using platform::rgb;

// Follows a colour from the user's items, or from a chosen theme, to the controls and the painted
// picture. The items lie in ui_color_rgb as three numbers each, item 1 at indexes 1 to 3 and item
// 6 at 16 to 18. After writing items or changing a button's bevel the tests call color_set to
// repaint; choosing a theme in the combo box repaints without that extra call. Flat painting is
// switched on for the fixture, so that a face's pixel can be compared exactly with its colour
// item.
class WindowColours : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    TForm3::Label5.Visible = true;  // flat painting
  }

  // One square shell of 2 x 2 at z = 0, not marked, painted in the shell colour; the colour
  // of the picture at its centre.
  platform::TColor shell_picture_centre() {
    // The corners are numbered in order round the square, so the element's node list follows its
    // outline without crossing.
    node(1, 0, 0, 0);
    node(2, 0, 2, 0);
    node(3, 2, 2, 0);
    node(4, 2, 0, 0);
    element(4, {1, 2, 3, 4}, 1);
    index_labels();
    view_shade_filter = -1;
    view_mode = 12;
    // The middle of a square from (0, 0) to (2, 2). The focus point falls on the view offset,
    // which is the pixel read at the end.
    view_focus_x = view_focus_y = 1;
    view_scale = 100;
    // The rotation has to be set before the two drawing calls, and BakBMP is read only after both
    // of them.
    TForm1::Kaiten(0, 0, 0);
    TForm1::byouga_byouga();
    TForm1::Byouga_e(true);
    return TForm1::BakBMP.Canvas.Pixels(static_cast<int>(view_offset_x), static_cast<int>(view_offset_y));
  }
};

// A plain test without the fixture, as both functions only turn three numbers into a colour.
TEST(ColourValues, RColorClampsAndRColordRoundsHalvesToEven) {
  EXPECT_EQ(TForm1::RColor(300, -5, 128), rgb(255, 0, 128));
  // Both 12.5 and 13.5 lie halfway and go to the even neighbour, 12 and 14; rounding halves up
  // would give 13 for the first. 254.6 rounds to 255 in the ordinary way.
  EXPECT_EQ(TForm1::RColord(12.5, 13.5, 254.6), rgb(12, 14, 255));
}

TEST_F(WindowColours, TheShellColourIsTheColourOfTheViewPicture) {
  ui_color_rgb[1] = 10;
  ui_color_rgb[2] = 200;
  ui_color_rgb[3] = 30;
  // Carries the three numbers to the sample panels: the front takes them as they are, the back
  // becomes 10 * 0.4 = 4, 200 * 0.4 = 80 and 30 * 0.4 = 12.
  TForm1::color_set();
  EXPECT_EQ(TForm3::p_omo.Color, rgb(10, 200, 30));
  EXPECT_EQ(TForm3::p_ura.Color, rgb(4, 80, 12)) << "the back: the front times 0.4";
  EXPECT_EQ(shell_picture_centre(), rgb(10, 200, 30));
}

TEST_F(WindowColours, BackShadeTextThatIsNotARealBecomesPointFour) {
  // Text that does not read as a number is replaced both in the variable and in the edit field, so
  // the window shows the shade really used.
  TForm3::Edit5.Text = "dark";
  TForm1::color_set();
  EXPECT_DOUBLE_EQ(view_back_shade, 0.4);
  EXPECT_EQ(TForm3::Edit5.Text, "0.4");
  // The front is still white here, and 255 * 0.4 = 102.
  EXPECT_EQ(TForm3::p_ura.Color, rgb(102, 102, 102));
  TForm3::Edit5.Text = "0.9";
  TForm1::color_set();
  EXPECT_DOUBLE_EQ(view_back_shade, 0.9);
}

TEST_F(WindowColours, AThemeChosenInTheMainWindowColoursTheWindows) {
  struct Case {
    const char* name;
    int theme;
    platform::TColor toolbar, combo, dialog;
  };
  const Case cases[] = {
      {"ブルー", 8, rgb(75, 105, 155), rgb(190, 210, 255), rgb(175, 187, 227)},
      {"ワインレッド", 13, rgb(155, 0, 0), rgb(255, 190, 190), rgb(215, 165, 160)},
      {"イエロー", 1, rgb(180, 155, 100), rgb(255, 255, 200), rgb(255, 255, 170)},
  };
  // Kept from before the first theme, so the comparison in the loop covers all the changes made so
  // far and not only the latest.
  const platform::TColor shells = TForm3::p_omo.Color;
  // The themes follow one another without a reset, so each round also shows that the colours of
  // the theme before it are replaced.
  for (const Case& c : cases) {
    TForm1::ComboBox4.Text = c.name;
    ASSERT_TRUE(TForm1::ComboBox4.Change());
    EXPECT_EQ(ui_color_theme, c.theme) << c.name;
    // The list in the colour settings window must follow a choice made in the main window; its
    // index is the theme number.
    EXPECT_EQ(TForm3::color_ListBox.ItemIndex, c.theme);
    EXPECT_EQ(TForm1::ToolBar1.Color, c.toolbar) << c.name;
    EXPECT_EQ(TForm1::ComboBox4.Color, c.combo) << c.name;
    EXPECT_EQ(TForm3::Form.Color, c.dialog) << c.name;
    EXPECT_EQ(TForm1::Batch_Panel.Color, rgb(220, 240, 230)) << "item 9 is not a theme's";
    EXPECT_EQ(TForm3::p_omo.Color, shells) << "nor is the shell colour";
  }
}

TEST_F(WindowColours, ThemeZeroGivesBackTheOwnColoursAndResetsRestoreThemes) {
  ui_theme_rgb[0][5] = 1;
  // The entry is spoilt with 1 before each call to tell the two arguments apart: 5 puts 215 back,
  // while 15 leaves the 1 standing.
  TForm1::shoki_color(5);
  EXPECT_EQ(ui_theme_rgb[0][5], 215);
  ui_theme_rgb[0][5] = 1;
  TForm1::shoki_color(15);
  EXPECT_EQ(ui_theme_rgb[0][5], 1);
  TForm3::color_ListBox.ItemIndex = 0;
  ASSERT_TRUE(TForm3::color_ListBox.Click());
  EXPECT_EQ(ui_color_theme, 0);
  // Item 6 starts at index 3 * 5 + 1 = 16. It comes out as 215 although the entry spoilt above
  // still holds 1.
  EXPECT_EQ(ui_color_rgb[3 * 5 + 1], 215) << "item 6 of the own colours";
  EXPECT_EQ(ui_color_rgb[3 * 5 + 3], 185);
}


// A theme reaches every control of the repaint table: the view-step, help, tool, batch,
// list, parameter, result and priority panels, and the buttons that show their state.
TEST_F(WindowColours, AThemeReachesEveryControlOfTheTable) {
  TForm1::entou_small.Color = platform::clWhite;  // the axis panel follows the view-step panel
  TForm1::ComboBox4.Text = "イエロー";  // theme 1
  ASSERT_TRUE(TForm1::ComboBox4.Change());
  // The expected shades below are asked for with theme number 1, so a wrong index would fail row
  // after row; stopping here names the real cause.
  ASSERT_EQ(TForm1::ComboBox4.ItemIndex, 1);
  using window_colours::control;
  struct Case {
    const char* form;
    const char* name;
    platform::TColor colour;
  };
  // These expected shades come from RColor_P4 itself. The table therefore checks which control
  // gets which shade, not how the shade is calculated.
  const platform::TColor dark_step = TForm4::RColor_P4(1, 1.0), light_step = TForm4::RColor_P4(1, 8.0);
  const platform::TColor dim_step = TForm4::RColor_P4(1, 0.6);
  // The same colour that the yellow theme gives the dialogs in the test of the chosen themes.
  const platform::TColor item5 = rgb(255, 255, 170);
  const Case cases[] = {
      {"HELP", "KI_panel_1", dark_step},
      {"Form1", "KI_panel_1", dark_step},      {"Form1", "KI_panel_2", light_step},
      {"Form1", "j_panel", dark_step},         {"Form1", "j_Panel_2", light_step},
      {"Form1", "kyoyou_panel", dark_step},    {"HELP", "click_setumei", dim_step},
      {"HELP", "Panel6", dark_step},           {"Form1", "j_panel2", rgb(255, 255, 190)},
      {"Form1", "b_teisi_2", rgb(240, 255, 255)},
      {"Form1", "face_p", dark_step},          {"Form1", "Qb_panel_B", dark_step},
      {"Form1", "kr_3", light_step},           {"Form1", "torikomi_panel", light_step},
      {"Form1", "Panel70", dim_step},          {"Form1", "Panel44", TForm4::RColor_P3(1)},
      {"Form1", "shudou", rgb(255, 255, 140)}, {"Form1", "batch_Panel_n2", rgb(255, 255, 140)},
      {"Form1", "button7", rgb(208, 183, 170)},
      {"Form1", "batch_inf", rgb(208, 183, 170)}, {"Form2", "ListBox_Process", rgb(255, 235, 220)},
      {"Form11", "Bpanel1", item5},            {"Form11", "BPanel4", item5},
      {"Form18", "Panel_B", item5},            {"Form18", "spanel", item5},
      {"Form11", "b_button", rgb(255, 255, 205)}, {"Form11", "Panel2", rgb(220, 240, 230)},
      {"Form17", "Edit14", dim_step},          {"Form17", "edit16", dim_step},
      {"Form1", "e_panel", item5},             {"Form1", "sansho_para_panel", item5},
      {"Form1", "VISTA_XP", item5},            {"Form1", "smooz", rgb(210, 195, 112)},
      {"Form1", "panel38", rgb(255, 255, 255)}, {"Form1", "Button8", rgb(220, 240, 230)},
      {"Form17", "Button1", rgb(220, 240, 230)}, {"Form2", "hihyouji", rgb(255, 255, 134)},
      {"Form2", "ghyouji", item5},             {"Form5", "Panel5", rgb(255, 205, 205)},
      {"Form1", "Out_BT_Red", TForm1::btn_red}, {"Form1", "mesh_but", rgb(255, 255, 190)},
  };
  for (const Case& c : cases) {
    // The form and the control are added to the message because one loop covers the whole table.
    EXPECT_EQ(control(c.form, c.name).Color, c.colour) << c.form << " " << c.name;
  }
  // The blue of the parameter-range panels' font is taken from item 6's green.
  EXPECT_EQ(TForm1::panel37.Font.Color, rgb(51, 45, 45));
  EXPECT_EQ(TForm2::ghyouji.Font.Color, rgb(100, 100, 100));
}

// Buttons that show their state by colour: lowered, the dark colour of the theme.
TEST_F(WindowColours, PressedButtonsTakeTheDarkColours) {
  // The theme goes in first, while the buttons are still raised; the pressed colours come from the
  // color_set call after the bevels are changed.
  TForm1::ComboBox4.Text = "イエロー";
  ASSERT_TRUE(TForm1::ComboBox4.Change());
  using window_colours::control;
  for (const char* name : {"i_Panel_3", "Out_BT_Red", "out_BT_Blue", "batch_inf", "shudou", "hida"})
    control("Form1", name).BevelOuter = platform::Bevel::Lowered;
  TForm5::Panel5.BevelOuter = platform::Bevel::Lowered;
  TForm1::CheckBox1.Checked = true;
  TForm1::Edit11.Color = platform::clYellow;  // an error shown: the process list keeps its colour
  // With this theme the list would normally turn to (255, 235, 220), so finding it still white
  // proves that the repaint passed it by.
  TForm2::ListBox_Process.Color = platform::clWhite;
  TForm1::face_p.Visible = true;  // face numbers in the strip: it keeps its colour
  junbanx[6] = 28;
  // A marker colour put in before the repaint; the form must still have it afterwards.
  TForm4::Form.Color = rgb(200, 200, 200);
  TForm1::color_set();
  // Item 12 is (180, 155, 100) in this theme, the toolbar's colour, and 0.4 of it is (72, 62, 40).
  const platform::TColor pressed = rgb(72, 62, 40);  // item 12 x 0.4
  // This panel is not among those lowered above, yet it takes the same dark colour.
  EXPECT_EQ(control("Form1", "j_panel4").Color, pressed);
  for (const char* name : {"i_Panel_3", "Out_BT_Red", "out_BT_Blue"}) {
    EXPECT_EQ(control("Form1", name).Color, pressed) << name;
    EXPECT_EQ(control("Form1", name).Font.Color, platform::clWhite) << name;
  }
  EXPECT_EQ(TForm1::batch_inf.Color, rgb(49, 43, 40));
  EXPECT_EQ(TForm1::shudou.Color, rgb(100, 0, 0));
  EXPECT_EQ(TForm1::shudou.Font.Color, rgb(255, 255, 220));
  // A raised Panel5 is (255, 205, 205) with this theme; lowered, it changes to the RColor_P3 shade
  // with white text.
  EXPECT_EQ(TForm5::Panel5.Color, TForm4::RColor_P3(1));
  EXPECT_EQ(TForm5::Panel5.Font.Color, platform::clWhite);
  EXPECT_EQ(TForm1::hida.Color, TForm4::RColor_P2(1));
  // With hida lowered, the ticked box blends in with the panel colour, and migi follows it
  // although it is not pressed itself.
  EXPECT_EQ(TForm1::CheckBox1.Color, TForm1::torikomi_panel.Color) << "a placement is pressed";
  EXPECT_EQ(TForm1::migi.Color, TForm1::CheckBox1.Color);
  EXPECT_EQ(TForm2::ListBox_Process.Color, platform::clWhite);
  EXPECT_EQ(TForm4::Form.Color, rgb(200, 200, 200));
  TForm1::hida.BevelOuter = platform::Bevel::Raised;
  // Raising hida does not recolour the box by itself. The repaint finds it still ticked with no
  // placement pressed, and gives it the (255, 205, 205) colour.
  TForm1::color_set();
  EXPECT_EQ(TForm1::CheckBox1.Color, rgb(255, 205, 205)) << "ticked, neither placement pressed";
}

}  // namespace
}  // namespace rv::view_test
