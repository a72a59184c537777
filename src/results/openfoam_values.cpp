/*
 * Reduces each node's row of res_node_vec to one display value, and draws the same rows as arrows
 * in the back buffer. foam_set chooses a component column or the speed from the item's text and
 * stores it through results::put_value. draw_velocity_vect first has n_atai_set and
 * define_color_step prepare res_value and its colour bands, then scales every arrow by the largest
 * value found, which it also leaves in cont_set[9].
 */
#include "results/openfoam_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "results/contour_labels.h"
#include "results/contour_range.h"
#include "results/contour_settings.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "shell/model_tables.h"
#include "view/projection.h"
#include "results/result_state.h"
#include "view/view_state.h"
#include "platform/encoding.h"
#include "view/axes.h"

namespace rv::TForm11 {

namespace {

double speed(std::int32_t i) {
  const double u = res_node_vec.at(i, 1), v = res_node_vec.at(i, 2), w = res_node_vec.at(i, 3);
  return std::sqrt(u * u + v * v + w * w);
}

// The screen point of a model point, rounded to pixels.
platform::TPoint screen_of(double x, double y, double z) {
  TForm1::Kaiten_xyz(x, y, z);
  return {static_cast<int>(std::lround(view_point_xy[0])), static_cast<int>(std::lround(view_point_xy[1]))};
}

}  // namespace

void foam_set() {
  Layer = 1;
  const std::string item = platform::ascii_lower(post_koumoku_combo.Text);
  if (item.empty()) return;
  // "Velocity" also starts with 'v' and gets column 2 here, but the magnitude test below takes
  // precedence in the loop.
  const int column = item[0] == 'u' ? 1 : item[0] == 'v' ? 2 : item[0] == 'w' ? 3 : item[0] == 'p' ? 4 : 0;
  // "velocity" has 8 letters and "velocity-vector" 15, so both mean the speed; a text of 9 to 11
  // letters goes by its first letter.
  const bool magnitude = item.starts_with("velocity") && (item.size() == 8 || item.size() > 11);
  if (column == 0 && !magnitude) return;
  for (std::int32_t i = 1; i <= node_count; ++i)
    results::put_value(i, magnitude ? speed(i) : res_node_vec.at(i, static_cast<std::size_t>(column)));
}

void draw_velocity_vect() {
  platform::TCanvas& canvas = TForm1::BakBMP.Canvas;
  canvas.Brush.Color = platform::clWhite;
  canvas.FillRect(platform::Rect(0, 0, TForm1::BakBMP.Width(), TForm1::BakBMP.Height()));
  n_atai_set(11);
  define_color_step();
  double vmax = 0;
  for (std::int32_t i = 1; i <= node_count; ++i)
    if (results::has_value(i)) vmax = std::max(vmax, static_cast<double>(res_value[i]));
  cont_set[9] = vmax;
  // Both factors divide the arrow lengths below, so a zero in either skips the arrows.
  if (vmax > 0 && view_scale > 0) {
    res_contour_shown = true;
    TForm1::Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
    TForm1::Byouga_Jiku_0();
    // With vmax 2 and view_scale 10, l1 is 2: the fastest node's arrow spans 2 * 2 = 4 model
    // units, or 40 pixels, and its head 20.
    const double l1 = 40 / (vmax * view_scale), l2 = 20 / (vmax * view_scale);
    const double h = std::tan(std::numbers::pi / 6);
    for (std::int32_t i = 1; i <= node_count; ++i) {
      // Every moving node gets its arrow, also one moving along x alone.
      if (!node_flag.at(i, 1) || speed(i) <= 0) continue;
      TForm1::BColor_p(res_value[i]);
      const double x = node_xyz.at(i, 1), y = node_xyz.at(i, 2), z = node_xyz.at(i, 3);
      const double u = res_node_vec.at(i, 1), v = res_node_vec.at(i, 2), w = res_node_vec.at(i, 3);
      const platform::TPoint s{static_cast<int>(std::lround(node_xyz.at(i, 4))), static_cast<int>(std::lround(node_xyz.at(i, 5)))};
      const platform::TPoint t = screen_of(x + l1 * u, y + l1 * v, z + l1 * w);
      const platform::TPoint b = screen_of(x + (l1 - l2) * u, y + (l1 - l2) * v, z + (l1 - l2) * w);
      const double dx = t.x - b.x, dy = t.y - b.y;
      canvas.MoveTo(s.x, s.y);
      canvas.LineTo(t.x, t.y);
      // (-dy, dx) is the head's axis turned by a right angle; times tan 30° it puts each barb 30°
      // off the shaft.
      canvas.MoveTo(static_cast<int>(std::lround(b.x - dy * h)), static_cast<int>(std::lround(b.y + dx * h)));
      canvas.LineTo(t.x, t.y);
      canvas.LineTo(static_cast<int>(std::lround(b.x + dy * h)), static_cast<int>(std::lround(b.y - dx * h)));
    }
  }
  TForm1::Draw_conter_Scale(false);
  TForm1::show_back_buffer();
  // Takes off the ten that Bunpu_button adds: 13 becomes 3.
  view_mode = std::abs(view_mode) % 10;
}

}  // namespace rv::TForm11
