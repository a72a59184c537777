// Contour pictures of a generated model of a million quadrilateral shells (the grid of
// view_redraw_bench, with a value that waves across it through every band), headless: the
// whole draw button (values, extremes and ranking, projection, face list, depth sort, bands,
// legend), the band painting alone, and the line painting alone. Compare with BM_Redraw of
// view_redraw_bench, the flat picture of the same model.
#include <benchmark/benchmark.h>

#include <cmath>

#include "contour_panel.h"
#include "grid_model.h"
#include "platform/application.h"
#include "results/contour_bands.h"
#include "results/post_panel.h"
#include "selection/strip_region.h"
#include "view/face_list.h"
#include "view/model_counts.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

using namespace rv;

constexpr int kSide = 1000;

double sheet_height(int i, int j) { return 50 * std::sin(i / 100.0) * std::cos(j / 130.0); }

void make_model() {
  static bool made = false;
  if (made) return;
  made = true;
  bench::make_grid_model({.side = kSide, .height = sheet_height, .shown = true});
  platform::set_headless(true);
  TForm1::Define_EPmax();
  for (std::int32_t n = 1; n <= node_count; ++n)
    res_value[static_cast<std::size_t>(n)] =
        static_cast<float>(100 * std::sin(node_xyz.at(n, 1) / 70.0) * std::cos(node_xyz.at(n, 2) / 90.0));
  bench::open_contour_panel();
  view_mode = 11;
  view_focus_x = view_focus_y = kSide / 2.0;
  view_scale = 0.6;
  view_rot_x = 30, view_rot_y = 20, view_rot_z = 10;
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
}

void BM_ContourDrawButton(benchmark::State& state) {
  make_model();
  TForm11::CheckBox1.Checked = true;
  for (auto _ : state) TForm11::Bunpu_button();
  state.counters["faces"] = face_count;
}
BENCHMARK(BM_ContourDrawButton)->Unit(benchmark::kMillisecond);

void BM_ContourBands(benchmark::State& state) {
  make_model();
  TForm11::CheckBox1.Checked = true;
  TForm11::Bunpu_button();
  for (auto _ : state) TForm1::Byouga_bunpu();
  state.counters["faces"] = face_count;
}
BENCHMARK(BM_ContourBands)->Unit(benchmark::kMillisecond);

void BM_ContourLines(benchmark::State& state) {
  make_model();
  TForm11::CheckBox1.Checked = false;
  TForm11::Bunpu_button();
  for (auto _ : state) TForm1::Byouga_bunpu();
  state.counters["faces"] = face_count;
}
BENCHMARK(BM_ContourLines)->Unit(benchmark::kMillisecond);

}  // namespace
