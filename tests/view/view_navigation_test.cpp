// Turning, moving and zooming the main view through the main window's widget events.
#include <gtest/gtest.h>

#include "view/view_state.h"
#include "view/view_navigation.h"
#include "view_navigation_fixture.h"

namespace rv {
namespace {

using Navigation = view_test::NavigationTest;

TEST_F(Navigation, TwentyPixelsTurnOneDegreeThenSnapToTheStep) {
  view_rot_step = 1.0;
  drag(100, 100, 120, 100);
  EXPECT_DOUBLE_EQ(view_rot_y, 1.0);
  EXPECT_DOUBLE_EQ(view_rot_x, 0.0);

  view_rot_y = 0;
  view_rot_step = 2.0;  // the default step: 1 degree snaps up to 2
  drag(100, 100, 120, 100);
  EXPECT_DOUBLE_EQ(view_rot_y, 2.0);
  EXPECT_EQ(view_turn_drag, 0);
}

TEST_F(Navigation, DragDistancesRoundHalfToEven) {
  view_rot_step = 0.01;
  struct Case { int dx; double degrees; } cases[] = {{10, 0.0}, {30, 2.0}, {50, 2.0}, {-20, -1.0}};
  for (const auto& c : cases) {
    view_rot_y = 0;
    drag(200, 200, 200 + c.dx, 200);
    EXPECT_DOUBLE_EQ(view_rot_y, c.degrees) << c.dx << " pixels";
  }
}

TEST_F(Navigation, UpsideDownReversesTheVerticalTurnButNeverTurnsZ) {
  view_rot_step = 0.01;
  view_rot_z = 7;
  struct Case { double rot_y; double rot_x_after_down_drag; } cases[] = {
      {0, -2.0}, {180, 2.0}, {90, -2.0}, {270, -2.0}, {-180, 2.0}};
  for (const auto& c : cases) {
    view_rot_x = 0;
    view_rot_y = c.rot_y;
    drag(50, 50, 50, 90);
    EXPECT_DOUBLE_EQ(view_rot_x, c.rot_x_after_down_drag) << "rot_y " << c.rot_y;
    EXPECT_DOUBLE_EQ(view_rot_z, 7.0);
  }
}

TEST_F(Navigation, SnappingMovesUpToTheStepOnAHundredthGrid) {
  struct Case { double step, angle, snapped; } cases[] = {
      {1.0, 1.5, 2.0}, {1.0, -1.5, -1.0}, {0.001, 12.3456, 12.35}, {2.0, 3.0, 4.0}, {45.0, 10.0, 45.0}};
  for (const auto& c : cases) {
    view_rot_step = c.step;
    view_rot_x = c.angle;
    TForm1::rak_refine(1);
    EXPECT_DOUBLE_EQ(view_rot_x, c.snapped) << c.angle << " step " << c.step;
  }
}

TEST_F(Navigation, BusyOrCaptureWindowStopsTheTurn) {
  ui_busy = 1;
  drag(0, 0, 100, 0);
  EXPECT_DOUBLE_EQ(view_rot_y, 0.0);
  ui_busy = 0;

  TForm8::Form.Show();
  // (Within the part of the view a rectangle may cover: from y = 29 down.)
  view_capture_rect = {10, 40, 15, 44, 5, 4};
  drag(100, 130, 300, 130);  // away from both corners: nothing turns, nothing moves
  EXPECT_DOUBLE_EQ(view_rot_y, 0.0);
  EXPECT_EQ(view_capture_rect[0], 10);

  // Both corners within 9 pixels of the press: the second one is held and follows.
  drag(12, 42, 42, 52);
  EXPECT_EQ(view_capture_rect[0], 10);
  EXPECT_EQ(view_capture_rect[2], 45);
  EXPECT_EQ(view_capture_rect[3], 54);
  EXPECT_EQ(view_capture_rect[4], 35);
  EXPECT_EQ(view_capture_corner, 0);

  // After a nudge (corner state 3) the next press grabs nothing.
  view_capture_corner = 3;
  drag(10, 40, 60, 90);
  EXPECT_EQ(view_capture_rect[0], 10);
  EXPECT_EQ(view_capture_corner, 0);
}

TEST_F(Navigation, ZoomAndMoveButtons) {
  node(1, 0, 0, 0);
  TForm1::Teisi.Hide();
  view_scale = 10;
  view_focus_x = view_focus_y = 0;
  view_pan_step = 8;
  TForm1::BitBtn2.Click();
  EXPECT_DOUBLE_EQ(view_scale, 10 * 1.08);
  TForm1::BitBtn1.Click();
  EXPECT_DOUBLE_EQ(view_scale, 10);
  TForm1::BitBtn_migi.Click();
  TForm1::BitBtn_ueue.Click();
  EXPECT_DOUBLE_EQ(view_focus_x, 8);
  EXPECT_DOUBLE_EQ(view_focus_y, -8);
}

TEST_F(Navigation, StepCombosTakeOnlyListedRealNumbers) {
  TForm1::idou_combo.Text = "512.0";
  TForm1::idou_combo.Click();
  EXPECT_DOUBLE_EQ(view_pan_step, 256.0);
  EXPECT_EQ(TForm1::idou_combo.Text, "256.0");

  TForm1::ComboBox8.Text = "abc";
  TForm1::ComboBox8.Click();
  EXPECT_DOUBLE_EQ(view_rot_step, 2.0);

  TForm1::kakudai_combo.Text = "1.32";
  TForm1::kakudai_combo.Click();
  EXPECT_DOUBLE_EQ(view_zoom_step, 1.32);
}

}  // namespace
}  // namespace rv
