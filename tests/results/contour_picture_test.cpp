// Contour pictures drawn off-screen: two quadrilateral shells side by side whose values rise
// steadily along x are painted in bands and in lines, and the colours and lines are read back
// at the pixels where the values put them; the legend's swatches are read back by row.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/application.h"
#include "results/contour_bands.h"
#include "results/contour_settings.h"
#include "results/post_panel.h"
#include "selection/strip_region.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "results/result_state.h"
#include "view/view_state.h"
#include "view/view_test_support.h"

namespace rv {
namespace {

using platform::TColor;

class ContourPictureTest : public view_test::ViewTest {
 protected:
  // Nodes at x = 0, 1, 2 and y = 0, 1; value -0.5 + 8.5 x; two shells (x 0..1 and 1..2).
  void SetUp() override {
    ViewTest::SetUp();
    TForm1::Form.Width = 1000;  // lays out the back buffer
    for (int row = 0; row < 2; ++row)
      for (int c = 0; c < 3; ++c) {
        const std::int32_t i = node(1 + c + 3 * row, c, row, 0);
        res_value[static_cast<std::size_t>(i)] = static_cast<float>(-0.5 + 8.5 * c);
      }
    element(4, {1, 2, 5, 4});
    element(4, {2, 3, 6, 5});
    elem_flag.at(1, 1) = elem_flag.at(2, 1) = 1;
    index_labels();
    sel_region_node_count = node_count;
    TForm11::Form.Show();
    TForm11::post_koumoku_combo.Text = "SX";
    TForm11::Edit1.Text = "16";
    TForm11::Edit2.Text = "0";
    TForm11::Edit3.Text = "1";
    view_focus_x = 1;
    view_focus_y = 0.5;
    view_scale = 200;
    TForm1::Kaiten(0, 0, 0);
  }

  void draw(bool bands, bool black_lines) {
    TForm11::CheckBox1.Checked = bands;
    TForm11::CheckBox2.Checked = black_lines;
    TForm11::Bunpu_button();
  }

  // Screen point of model x, y (angles 0).
  static int sx(double x) { return static_cast<int>(std::lround(-(x - view_focus_x) * view_scale + view_offset_x)); }
  static int sy(double y) { return static_cast<int>(std::lround(-(y - view_focus_y) * view_scale + view_offset_y)); }
  static double x_of_value(double v) { return (v + 0.5) / 8.5; }
  static TColor at(int x, int y) { return TForm1::WindowBMP.Canvas.Pixels(x, y) & 0xFFFFFF; }
  // Whether a pixel of the middle row within one of model x is black.
  static bool black_near(double x) {
    for (int d = -1; d <= 1; ++d)
      if (at(sx(x) + d, sy(0.5)) == platform::clBlack) return true;
    return false;
  }
};

TEST_F(ContourPictureTest, SixteenLevelsPaintSeventeenBandsInTheColoursOfTheirUpperLevels) {
  draw(true, false);
  EXPECT_EQ(cont_set[4], 0);
  EXPECT_EQ(cont_set[5], 1);
  EXPECT_EQ(cont_set[6], 16);
  EXPECT_EQ(TForm11::b_button.BevelOuter, platform::Bevel::Lowered);
  EXPECT_EQ(TForm11::b_button.BevelWidth, 1);
  EXPECT_TRUE(res_contour_shown);
  const int y = sy(0.5);
  // Below the minimum: the lowest band's blue; inside band k (values k-1 .. k) the colour of
  // level k; above the last level: red.
  EXPECT_EQ(at(sx(x_of_value(-0.25)), y), platform::rgb(0, 0, 255));
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(at(sx(x_of_value(k - 0.5)), y), TForm1::BColor_f(k)) << "band of level " << k;
  EXPECT_EQ(at(sx(x_of_value(15.75)), y), platform::rgb(255, 0, 0));
  EXPECT_EQ(at(sx(x_of_value(16.25)), y), platform::rgb(255, 0, 0));
  // Along the middle row: exactly the 17 band colours (and the black element edges).
  std::set<TColor> seen;
  for (int x = sx(2) + 1; x < sx(0); ++x)
    if (at(x, y) != platform::clBlack) seen.insert(at(x, y));
  std::set<TColor> bands;
  for (int k = 0; k <= 16; ++k) bands.insert(TForm1::BColor_f(k));
  EXPECT_EQ(seen, bands);
  EXPECT_EQ(bands.size(), 17u);
}

// Every point of a face is painted in some band, whatever its corner values: no white shows
// inside the first shell (its corners at nodes 1, 2, 5, 4), below the extreme-value label
// over its upper part.
TEST_F(ContourPictureTest, TheBandsCoverTheWholeFace) {
  struct Case {
    const char* what;
    double w[4];  // nodes 1, 2, 5, 4: (0, 0), (1, 0), (1, 1), (0, 1)
  };
  const Case cases[] = {
      {"three corners just above a level, the fourth far below", {0, 10.5, 10.5, 10.5}},
      {"the low corner elsewhere", {10.5, 10.5, 0.2, 10.5}},
      {"three corners just below a level, the fourth far above", {5.5, 5.5, 15.5, 5.5}},
      {"a saddle", {2.5, 12.5, 2.5, 12.5}},
      {"values beyond both ends of the range", {-3, 4, 20, 4}},
      {"one band", {7.2, 7.4, 7.9, 7.1}},
  };
  const std::int32_t corners[4] = {1, 2, 5, 4};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 0; k < 4; ++k) res_value[static_cast<std::size_t>(node_index_of_label[static_cast<std::size_t>(corners[k])])] = static_cast<float>(c.w[k]);
    draw(true, false);
    ASSERT_EQ(cont_set[4], 0);
    ASSERT_EQ(cont_set[5], 1);
    int white = 0;
    for (int x = sx(0.97); x <= sx(0.03); ++x)
      for (int y = sy(0.7); y <= sy(0.03); ++y) white += at(x, y) == platform::clWhite;
    EXPECT_EQ(white, 0);
  }
}

