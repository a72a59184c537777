// Selection-strip filters over a generated model of a million nodes and a million
// quadrilateral shells, pressed through a column's buttons as a user presses them: element
// numbers, an x range of whole elements, the kind filter and the attribute list.
#include <benchmark/benchmark.h>

#include <string>

#include "grid_model.h"
#include "interpreter/statement_fields.h"
#include "selection/selection_strip.h"
#include "selection/strip_filters.h"
#include "shell/window_wiring.h"
#include "view/view_fitting.h"
#include "view/view_state.h"

namespace {

using namespace rv;

void make_model() {
  static bool wired = false;
  if (!wired) {
    // The strip's buttons reach their handlers as a user's clicks do.
    wire_windows();
    wired = true;
  }
  bench::make_grid_model({});
  for (auto& f : scr_field) f.clear();
  TForm4::Form.Show();
}

void press(const char* criterion, const char* lower, const char* upper, const char* step, bool nodes) {
  const TForm4::StripColumn c = TForm4::strip_column(2);
  c.criterion.Text = criterion;
  c.lower.Text = lower;
  c.upper.Text = upper;
  c.step.Text = step;
  c.mode.Text = "全体";
  (nodes ? c.node_blue : c.elem_blue).Click();
}

void BM_ElementNumbers(benchmark::State& state) {
  make_model();
  for (auto _ : state) press("要素番号で選択", "1000", "500000", "3", false);
}
BENCHMARK(BM_ElementNumbers)->Unit(benchmark::kMillisecond);

void BM_ElementsInAnXRange(benchmark::State& state) {
  make_model();
  for (auto _ : state) press("座標で選択　X", "0", "0.5", "1", false);
}
BENCHMARK(BM_ElementsInAnXRange)->Unit(benchmark::kMillisecond);

void BM_ShellKind(benchmark::State& state) {
  make_model();
  for (auto _ : state) press("シェルを選択_四辺形のみ", "0", "0", "1", false);
}
BENCHMARK(BM_ShellKind)->Unit(benchmark::kMillisecond);

void BM_NodesOfAPropertyList(benchmark::State& state) {
  make_model();
  for (auto _ : state) press("要素属性番号で選択", "1", "3", "5", true);
}
BENCHMARK(BM_NodesOfAPropertyList)->Unit(benchmark::kMillisecond);

// The kind filter again with the whole model fitted into the view, as a run leaves it: every
// face is drawn, most of them smaller than a pixel (the cases above look at a corner of the
// model, zoomed in). Last, as it moves the view for good.
void BM_ShellKindFittedView(benchmark::State& state) {
  make_model();
  TForm4::Auto_Focus_size_traceend();
  for (auto _ : state) press("シェルを選択_四辺形のみ", "0", "0", "1", false);
}
BENCHMARK(BM_ShellKindFittedView)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
