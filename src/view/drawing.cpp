/*
 * Redraws the model view: the entries choose a picture from the menu state and view_mode, and the
 * face picture is built in the back buffer and then copied to the window. For faces, depth keys
 * and orientation flags are computed first, the drawing order is sorted from the keys if it is
 * stale, and the painter and overlays follow. The screen coordinates and depths in columns 4 to 6
 * of node_xyz are shared by all steps, so projection has to come before any of them.
 */
#include "view/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "view/node_pictures.h"
#include "interpreter/run_state.h"
#include "results/contour_labels.h"
#include "results/post_panel.h"
#include "view/menu_settings.h"
#include "platform/application.h"
#include "shell/capacities.h"
#include "shell/control_lock.h"
#include "shell/merge_sort.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "heat_exchanger/hx_state.h"
#include "view/colour_settings_window.h"
#include "view/face_list.h"
#include "view/face_painting.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/node_columns.h"
#include "view/panel_layout.h"
#include "results/result_state.h"
#include "params/param_legend.h"
#include "view/axes.h"
#include "view/constraint_markers.h"
#include "view/shaded_painting.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using platform::TPoint;

// Takes a node slot, not a label, as do the two functions below.
double depth_of(std::int32_t node) { return node_xyz.at(node, 6); }
double sx(std::int32_t node) { return node_xyz.at(node, 4); }
double sy(std::int32_t node) { return node_xyz.at(node, 5); }

// (X2 - X1)(Y3 - Y1) - (Y2 - Y1)(X3 - X1) of corners 1, 2, 3.
double cross_123(const FaceEntry& f) {
  // Twice the signed area of the triangle on screen; its sign tells the turning direction of the
  // corners. The points (0,0), (10,0), (0,10) give 100, and the reverse order gives -100.
  const std::int32_t a = f.corner[0], b = f.corner[1], c = f.corner[2];
  return (sx(b) - sx(a)) * (sy(c) - sy(a)) - (sy(b) - sy(a)) * (sx(c) - sx(a));
}

// Step 2: a thousandth of the depth spread of the nodes.
double solid_shift() {
  // Bounds that keep the maximum at or above -1e10 and the minimum at or below 1e10. Depths from
  // -50 to 150 give a shift of 200 / 1000 = 0.2.
  constexpr double kFar = 10000000000.0;
  const auto [lo, hi] = column_extent(node_column(6), node_count);
  return ((hi > -kFar ? hi : -kFar) - (lo < kFar ? lo : kFar)) / 1000;
}

// Steps 7.2 to 7.4: depth key and orientation flag of every face.
void depth_keys_and_orientation(double shift) {
  // Shade modes -2 and below are the solid direction pictures, where faces with a negative colour
  // key need an orientation too.
  const bool solid_orientation = view_shade_mode <= -2;
  for (std::int32_t k = 1; k <= face_count; ++k) {
    const FaceEntry& f = face_list[k];
    const double d1 = depth_of(f.corner[0]), d2 = depth_of(f.corner[1]), d3 = depth_of(f.corner[2]);
    // A triangle repeats its third corner as the fourth. Its sum of three depths is scaled by 4/3
    // to be comparable with a quadrilateral: depths of 3 at each corner give -12 for both.
    const bool triangle = std::abs(f.corner[2]) == std::abs(f.corner[3]);
    double key = triangle ? -(d1 + d2 + d3) * 4 / 3 : -(d1 + d2 + d3 + depth_of(f.corner[3]));
    std::uint8_t front;
    const double cross = cross_123(f);
    if (f.color_key <= -1) {
      // The small offset separates these faces from others lying at the same depth, which would
      // otherwise tie in the sort.
      key -= shift;
      front = solid_orientation && cross < 0 ? 1 : 0;
    } else {
      // A face seen exactly edge-on, with a cross product of 0, gets flag 1 here but 0 in the
      // branch above.
      front = cross <= 0 ? 1 : 0;
    }
    face_depth[k] = key;
    face_flag.at(k, 0) = front;
  }
}

