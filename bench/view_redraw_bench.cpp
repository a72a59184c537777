// Redraw of a generated model of a million quadrilateral shells (a 1000 x 1000 grid on a
// gently curved sheet): projection, face-list build, depth sort and flat painting into the
// back buffer, headless.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "platform/application.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/model_counts.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

using namespace rv;

constexpr int kSide = 1000;  // shells per side: kSide * kSide faces

void make_model() {
  static bool made = false;
  if (made) return;
  made = true;
  reset_program();
  platform::set_headless(true);
  cap_count = (kSide + 1) * (kSide + 1) + 10;
  cap_result = 10;
  cap_node_label = cap_count + 1;
  cap_face = -(kSide * kSide + 1000);
  TForm1::Set_array();
  node_count = 0;
  for (int j = 0; j <= kSide; ++j)
    for (int i = 0; i <= kSide; ++i) {
      const std::int32_t n = ++node_count;
      node_label[n] = n;
      node_xyz.at(n, 1) = i;
      node_xyz.at(n, 2) = j;
      node_xyz.at(n, 3) = 50 * std::sin(i / 100.0) * std::cos(j / 130.0);
      node_flag.at(n, 1) = 1;
      sel_region.at(n, 1) = 1;
    }
  elem_count = 0;
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      const std::int32_t e = ++elem_count;
      const std::int32_t a = j * (kSide + 1) + i + 1;
      elem_conn.at(e, 0) = 4;
      elem_conn.at(e, 1) = a;
      elem_conn.at(e, 2) = a + kSide + 1;
      elem_conn.at(e, 3) = a + kSide + 2;
      elem_conn.at(e, 4) = a + 1;
      elem_rec[e] = ElemRecord{4, 1 + (i / 100 + j / 100) % 7, 1, 0, e};
      elem_flag.at(e, 1) = 1;
      sel_region.at(e, 2) = 1;
    }
  TForm1::Define_EPmax();
  TForm3::Label5.Visible = true;  // flat painting
  view_mode = 12;
  view_focus_x = view_focus_y = kSide / 2.0;
  view_scale = 0.6;
  view_rot_x = 30, view_rot_y = 20, view_rot_z = 10;
}

void BM_Project(benchmark::State& state) {
  make_model();
  for (auto _ : state) TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
}
BENCHMARK(BM_Project)->Unit(benchmark::kMillisecond);

void BM_BuildFaceList(benchmark::State& state) {
  make_model();
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
  for (auto _ : state) TForm1::byouga_byouga();
  state.counters["faces"] = face_count;
}
BENCHMARK(BM_BuildFaceList)->Unit(benchmark::kMillisecond);

void BM_DrawSorted(benchmark::State& state) {
  make_model();
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
  TForm1::byouga_byouga();
  for (auto _ : state) {
    view_resort = true;
    TForm1::Byouga_e(true);
  }
  state.counters["faces"] = face_count;
}
BENCHMARK(BM_DrawSorted)->Unit(benchmark::kMillisecond);

// The whole redraw after a turn: project, rebuild, sort and paint.
void BM_Redraw(benchmark::State& state) {
  make_model();
  double angle = 10;
  for (auto _ : state) {
    view_rot_z = angle += 1;
    TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
    TForm1::byouga_byouga();
    TForm1::Byouga_e(true);
  }
  state.counters["faces"] = face_count;
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);

}  // namespace
