// Redraw of a generated model of a million quadrilateral shells (a 1000 x 1000 grid on a
// gently curved sheet): projection, face-list build, depth sort and flat or shaded painting
// into the back buffer, headless.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "grid_model.h"
#include "platform/application.h"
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

double sheet_height(int i, int j) { return 50 * std::sin(i / 100.0) * std::cos(j / 130.0); }

void make_model() {
  static bool made = false;
  if (made) return;
  made = true;
  bench::make_grid_model({.side = kSide, .height = sheet_height, .shown = true});
  platform::set_headless(true);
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

// The same painting shaded (light along the depth): one brightness per face on top of the
// flat decisions; compare with BM_DrawSorted.
void BM_DrawShaded(benchmark::State& state) {
  make_model();
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
  TForm1::byouga_byouga();
  TForm3::Label5.Visible = false;
  TForm3::shade_xyz.ItemIndex = 2;
  for (auto _ : state) {
    view_resort = true;
    TForm1::Byouga_e(true);
  }
  TForm3::Label5.Visible = true;
  state.counters["faces"] = face_count;
}
BENCHMARK(BM_DrawShaded)->Unit(benchmark::kMillisecond);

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
