// The step arrows, the drawing-choice menus and the dragging of the overlay boxes on the view,
// through the main window's widget events.
#include <gtest/gtest.h>

#include "view/view_state.h"
#include "interpreter/script_parameters.h"
#include "selection/selection_strip.h"
#include "view/view_navigation.h"
#include "results/result_state.h"
#include "view_navigation_fixture.h"

namespace rv {

extern std::int32_t scr_launch_current;

namespace {

using namespace TForm1;

using Controls = view_test::NavigationTest;

TEST_F(Controls, StepArrowsWalkTheListsFromTheItemOfTheCurrentStep) {
  struct Case {
    platform::Button* button;
    double* step;
    double before, after;
  } cases[] = {
      {&BitBtn22, &view_rot_step, 2.0, 3.0},     // rotation up
      {&BitBtn21, &view_rot_step, 2.0, 1.5},     // rotation down
      {&BitBtn22, &view_rot_step, 45.0, 45.0},   // the last item stays
      {&BitBtn21, &view_rot_step, 0.1, 0.1},     // the first item stays
      {&BitBtn22, &view_rot_step, 2.5, 0.2},     // a step not in the list starts from item 0
      {&BitBtn15, &view_pan_step, 256.0, 512.0}, // unlimited, unlike a choice in the list
      {&BitBtn16, &view_pan_step, 8.0, 4.0},
      {&BitBtn13, &view_zoom_step, 1.08, 1.16},
      {&BitBtn14, &view_zoom_step, 1.08, 1.04},
  };
  for (const auto& c : cases) {
    *c.step = c.before;
    ASSERT_TRUE(c.button->Click()) << c.button->name();
    EXPECT_DOUBLE_EQ(*c.step, c.after) << c.button->name() << " from " << c.before;
  }
  EXPECT_EQ(idou_combo.Text, "4.0");
  EXPECT_EQ(idou_combo.ItemIndex, 15);
  EXPECT_EQ(StatusBar1.Panels[1].Text, "4.0");

  // The move step is remembered for the launch entry last run, whichever arrow was used.
  scr_launch_current = 3;
  view_pan_step = 2.0;
  BitBtn13.Click();
  EXPECT_DOUBLE_EQ(view_pan_step_by_launch[3], 2.0);
  BitBtn15.Click();
  EXPECT_DOUBLE_EQ(view_pan_step_by_launch[3], 4.0);
}

TEST_F(Controls, TheMoveStepFollowsTheLaunchEntryLastRun) {
  scr_launch_current = 2;
  view_pan_step = 8.0;
  view_pan_step_by_launch[2] = 16.0;
  idou_combo.Font.Color = platform::clBlue;  // not black: the entry's step is not taken
  Kpanel_Set();
  EXPECT_DOUBLE_EQ(view_pan_step, 8.0);
  idou_combo.Font.Color = platform::clBlack;
  Kpanel_Set();
  EXPECT_DOUBLE_EQ(view_pan_step, 16.0);
  EXPECT_EQ(idou_combo.Text, "16.0");
  // An entry with no step of its own keeps the current step instead of a zero step.
  scr_launch_current = 5;
  view_pan_step_by_launch[5] = 0.0;
  Kpanel_Set();
  EXPECT_DOUBLE_EQ(view_pan_step, 16.0);
}

TEST_F(Controls, DrawingChoicesCheckAloneAndMirrorTheirCombos) {
  cube_nodes(1, 0);
  element(8, {1, 2, 3, 4, 5, 6, 7, 8});
  index_labels();
  Teisi.Hide();
  struct Case { platform::MenuItem* item; int index; } cases[] = {{&nbyouga, 0}, {&fbyouga, 2}, {&tbyouga, 1}};
  for (const auto& c : cases) {
    const int builds = face_build_count;
    ASSERT_TRUE(c.item->Click());
    EXPECT_EQ(nbyouga.Checked, c.index == 0);
    EXPECT_EQ(tbyouga.Checked, c.index == 1);
    EXPECT_EQ(fbyouga.Checked, c.index == 2);
    EXPECT_EQ(ik_idou.ItemIndex, c.index);
    EXPECT_EQ(ik_idou.Text, ik_idou.Items[c.index]);
    // Only the target elements rebuild the face list.
    EXPECT_EQ(face_build_count > builds, c.index == 1) << c.item->name();
  }

  nbyougam.Click();
  EXPECT_TRUE(nbyougam.Checked);
  EXPECT_FALSE(fbyougam.Checked);
  EXPECT_EQ(m_idou.ItemIndex, 0);
  m_idou.ItemIndex = 1;
  Set_Whole_Style.Show();
  m_idou.Click();
  EXPECT_FALSE(nbyougam.Checked);
  EXPECT_TRUE(fbyougam.Checked);

  // The settings give the combos; the menus follow.
  ik_idou.ItemIndex = 0;
  m_idou.ItemIndex = 0;
  idou_byouga_set();
  EXPECT_TRUE(nbyouga.Checked);
  EXPECT_FALSE(tbyouga.Checked);
  EXPECT_TRUE(nbyougam.Checked);
  EXPECT_FALSE(fbyougam.Checked);
}

class Boxes : public Controls {
 protected:
  void SetUp() override {
    Controls::SetUp();
    view_rot_step = 0.01;
  }
  static void post_mode() {
    TForm11::Form.Show();  // takes the rank box up: no extreme is marked until a test says so
    res_rank_shown = 0;
    TForm4::e_scale.Font.Color = platform::clBlack;
    res_contour_shown = true;
  }
  // A parameter table of one row, its key combo shown: the legend is on the view.
  static void param_table_on_view() {
    param_table_rows = 1;
    para_combo.Show();
  }
};

TEST_F(Boxes, AnEdgeGrabsThePostBoxAndTheDragMovesItInsteadOfTurning) {
  post_mode();
  view_legend_box = {100, 100, 80, 200, 0, 0};
  press(101, 150);  // 1 pixel inside the left edge
  EXPECT_EQ(view_legend_box[4], -1);
  EXPECT_EQ(view_legend_box[5], -50);
  move(301, 160);
  release(301, 160);
  // Moved by the drag; the legend drawn there sizes its box itself.
  EXPECT_EQ(view_legend_box[0], 300);
  EXPECT_EQ(view_legend_box[1], 110);
  EXPECT_DOUBLE_EQ(view_rot_y, 0.0);

  // Inside but away from the edges the press turns the view.
  press(140, 210);
  move(180, 210);
  release(180, 210);
  EXPECT_EQ(view_legend_box[0], 300);
  EXPECT_DOUBLE_EQ(view_rot_y, 2.0);
}

TEST_F(Boxes, WhichPostBoxesCanBeGrabbedAndMoved) {
  view_maxmin_box = {100, 100, 80, 40, 0, 0};
  view_fname_box = {300, 100, 80, 20, 0, 0};
  // Outside the post overlay mode no box is grabbed.
  press(100, 120);
  release(100, 120);
  EXPECT_EQ(view_maxmin_box[4], 0);

  post_mode();
  TForm4::e_scale.Font.Color = platform::clRed;  // the strip asks for the parameter table
  press(300, 110);
  release(300, 110);
  EXPECT_EQ(view_fname_box[5], 0);

  TForm4::e_scale.Font.Color = platform::clBlack;
  press(100, 120);  // the maximum/minimum label only while an extreme is marked
  EXPECT_EQ(view_maxmin_box[5], 0);
  release(100, 120);
  res_rank_shown = 1;
  press(100, 120);
  EXPECT_EQ(view_maxmin_box[5], -20);
  // Without contours the legend and maximum/minimum boxes stay; the file name moves anyway.
  res_contour_shown = false;
  move(150, 150);
  EXPECT_EQ(view_maxmin_box[0], 100);
  release(150, 150);
  press(380, 119);
  move(400, 200);
  EXPECT_EQ(view_fname_box[0], 300 + 20);
  EXPECT_EQ(view_fname_box[1], 100 + 81);
  release(400, 200);
  EXPECT_EQ(view_fname_box[4], 0);
}

TEST_F(Boxes, TheParameterTableStaysInsideTheWindow) {
  param_table_on_view();
  view_param_box = {100, 100, 200, 100, 0, 0};
  press(100, 150);
  EXPECT_FALSE(view_resort);
  move(-500, -500);
  EXPECT_EQ(view_param_box[0], 1);
  EXPECT_EQ(view_param_box[1], 1);
  move(5000, 5000);
  EXPECT_EQ(view_param_box[0], Form.Width - 150);
  EXPECT_EQ(view_param_box[1], Form.Height - 150);
  release(5000, 5000);
  EXPECT_EQ(view_param_box[4], 0);
  EXPECT_EQ(view_param_box[5], 0);
  EXPECT_DOUBLE_EQ(view_rot_y, 0.0);
}

TEST_F(Boxes, APressInTheParameterTableNeverTurns) {
  param_table_on_view();
  view_param_box = {100, 100, 200, 100, 0, 0};
  for (int x : {250, 150}) {  // the table's rightmost 80 pixels and its body (whose click redraws it)
    press(x, 150);
    move(x + 60, 150);
    release(x + 60, 150);
    EXPECT_DOUBLE_EQ(view_rot_y, 0.0) << x;
  }
  // Only in its window, or with no table at all (the key combo still shown), the table is
  // not on the view: the press turns.
  para_nomi.Checked = true;
  press(150, 150);
  move(190, 150);
  release(190, 150);
  EXPECT_DOUBLE_EQ(view_rot_y, 2.0);
  para_nomi.Checked = false;
  param_table_rows = 0;
  view_param_box = {100, 100, 200, 100, 0, 0};
  press(150, 150);
  move(190, 150);
  release(190, 150);
  EXPECT_DOUBLE_EQ(view_rot_y, 4.0);
}

TEST_F(Boxes, WithTheCaptureWindowShownTheTableBodyLeadsToTheCorners) {
  param_table_on_view();
  view_param_box = {100, 100, 200, 100, 0, 0};
  TForm8::Form.Show();
  view_capture_rect = {150, 150, 400, 400, 250, 250};
  press(152, 151);
  EXPECT_EQ(view_capture_corner, 1);
  move(160, 170);
  release(160, 170);
  EXPECT_EQ(view_capture_rect[0], 158);
  EXPECT_EQ(view_capture_rect[1], 169);
  EXPECT_EQ(view_capture_rect[4], 242);
  EXPECT_DOUBLE_EQ(view_rot_y, 0.0);
}

}  // namespace
}  // namespace rv
