/*
 * Checks what the view paints and reports by running the drawing calls on small models and then
 * reading back pixels, status bar texts, face counts and depth keys. Most painting tests start
 * from one scene of two overlapping shells. The calls share global tables and view settings, so a
 * test changes marks, mode or language after the scene is set up and then repeats the drawing
 * steps that depend on the change. Pixels taken from the bitmaps in memory are compared exactly,
 * while those that went through a JPEG file get a tolerance. The remaining tests cover the colour
 * ramp, element kinds and model counts without painting.
 */
#include <cstdlib>
#include <string>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/image_io.h"
#include "selection/edge_list.h"
#include "view/colour_settings_window.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/face_painting.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/projection.h"
#include "selection/selection_model.h"
#include "view/view_state.h"
#include "view/view_pictures.h"
#include "view/view_test_support.h"
#include "interpreter/command_line.h"
#include "view/axes.h"

namespace rv::view_test {
namespace {

using platform::TColor;

// A TColor keeps red in the lowest byte, then green, then blue, so pure blue is 0xFF0000 and not
// 0x0000FF.
int red(TColor c) { return c & 0xFF; }
int green(TColor c) { return (c >> 8) & 0xFF; }
int blue(TColor c) { return (c >> 16) & 0xFF; }

// Close enough after JPEG compression.
::testing::AssertionResult near_colour(TColor got, TColor want) {
  // The differences of the three channels are added up, so one limit covers them together: (250,
  // 10, 12) against pure red gives 5 + 10 + 12 = 27 and passes, while blue against red gives 510.
  const int d = std::abs(red(got) - red(want)) + std::abs(green(got) - green(want)) +
                std::abs(blue(got) - blue(want));
  if (d <= 60) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << red(got) << ", " << green(got) << ", " << blue(got)
                                       << ") want (" << red(want) << ", " << green(want) << ", "
                                       << blue(want) << ")";
}

class DrawingTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // With flat painting a face has the plain colour of its key, which lets the tests compare with
    // pure blue and red.
    TForm3::Label5.Visible = true;  // flat painting
  }

  // Two marked square shells of 2 x 2 that overlap in a 1 x 1 square: property 1 at z = 1
  // from (0, 0), property 2 at z = 0 (nearer) from (1, 1). Key 1 ramps to blue, key 2 to red.
  void two_overlapping_shells() {
    auto square = [](std::int32_t first, double x0, double z) {
      node(first, x0, x0, z);
      node(first + 1, x0, x0 + 2, z);
      node(first + 2, x0 + 2, x0 + 2, z);
      node(first + 3, x0 + 2, x0, z);
    };
    // Nodes 1 to 4 span (0, 0) to (2, 2) and nodes 5 to 8 span (1, 1) to (3, 3), so the overlap
    // runs from 1 to 2 on both axes.
    square(1, 0, 1);
    square(5, 1, 0);
    element(4, {1, 2, 3, 4}, 1);
    element(4, {5, 6, 7, 8}, 2);
    elem_flag.at(1, 1) = elem_flag.at(2, 1) = 1;
    index_labels();
    view_attr_rank.assign({1, 2});
    // Entry 0 of the edge list holds the lowest and highest key of the colour ramp; here they
    // match the two properties.
    edge_list[0].b = 1;
    edge_list[0].c = 2;
    view_shade_filter = 0;
    view_mode = -12;
    // The focus is the middle of the combined 3 x 3 extent, which covers 300 pixels each way at
    // this scale.
    view_focus_x = view_focus_y = 1.5;
    view_scale = 100;
    // The order matters: the nodes are projected first, then the faces are prepared from them, and
    // painting comes last.
    TForm1::Kaiten(0, 0, 0);
    TForm1::byouga_byouga();
    TForm1::Byouga_e(true);
  }
  // Screen point of model x, y (angles 0).
  static int sx(double x) { return static_cast<int>(-(x - view_focus_x) * view_scale + view_offset_x); }
  // Both axes are negated, so larger model coordinates move left and up: 0.5 lies 100 pixels
  // beyond the offset, 2.5 lies 100 pixels before it.
  static int sy(double y) { return static_cast<int>(-(y - view_focus_y) * view_scale + view_offset_y); }
};

