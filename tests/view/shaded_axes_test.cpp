// Shaded face painting and the coordinate axes, checked on the pixels of the view picture.
#include <cmath>
#include <string>

#include "mesh/coordinate_systems.h"
#include "platform/image_io.h"
#include "shell/colour_set.h"
#include "view/axes.h"
#include "view/colour_settings_window.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/face_painting.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/shaded_painting.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using platform::TColor;

void set_item(int item, int r, int g, int b) {
  ui_color_rgb[3 * (item - 1) + 1] = r;
  ui_color_rgb[3 * (item - 1) + 2] = g;
  ui_color_rgb[3 * (item - 1) + 3] = b;
}

class ShadedTest : public ViewTest {
 protected:
  // A face whose view-space corner 1 is the origin, corner 2 at d1 and corner 4 at d2.
  static void face_with_edges(const std::array<double, 3>& d1, const std::array<double, 3>& d2) {
    node_count = 0;
    const std::array<double, 3> pts[4] = {{0, 0, 0}, d1, {d1[0] + d2[0], d1[1] + d2[1], d1[2] + d2[2]}, d2};
    for (int k = 0; k < 4; ++k) {
      const std::int32_t i = node(k + 1, 0, 0, 0);
      for (int c = 0; c < 3; ++c) node_xyz.at(i, 4 + c) = pts[k][static_cast<std::size_t>(c)];
    }
    face_count = 1;
    face_list[1] = FaceEntry{0, 1, {1, 2, 3, 4}};
  }

  // Two shells seen from the front: a flat one facing the viewer (x 0..2) and one turned 60
  // degrees about y (x 3..4); model x points left on the screen.
  void flat_and_tilted_shells() {
    node(1, 0, 0, 0), node(2, 0, 2, 0), node(3, 2, 2, 0), node(4, 2, 0, 0);
    node(5, 3, 0, 0), node(6, 3, 2, 0), node(7, 4, 2, std::sqrt(3.0)), node(8, 4, 0, std::sqrt(3.0));
    element(4, {1, 2, 3, 4});
    element(4, {5, 6, 7, 8});
    index_labels();
    view_mode = 12;
    view_focus_x = 2;
    view_focus_y = 1;
    view_scale = 50;
    TForm3::Label5.Visible = false;  // shaded painting
    TForm3::shade_xyz.ItemIndex = 2;  // light along the depth
    set_item(1, 200, 200, 200);
    TForm1::Kaiten(0, 0, 0);
    TForm1::byouga_byouga();
    TForm1::Byouga_e(true);
  }

  static TColor pixel_at(double x, double y, double z = 0) {
    TForm1::Kaiten_xyz(x, y, z);
    return TForm1::BakBMP.Canvas.Pixels(static_cast<int>(std::lround(view_point_xy[0])),
                                        static_cast<int>(std::lround(view_point_xy[1])));
  }
};

struct BrightnessCase {
  const char* what;
  char light;  // 'x', 'y', 'z'
  int contrast;
  bool solid;
  std::array<double, 3> d2;  // with d1 = (0, 1, 0) the normal is (d2z, 0, -d2x)
  double expected;
};

TEST_F(ShadedTest, BrightnessByLightAxisContrastAndFaceKind) {
  const double h = std::sqrt(3.0) / 2;
  const BrightnessCase cases[] = {
      {"depth light, solid facing at 60 degrees", 'z', 50, true, {-0.5, 0, h}, 0.8},
      {"depth light, shell front at 60 degrees", 'z', 50, false, {0.5, 0, h}, 0.8},
      {"depth light, shell seen from the back", 'z', 50, false, {-0.5, 0, h}, 0.4},
      {"depth light, solid turned away: floor", 'z', 50, true, {1, 0, 0}, 0.15},
      {"x light, solid facing the light: floor", 'x', 50, true, {0, 0, 1}, 0.1},
      {"x light, solid at 60 degrees", 'x', 50, true, {-h, 0, 0.5}, 0.61125},
      {"x light, solid edge-on: capped", 'x', 50, true, {1, 0, 0}, 1.0},
      {"x light, contrast 0, edge-on", 'x', 0, true, {1, 0, 0}, 0.62},
      {"y light, contrast 0, edge-on", 'y', 0, true, {1, 0, 0}, 0.62},
      {"y light, shell floor", 'y', 100, false, {1, 0, 0}, 1.0},
      {"zero normal gives c", 'z', 50, true, {0, 0, 0}, 0.15},
  };
  for (const BrightnessCase& c : cases) {
    face_with_edges({0, 1, 0}, c.d2);
    TForm3::con_bar.Position = c.contrast;
    const std::int32_t ii = c.solid ? 1 : -1;
    const double got = c.light == 'x'   ? TForm4::function_akarusa_x(ii)
                       : c.light == 'y' ? TForm3::function_akarusa_y(ii)
                                        : TForm4::function_akarusa_z(ii);
    EXPECT_NEAR(got, c.expected, 1e-9) << c.what;
  }
}

