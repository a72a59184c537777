// The axis and marker dialog as a user meets it: opened from the display menu, arrow and marker
// sizes typed and set, the head style and the mode list.
#include "shell/axis_marker_dialog.h"

#include "mesh/coordinate_systems.h"
#include "script_window/script_slots.h"
#include "selection/selection_strip.h"
#include "view/axes.h"
#include "view/view_state.h"
#include "shell/layout_settings.h"
#include "view/axes.h"
#include "script_window/script_window_frame.h"
#include "view/main_window.h"
#include "view/view_test_support.h"

// In the dialog's own namespace, so that its controls' names (Form, Edit1, ...) are its own
// whatever other windows' names the tests batched with this file bring in.
namespace rv::TForm5 {
namespace {

using namespace view_test;

class AxisMarkerDialog : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    ASSERT_TRUE(TForm1::jiku_h.Click());
  }
  static void type(platform::Edit& field, const std::string& text) {
    field.Text = text;
    field.Change();
  }
};

// Pixels of a picture in the colour of an axis line (pure red, green (0, 128, 0) or blue).
int axis_pixels(const platform::Bitmap& picture) {
  int n = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const platform::TColor c = picture.Canvas.Pixels(x, y) & 0xFFFFFF;
      n += c == platform::clRed || c == platform::clBlue || c == platform::rgb(0, 128, 0) ? 1 : 0;
    }
  return n;
}

// Set shows the global axes, and the cylindrical ones where a numbered system exists; without
// a model the view shows the axes alone on white.
TEST_F(AxisMarkerDialog, SetShowsTheAxesEvenWithoutAModel) {
  struct Case {
    std::int32_t systems;
    platform::MenuItem* checked;
  };
  for (const Case& c : {Case{0, &TForm1::h_zahyou_2}, Case{1, &TForm1::h_zahyou_3}}) {
    TForm3::zahyou_set(1);
    scr_csys_count = c.systems;
    scr_csys_table[1].origin = {1, 2, 3};
    scr_csys_table[1].angle = {0, 90, 0};
    ASSERT_TRUE(TForm1::h_zahyou_1.Checked);
    TForm1::WindowBMP.SetSize(TForm1::BakBMP.Width(), TForm1::BakBMP.Height());
    TForm1::WindowBMP.Canvas.Brush.Color = platform::clBlack;
    TForm1::WindowBMP.Canvas.FillRect({0, 0, TForm1::WindowBMP.Width(), TForm1::WindowBMP.Height()});
    ASSERT_TRUE(Panel5.Click());
    EXPECT_TRUE(c.checked->Checked) << c.systems;
    EXPECT_EQ(TForm4::v_zahyou.BevelOuter, platform::Bevel::Lowered);
    if (c.systems > 0) {
      EXPECT_GT(axis_pixels(TForm1::WindowBMP), 20) << "the cylindrical axes drawn";
    }
    EXPECT_EQ(TForm1::WindowBMP.Canvas.Pixels(2, 2) & 0xFFFFFF, platform::clWhite) << "on white";
  }
}

TEST(AxisMarkerRows, ExtractingModeOfAStripRow) {
  platform::ComboBox* modes[] = {&TForm4::smode_1, &TForm4::smode_2, &TForm4::smode_3,
                                 &TForm4::smode_4, &TForm4::smode_5, &TForm4::smode_6};
  for (int m = 0; m <= 7; ++m) {
    for (platform::ComboBox* b : modes) b->Text = "x";
    chushutu_set(m);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(modes[k - 1]->Text, k == m ? "抜出し" : "x") << m << " " << k;
  }
}

TEST_F(AxisMarkerDialog, MenuEntryOpensTheDialogCheckedUntilItCloses) {
  EXPECT_TRUE(Form.Visible);
  EXPECT_TRUE(TForm1::jiku_h.Checked);
  EXPECT_FALSE(Zen_PrePo_combo.Enabled);
  type(Edit6, "20");
  EXPECT_EQ(Panel5.BevelOuter, platform::Bevel::Raised) << "a change is not applied yet";
  ASSERT_TRUE(Panel4.Click());
  EXPECT_FALSE(Form.Visible);
  EXPECT_FALSE(TForm1::jiku_h.Checked);
}

TEST_F(AxisMarkerDialog, MarkerSizesAreClampedAndShown) {
  struct Case {
    const char *width, *angle;
    int stored_width, stored_angle;
    const char *shown_width, *shown_angle;
  };
  const Case cases[] = {
      {"3", "20", 5, 20, "5", "20"},      // the angle may go below the label's 30
      {"80", "200", 50, 120, "50", "120"},
      {"abc", "10", 50, 15, "50", "15"},  // not a whole number: the stored width stays
      {"", "-5", 50, 15, "50", "15"},
  };
  for (const Case& c : cases) {
    type(Edit6, c.width);
    type(Edit7, c.angle);
    ASSERT_TRUE(Panel5.Click());
    EXPECT_EQ(TForm2::ivb[3], c.stored_width) << c.width;
    EXPECT_EQ(TForm2::ivb[4], c.stored_angle) << c.angle;
    EXPECT_EQ(Edit6.Text, c.shown_width);
    EXPECT_EQ(Edit7.Text, c.shown_angle);
  }
}

TEST_F(AxisMarkerDialog, ArrowLengthGivesTheAxisSizes) {
  scr_launch_current = 4;
  type(Edit1, "20");
  type(Edit5, "45");
  ASSERT_TRUE(Panel5.Click());
  const double rows[5] = {20, 7.5, 10, 4, 45};
  for (int r = 0; r < 5; ++r) {
    EXPECT_DOUBLE_EQ(view_axis_marker[r][0], rows[r]) << r;
    EXPECT_DOUBLE_EQ(view_axis_marker[r][4], rows[r]) << "kept for launch entry 4, row " << r;
  }
  for (const char* text : {"0", "-4", "x"}) {
    type(Edit1, text);
    ASSERT_TRUE(Panel5.Click());
    EXPECT_DOUBLE_EQ(view_axis_marker[0][0], 20) << text;
  }
}

TEST_F(AxisMarkerDialog, HeadStyleAndModeList) {
  ASSERT_TRUE(Radio_yaji_sen.Click());
  EXPECT_EQ(Blue_panel.Left, 101);
  EXPECT_EQ(zen_set(-10), 0) << "outlined heads";
  ASSERT_TRUE(radio_yaji_ume.Click());
  EXPECT_EQ(zen_set(-10), 1);
  Zen_PrePo_combo.Enabled = true;
  for (int entry : {1, 2}) {
    Zen_PrePo_combo.ItemIndex = entry;
    ASSERT_TRUE(Zen_PrePo_combo.Click());
    EXPECT_EQ(Zen_PrePo_combo.ItemIndex, 0);
    EXPECT_EQ(Zen_PrePo_combo.Text, "全般");
  }
  // The X-axis colouring: red shows the red samples.
  xjiku_combo.ItemIndex = 1;
  ASSERT_TRUE(xjiku_combo.Click());
  EXPECT_TRUE(Red_panel.Visible);
  EXPECT_FALSE(Blue_panel.Visible);
}

}  // namespace
}  // namespace rv::TForm5
