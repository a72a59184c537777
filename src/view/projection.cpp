#include "view/projection.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <string>

#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "view/node_columns.h"
#include "view/view_fitting.h"
#include "import/import_entry.h"
#include "results/result_state.h"
#include "view/view_state.h"
#include "view/view_window.h"
#include "results/post_panel.h"

namespace rv::TForm1 {

namespace {

// The turn of step 8 with its sines and cosines worked out once per projection.
struct Turn {
  double ca, sa, cb, sb, cc, sc;
  Turn(double xj, double yj, double zj) {
    const double a = xj / 180.0 * std::numbers::pi, b = yj / 180.0 * std::numbers::pi,
                 c = zj / 180.0 * std::numbers::pi;
    ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    cc = std::cos(c), sc = std::sin(c);
  }
  // dx, dy, dz relative to the centre; gives screen x, y (centre added back) and depth
  // (relative to the centre).
  void apply(double dx, double dy, double dz, const std::array<double, 3>& centre, double& x,
             double& y, double& depth) const {
    const double y1 = dy * ca + dz * sa;
    const double z1 = -dy * sa + dz * ca;
    const double x2 = dx * cb - z1 * sb;
    depth = dx * sb + z1 * cb;
    x = x2 * cc - y1 * sc + centre[0];
    y = x2 * sc + y1 * cc + centre[1];
  }
};

std::int32_t projected_rows() {
  const std::int32_t rows = node_count + node_bar_count;
  return std::min<std::int32_t>(rows, static_cast<std::int32_t>(node_xyz.rows()) - 1);
}

double screen_x(double x) { return -(x - view_focus_x) * view_scale + view_offset_x; }
double screen_y(double y) { return -(y - view_focus_y) * view_scale + view_offset_y; }

// Displacement of node i times the deformation factors.
std::array<double, 3> deformation(std::int32_t i) {
  if (view_deform_factor == std::array<double, 3>{} ||
      static_cast<std::size_t>(i) >= res_node_vec.rows())
    return {0, 0, 0};
  return {res_node_vec.at(i, 1) * view_deform_factor[0], res_node_vec.at(i, 2) * view_deform_factor[1],
          res_node_vec.at(i, 3) * view_deform_factor[2]};
}

// The text of a real a view-window box shows. Every projection shows the focus, scale and
// turn again, mostly unchanged, so the text is made again only when the value differs (bit
// for bit) from the one it was last made for.
class ShownReal {
 public:
  const std::string& text(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (!made_ || bits != bits_) {
      text_ = general_real_text(value);
      bits_ = bits;
      made_ = true;
    }
    return text_;
  }

