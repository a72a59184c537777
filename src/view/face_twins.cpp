#include "view/face_twins.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "interpreter/pending_services.h"
#include "shell/merge_sort.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/area_volume_panel.h"
#include "view/face_list.h"
#include "selection/element_kinds.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_neighbours.h"
#include "view/view_state.h"

namespace rv::TForm2 {

bool twins_unwatched = false;

std::int32_t count_en_2() {
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= elem_count; ++i)
    if (sel_region.at(i, 2)) ++count;
  if (count > 0 && sel_region_elem_count >= 0 && count != sel_region_elem_count && !twins_unwatched) {
    TForm4::define_elem_0();
    TForm1::Kaiten_no_Scale(view_rot_x + 1, view_rot_y + 1, view_rot_z + 1);
    TForm3::men_ura_omo_taiou();
    TForm1::Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  }
  return count;
}

}  // namespace rv::TForm2

namespace rv::TForm3 {

namespace {

bool triangle(const FaceEntry& f) { return f.corner[3] == f.corner[2]; }

double depth_spread() {
  double lo = 10000000000.0, hi = -10000000000.0;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    lo = std::min(lo, node_xyz.at(i, 6));
    hi = std::max(hi, node_xyz.at(i, 6));
  }
  return node_count >= 1 ? hi - lo : 0;
}

// What two coincident faces share: the sums of their corner coordinates and their smallest
// and largest corner slot.
struct FaceSignature {
  std::array<double, 5> v;
  explicit FaceSignature(const FaceEntry& f) {
    const int n = triangle(f) ? 3 : 4;
    v = {0, 0, 0, 1e300, -1e300};
    for (int c = 0; c < n; ++c) {
      for (int k = 0; k < 3; ++k) v[k] += node_xyz.at(f.corner[c], 1 + k);
      v[3] = std::min(v[3], double(f.corner[c]));
      v[4] = std::max(v[4], double(f.corner[c]));
    }
  }
  double distance(const FaceSignature& o) const {
    double d = 0;
    for (int k = 0; k < 5; ++k) d += std::abs(v[k] - o.v[k]);
    return d;
  }
};

}  // namespace

void men_ura_omo_taiou() {
  TForm1::men_make_mac(0);
  const double d = depth_spread() / 1000;
  bool any_solid = false;
  const std::int32_t n = std::min<std::int32_t>(face_count, static_cast<std::int32_t>(face_depth.size()) - 1);
  for (std::int32_t k = 1; k <= n; ++k) {
    FaceEntry& f = face_list[k];
    f.twin = 0;
    double sum = 0;
    const int corners = triangle(f) ? 3 : 4;
    for (int c = 0; c < corners; ++c) sum += node_xyz.at(f.corner[c], 6);
    double key = corners == 3 ? -sum * 4 / 3 : -sum;
    if (f.color_key < 0) {
      key -= d;
      any_solid = true;
    }
    face_depth[k] = key;
    face_order[k] = k;
  }
  TForm1::face_p.Visible = any_solid;
  TForm1::mesh_h.Visible = any_solid && res_kind == 25;
  TForm1::taiseki_modes_set();
  TForm1::MergeSort_Perfect(1, n);
  // Coincident faces have equal keys, so they meet in the sorted order; all faces whose key
  // lies within the tolerance of each other are compared, not only neighbours, so that a
  // third face with the same key cannot keep a pair apart.
  const double tolerance = d / 1e10;
  std::int32_t run_start = 1;
  for (std::int32_t p = 2; p <= n; ++p) {
    while (run_start < p && face_depth[p] - face_depth[run_start] > std::max(tolerance, 1e-9 * std::abs(face_depth[p])))
      ++run_start;
    const std::int32_t a = face_order[p];
    if (face_list[a].color_key >= 0 || face_list[a].twin != 0) continue;
    const FaceSignature sa(face_list[a]);
    for (std::int32_t q = p - 1; q >= run_start; --q) {
      const std::int32_t b = face_order[q];
      if (face_list[b].color_key >= 0 || face_list[b].twin != 0) continue;
      if (sa.distance(FaceSignature(face_list[b])) < std::max(tolerance, 1e-9 * (std::abs(sa.v[0]) + std::abs(sa.v[1]) + std::abs(sa.v[2]) + 1))) {
        face_list[a].twin = b;
        face_list[b].twin = a;
        break;
      }
    }
  }
}

}  // namespace rv::TForm3
