// The range box of the main window: its length and place from the layout dialog, dragging it
// to another place, and its set and clear buttons.
#include "view/range_box.h"

#include "platform/widget_edges.h"
#include "selection/selection_strip.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

// Each test starts from the same horizontal limits, 4 from Batch_Panel and 900 from out_panel, and
// the expected lengths and places are worked out from these numbers.
class RangeBox : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    out_panel.SetBounds(900, 73, 200, 26);  // R, the right limit, is its left edge
    Batch_Panel.Left = 4;
    Edit_box.Show();
    nryk_hyojyo.Show();
    Set_Whole_Style.Show();  // the layout dialog holds the place choice
  }
  // Measures to the right edge of Edit_mid_d even while that field is hidden, so
  // edit_box_place_length() has to keep it ending where the row ends.
  static int length() { return platform::right(Edit_mid_d) - Edit_min_D.Left; }
  // A failed ASSERT_TRUE returns from this helper alone, so the calling test still runs on.
  static void place(int entry) {
    set_min_max_f4.ItemIndex = entry;
    ASSERT_TRUE(set_min_max_f4.Change());
  }
};

TEST_F(RangeBox, TheLengthComesFromTheDialogWithinItsLimits) {
  struct Case {
    const char* text;
    int length;
    const char* after;  // the dialog's field afterwards
  };
  // Unreadable text falls back to 400 and is rewritten in the field. A number out of range limits
  // only the box: 150 gives 200 and 900 gives 740, while the typed text stays.
  const Case cases[] = {{"abc", 400, "400"}, {"150", 200, "150"}, {"500", 500, "500"}, {"900", 900 - 160, "900"}};
  for (const Case& c : cases) {
    Edit45.Text = c.text;
    edit_box_place_length();
    EXPECT_EQ(length(), c.length) << c.text;
    EXPECT_EQ(Edit45.Text, c.after) << c.text;
    EXPECT_EQ(Edit_min_D.Width, c.length / 2) << "minimum and maximum share the length";
    EXPECT_EQ(f4_edit_set.Left, platform::right(Edit_mid_d) + 3);
    EXPECT_EQ(Edit_box.Width, platform::right(f4_edit_set) + 3);
  }
  // Once shown, the middle field takes 120 of the 500, and minimum and maximum halve the rest: 380
  // / 2 = 190.
  Edit_mid_d.Show();
  Edit45.Text = "500";
  edit_box_place_length();
  EXPECT_EQ(edit_max_d.Width, 190);
  EXPECT_EQ(Edit_mid_d.Width, 120);
  EXPECT_EQ(length(), 500);
}

TEST_F(RangeBox, ThePlaceChoiceSetsTheLabelAndTheBoxBesideIt) {
  Edit45.Text = "400";
  place(0);
  // Label and box stand side by side and end 8 pixels short of the right limit.
  EXPECT_EQ(nryk_hyojyo.Left, 900 - Edit_box.Width - nryk_hyojyo.Width - 8) << "right";
  EXPECT_EQ(Edit_box.Left, platform::right(nryk_hyojyo));
  EXPECT_EQ(Edit_box.Top, out_panel.Top);
  place(1);
  EXPECT_EQ(nryk_hyojyo.Left, (900 - 4 - Edit_box.Width - nryk_hyojyo.Width) / 2) << "middle";
  place(2);
  EXPECT_EQ(nryk_hyojyo.Left, 4) << "left";
  place(3);
  EXPECT_EQ(nryk_hyojyo.Left, 4) << "hidden: unchanged";
}

TEST_F(RangeBox, ADraggedBoxTakesThePlaceItIsDroppedAt) {
  Edit45.Text = "400";
  place(0);
  Edit_boxMouseDown(15);
  EXPECT_EQ(ui_edit_box_drag, 0) << "the first 20 pixels start nothing";
  Edit_boxMouseDown(30);
  EXPECT_EQ(ui_edit_box_drag, -30);
  EXPECT_TRUE(Panel75.Visible);
  EXPECT_FALSE(nryk_hyojyo.Visible);
  // A move adds the mouse position and ui_edit_box_drag to the current left edge: Left + (30 -
  // Left + 79) - 30 = 79, just under the limit of 80.
  Edit_boxMouseMove(30 - (Edit_box.Left - 79));  // the box's left edge to 79
  EXPECT_EQ(Edit_box.Left, 79);
  Edit_boxMouseUp();
  EXPECT_EQ(set_min_max_f4.ItemIndex, 2) << "dropped left of 80: the left place";
  EXPECT_EQ(nryk_hyojyo.Left, 4);
  EXPECT_EQ(ui_edit_box_drag, 0);
  EXPECT_FALSE(Panel75.Visible);
  EXPECT_TRUE(nryk_hyojyo.Visible);

  Edit_boxMouseDown(30);
  Edit_boxMouseMove(30 + 2000);
  EXPECT_EQ(platform::right(Edit_box), platform::right(BitBtn_migi)) << "not past the move buttons";
  Edit_boxMouseUp();
  EXPECT_EQ(set_min_max_f4.ItemIndex, 0);
}

TEST_F(RangeBox, SetWritesTheValuesIntoTheStripColumnAndTheProcessBar) {
  TForm4::j_edit_target = 2;
  Edit_min_D.Text = "1+1";
  edit_max_d.Text = "10/4";
  ASSERT_TRUE(f4_edit_set.Click());
  const TForm4::StripColumn column = TForm4::strip_column(2);
  // The strip keeps the expressions as typed, while the status bar shows their values, 2 and 2.5.
  EXPECT_EQ(column.lower.Text, "1+1");
  EXPECT_EQ(column.upper.Text, "10/4");
  EXPECT_EQ(StatusBar3.Panels.at(1).Text, " 2 ～ 2.5");
  EXPECT_EQ(f4_edit_set.BevelOuter, platform::Bevel::Raised);
  Edit_mid_d.Show();
  Edit_mid_d.Text = "7";
  ASSERT_TRUE(f4_edit_set.Click());
  // The column was fetched before this second click, so its members must refer to the live
  // controls for the new step to appear here.
  EXPECT_EQ(column.step.Text, "7");
  EXPECT_EQ(StatusBar3.Panels.at(1).Text, " 2 ～ 2.5 - 7");

  ASSERT_TRUE(Panel55.Click());
  EXPECT_FALSE(Edit_box.Visible);
  EXPECT_FALSE(nryk_hyojyo.Visible);
}

}  // namespace
}  // namespace rv::view_test
