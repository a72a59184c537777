// The view window (standard and registered views) and the image capture window.
#include <cmath>
#include <string>

#include "decks/view_run_commands.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/image_io.h"
#include "platform/picture_clipboard.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/image_capture_window.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_navigation.h"
#include "view/view_test_support.h"
#include "view/view_window.h"

namespace rv::view_test {
namespace {

// Drives the view window and the capture window through the global view state they share. A test
// puts angles, focus, scale or a rectangle into the globals, calls a window handler, and reads
// back the globals, the panels, the status text or the logged dialogs. Answers to dialogs are
// queued before the call that asks for them. The capture tests further down reuse this model and
// add a clipboard of their own.
class ViewWindowTest : public ViewTest {
 protected:
  // The element refers to nodes 1 to 8, so the nodes go in first. Kaiten comes last and leaves the
  // view unturned, the state from which the tests start.
  void SetUp() override {
    ViewTest::SetUp();
    cube_nodes(1, 0);
    element(8, {1, 2, 3, 4, 5, 6, 7, 8});
    elem_flag.at(1, 1) = 1;
    index_labels();
    view_mode = 11;
    TForm1::Kaiten(0, 0, 0);
  }

  // Screen points of three model points: the projection as the picture sees it.
  static std::vector<double> projection_of_points() {
    // Kaiten_xyz leaves its result in the shared view_point_xy, so both coordinates are copied
    // before the next point overwrites them. The result is six numbers, x and y for each point in
    // turn.
    std::vector<double> out;
    // Only the first entry spells out its type; the braced entries after it take theirs from it,
    // so it has to stay.
    for (auto p : {std::array<double, 3>{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}) {
      TForm1::Kaiten_xyz(p[0], p[1], p[2]);
      out.push_back(view_point_xy[0]);
      out.push_back(view_point_xy[1]);
    }
    return out;
  }
};

TEST_F(ViewWindowTest, StandardViews) {
  struct Case {
    int button;
    bool z_up;
    double x, y, z;
  } cases[] = {
      {1, false, -90, 0, 0}, {2, false, 90, 0, 0}, {3, false, 0, 90, 0},  {4, false, 0, -90, 0},
      {5, false, 0, 0, 0},   {6, false, 0, 180, 0}, {1, true, -90, 0, 0}, {2, true, -90, 180, 0},
      {3, true, -90, -90, 0}, {4, true, -90, 90, 0}, {6, true, 0, 180, 0},
  };
  for (const Case& c : cases) {
    view_z_up = c.z_up;
    // No expected angle is 7, so an axis that standard_view fails to set shows up as a mismatch.
    view_rot_x = view_rot_y = view_rot_z = 7;
    TForm7::standard_view(c.button);
    EXPECT_DOUBLE_EQ(view_rot_x, c.x) << c.button << (c.z_up ? " z-up" : "");
    EXPECT_DOUBLE_EQ(view_rot_y, c.y) << c.button;
    EXPECT_DOUBLE_EQ(view_rot_z, c.z) << c.button;
  }
  // The last row of the table is button 6, hence Panel14; a row added after it with another button
  // changes which panel is pressed here.
  EXPECT_EQ(TForm7::Panel14.BevelOuter, platform::Bevel::Lowered) << "the last view's button is pressed";
}

TEST_F(ViewWindowTest, ARegisteredViewRecalledGivesTheSameProjection) {
  view_rot_x = 23, view_rot_y = -41, view_rot_z = 12.5;
  view_focus_x = 0.4, view_focus_y = 0.7, view_scale = 37.25;
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
  // Taken only after Kaiten has put the three angles in force, since the helper projects with
  // whatever rotation is current.
  const std::vector<double> before = projection_of_points();
  // A page holds six views, so slot 2 of page 3 is view (3 - 1) * 6 + 2 = 14.
  TForm7::touroku_panel_reset(3);
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm1::touroku_zz(2);  // view 14
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_EQ(platform::dialog_log().back().text, "視点登録 ( 14 ) します。 よろしいですか？　");
  // Registered values are whole thousandths: 23 degrees becomes 23000 and the scale 37.25 becomes
  // 37250.
  EXPECT_EQ(view_registered[14][0], 23000);
  EXPECT_EQ(view_registered[14][5], 37250);
  // Elsewhere, then back.
  TForm7::standard_view(5);
  // The standard view has already replaced the angles; focus and scale are spoilt too, so that the
  // recall has to bring back every part of the projection.
  view_focus_x = 9, view_scale = 3;
  TForm7::touroku_zv(2);
  EXPECT_DOUBLE_EQ(view_rot_y, -41);
  // Kaiten is not called here, so touroku_zv must itself have put the recalled rotation in force.
  // The values chosen have at most three decimals, so storing them in thousandths loses nothing
  // and the tight tolerance holds.
  const std::vector<double> after = projection_of_points();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(after[k], before[k], 1e-9) << k;
  EXPECT_EQ(TForm7::Panel2.BevelOuter, platform::Bevel::Lowered);
  EXPECT_EQ(TForm7::Panel2.Caption, "登録14");
}

TEST_F(ViewWindowTest, StoredValuesAreRoundedWrappedAndLimited) {
  // Angles lose whole turns: 400 degrees is 40 past a turn and is stored as 40000. A focus of
  // 20000 would be 20000000 thousandths and stops at 9999999. An angle of 12.3456 rounds to 12346,
  // and 0.0005, half a thousandth, goes to 0.
  struct Case {
    double angle, focus;
    std::int32_t stored_angle, stored_focus;
  } cases[] = {{400, 1, 40000, 1000}, {-400, -1, -40000, -1000}, {12.3456, 20000, 12346, 9999999},
               {0.0005, -20000, 0, -9999999}};
  for (const Case& c : cases) {
    view_rot_x = c.angle;
    view_focus_x = c.focus;
    platform::queue_message_answer(platform::MsgResult::Yes);
    TForm1::touroku_zz(1);
    EXPECT_EQ(view_registered[1][0], c.stored_angle) << c.angle;
    EXPECT_EQ(view_registered[1][3], c.stored_focus) << c.focus;
  }
  // No keeps the old view.
  view_rot_x = 5;
  platform::queue_message_answer(platform::MsgResult::No);
  TForm1::touroku_zz(1);
  // The last row of the loop left 0 here; had the 5 degrees been registered, this would read 5000.
  EXPECT_EQ(view_registered[1][0], 0);
}

TEST_F(ViewWindowTest, AutomaticFocusAndSizeAndTheirMessages) {
  // Entries 3 and 4 are the focus and entry 5 the scale. A focus of -1000000 asks for automatic
  // focus and a scale of 5 for automatic size; view 22 has neither and is taken as stored.
  view_registered[20] = {10000, 20000, 0, -1000000, -1000000, 5000, 0};
  view_registered[21] = {10000, 20000, 0, -1000000, -1000000, 5, 0};
  view_registered[22] = {10000, 20000, 0, 1000, 2000, 5000, 0};
  TForm1::StatusBar1.Panels[0].Text.clear();
  TForm7::touroku_z(20);
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text, "  描画位置はオートフォーカスで指定されています。");
  EXPECT_DOUBLE_EQ(view_scale, 5);
  TForm7::touroku_z(21);
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text,
            "  描画位置はオートフォーカスで、大きさはオートスケール指定されています。");
  // Read as an ordinary scale, the stored 5 would give 0.005, so a value above 0.01 shows that the
  // size was worked out from the model.
  EXPECT_GT(view_scale, 0.01);
  TForm7::touroku_z(22);
  // The message of view 21 is still in the status bar before this recall, so it has to be replaced
  // or cleared.
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text.find("オートフォーカス"), std::string::npos);
  EXPECT_DOUBLE_EQ(view_focus_y, 2);
}

