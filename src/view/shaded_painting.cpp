/*
 * Paints the model's faces into the back buffer BakBMP, shaded by a light along screen x, screen y
 * or depth. paint_shaded walks face_order, hands entries above face_count to the arrowhead painter
 * and the others to a ShadedPainter, which picks a fill and draws a four-cornered polygon. The
 * brightness travels through the shared TForm4::akarusa: it must be set for the current face
 * before Color_Shell, Color_Solid, Color_Red or Color_Men is called, as those multiply their
 * channels by it. A positive face number asks for solid shading, a negative one for shell shading.
 */
#include "view/shaded_painting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shell/colour_set.h"
#include "shell/layout_settings.h"
#include "shell/model_tables.h"
#include "shell/settings_controls.h"
#include "view/colour_settings_window.h"
#include "view/face_painting.h"
#include "view/main_window.h"
#include "view/screen_pixels.h"
#include "view/view_state.h"

namespace rv {

namespace {

using platform::TColor;
using view::pixel_half_even;

// The light along one axis: the contrast table of that axis and the signs of the normal.
struct Light {
  bool depth_axis;    // a, c by the depth-axis rule
  int axis;           // 0 x, 1 y, 2 depth: the normal component the light falls along
  double solid_sign;  // sign of that component for solid faces
  double solid_floor;
};

constexpr Light kLightX{false, 0, -1.0, 0.1};
constexpr Light kLightY{false, 1, +1.0, 0.1};
constexpr Light kLightZ{true, 2, +1.0, 0.15};

double contrast_position() { return static_cast<double>(TForm3::con_bar.Position); }

// Brightness of face |ii| of the face list under the light.
double brightness(const Light& light, std::int32_t ii) {
  const double P = contrast_position();
  double a, c;
  if (light.depth_axis) {
    // A low position flattens the shading. On the depth axis with b = 1.3a, P = 50 gives a = 1 and
    // c = 0.15, so a normal component of 0.5 yields 0.8; P = 0 gives a = 0.3 and c = 0.57 and
    // yields 0.765.
    a = (P / 50 - 1) * 0.7 + 1;
    c = 0.6 * (1 - a) + 0.15;
  } else {
    a = (P / 40 - 1) * 0.9 + 1;
    c = 0.5 * a + 0.75 - 0.2 * (1 - a);
  }
  const double b = 1.3 * a;
  const std::int32_t k = ii < 0 ? -ii : ii;
  // A number outside the face list gets full brightness.
  if (k < 1 || static_cast<std::size_t>(k) >= face_list.size()) return 1.0;
  const FaceEntry& f = face_list[k];
  // Columns 4 to 6 of node_xyz are screen x, screen y and depth, so the normal follows the turned
  // view.
  auto point = [](std::int32_t node, int col) { return node_xyz.at(node, 4 + col); };
  double d1[3], d2[3];
  for (int col = 0; col < 3; ++col) {
    d1[col] = point(f.corner[1], col) - point(f.corner[0], col);
    d2[col] = point(f.corner[3], col) - point(f.corner[0], col);
  }
  const double n[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                       d1[0] * d2[1] - d1[1] * d2[0]};
  // The floor keeps L at 1e-20 or more, so a face without area gets g = c instead of a division by
  // zero.
  const double L = std::sqrt(std::max(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1e-40));
  double g;
  if (ii >= 0) {
    g = std::max((light.solid_sign * n[light.axis] / L) * b + c, light.solid_floor);
  } else {
    g = std::max((-n[light.axis] / L) * b + c, 0.24);
    // A shell whose normal has a positive depth component takes the fixed back shade, whatever the
    // light.
    if (n[2] > 0) g = view_back_shade;
  }
  return std::min(g, 1.0);
}

// A colour channel scaled by the brightness: nearest integer, halves to even, modulo 256.
int scaled(int channel) { return static_cast<int>(std::nearbyint(channel * TForm4::akarusa)) & 0xFF; }

TColor scaled_rgb(int r, int g, int b) { return platform::rgb(scaled(r), scaled(g), scaled(b)); }

TColor scaled_item(int item) {
  // Item 1 reads entries 1 to 3 and item 4 reads 10 to 12; entry 0 is not used.
  const std::size_t base = 3 * static_cast<std::size_t>(item - 1);
  return scaled_rgb(ui_color_rgb[base + 1], ui_color_rgb[base + 2], ui_color_rgb[base + 3]);
}

constexpr TColor kTubeGrey = platform::rgb(40, 40, 40);
constexpr TColor kRed = platform::rgb(255, 0, 0);

bool face_number(std::int64_t key) { return key >= 1 && key <= 6; }

// One pass of a shaded painter over the depth order.
class ShadedPainter {
 public:
  ShadedPainter(double (*shade)(std::int32_t), bool doushoku)
      : canvas_(TForm1::BakBMP.Canvas), shade_(shade), doushoku_(doushoku) {}