 private:
  std::uint64_t bits_ = 0;
  bool made_ = false;
  std::string text_;
};

// The reals the view window's boxes show: focus, scale, and the turn about x, y and z.
struct ShownReals {
  ShownReal focus_x, focus_y, scale;
  std::array<ShownReal, 3> turn;
};
ShownReals& shown() {
  static ShownReals reals;
  return reals;
}

// The turn angles in the view window's boxes.
void show_turn(double xj, double yj, double zj) {
  TForm7::Edit1.Text = shown().turn[0].text(xj);
  TForm7::Edit2.Text = shown().turn[1].text(yj);
  TForm7::Edit3.Text = shown().turn[2].text(zj);
}

// Steps 1 and 2: the view-window texts of focus and scale, and the deformation factors.
void begin_projection() {
  TForm7::Edit4.Text = shown().focus_x.text(view_focus_x).substr(0, 5);
  TForm7::Edit5.Text = shown().focus_y.text(view_focus_y).substr(0, 5);
  TForm7::Edit6.Text = shown().scale.text(view_scale).substr(0, 5);
  const double f = TForm11::Form.Visible && res_deform_button_down ? res_deform_scale : 0.0;
  view_deform_factor = {f, f, f};
}

// Step 6: a real turn of the view releases the view window's view buttons.
void release_view_buttons_on_turn() {
  const double change = std::abs(view_rot_x_prev - view_rot_x) + std::abs(view_rot_y_prev - view_rot_y) +
                        std::abs(view_rot_z_prev - view_rot_z);
  if (change > 0.1) TForm7::Panel_reset();
}

// Steps 9 and 10.
void end_projection(double xj, double yj, double zj) {
  show_turn(xj, yj, zj);
  view_rot_x_prev = view_rot_x;
  view_rot_y_prev = view_rot_y;
  view_rot_z_prev = view_rot_z;
}

std::size_t frame_records() {
  return std::min<std::size_t>(static_cast<std::size_t>(std::abs(view_frame_state)), view_frame_box.size());
}

void project_frame(const Turn& t, bool with_depth) {
  for (std::size_t r = 0; r < frame_records(); ++r) {
    auto& rec = view_frame_box[r];
    for (int p : {0, 6}) {
      const double sx = screen_x(rec[p]), sy = screen_y(rec[p + 1]), sz = rec[p + 2] * view_scale;
      double x, y, depth;
      t.apply(sx - view_turn_centre[0], sy - view_turn_centre[1], sz - view_turn_centre[2],
              view_turn_centre, x, y, depth);
      rec[p + 3] = x;
      rec[p + 4] = y;
      if (with_depth) rec[p + 5] = depth;
    }
  }
}

void project_axis(const Turn& t) {
  const std::size_t rows =
      std::min<std::size_t>(static_cast<std::size_t>(view_axis_divisions) + 7, view_axis_points.size());
  const auto centre = view_turn_centre;
  for (std::size_t r = 0; r < rows; ++r) {
    auto& row = view_axis_points[r];
    for (int L = 0; L < 3; ++L) {
      const double sx = screen_x(row[L]), sy = screen_y(row[3 + L]), sz = row[6 + L] * view_scale;
      t.apply(sx - centre[0], sy - centre[1], sz - centre[2], centre, row[9 + L], row[12 + L], row[15 + L]);
    }
  }
}

// Step 4 for node i: unturned screen x, y and depth.
std::array<double, 3> node_screen(std::int32_t i) {
  const auto d = deformation(i);
  return {screen_x(node_xyz.at(i, 1) + d[0]), screen_y(node_xyz.at(i, 2) + d[1]),
          (node_xyz.at(i, 3) + d[2]) * view_scale};
}

// Step 4 for rows 1 .. rows in one pass over the columns: the unturned screen x, y and depth
// of row i go to put(i, sx, sy, sz).
template <class Put>
void screen_rows(std::int32_t rows, Put put) {
  if (rows < 1) return;
  const double *x = node_column(1), *y = node_column(2), *z = node_column(3);
  const bool deformed = view_deform_factor != std::array<double, 3>{};
  const double fx = view_focus_x, fy = view_focus_y, s = view_scale, ox = view_offset_x, oy = view_offset_y;
  for (std::int32_t i = 1; i <= rows; ++i) {
    double u = x[i], v = y[i], w = z[i];
    if (deformed) {
      const auto d = deformation(i);
      u += d[0], v += d[1], w += d[2];
    } else {
      u += 0.0, v += 0.0, w += 0.0;  // as the displacement 0 is added
    }
    put(i, -(u - fx) * s + ox, -(v - fy) * s + oy, w * s);
  }
}

// Step 4 for rows 1 .. rows: screen x, y and depth, with a turn turned about view_turn_centre.
void project_node_rows(std::int32_t rows, const Turn* t) {
  if (rows < 1) return;
  double *X = node_column(4), *Y = node_column(5), *D = node_column(6);
  const auto centre = view_turn_centre;
  screen_rows(rows, [&](std::int32_t i, double sx, double sy, double sz) {
    if (t) {
      t->apply(sx - centre[0], sy - centre[1], sz - centre[2], centre, X[i], Y[i], D[i]);
    } else {
      X[i] = sx, Y[i] = sy, D[i] = sz;
    }
  });
}

// The depth alone of step 4 with turn t for rows 1 .. rows, as project_node_rows gives it.
void project_node_depths(std::int32_t rows, const Turn& t) {
  if (rows < 1) return;
  double* D = node_column(6);
  const auto centre = view_turn_centre;
  screen_rows(rows, [&](std::int32_t i, double sx, double sy, double sz) {
    double x, y;
    t.apply(sx - centre[0], sy - centre[1], sz - centre[2], centre, x, y, D[i]);
  });
}

void project_nodes_unturned() { project_node_rows(projected_rows(), nullptr); }

void turn_nodes(const Turn& t) {
  const std::int32_t rows = projected_rows();
  double *X = node_column(4), *Y = node_column(5), *D = node_column(6);
  const auto centre = view_turn_centre;
  for (std::int32_t i = 1; i <= rows; ++i)
    t.apply(X[i] - centre[0], Y[i] - centre[1], D[i] - centre[2], centre, X[i], Y[i], D[i]);
}

// Whether node i is a reference node for the turn centre in mode m.
bool reference_node(std::int32_t i, int m) {
  if (m == 1) return node_flag.at(i, 1) != 0;
  if (m == 2) return sel_region.at(i, 1) != 0;
  return false;
}

// Step 7: the middle of the box of the projected reference nodes (all nodes as fallback).
void find_turn_centre() {
  constexpr double kBig = 10000000000.0;
  const int m = std::abs(view_mode) % 5;
  const double *X = node_column(4), *Y = node_column(5), *D = node_column(6);
  auto box_over = [&](auto&& take) {
    std::array<double, 3> lo{kBig, kBig, kBig}, hi{-kBig, -kBig, -kBig};
    for (std::int32_t i = 1; i <= node_count; ++i) {
      if (!take(i)) continue;
      lo[0] = std::min(lo[0], X[i]), hi[0] = std::max(hi[0], X[i]);
      lo[1] = std::min(lo[1], Y[i]), hi[1] = std::max(hi[1], Y[i]);
      lo[2] = std::min(lo[2], D[i]), hi[2] = std::max(hi[2], D[i]);
    }
    return std::pair{lo, hi};
  };
  auto [lo, hi] = box_over([m](std::int32_t i) { return reference_node(i, m); });
  if (std::abs(lo[0] - kBig) + std::abs(lo[1] - kBig) + std::abs(lo[2] - kBig) <= 1)
    std::tie(lo, hi) = box_over([](std::int32_t) { return true; });
  if (node_count < 1) {
    view_turn_centre = {0, 0, 0};
    return;
  }
  for (int k = 0; k < 3; ++k) view_turn_centre[k] = (lo[k] + hi[k]) / 2;
}

}  // namespace

void Kaiten(double xj, double yj, double zj) {
  begin_projection();
  const Turn t(xj, yj, zj);
  // The frame is projected unturned here and turned below, about the new centre.
  const Turn none(0, 0, 0);
  const auto saved_centre = view_turn_centre;
  view_turn_centre = {0, 0, 0};
  project_frame(none, true);
  project_nodes_unturned();
  project_axis(none);
  view_turn_centre = saved_centre;
  release_view_buttons_on_turn();
  find_turn_centre();
  turn_nodes(t);
  // Axis points and frame points: turn their unturned values about the new centre.
  const auto centre = view_turn_centre;
  for (auto& row : view_axis_points)
    for (int L = 0; L < 3; ++L) {
      double x, y, depth;
      t.apply(row[9 + L] - centre[0], row[12 + L] - centre[1], row[15 + L] - centre[2], centre, x, y, depth);
      row[9 + L] = x, row[12 + L] = y, row[15 + L] = depth;
    }
  for (std::size_t r = 0; r < frame_records(); ++r)
    for (int p : {3, 9}) {
      auto& rec = view_frame_box[r];
      double x, y, depth;
      t.apply(rec[p] - centre[0], rec[p + 1] - centre[1], rec[p + 2] - centre[2], centre, x, y, depth);
      rec[p] = x, rec[p + 1] = y, rec[p + 2] = depth;
    }
  end_projection(xj, yj, zj);
}

void Kaiten_centre(double xj, double yj, double zj) {
  begin_projection();
  project_nodes_unturned();
  release_view_buttons_on_turn();
  find_turn_centre();
  end_projection(xj, yj, zj);
}

void Kaiten_no_Scale(double xj, double yj, double zj) {
  begin_projection();
  release_view_buttons_on_turn();
  const Turn t(xj, yj, zj);
  project_frame(t, false);
  project_node_rows(projected_rows(), &t);
  project_axis(t);
  end_projection(xj, yj, zj);
}

void Kaiten_no_Scale_depth(double xj, double yj, double zj) {
  begin_projection();
  project_node_depths(projected_rows(), Turn(xj, yj, zj));
}

void Kaiten_no_Scale_Fr(double xj, double yj, double zj) {
  begin_projection();
  release_view_buttons_on_turn();
  const Turn t(xj, yj, zj);
  project_frame(t, false);
  project_axis(t);
  end_projection(xj, yj, zj);
}

void Kaiten_2(double xj, double yj, double zj) {
  define_max_min_xyz();
  const std::array<double, 3> box_centre{(view_model_box[0] + view_model_box[3]) / 2,
                                         (view_model_box[1] + view_model_box[4]) / 2,
                                         (view_model_box[2] + view_model_box[5]) / 2};
  const Turn t(xj, yj, zj);
  const std::array<double, 3> zero{};
  const std::int32_t rows = projected_rows();
  for (std::int32_t i = 1; i <= rows; ++i) {
    double x, y, depth;
    t.apply(node_xyz.at(i, 1) - view_turn_centre[0], node_xyz.at(i, 2) - view_turn_centre[1],
            node_xyz.at(i, 3) - view_turn_centre[2], zero, x, y, depth);
    node_xyz.at(i, 4) = x + box_centre[0];
    node_xyz.at(i, 5) = y + box_centre[1];
    node_xyz.at(i, 6) = depth + box_centre[2];
  }
  show_turn(xj, yj, zj);
}

void Kaiten_xyz(double x, double y, double z) {
  const Turn t(view_rot_x, view_rot_y, view_rot_z);
  double sx, sy, depth;
  t.apply(screen_x(x) - view_turn_centre[0], screen_y(y) - view_turn_centre[1],
          z * view_scale - view_turn_centre[2], view_turn_centre, sx, sy, depth);
  view_point_xy = {sx, sy};
}

void Kaiten_zahyou_6(double xj, double yj, double /*zj*/) {
  const Turn t(xj, yj, 0);
  const std::int32_t rows = projected_rows();
  for (std::int32_t i = 1; i <= rows; ++i) {
    const auto s = node_screen(i);
    const double dx = s[0] - view_turn_centre[0], dy = s[1] - view_turn_centre[1],
                 dz = s[2] - view_turn_centre[2];
    node_xyz.at(i, 6) = dx * t.sb + (-dy * t.sa + dz * t.ca) * t.cb;
  }
}

void Kaiten_Zbuf(double xj, double yj, double /*zj*/) {
  TForm4::Auto_Focus_a();
  const Turn t(xj, yj, 0);
  const std::int32_t last =
      std::min<std::int32_t>(node_count, static_cast<std::int32_t>(std::min(face_depth.size(), face_order.size())) - 1);
  for (std::int32_t i = 1; i <= last; ++i) {
    face_depth[i] = t.sb * (node_xyz.at(i, 1) - view_focus_x) +
                    t.cb * (-t.sa * (node_xyz.at(i, 2) - view_focus_y) + t.ca * node_xyz.at(i, 3));
    face_order[i] = i;
  }
}

void define_max_min_xyz() {
  std::array<double, 3> lo{1000000, 1000000, 1000000}, hi{-1000000, -1000000, -1000000};
  for (std::int32_t i = 1; i <= node_count; ++i)
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], node_xyz.at(i, 1 + k));
      hi[k] = std::max(hi[k], node_xyz.at(i, 1 + k));
    }
  double largest = -10000000000.0;
  for (int k = 0; k < 3; ++k) largest = std::max(largest, hi[k] - lo[k]);
  view_model_box = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2], largest};
}

void Idou() {
  auto is_old = [](std::int32_t i) { return node_label[i] <= node_label_offset; };
  double old_min_y = 1000, old_max_y = -1000;
  for (std::int32_t i = 1; i <= node_count; ++i)
    if (is_old(i)) {
      old_min_y = std::min(old_min_y, node_xyz.at(i, 2));
      old_max_y = std::max(old_max_y, node_xyz.at(i, 2));
    }
  double old_max_x = -1000, new_min_x = 1000;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    const double y = node_xyz.at(i, 2);
    if (!(y <= old_min_y + 4 || y >= old_max_y - 4)) continue;
    if (is_old(i)) old_max_x = std::max(old_max_x, node_xyz.at(i, 1));
    else new_min_x = std::min(new_min_x, node_xyz.at(i, 1));
  }
  const double shift = old_max_x - new_min_x;
  for (std::int32_t i = 1; i <= node_count; ++i)
    if (!is_old(i)) node_xyz.at(i, 1) += shift;
}

}  // namespace rv::TForm1