TEST_F(ViewWindowTest, EmptySlotsAndViewsNearTheCurrentAngles) {
  TForm7::touroku_panel_reset(1);
  // Views 7 and 8 of page 2 are empty at start: aqua texts, and a click loads nothing.
  TForm7::touroku_panel_reset(2);
  EXPECT_EQ(TForm7::Panel1.Font.Color, platform::clAqua);
  view_rot_x = 1;
  // The panel is passed as the sender, and the angle set just before must survive the click.
  TForm7::Panel1.OnClick(TForm7::Panel1);
  EXPECT_DOUBLE_EQ(view_rot_x, 1);
  // Turned within a degree of view 9 (page 2, slot 3): it shows pressed.
  view_rot_x = -46.406 + 0.3, view_rot_y = 203.907, view_rot_z = -291.094 + 0.3;
  // The angles were written straight into the globals, so the panels have to be compared with them
  // again before their bevels mean anything.
  TForm7::Panel_reset();
  EXPECT_EQ(TForm7::Panel3.BevelOuter, platform::Bevel::Lowered);
  EXPECT_EQ(TForm7::Panel4.BevelOuter, platform::Bevel::Raised);
}

TEST_F(ViewWindowTest, SetButtonTakesExpressionsAndLimitsTheScale) {
  TForm7::Edit1.Text = "10+5";
  TForm7::Edit2.Text = "0";
  TForm7::Edit3.Text = "0";
  TForm7::Edit4.Text = "1";
  TForm7::Edit5.Text = "2";
  // The same click is repeated with a scale below the range, one above it and one inside: 0 is
  // raised to 0.1, 50000 is cut to 10000 and 12 passes unchanged.
  for (auto [text, scale] : {std::pair{"0", 0.1}, {"50000", 10000.0}, {"12", 12.0}}) {
    TForm7::Edit6.Text = text;
    TForm7::Panel16Click();
    EXPECT_DOUBLE_EQ(view_scale, scale) << text;
  }
  EXPECT_DOUBLE_EQ(view_rot_x, 16);  // 15 snapped up to the 2-degree step
  EXPECT_EQ(TForm7::Panel16.Color, platform::rgb(105, 0, 0));
}