  bool found = false;

  void paint_marked_only(std::int32_t k, const FaceEntry& f) {
    if (face_flag.at(k, 1) != 1) return;
    // tube_colours may have left the pen in the fill colour of an earlier face.
    canvas_.Pen.Color = platform::clBlack;
    found = true;
    const std::int64_t key = std::llabs(f.color_key);
    TColor fill;
    if (f.color_key < 0) {
      fill = solid_fill(k, key);
    } else {
      fill = shell_fill(k, key, true);
      tube_colours(f, fill);
    }
    fill_face(f, fill);
  }

  void paint_red_mark(std::int32_t k, const FaceEntry& f) {
    canvas_.Pen.Color = platform::clBlack;
    const bool marked = face_flag.at(k, 1) == 1;
    const bool solid = f.color_key < 0;
    const std::int64_t key = std::llabs(f.color_key);
    TColor fill;
    if (solid) {
      if (marked) {
        fill = solid_fill(k, key);
      } else {
        shade(k, true);
        fill = TForm4::Color_Solid();
      }
    } else {
      fill = shell_fill(k, key, marked);
      tube_colours(f, fill);
    }
    if (marked) {
      found = true;
      // A negative view_mode such as -12 paints the face without the mark, though found is still
      // set.
      if (view_mode >= 1) {
        // Shaded again because shell_fill can return without setting akarusa, and Color_Red would
        // then use the brightness of an earlier face.
        shade(k, solid);
        if (tube(f)) canvas_.Pen.Color = kRed;
        else if (view_shade_filter != 0) fill = TForm4::Color_Red();
        if (solid) fill = marked_solid_fill(key, fill);
      }
    }
    fill_face(f, fill);
  }

 private:
  void shade(std::int32_t k, bool solid) { TForm4::akarusa = shade_(solid ? k : -k); }

  static bool tube(const FaceEntry& f) { return f.corner[0] > node_count; }

  // Later choices override earlier ones: the plain solid colour, then BColor_Pro through
  // view_shade_filter, then view_shade_mode. Mode 0 colours keys 1 to 6, a mode from 1 to 6 just
  // its own key, -1 none.
  TColor solid_fill(std::int32_t k, std::int64_t key) {
    shade(k, true);
    TColor fill = TForm4::Color_Solid();
    if (view_shade_filter == 0 || (view_shade_filter >= 1 && view_shade_filter == key))
      fill = TForm4::BColor_Pro(key);
    if (view_shade_mode <= -2) fill = view_shade_mode == -3 ? TForm1::me2.Color : TForm1::me1.Color;
    else if ((view_shade_mode == 0 || view_shade_mode == key) && face_number(key)) fill = TForm4::Color_Men(key);
    return fill;
  }

  // Gives the unshaded view_face_color where solid_fill gives the shaded Color_Men, and otherwise
  // keeps the fill passed in, which can be red.
  TColor marked_solid_fill(std::int64_t key, TColor fill) const {
    if (view_shade_mode <= -2) return view_shade_mode == -3 ? TForm1::me2.Color : TForm1::me1.Color;
    if ((view_shade_mode == 0 || view_shade_mode == key) && face_number(key)) return view_face_color[key];
    return fill;
  }

