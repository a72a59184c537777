// The layout-settings dialog as a user meets it: the menu entry opens it laid out, typed widths
// are checked when it closes, a typed launch-button height is taken only in range, and the
// values reach the settings file.
#include "view/layout_dialog.h"

#include "launchers/launch_panel.h"
#include "launchers/prepost_strip.h"
#include "platform/application.h"
#include "platform/widget_edges.h"
#include "shell/information_window_ops.h"
#include "shell/settings_file.h"
#include "view/main_window.h"
#include "view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

class LayoutDialog : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    BitBtn_ueue.Show();  // the main screen is up
    Form.Width = 1280;
    Form.Height = 760;
  }
  static void type(platform::Edit& field, const std::string& text) {
    field.Text = text;
    field.Change();
  }
};

// "定型処理パネル" lays the routine strip out again with the widths typed, only while the
// strip is shown in a grid of columns.
TEST_F(LayoutDialog, RoutineStripLabelLaysTheShownStripOutAgain) {
  struct Case {
    bool shown;
    int columns, width;
  };
  ASSERT_TRUE(kidou_mac.Click());
  for (const Case& c : {Case{false, 3, 33}, Case{true, 0, 33}, Case{true, 3, 50}, Case{true, 5, 50}}) {
    TForm18::first_items(1).Width = 33;
    TForm18::Form.Visible = c.shown;
    TForm18::post_form_typ = c.columns;
    ui_strip_size[3] = 50;
    ASSERT_TRUE(teikei_setp.Click());
    EXPECT_EQ(TForm18::first_items(1).Width, c.width) << c.shown << " " << c.columns;
  }
}

TEST_F(LayoutDialog, MenuEntryOpensTheDialogLaidOutInItsColumns) {
  ASSERT_TRUE(kidou_mac.Click());
  ASSERT_TRUE(Set_Whole_Style.Visible);
  EXPECT_TRUE(Macro_Panel.Visible);
  EXPECT_EQ(Panel35.BevelOuter, platform::Bevel::Raised);
  EXPECT_EQ(Panel35.Color, platform::rgb(205, 220, 255));
  // Right-hand column: labels 2 apart, the lists at their labels' tops, 45-wide lists.
  EXPECT_EQ(Design_panel.Top, 78);
  EXPECT_EQ(Panel83.Top, 78 - Panel69.Height - 2);
  EXPECT_EQ(Panel71.Top, platform::bottom(Design_panel) + 2);
  EXPECT_EQ(Panel69.Top, platform::bottom(Panel71) + 2);
  EXPECT_EQ(hojyo_set_panel.Top, platform::bottom(Panel69) + 2);
  EXPECT_EQ(Combo_kankaku.Left, platform::right(combo_sentaku_num) + 2);
  for (const platform::Widget* w : std::initializer_list<const platform::Widget*>{&design_combo, &design_color, &Edit45, &set_min_max_f4, &Panel35, &Panel30})
    EXPECT_EQ(w->Width, 45) << w->name();
  EXPECT_EQ(platform::right(Panel71), combo_sentaku_num.Left - 2);
  EXPECT_EQ(platform::right(Combo_elemNode), platform::right(set_min_max_f4));
  EXPECT_EQ(Set_Whole_Style.Width, platform::right(Combo_kankaku) + 6);
  EXPECT_EQ(Set_Whole_Style.Height, platform::bottom(Panel21) + 5);
  // The drawing options fill the red panel; the width grid's thirds and halves.
  EXPECT_EQ(ik_idou.Left, platform::right(Panel81) + 1);
  EXPECT_EQ(platform::right(ik_idou), Panel45.Width - 2);
  EXPECT_EQ(Panel45.Height, platform::bottom(Panel82) + 2);
  EXPECT_EQ(Edit24.Width, 114 / 3 + 3);
  EXPECT_EQ(platform::right(Edit49), platform::right(Panel41));
  EXPECT_EQ(Edit40.Width, 57);
  EXPECT_EQ(Edit37.Width, 132 / 3 + 3);
  EXPECT_EQ(platform::right(Edit_koum), platform::right(Panel68));
  EXPECT_EQ(Edit20.Width, 60);
  EXPECT_EQ(Edit20.Font.Color, platform::clBlack) << "editing look";
}

TEST_F(LayoutDialog, ClosingChecksTheWidths) {
  struct Case {
    int screen;
    const char *launch, *selected, *strip, *strip_selected;
    const char *want_launch, *want_selected, *want_strip, *want_strip_selected;
  };
  const Case cases[] = {
      {1280, "110", "80", "150", "100", "90", "90", "148", "148"},
      {1366, "110", "80", "239", "150", "100", "100", "236", "236"},
      // A text that is not a number keeps the width before; a strip width of two characters
      // goes back to 152 (the strip check waits for three-character widths).
      {1280, "x", "200", "12", "160", "100", "150", "152", "160"},
  };
  for (const Case& c : cases) {
    platform::set_screen_size({c.screen, 900});
    ASSERT_TRUE(kidou_mac.Click());
    type(Edit24, c.launch);
    type(Edit26, c.selected);
    type(Edit20, c.strip);
    type(Edit21, c.strip_selected);
    ASSERT_TRUE(Panel30.Click());
    EXPECT_FALSE(Set_Whole_Style.Visible);
    EXPECT_EQ(Edit24.Text, c.want_launch) << c.screen << " " << c.launch;
    EXPECT_EQ(Edit26.Text, c.want_selected) << c.selected;
    EXPECT_EQ(Edit20.Text, c.want_strip) << c.strip;
    EXPECT_EQ(Edit21.Text, c.want_strip_selected) << c.strip_selected;
  }
}

TEST_F(LayoutDialog, LaunchButtonHeightIsTakenOnlyInRange) {
  ASSERT_TRUE(kidou_mac.Click());
  struct Case {
    const char* text;
    int height;  // the height kept afterwards
  };
  const Case cases[] = {{"13", 13}, {"12", 13}, {"22", 13}, {"-21", -21}, {"1a", -21}, {"-9", -21}, {"21", 21}};
  for (const Case& c : cases) {
    type(Edit49, c.text);
    EXPECT_EQ(TForm13::Etaka, c.height) << c.text;
  }
  // Not taken while the settings are being applied (the Set button is down).
  Panel35.BevelOuter = platform::Bevel::Lowered;
  type(Edit49, "15");
  EXPECT_EQ(TForm13::Etaka, 21);
}

TEST_F(LayoutDialog, TypedWidthsReachTheSettingsFile) {
  ASSERT_TRUE(kidou_mac.Click());
  type(Edit40, "300");
  type(Edit20, "200");
  ASSERT_TRUE(Panel30.Click());
  const std::string file = "C:\\layout_V15J1.ini";
  Wsetfile_F2k(file);
  Edit40.Text = "222";
  Edit20.Text = "152";
  ASSERT_TRUE(Readfile_F2x(file, 3));
  EXPECT_EQ(Edit40.Text, "300");
  EXPECT_EQ(Edit20.Text, "200");
}

}  // namespace
}  // namespace rv::view_test