TEST_F(ShadedTest, ColoursScaleByTheBrightness) {
  TForm4::akarusa = 0.5;
  set_item(4, 255, 255, 50);
  EXPECT_EQ(TForm4::Color_Solid(), platform::rgb(128, 128, 25));  // 127.5 -> 128, 25 -> 25
  EXPECT_EQ(TForm4::Color_Red(), platform::rgb(128, 0, 0));
  EXPECT_EQ(TForm4::Color_Men(3), platform::rgb(128, 40, 0));
  EXPECT_EQ(TForm4::Color_Men(99), TForm4::Color_Solid()) << "a key outside 1 to 6 stays in range";
}

TEST_F(ShadedTest, AFaceFacingTheLightIsBrighter) {
  flat_and_tilted_shells();
  EXPECT_EQ(pixel_at(1, 1), platform::rgb(200, 200, 200)) << "facing the light: full colour";
  EXPECT_EQ(pixel_at(3.5, 1, std::sqrt(3.0) / 2), platform::rgb(160, 160, 160)) << "turned 60 degrees: 0.8";
  // Marked faces of the red-mark picture are the shaded red.
  elem_flag.at(1, 1) = elem_flag.at(2, 1) = 1;
  TForm1::byouga_byouga();
  TForm1::Byouga_e(true);
  EXPECT_EQ(pixel_at(1, 1), platform::rgb(255, 0, 0));
  EXPECT_EQ(pixel_at(3.5, 1, std::sqrt(3.0) / 2), platform::rgb(204, 0, 0));
  // Under the attribute colouring a marked face keeps its ramp colour, and still counts.
  view_mode = -12;
  view_shade_filter = 0;
  TForm1::Byouga_e(true);
  EXPECT_NE(pixel_at(1, 1), platform::rgb(255, 0, 0));
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text.find("選択された要素は"), std::string::npos);
}

TEST_F(ShadedTest, ABackFaceTakesTheBackColourUnlessBothSidesAreAlike) {
  flat_and_tilted_shells();
  view_rot_y = 180;
  TForm1::Kaiten(0, 180, 0);  // both shells now show their backs
  TForm1::byouga_byouga();
  TForm1::Byouga_e(true);
  EXPECT_EQ(pixel_at(1, 1), TForm3::p_ura.Color);
  TForm3::shell_uColor_combo.ItemIndex = 0;  // "同色": backs shaded like fronts
  TForm1::Byouga_e(true);
  EXPECT_EQ(pixel_at(1, 1), platform::rgb(80, 80, 80)) << "the back shade 0.4 of the shell colour";
}

class AxesTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    sel_axis_frame_down = true;  // the strip's axis button lowered
    view_scale = 20;
    view_focus_x = view_focus_y = 0;
    // The origin near the lower right: model x runs left and y up on the screen.
    view_offset_x = 700;
    view_offset_y = 500;
  }

  static TColor screen(double x, double y, double z) {
    TForm1::Kaiten_xyz(x, y, z);
    return TForm1::WindowBMP.Canvas.Pixels(static_cast<int>(std::nearbyint(view_point_xy[0])),
                                           static_cast<int>(std::nearbyint(view_point_xy[1])));
  }
};

TEST_F(AxesTest, ArrowTipsLieWhereTheProjectionPutsThem) {
  node(1, 10, 0, 0), node(2, 0, 5, 0), node(3, 0, 0, -8);  // reach 10: axes 14 long
  TForm1::Kaiten(30, 40, 10);
  TForm1::Byouga_Frame();
  EXPECT_EQ(screen(14, 0, 0), view_axis_color[1]);
  EXPECT_EQ(screen(0, 14, 0), view_axis_color[2]);
  EXPECT_EQ(screen(0, 0, 14), view_axis_color[3]);
  EXPECT_EQ(view_axis_color[1], platform::clBlue);
  // With the button raised no marker is drawn.
  sel_axis_frame_down = false;
  TForm1::Byouga_Frame();
  EXPECT_EQ(screen(14, 0, 0), platform::clWhite);
}