void sort_back_to_front(std::int32_t n) {
  // Sorting starts from the plain numbering, so nothing of the previous order remains. The count n
  // includes the axis entries that follow the faces.
  for (std::int32_t i = 1; i <= n; ++i) face_order[i] = i;
  MergeSort(1, n);
}

void paint_faces() {
  // The painters work with a definite attribute, so an empty box or "*" is replaced by the first
  // item of the list.
  if (e_zokusei_mat.Text.empty() || e_zokusei_mat.Text == "*") {
    e_zokusei_mat.ItemIndex = 0;
    if (!e_zokusei_mat.Items.empty()) e_zokusei_mat.Text = e_zokusei_mat.Items[0];
  }
  const bool same_colour = TForm3::shell_uColor_combo.ItemIndex == 0;
  if (view_mode >= 51 || TForm3::Label5.Visible || face_label.Font.Color == platform::clRed) {
    Byouga_em(same_colour);
    return;
  }
  int axis = TForm3::shade_xyz.ItemIndex;
  // No selection and entry 3 both mean the z painter.
  if (axis < 0 || axis == 3) axis = 2;
  if (axis == 0) TForm4::Byouga_em_x(same_colour);
  else if (axis == 1) TForm3::Byouga_em_y(same_colour);
  else TForm4::Byouga_em_z(same_colour);
}

// Faces counted as drawn in the status text.
std::int32_t drawn_faces() {
  if (std::abs(view_mode) != 11) return face_count;
  std::int32_t n = 0;
  for (std::int32_t k = 1; k <= face_count; ++k)
    if (face_flag.at(k, 1)) ++n;
  return n;
}

void write_face_status() {
  const std::string A = std::to_string(face_count_all), S = std::to_string(sel_elem_count);
  StatusBar1.Panels[0].Text =
      ui_english ? " Num. of elements face= " + A + "   Num. of elements selected= " + S
                 : " 要素面=" + A + " 描画要素面=" + std::to_string(drawn_faces()) + " 選択要素数=" + S;
}

void write_capacity_status() {
  StatusBar1.Panels[0].Text = ui_english ? " Num of surface exceed limitation: the picture was not drawn"
                                         : " 要素面数が上限を超えたため、描画できません";
}

void unlock(bool locked) {
  if (!locked) return;
  bpal_visi(1);
  pal_visi(1);
}

}  // namespace

void Byouga_e(bool /*yaji*/) {
  const std::int64_t started = platform::clock().now_ms();
  Panel40.Hide();
  Jiku_shokika_0();
  const double shift = solid_shift();
  bool locked = false;
  // Without elements the picture is left as it is; the panel update and the timing at the end
  // still run.
  if (elem_count != 0) {
    // A large drawing can take long, so the controls are locked meanwhile; both exits below
    // release them through unlock.
    if (face_count >= 100000 && Button1.Visible) {
      bpal_visi(2);
      pal_visi(3);
      locked = true;
    }
    platform::TCanvas& canvas = BakBMP.Canvas;
    canvas.Brush.Color = platform::clWhite;
    canvas.FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
    // The axis entries are made only with the axis frame switched on, and they are appended behind
    // the faces so that they take part in the sort.
    face_axis_count = sel_axis_frame_down && men_make_jiku() ? axis_entry_count() : 0;
    const std::int32_t n = face_count + face_axis_count;
    // Entries count from 1 to n, so each table needs n + 1 places: n = 999 fits a size of 1000 but
    // not 999.
    const bool fits = n < face_capacity() && static_cast<std::size_t>(n) < face_depth.size() &&
                      static_cast<std::size_t>(n) < face_flag.rows();
    if (!fits) {
      // The window keeps its previous picture; the controls come back and the reason shows.
      unlock(locked);
      write_capacity_status();
    } else {
      if (n != 0) {
        depth_keys_and_orientation(shift);
        taiseki_1.Visible = !(hx_data_loaded == 1 || kpanel.Visible);
      }
      view_shaded_drawn = 1;
      // While the order is still valid the sort is skipped and face_order is used as it stands.
      if (view_resort) sort_back_to_front(n);
      paint_faces();
      // The overlays come after the faces so that no face covers them, and before the buffer is
      // shown.
      if (sel_axis_frame_down) Byouga_Jiku();
      Para_out();
      if (res_contour_shown) Draw_conter_Scale(0);
      draw_Fname(0);
      show_back_buffer();
      canvas.Brush.Color = platform::clWhite;
      write_face_status();
      unlock(locked);
    }
  }
  TForm4::Panel_56_set();
  scr_phase_time[4] += platform::clock().now_ms() - started;
}

