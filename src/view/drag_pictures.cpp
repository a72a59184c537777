#include "view/drag_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "shell/model_tables.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using platform::TCanvas;
using platform::TPoint;

constexpr double kArrowAngle = 60.0;  // opening of the arrowheads, degrees
constexpr int kPieces = 5;            // an axis line is drawn in this many pieces
constexpr int kMarkHalf = 2;          // a node mark: a filled circle of radius 2

TCanvas& window() { return WindowBMP.Canvas; }

// A model point on the screen with the current view (focus, scale, offset, angles, centre).
TPoint project(double x, double y, double z) {
  const auto& c = view_turn_centre;
  const double u = -(x - view_focus_x) * view_scale + view_offset_x - c[0];
  const double v = -(y - view_focus_y) * view_scale + view_offset_y - c[1];
  const double w = z * view_scale - c[2];
  const double deg = std::numbers::pi / 180.0;
  const double a = view_rot_x * deg, b = view_rot_y * deg, cc = view_rot_z * deg;
  const double p = v * std::cos(a) + w * std::sin(a);
  const double q = -v * std::sin(a) + w * std::cos(a);
  const double r = u * std::cos(b) - q * std::sin(b);
  return {static_cast<int>(std::lround(r * std::cos(cc) - p * std::sin(cc) + c[0])),
          static_cast<int>(std::lround(r * std::sin(cc) + p * std::cos(cc) + c[1]))};
}

// The length of the marker's axes: 1.4 times the model's reach from the origin (half the
// reach on the negative side), or a length fitting the window without nodes.
double axis_length() {
  if (node_count <= 0) {
    const double wh = BakBMP.Height(), ww = BakBMP.Width();
    return std::min(wh, 0.9 * (ww - 100)) / std::max(view_scale, 0.01);
  }
  double reach = 0;
  for (std::int32_t i = 1; i <= node_count; ++i)
    for (int k = 1; k <= 3; ++k) {
      const double v = node_xyz.at(i, k);
      reach = std::max({reach, v, -v / 2});
    }
  return 1.4 * reach;
}

void segment(const TPoint& a, const TPoint& b, int pieces) {
  for (int k = 0; k < pieces; ++k) {
    window().MoveTo(a.x + (b.x - a.x) * k / pieces, a.y + (b.y - a.y) * k / pieces);
    window().LineTo(a.x + (b.x - a.x) * (k + 1) / pieces, a.y + (b.y - a.y) * (k + 1) / pieces);
  }
}

void mark(const TPoint& p, platform::TColor colour) {
  window().Pen.Color = colour;
  window().Brush.Color = colour;
  window().Ellipse(p.x - kMarkHalf, p.y - kMarkHalf, p.x + kMarkHalf, p.y + kMarkHalf);
}

void clear_window() {
  window().Pen.Color = platform::clWhite;
  window().Brush.Color = platform::clWhite;
  window().FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
}

TPoint node_point(std::int32_t i) {
  return {static_cast<int>(std::lround(node_xyz.at(i, 4))), static_cast<int>(std::lround(node_xyz.at(i, 5)))};
}

}  // namespace

void Byouga_Jiku_0c() {
  if (view_scale <= 1e-10) view_scale = 1e-10;
  const double g = std::max(BakBMP.Width(), 1) / view_scale / 40;
  const double h = std::tan(kArrowAngle / 2 * std::numbers::pi / 180.0) * g;
  const double L = axis_length();
  // Origin, the three tips, then the two barbs of each arrowhead.
  const std::array<std::array<double, 3>, 10> rows{{{0, 0, 0},
                                                     {L, 0, 0},
                                                     {0, L, 0},
                                                     {0, 0, L},
                                                     {L - g, -h, 0},
                                                     {L - g, h, 0},
                                                     {-h, L - g, 0},
                                                     {h, L - g, 0},
                                                     {0, -h, L - g},
                                                     {0, h, L - g}}};
  std::array<TPoint, 10> p{};
  for (std::size_t r = 0; r < rows.size(); ++r) p[r] = project(rows[r][0], rows[r][1], rows[r][2]);
  for (int axis = 1; axis <= 3; ++axis) {
    const platform::TColor pen = view_axis_color[static_cast<std::size_t>(axis)];
    window().Pen.Color = pen;
    window().Brush.Color = pen;
    const TPoint& tip = p[static_cast<std::size_t>(axis)];
    segment(p[0], tip, kPieces);
    const TPoint triangle[] = {tip, p[static_cast<std::size_t>(2 + 2 * axis)], p[static_cast<std::size_t>(3 + 2 * axis)]};
    window().Polygon(triangle);
  }
}

void Byouga_Frame_c() {
  Kaiten_no_Scale_Fr(view_rot_x, view_rot_y, view_rot_z);
  clear_window();
  Byouga_Jiku_0c();
  window().Pen.Color = platform::clBlack;
  const int lines = std::min<int>(std::abs(view_frame_state), static_cast<int>(view_frame_box.size()));
  for (int k = view_frame_state < 0 ? 12 : 0; k < lines; ++k) {
    const auto& rec = view_frame_box[static_cast<std::size_t>(k)];
    const TPoint a{static_cast<int>(std::lround(rec[3])), static_cast<int>(std::lround(rec[4]))};
    const TPoint b{static_cast<int>(std::lround(rec[9])), static_cast<int>(std::lround(rec[10]))};
    segment(a, b, 4);
  }
}

void Byouga_nmaru_c() {
  Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  clear_window();
  Byouga_Jiku_0c();
  const bool region_modes = std::abs(view_mode) % 2 == 0;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    const bool shown = node_flag.at(i, 1) != 0;
    if (region_modes) {
      if (sel_region.at(i, 1)) mark(node_point(i), shown ? platform::clRed : platform::clBlack);
    } else if (shown) {
      mark(node_point(i), platform::clBlack);
    }
  }
}

}  // namespace rv::TForm1