TEST_F(AxesTest, AnEmptyModelGetsAMarkerSizedFromTheWindow) {
  view_offset_x = TForm1::BakBMP.Width() - 50;
  TForm1::Kaiten(0, 0, 0);
  TForm1::Byouga_Frame();
  // As long on the screen as the window allows: the x tip lies that many pixels left.
  const double pixels = std::min<double>(TForm1::Form.Height, 0.9 * (TForm1::Form.Width - 100));
  ASSERT_LT(pixels, view_offset_x);
  EXPECT_EQ(screen(pixels / view_scale, 0, 0), platform::clBlue);
  EXPECT_EQ(TForm1::WindowBMP.Canvas.Pixels(static_cast<int>(view_offset_x - pixels) - 3, static_cast<int>(view_offset_y)),
            platform::clWhite);
}

TEST_F(AxesTest, NegativeModelsGetAxesOfSevenTenthsOfTheirExtent) {
  node(1, -20, -2, 0);
  TForm1::Kaiten(0, 0, 0);
  TForm1::Jiku_shokika_0();
  EXPECT_DOUBLE_EQ(view_triad_points[2][0], 14.0);
  EXPECT_DOUBLE_EQ(view_axis_points[128][0], 14.0) << "the last point of the axis frame's x line";
  EXPECT_DOUBLE_EQ(view_axis_points[64][5], 0.0);
}

TEST_F(AxesTest, TheZLetterReadsTheRightWayWhenTurnedAboutY) {
  node(1, 10, 10, 10);
  for (double turn : {60.0, 240.0}) {
    TForm1::Kaiten(0, turn, 0);
    TForm1::Byouga_Frame();
    // The diagonal of a readable Z joins the right end of its upper bar with the left end of
    // its lower bar (bars: rows 19-20 and 21-22).
    const auto& s = view_triad_screen;
    const bool bar_19_on_top = s[19].y + s[20].y < s[21].y + s[22].y;
    const platform::TPoint top[2] = {bar_19_on_top ? s[19] : s[21], bar_19_on_top ? s[20] : s[22]};
    const platform::TPoint low[2] = {bar_19_on_top ? s[21] : s[19], bar_19_on_top ? s[22] : s[20]};
    const platform::TPoint right = top[0].x > top[1].x ? top[0] : top[1];
    const platform::TPoint left = low[0].x < low[1].x ? low[0] : low[1];
    EXPECT_EQ(TForm1::WindowBMP.Canvas.Pixels((right.x + left.x) / 2, (right.y + left.y) / 2), view_axis_color[3])
        << "turn " << turn;
  }
}

TEST_F(AxesTest, NumberedSystemsShowInTheThirdMode) {
  node(1, 0, 0, 0), node(2, 10, 0, 0), node(3, 10, 10, 0), node(4, 0, 10, 0);
  element(4, {1, 2, 3, 4});
  index_labels();
  scr_csys_count = 1;
  scr_csys_table[1] = InputSystem{11, {-15, 5, 0}, {0, 0, 0}};
  view_csys_first = view_csys_last = 1;
  view_scale = 10;
  TForm1::Kaiten(0, 0, 0);
  TForm1::byouga_byouga();
  TForm3::zahyou_set(3);
  EXPECT_TRUE(TForm1::h_zahyou_3.Checked);
  EXPECT_EQ(scr_csys.kind, 11);
  // The triad of the numbered system: its x arrow of length 12 from (-15, 5, 0).
  EXPECT_EQ(screen(-3, 5, 0), view_axis_color[1]);
  // The arc ends in full blue at 270 degrees: a point inside the last band piece.
  const double r = (view_axis_marker[1][0] + view_axis_marker[2][0]) / 2;
  const double t = 33.5 * 3 * std::acos(-1.0) / 68;
  EXPECT_EQ(screen(-15 + r * std::cos(t), 5 + r * std::sin(t), 0), platform::rgb(14, 14, 255));
  // Mode 3 without numbered systems falls back to the global axes.
  scr_csys_count = 0;
  TForm3::zahyou_set(3);
  EXPECT_TRUE(TForm1::h_zahyou_2.Checked);
  EXPECT_EQ(scr_csys.kind, 0);
  TForm3::zahyou_set(1);
  EXPECT_FALSE(sel_axis_frame_down);
}

}  // namespace
}  // namespace rv::view_test