TEST_F(ViewWindowTest, ReversedButtonPairs) {
  const int front = TForm7::Panel13.Left, back = TForm7::Panel14.Left;
  // One call turns both pairs round; a larger Left means the panel stands further to the right.
  TForm7::rev_set("13");
  EXPECT_GT(TForm7::Panel13.Left, TForm7::Panel14.Left) << "back now left of front";
  EXPECT_GT(TForm7::Panel09.Left, TForm7::Panel10.Left) << "bottom now left of top";
  (void)front, (void)back;
}

TEST_F(ViewWindowTest, RunsDisableTheWindow) {
  TForm7::Form7_True(false);
  EXPECT_FALSE(TForm7::BitBtn1.Enabled);
  EXPECT_FALSE(TForm7::Panel13.Enabled);
  TForm7::Form7_True(true);
  EXPECT_TRUE(TForm7::sp3.Enabled);
}

// The base set-up runs first, then the null backend keeps copied pictures inside the process,
// where a test can read them back.
class CaptureTest : public ViewWindowTest {
 protected:
  void SetUp() override {
    ViewWindowTest::SetUp();
    platform::set_picture_clipboard_backend(nullptr);  // an empty in-memory clipboard
  }
};

TEST_F(CaptureTest, TheRectangleIsOrderedAndClamped) {
  // Two opposite corners in the wrong order. Sorting gives 100 to 300 across and 10 to 200 down,
  // then the top is raised from 10 to 29, which leaves a size of 200 by 171.
  view_capture_rect = {300, 200, 100, 10, 0, 0};
  TForm8::FormShow();
  EXPECT_EQ(view_capture_rect[0], 100);
  EXPECT_EQ(view_capture_rect[1], 29);
  EXPECT_EQ(view_capture_rect[2], 300);
  EXPECT_EQ(view_capture_rect[3], 200);
  EXPECT_EQ(TForm8::Edit5.Text, "200");
  EXPECT_EQ(TForm8::Edit6.Text, "171");
  EXPECT_EQ(TForm1::WindowBMP.Canvas.Pixels(100, 100), platform::clRed) << "the left edge";
  // This nudge moves the left edge one pixel to the right, from 100 to 101.
  TForm8::nudge(2);
  EXPECT_EQ(view_capture_rect[0], 101);
  EXPECT_EQ(view_capture_corner, 3);
  TForm8::Form.Close();
  // Column 101 carried the nudged edge. BakBMP holds the picture without the rectangle, so equal
  // pixels mean that closing wiped the frame off.
  EXPECT_EQ(TForm1::WindowBMP.Canvas.Pixels(101, 100), TForm1::BakBMP.Canvas.Pixels(101, 100));
}