TEST_F(DrawingTest, PictureOfTwoOverlappingFacesReadBackFromJpeg) {
  two_overlapping_shells();
  ASSERT_EQ(face_count, 2);
  ASSERT_TRUE(platform::make_dir("C:\\pics"));
  ASSERT_TRUE(TForm1::jpeg_Save_all("C:\\pics\\view.jpg"));
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text, "　画像を　C:\\pics\\view.jpg　として保存しました。");
  platform::Bitmap picture;
  ASSERT_TRUE(platform::load_jpeg("C:\\pics\\view.jpg", picture));
  ASSERT_EQ(picture.Width(), TForm1::BakBMP.Width());
  ASSERT_EQ(picture.Height(), TForm1::BakBMP.Height());
  const auto& c = picture.Canvas;
  EXPECT_TRUE(near_colour(c.Pixels(5, 5), platform::clWhite)) << "background";
  EXPECT_TRUE(near_colour(c.Pixels(sx(0.5), sy(0.5)), platform::clBlue)) << "far face alone";
  EXPECT_TRUE(near_colour(c.Pixels(sx(1.5), sy(1.5)), platform::clRed)) << "overlap: the nearer face";
  EXPECT_TRUE(near_colour(c.Pixels(sx(2.5), sy(2.5)), platform::clRed)) << "near face alone";
}

TEST_F(DrawingTest, StatusTextsAndWindowCopy) {
  two_overlapping_shells();
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text, " 要素面=2 描画要素面=2 選択要素数=2");
  EXPECT_EQ(TForm1::WindowBMP.Canvas.Pixels(sx(1.5), sy(1.5)), platform::clRed);
  // Only the text depends on the language, so painting again is enough; the English form leaves
  // out the count of painted faces.
  ui_english = 1;
  TForm1::Byouga_e(true);
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text, " Num. of elements face= 2   Num. of elements selected= 2");
}

TEST_F(DrawingTest, MarkedOnlyFamilySkipsUnmarkedFaces) {
  two_overlapping_shells();
  // Unmarking the nearer shell lowers the painted and selected counts to 1, while the total stays
  // at 2.
  elem_flag.at(2, 1) = 0;
  view_mode = 11;
  TForm1::byouga_byouga();
  TForm1::Byouga_e(true);
  const auto& c = TForm1::BakBMP.Canvas;
  EXPECT_EQ(c.Pixels(sx(1.5), sy(1.5)), platform::clBlue);   // far face shows through
  EXPECT_EQ(c.Pixels(sx(2.5), sy(2.5)), platform::clWhite);  // near face not painted
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text, " 要素面=2 描画要素面=1 選択要素数=1");
}

TEST_F(DrawingTest, NoMarkedFaceIsReported) {
  two_overlapping_shells();
  elem_flag.at(1, 1) = elem_flag.at(2, 1) = 0;
  view_mode = 11;
  TForm1::byouga_byouga();
  TForm1::Byouga_e(true);
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text, " 要素面=2 描画要素面=0 選択要素数=0");
  // This call replaces the counts with a message and puts the same message in the list of selected
  // elements.
  TForm1::Byouga_em(false);
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text, " 選択された要素は、ありません。");
  ASSERT_FALSE(sel_elem_list_lines.empty());
  EXPECT_EQ(sel_elem_list_lines[0], "選択された要素は、ありません。");
}

TEST_F(DrawingTest, DepthKeysOfTrianglesAndSolidShift) {
  node(1, 0, 0, 0), node(2, 1, 0, 0), node(3, 1, 1, 0), node(4, 0, 1, 0);
  element(4, {1, 2, 3, 3});  // triangle shell
  element(4, {1, 2, 3, 4});  // quadrilateral shell
  index_labels();
  TForm1::Kaiten(0, 0, 0);
  // Depths are set by hand after the projection, which would otherwise overwrite them. With every
  // corner at depth 3 both keys are -(4 * 3) = -12, so a triangle, whose last corner is repeated,
  // ranks level with a quadrilateral at the same depth.
  for (std::int32_t i = 1; i <= 4; ++i) node_xyz.at(i, 6) = 3;
  face_count = face_count_all = 2;
  face_list[1] = FaceEntry{0, 1, {1, 2, 3, 3}};
  face_list[2] = FaceEntry{0, 1, {1, 2, 3, 4}};
  view_resort = false;
  TForm1::Byouga_e(true);
  // Keys are by entry before a sort; with the order stale-free nothing is sorted.
  EXPECT_DOUBLE_EQ(face_depth[1], -12);
  EXPECT_DOUBLE_EQ(face_depth[2], -12);
}

struct RampCase {
  std::int64_t key;
  TColor colour;
};