// With "境界を黒く" ticked the bands keep their black level lines on top.
TEST_F(ContourPictureTest, BlackLevelLinesShowOverTheBands) {
  draw(true, true);
  const int y = sy(0.5);
  for (int k : {1, 3, 6, 10, 14}) {
    EXPECT_TRUE(black_near(x_of_value(k))) << "line of level " << k;
    EXPECT_EQ(at(sx(x_of_value(k - 0.5)), y), TForm1::BColor_f(k)) << "band of level " << k;
  }
}

TEST_F(ContourPictureTest, TheLegendHasASwatchPerLevelFromTheBottomUp) {
  draw(true, true);
  // Font size 10: row height 16, pitch 13; digit width 2 (maximum 16).
  const ViewBox& box = view_legend_box;
  EXPECT_EQ(box[0], 40);
  EXPECT_EQ(box[1], 60);
  EXPECT_EQ(box[2], 100);
  EXPECT_EQ(box[3], 270);
  const int X = 42 + 40 + 20;
  for (int r = 1; r <= 16; ++r) {
    const int y = box[1] + box[3] - 20 + 13 - 13 * r;
    EXPECT_EQ(at(X + 10, y + 2), TForm1::BColor_f(r - 1)) << "row " << r;
    EXPECT_EQ(at(X - 3, y + 2), platform::clWhite) << "row " << r;
  }
  // Frame of the legend.
  EXPECT_EQ(at(box[0], box[1] + 100), platform::clBlack);
}

TEST_F(ContourPictureTest, LinesLieAtEveryLevelButTheMaximumAndNotThroughACornerValue) {
  draw(false, true);
  const int y = sy(0.5);
  for (int k = 0; k <= 15; ++k) {
    if (k == 8) continue;  // the corner value at x = 1: the element edge is there anyway
    EXPECT_TRUE(black_near(x_of_value(k))) << "line of level " << k;
    EXPECT_EQ(at(sx(x_of_value(k + 0.5)), y), platform::clWhite) << "between levels " << k;
  }
  EXPECT_FALSE(black_near(x_of_value(16))) << "no line at the contour maximum";
}

TEST_F(ContourPictureTest, ColouredLinesWithoutBlackAndRedOutlinesInMode12) {
  view_mode = 2;
  draw(false, false);
  const int y = sy(0.5);
  EXPECT_EQ(at(sx(x_of_value(4)) , y), TForm1::BColor_f(4));
  EXPECT_EQ(at(sx(0), sy(0.5) ), platform::clRed);
}

TEST_F(ContourPictureTest, AStopDuringThePaintingKeepsThePartAndTheLegendAndAsksForARedraw) {
  platform::post_event([] { ui_stop = 1; });
  draw(true, false);
  EXPECT_EQ(ui_stop, 0);
  EXPECT_EQ(TForm11::b_button.BevelOuter, platform::Bevel::Raised);
  EXPECT_EQ(at(sx(x_of_value(4.5)), sy(0.5)), platform::clWhite) << "nothing painted after the stop";
  const ViewBox& box = view_legend_box;
  EXPECT_EQ(at(42 + 40 + 30, box[1] + box[3] - 20 + 2), TForm1::BColor_f(0)) << "the legend is drawn";
}

TEST_F(ContourPictureTest, MissingRangeBoxesAndNoRegionDrawNothing) {
  TForm11::Edit2.Text = "a";
  draw(true, false);
  EXPECT_FALSE(res_contour_shown);
  TForm11::Edit2.Text = "0";
  sel_region_node_count = 0;
  draw(true, false);
  EXPECT_FALSE(res_contour_shown);
  EXPECT_EQ(TForm11::b_button.BevelOuter, platform::Bevel::Raised);
}

}  // namespace
}  // namespace rv