TEST_F(CaptureTest, CopyPutsTheRectangleOnTheClipboard) {
  view_capture_rect = {50, 40, 150, 100, 0, 0};
  TForm1::BMP_Copy();
  EXPECT_EQ(platform::clipboard_picture().Width(), 0) << "nothing while the window is hidden";
  TForm8::FormShow();
  TForm1::BMP_Copy();
  ASSERT_EQ(platform::clipboard_picture().Width(), 100);
  EXPECT_EQ(platform::clipboard_picture().Height(), 60);
  // The copy starts at the corner (50, 40), so its pixel (10, 10) is pixel (60, 50) of the view
  // picture.
  EXPECT_EQ(platform::clipboard_picture().Canvas.Pixels(10, 10), TForm1::BakBMP.Canvas.Pixels(60, 50));
  TForm8::Form.Close();
}

TEST_F(CaptureTest, SavesAskAboutTheFileTheyWrite) {
  ASSERT_TRUE(platform::make_dir("C:\\pics"));
  view_capture_rect = {50, 40, 150, 100, 0, 0};
  TForm8::FormShow();
  // A name without extension is saved with the format's one.
  platform::queue_file_answer("C:\\pics\\cut");
  TForm1::jpeg_save();
  platform::Bitmap back;
  ASSERT_TRUE(platform::load_jpeg("C:\\pics\\cut.jpg", back));
  EXPECT_EQ(back.Width(), 100);
  EXPECT_EQ(back.Height(), 60);
  EXPECT_EQ(path_picture_folder, "C:\\pics");
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text, "　画像を　C:\\pics\\cut.jpg　として保存しました。");
  // Saving again asks about cut.jpg (the file really written); No leaves it alone.
  platform::clear_dialog_log();
  // Two answers wait for one save, the file name and then the overwrite question, which is why the
  // question is entry 1 of the log cleared above.
  platform::queue_file_answer("C:\\pics\\cut");
  platform::queue_message_answer(platform::MsgResult::No);
  // Now 40 pixels wide instead of 100, so the width of the file read back tells whether it was
  // overwritten.
  view_capture_rect = {50, 40, 90, 100, 0, 0};
  TForm1::jpeg_save();
  ASSERT_GE(platform::dialog_log().size(), 2u);
  EXPECT_EQ(platform::dialog_log()[1].text, "C:\\pics\\cut.jpgに上書きします");
  ASSERT_TRUE(platform::load_jpeg("C:\\pics\\cut.jpg", back));
  EXPECT_EQ(back.Width(), 100);
  // A BMP save after a JPEG one starts with an empty name; cancelling keeps the folder.
  platform::clear_dialog_log();
  path_picture_folder = "C:\\pics";
  // No file answer is queued, so this save ends as a cancelled one.
  TForm1::bmp_save();
  EXPECT_EQ(path_picture_folder, "C:\\pics");
  platform::queue_file_answer("C:\\pics\\cut.bmp");
  TForm1::bmp_save();
  ASSERT_TRUE(platform::load_bmp("C:\\pics\\cut.bmp", back));
  // The rectangle is still the narrow one, 90 - 50 = 40, while the JPEG kept its 100.
  EXPECT_EQ(back.Width(), 40);
  TForm8::Form.Close();
}

}  // namespace
}  // namespace rv::view_test