TEST_F(DrawingTest, ColourRampByRank) {
  TForm4::akarusa = 1.0;
  // Equal limits leave no range to spread the ramp over; the single key gets the colour of the
  // lowest rank.
  edge_list[0].b = edge_list[0].c = 5;
  EXPECT_EQ(TForm4::BColor_Pro(5), platform::rgb(0, 0, 255));
  view_attr_rank.assign({10, 20, 30, 40, 25000});  // values beyond 10,000 are ranked too
  edge_list[0].b = 10;
  edge_list[0].c = 25000;
  const RampCase cases[] = {
      {10, platform::rgb(0, 0, 255)},       // lowest rank: blue
      {25000, platform::rgb(255, 0, 0)},    // highest rank: red
  };
  for (const RampCase& c : cases) EXPECT_EQ(TForm4::BColor_Pro(c.key), c.colour) << c.key;
  // Rank exactly t1 = (2 * 1 + 4) / 3 = 2 (value 20 of ranks 1 to 4 among 10 .. 40): cyan.
  edge_list[0].c = 40;
  EXPECT_EQ(TForm4::BColor_Pro(20), platform::rgb(0, 255, 255));
}

TEST_F(DrawingTest, ParameterPicturesBesideTheDeck) {
  two_overlapping_shells();
  ASSERT_TRUE(platform::make_dir("C:\\decks"));
  // The picture goes into the folder of this file, with "_temp.jpg" in place of the extension.
  out_file_name[1] = "C:\\decks\\a.inp";
  view_param_box = {10, 40, 20, 10, 0, 0};
  ASSERT_TRUE(TForm1::jpeg_Save_para(1));
  platform::Bitmap picture;
  ASSERT_TRUE(platform::load_jpeg("C:\\decks\\a_temp.jpg", picture));
  EXPECT_EQ(picture.Width(), 40);
  EXPECT_EQ(picture.Height(), 20);
}

TEST_F(DrawingTest, AxisFrameIsDrawnOnlyWhereItFits) {
  allocate(100, 420);  // 420 entries: 21 for elements, 398 for the axis frame, one spare
  two_overlapping_shells();
  sel_axis_frame_down = true;
  TForm1::Byouga_e(true);
  EXPECT_EQ(face_axis_count, 3 * 128 + 14);
  // Entries count from 1, so 419 of the 420 are usable: 21 + 398 just fits, 22 + 398 = 420 does
  // not. The frame is then left out whole, and the status text is still written.
  face_count = 22;  // more element entries than leave room for the frame
  TForm1::Byouga_e(true);
  EXPECT_EQ(face_axis_count, 0);
  EXPECT_NE(TForm1::StatusBar1.Panels[0].Text.find("要素面="), std::string::npos);
}

// The node and element counts of the status bar; with the ELF solver chosen they also count
// the solids.
TEST_F(DrawingTest, CountTextsAddTheSolidsForTheElfSolver) {
  cube_nodes(1, 0);
  element(8, {1, 2, 3, 4, 5, 6, 7, 8});
  // The shell adds to the element count but not to the solids, hence 2 elements and 1 solid below.
  element(4, {1, 2, 3, 4});
  TForm1::show_en();
  EXPECT_EQ(TForm1::StatusBar1.Panels[1].Text, "節点=8 最大番号=8 要素=2");
  TForm1::rsol_elf.Checked = true;
  TForm1::show_en();
  EXPECT_EQ(TForm1::StatusBar1.Panels[1].Text, "節点=8 最大番号=8 要素=2 ソリッド=1");
}

TEST_F(DrawingTest, ElementKindFromSlots) {
  // Nodes 2 to 10 are not created, as the kind follows from the slots alone.
  node(1, 0, 0, 0);
  // A wedge fills eight slots with its third and seventh labels repeated. The same repeats
  // followed by labels in slots 9 and 10 give kind 10, so those slots take precedence over the
  // wedge pattern.
  struct { std::initializer_list<std::int32_t> slots; int kind; } cases[] = {
      {{1, 2}, 2}, {{1, 2, 3, 4}, 4}, {{1, 2, 3, 3, 5, 6, 7, 7}, 6}, {{1, 2, 3, 4, 5, 6, 7, 8}, 8},
      {{1, 2, 3, 3, 5, 6, 7, 7, 9, 10}, 10},
  };
  for (const auto& c : cases) {
    const std::int32_t e = element(0, c.slots);
    EXPECT_EQ(TForm1::define_nm(e), c.kind);
  }
}

}  // namespace
}  // namespace rv::view_test