  // A shell with a zero flag in column 0 gets the unshaded p_ura colour unless doushoku_ is set.
  TColor shell_fill(std::int32_t k, std::int64_t key, bool ramp_allowed) {
    if (face_flag.at(k, 0) != 0 || doushoku_) {
      shade(k, false);
      if (view_shade_filter == 0 && ramp_allowed) return TForm4::BColor_Pro(key);
      return TForm4::Color_Shell();
    }
    return TForm3::p_ura.Color;
  }

  // The pen takes the fill so the outline disappears; paint_red_mark may turn it red afterwards.
  void tube_colours(const FaceEntry& f, TColor& fill) {
    if (!tube(f)) return;
    if (view_mode > 1) fill = kTubeGrey;
    canvas_.Pen.Color = fill;
  }

  void fill_face(const FaceEntry& f, TColor fill) {
    platform::TPoint p[4];
    for (int c = 0; c < 4; ++c)
      p[c] = {pixel_half_even(node_xyz.at(f.corner[c], 4)), pixel_half_even(node_xyz.at(f.corner[c], 5))};
    canvas_.Brush.Color = fill;
    canvas_.Polygon(p);
  }

  platform::TCanvas& canvas_;
  double (*shade_)(std::int32_t);
  bool doushoku_;
};

// The axis dialog's radio button "filled arrowheads".
bool filled_heads_chosen() { return settings::ctl("Form5", "radio_yaji_ume").Checked; }

// Filled arrowheads: read once (fixed) or at every arrowhead entry from the dialog's radio
// button.
enum class HeadStyle { ReadOnce, ReadEachTime };

void paint_shaded(double (*shade)(std::int32_t), HeadStyle heads, bool doushoku) {
  if (elem_count <= 0) return;
  // zen_set runs once per painting and not at all for ReadEachTime.
  const bool filled_once = heads == HeadStyle::ReadOnce && TForm5::zen_set(-10);
  platform::TCanvas& canvas = TForm1::BakBMP.Canvas;
  canvas.Brush.Color = platform::clBlue;
  canvas.Pen.Color = platform::clBlack;
  ShadedPainter painter(shade, doushoku);
  // Other view modes paint no faces here and still report found as false.
  const int family = std::abs(view_mode);
  if (family == 11 || family == 12) {
    const std::int32_t n = face_count + face_axis_count;
    for (std::int32_t p = 1; p <= n; ++p) {
      const std::int32_t k = face_order[p];
      if (k > face_count) {
        if (face_axis_count >= 1)
          TForm1::Byouga_axis_entry(k, heads == HeadStyle::ReadOnce ? filled_once : filled_heads_chosen());
        continue;
      }
      if (k < 1) continue;
      if (family == 11) painter.paint_marked_only(k, face_list[k]);
      else painter.paint_red_mark(k, face_list[k]);
    }
  }
  // Tube faces may have left another pen colour.
  canvas.Pen.Color = platform::clBlack;
  canvas.Pen.Width = 1;
  TForm1::report_face_selection(painter.found);
}

}  // namespace

}  // namespace rv

namespace rv::TForm4 {

double function_akarusa_x(std::int32_t ii) { return brightness(kLightX, ii); }
double function_akarusa_z(std::int32_t ii) { return brightness(kLightZ, ii); }

platform::TColor Color_Shell() { return scaled_item(1); }
platform::TColor Color_Solid() { return scaled_item(4); }
platform::TColor Color_Red() { return scaled_rgb(255, 0, 0); }
platform::TColor Color_Men(std::int64_t i) {
  if (!face_number(i)) return Color_Solid();
  const auto& c = view_face_rgb[static_cast<std::size_t>(i)];
  return scaled_rgb(c[0], c[1], c[2]);
}

void Byouga_em_x(bool doushoku) { paint_shaded(function_akarusa_x, HeadStyle::ReadOnce, doushoku); }
void Byouga_em_z(bool doushoku) { paint_shaded(function_akarusa_z, HeadStyle::ReadOnce, doushoku); }

}  // namespace rv::TForm4

namespace rv::TForm3 {

double function_akarusa_y(std::int32_t ii) { return brightness(kLightY, ii); }
// Unlike the x and depth painters, this one asks the dialog again at each arrowhead.
void Byouga_em_y(bool doushoku) { paint_shaded(function_akarusa_y, HeadStyle::ReadEachTime, doushoku); }

}  // namespace rv::TForm3
