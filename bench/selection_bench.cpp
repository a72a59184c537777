// Node and element selections over a generated model of a million nodes and a million
// quadrilateral shells: number ranges with many repeats, coordinate ranges with repeats and
// the node-derived element criterion, through the selectors the script commands call.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "grid_model.h"
#include "interpreter/statement_fields.h"
#include "selection/range_selectors.h"
#include "selection/selection_model.h"

namespace {

using namespace rv;

void make_model() {
  bench::make_grid_model({});
  for (auto& f : scr_field) f.clear();
}

// Node numbers 1 to 100, repeated 10,000 times 100 apart.
void BM_NodeNumberRangeRepeats(benchmark::State& state) {
  make_model();
  for (auto _ : state) {
    sel_mode = 0;
    sel_node_label_min = 1, sel_node_label_max = 100, sel_label_step = 1;
    sel_repeat_count = 10000, sel_repeat_step = 100;
    TForm4::set_nselm_n(0);
    benchmark::DoNotOptimize(sel_node_count);
  }
}
BENCHMARK(BM_NodeNumberRangeRepeats)->Unit(benchmark::kMillisecond);

// x from 0 to 0.5, repeated 500 times 2 apart.
void BM_CoordinateRangeRepeats(benchmark::State& state) {
  make_model();
  for (auto _ : state) {
    sel_mode = 0;
    sel_coord_min = 0, sel_coord_max = 0.5, sel_repeat_count = 500;
    TForm4::setten_zahyou_sel(0, 1, 0, 2.0);
    benchmark::DoNotOptimize(sel_node_count);
  }
}
BENCHMARK(BM_CoordinateRangeRepeats)->Unit(benchmark::kMillisecond);

// Property numbers 2 to 3 of every element, repeated 1,000 times.
void BM_ElementAttributeRange(benchmark::State& state) {
  make_model();
  for (auto _ : state) {
    sel_mode = 0;
    sel_node_label_min = 2, sel_node_label_max = 3, sel_elem_step = 1;
    sel_repeat_count = 1000, sel_repeat_step = 10;
    TForm4::set_eselm(0, 1);
    benchmark::DoNotOptimize(sel_elem_count);
  }
}
BENCHMARK(BM_ElementAttributeRange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
