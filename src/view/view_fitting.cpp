/*
 * Chooses the view's focus and scale from the bounding box of a set of nodes. The public functions
 * pick the set (shown, region or all nodes), focus_on and size_for compute view_focus_x,
 * view_focus_y and view_scale, and the _m variants finish with a full projection. Focusing uses
 * model coordinates, while sizing needs the turned ones, so it runs a projection of its own first.
 */
#include "view/view_fitting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "results/post_panel.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace rv::TForm4 {

namespace {

constexpr double kMaxScale = 100000;

enum class Chosen { Shown, Region, All };

bool chosen(std::int32_t i, Chosen c) {
  switch (c) {
    case Chosen::Shown: return node_flag.at(i, 1) != 0;
    case Chosen::Region: return sel_region.at(i, 1) != 0;
    case Chosen::All: return true;
  }
  return false;
}

// Sets the focus to the middle of the chosen nodes' model x and y; false when none is
// chosen (the focus is then the middle of the start box).
bool focus_on(Chosen c, bool deformed) {
  double lo_x = 100000, lo_y = 100000, hi_x = -100000, hi_y = -100000;
  bool any = false;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    if (!chosen(i, c)) continue;
    double x = node_xyz.at(i, 1), y = node_xyz.at(i, 2);
    // Nodes beyond the rows of the result table keep their undeformed position.
    if (deformed && static_cast<std::size_t>(i) < res_node_vec.rows()) {
      x += res_node_vec.at(i, 1) * view_deform_factor[0];
      y += res_node_vec.at(i, 2) * view_deform_factor[1];
    }
    lo_x = std::min(lo_x, x), hi_x = std::max(hi_x, x);
    lo_y = std::min(lo_y, y), hi_y = std::max(hi_y, y);
    any = true;
  }
  // Only Shown reports an empty choice, leaving the focus untouched. For the others the untouched
  // start box gives (100000 - 100000) / 2 = 0, so the focus goes to the origin and the result is
  // true.
  if (!any && c == Chosen::Shown) return false;
  view_focus_x = (lo_x + hi_x) / 2;
  view_focus_y = (lo_y + hi_y) / 2;
  if (std::abs(view_focus_x) < node_tolerance) view_focus_x = 0;
  if (std::abs(view_focus_y) < node_tolerance) view_focus_y = 0;
  return true;
}

bool deformed_focus() { return TForm11::Form.Visible && !TForm1::Displacement_OF.Checked; }

bool any_chosen(Chosen c) {
  for (std::int32_t i = 1; i <= node_count; ++i)
    if (chosen(i, c)) return true;
  return false;
}

// Sizing projection, then the scale from the box of the turned chosen nodes.
void size_for(Chosen c) {
  // Has to come first: the box below is built from columns 4 and 5, the turned coordinates.
  TForm1::Kaiten_2(view_rot_x, view_rot_y, view_rot_z);
  if (!any_chosen(c)) c = Chosen::All;
  double lo_x = 100000000, lo_y = 100000000, hi_x = -100000000, hi_y = -100000000;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    if (!chosen(i, c)) continue;
    lo_x = std::min(lo_x, node_xyz.at(i, 4)), hi_x = std::max(hi_x, node_xyz.at(i, 4));
    lo_y = std::min(lo_y, node_xyz.at(i, 5)), hi_y = std::max(hi_y, node_xyz.at(i, 5));
  }
  double width = hi_x - lo_x, height = hi_y - lo_y;
  // A box that is flat in either direction keeps the previous scale.
  if (width == 0 || height == 0) return;
  width = std::max(width, 1e-10);
  height = std::max(height, 1e-10);
  const double W = TForm1::Form.Width, H = TForm1::Form.Height;
  // The tighter direction decides. A 1000 by 700 window and a 10 by 5 box give min(97.5, 131) =
  // 97.5, hence a scale of 73.125.
  view_scale = 0.75 * std::min((W - 25) / width, (H - 45) / height);
}

void project_now() {
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
}

}  // namespace

// The different divisors matter: mode 6 focuses on the shown nodes (6 mod 5 = 1), but Auto_Size
// gets 6, which changes no scale and only projects.
void Auto_Focus() { Auto_Focus_m(std::abs(view_mode) % 5); }
void Auto_Size() { Auto_Size_m(std::abs(view_mode) % 10); }

void Auto_Focus_m(int m) {
  view_rot_x_prev = -10000000;
  if (m == 1) Auto_Focus_s();
  else if (m == 2) Auto_Focus_a();
  project_now();
}

void Auto_Size_m(int m) {
  view_rot_x_prev = -10000000;
  if (m == 1) Auto_Size_s();
  else if (m == 2) Auto_Size_a();
  project_now();
}

void Auto_Focus_Size_shown() {
  view_rot_x_prev = -10000000;
  Auto_Focus_s();
  TForm1::Kaiten_centre(view_rot_x, view_rot_y, view_rot_z);
  Auto_Size_m(1);
}

void Auto_Focus_s() {
  if (node_count <= 0) return;
  // With no node shown, the region's nodes decide instead.
  if (!focus_on(Chosen::Shown, deformed_focus())) Auto_Focus_a();
}

void Auto_Focus_a() {
  if (node_count <= 0) return;
  focus_on(Chosen::Region, deformed_focus());
}

void Auto_Size_s() {
  size_for(Chosen::Shown);
  view_scale = std::min(view_scale, kMaxScale);
}

void Auto_Size_a() {
  if (node_count <= 0) return;
  size_for(Chosen::Region);
}

void Auto_Focus_size_traceend() {
  // An empty model gets a fixed focus and scale, since there is no box to measure.
  if (node_count <= 0) {
    view_focus_x = view_focus_y = 0;
    view_scale = 10;
    return;
  }
  focus_on(Chosen::All, false);
  size_for(Chosen::All);
}

}  // namespace rv::TForm4