void byouga_x() {
  if (TForm11::result_picture_current()) {
    // A view change keeps the contour (or vector) picture on the view: it is painted again.
    TForm11::redraw_result_picture();
  } else if (view_shade_mode == -4) {
    byouga_men_vec();
  } else {
    if (nbyouga.Checked) Byouga_nmaru();
    else if (tbyouga.Checked) byouga_all();
    else Byouga_Frame();
    TForm11::bunpu_on(false);
  }
  // A standard redraw replaces the input-information picture, so its button must no longer look
  // pressed.
  nyuryoku_but.BevelOuter = platform::Bevel::Raised;
  TForm4::nyuuryoku_color();
  ipanel_3_up();
}

void byouga_all() {
  // Without elements the face modes fall back to the node picture of the same last digit: 12
  // becomes 2 and -12 becomes -2, as the remainder keeps its sign. Mode 40 becomes 0, which draws
  // nothing.
  if (elem_count <= 0) view_mode = view_mode % 10;
  switch (view_mode) {
    case 1: case 2: case 3: case 4: case -1: case -2:
      Byouga_nmaru();
      break;
    case 6: case 7:
      Byouga_nmaru_t(1);
      break;
    default:
      if ((view_mode >= 11 && view_mode <= 20) || view_mode == 40 || view_mode == 51 || view_mode == 52 ||
          view_mode == 61 || view_mode == 62 || view_mode == 71 || view_mode == 72 || view_mode == -11 ||
          view_mode == -12)
        Byouga_e(true);
      break;
  }
}

void byouga_men_vec() {
  platform::TCanvas& canvas = BakBMP.Canvas;
  canvas.Brush.Color = platform::clWhite;
  canvas.FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
  Byouga_Jiku_0();
  if (sel_axis_frame_down) Byouga_Jiku();
  auto point = [](std::int32_t e, int s) {
    const std::int32_t n = node_slot(elem_conn.at(e, s));
    return std::pair{sx(n), sy(n)};
  };
  // Converting a double outside the range of int is undefined, so far-off points are clamped
  // first.
  auto px = [](double v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9))); };
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    // Elements that are hidden or do not have 8 nodes get no mark.
    if (!elem_flag.at(e, 1) || define_nm(e) != 8) continue;
    double bx = 0, by = 0, tx = 0, ty = 0;
    for (int s = 1; s <= 4; ++s) {
      const auto [x, y] = point(e, s);
      const auto [x2, y2] = point(e, s + 4);
      // Slots 1 to 4 form the bottom face and 5 to 8 the top; adding quarters yields the centre of
      // each.
      bx += x / 4, by += y / 4, tx += x2 / 4, ty += y2 / 4;
    }
    canvas.Pen.Color = platform::clBlue;
    canvas.MoveTo(px(bx), px(by));
    canvas.LineTo(px(tx), px(ty));
    canvas.Pen.Color = platform::clRed;
    // The arrow head is made of four small triangles from the top centre, each reaching a fifth of
    // the way to two neighbouring bottom corners. With tx = 100 and ax = 50 the point lies at 90.
    // Side 4 closes the ring back to corner 1.
    for (int k = 1; k <= 4; ++k) {
      const auto [ax, ay] = point(e, k);
      const auto [cx, cy] = point(e, k == 4 ? 1 : k + 1);
      const TPoint line[] = {{px(tx), px(ty)},
                             {px(0.8 * tx + 0.2 * ax), px(0.8 * ty + 0.2 * ay)},
                             {px(0.8 * tx + 0.2 * cx), px(0.8 * ty + 0.2 * cy)}};
      canvas.Polyline(line);
    }
  }
  canvas.Pen.Color = platform::clBlack;
  Para_out();
  show_back_buffer();
}

}  // namespace rv::TForm1
