// The colour set and the themes: the colours of the view picture and of the windows follow
// the user's colour items and the chosen theme.
#include "shell/colour_set.h"

#include "selection/edge_list.h"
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

class WindowColours : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    TForm3::Label5.Visible = true;  // flat painting
  }

  // One square shell of 2 x 2 at z = 0, not marked, painted in the shell colour; the colour
  // of the picture at its centre.
  platform::TColor shell_picture_centre() {
    node(1, 0, 0, 0);
    node(2, 0, 2, 0);
    node(3, 2, 2, 0);
    node(4, 2, 0, 0);
    element(4, {1, 2, 3, 4}, 1);
    index_labels();
    view_shade_filter = -1;
    view_mode = 12;
    view_focus_x = view_focus_y = 1;
    view_scale = 100;
    TForm1::Kaiten(0, 0, 0);
    TForm1::byouga_byouga();
    TForm1::Byouga_e(true);
    return TForm1::BakBMP.Canvas.Pixels(static_cast<int>(view_offset_x), static_cast<int>(view_offset_y));
  }
};

TEST(ColourValues, RColorClampsAndRColordRoundsHalvesToEven) {
  EXPECT_EQ(TForm1::RColor(300, -5, 128), rgb(255, 0, 128));
  EXPECT_EQ(TForm1::RColord(12.5, 13.5, 254.6), rgb(12, 14, 255));
}

TEST_F(WindowColours, TheShellColourIsTheColourOfTheViewPicture) {
  ui_color_rgb[1] = 10;
  ui_color_rgb[2] = 200;
  ui_color_rgb[3] = 30;
  TForm1::color_set();
  EXPECT_EQ(TForm3::p_omo.Color, rgb(10, 200, 30));
  EXPECT_EQ(TForm3::p_ura.Color, rgb(4, 80, 12)) << "the back: the front times 0.4";
  EXPECT_EQ(shell_picture_centre(), rgb(10, 200, 30));
}

TEST_F(WindowColours, BackShadeTextThatIsNotARealBecomesPointFour) {
  TForm3::Edit5.Text = "dark";
  TForm1::color_set();
  EXPECT_DOUBLE_EQ(view_back_shade, 0.4);
  EXPECT_EQ(TForm3::Edit5.Text, "0.4");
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
  const platform::TColor shells = TForm3::p_omo.Color;
  for (const Case& c : cases) {
    TForm1::ComboBox4.Text = c.name;
    ASSERT_TRUE(TForm1::ComboBox4.Change());
    EXPECT_EQ(ui_color_theme, c.theme) << c.name;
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
  TForm1::shoki_color(5);
  EXPECT_EQ(ui_theme_rgb[0][5], 215);
  ui_theme_rgb[0][5] = 1;
  TForm1::shoki_color(15);
  EXPECT_EQ(ui_theme_rgb[0][5], 1);
  TForm3::color_ListBox.ItemIndex = 0;
  ASSERT_TRUE(TForm3::color_ListBox.Click());
  EXPECT_EQ(ui_color_theme, 0);
  EXPECT_EQ(ui_color_rgb[3 * 5 + 1], 215) << "item 6 of the own colours";
  EXPECT_EQ(ui_color_rgb[3 * 5 + 3], 185);
}

}  // namespace
}  // namespace rv::view_test
