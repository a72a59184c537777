// Nearest searches and range selections over the shared grid of a million nodes and a million
// shells: the nearest and n-th nearest node, the many nearest nodes and elements a selection
// takes, and node and element ranges by number, coordinate and cylindrical angle.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "grid_model.h"
#include "interpreter/command_routines.h"
#include "interpreter/statement_fields.h"
#include "mesh/coordinate_systems.h"
#include "mesh/nearest_queries.h"
#include "selection/nearest_node.h"
#include "selection/range_selectors.h"
#include "selection/selection_model.h"

namespace {

using namespace rv;

void make_model() {
  bench::make_grid_model({});
  for (auto& f : scr_field) f.clear();
}

constexpr double kX = 500.3, kY = 200.7, kZ = 0;

void BM_NearestNode(benchmark::State& state) {
  make_model();
  for (auto _ : state) benchmark::DoNotOptimize(TForm5::setten_sel_near(0, 104, 0, 1, kX, kY, kZ));
}
BENCHMARK(BM_NearestNode)->Unit(benchmark::kMillisecond);

// The fifth nearest: five passes.
void BM_FifthNearestNode(benchmark::State& state) {
  make_model();
  for (auto _ : state) benchmark::DoNotOptimize(TForm5::setten_sel_near(0, 104, 0, 5, kX, kY, kZ));
}
BENCHMARK(BM_FifthNearestNode)->Unit(benchmark::kMillisecond);

// The nearest-node form of the node selection: the k nearest nodes become the selection.
void BM_NearestNodesSelected(benchmark::State& state) {
  make_model();
  const int k = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TForm4::setten_sel_Near_Nsel(0, kSelNew, k, 0, kX, kY, kZ);
    benchmark::DoNotOptimize(sel_node_count);
  }
}
BENCHMARK(BM_NearestNodesSelected)->Arg(1)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The nearest-element form of the element selection: the k nearest elements.
void BM_NearestElementsSelected(benchmark::State& state) {
  make_model();
  const int k = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(TForm4::elem_sel_near(0, kSelNew, k, kX, kY, kZ));
}
BENCHMARK(BM_NearestElementsSelected)->Arg(1)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every seventh node number over the whole model.
void BM_NodeNumberRangeWithStep(benchmark::State& state) {
  make_model();
  for (auto _ : state) {
    sel_mode = kSelNew;
    sel_node_label_min = 1, sel_node_label_max = node_count, sel_label_step = 7;
    sel_repeat_count = 1, sel_repeat_step = 0;
    TForm4::set_nselm_n(0);
    benchmark::DoNotOptimize(sel_node_count);
  }
}
BENCHMARK(BM_NodeNumberRangeWithStep)->Unit(benchmark::kMillisecond);

// A band of x from 100 to 200 added to the selection.
void BM_NodeCoordinateRange(benchmark::State& state) {
  make_model();
  for (auto _ : state) {
    sel_mode = kSelAdd;
    sel_coord_min = 100, sel_coord_max = 200, sel_repeat_count = 1;
    TForm4::setten_zahyou_sel(0, 1, 0, 0);
    benchmark::DoNotOptimize(sel_node_count);
  }
}
BENCHMARK(BM_NodeCoordinateRange)->Unit(benchmark::kMillisecond);

// Angles from 170 to 190 degrees round the grid's centre, across the ±180 degree seam.
void BM_CylindricalAngleRange(benchmark::State& state) {
  make_model();
  scr_csys = InputSystem{11, {500, 500, 0}, {0, 0, 0}};
  for (auto _ : state) {
    sel_mode = kSelNew;
    sel_coord_min = 170, sel_coord_max = 190, sel_repeat_count = 1;
    TForm4::setten_zahyou_sel(0, 2, 11, 0);
    benchmark::DoNotOptimize(sel_node_count);
  }
  scr_csys = InputSystem{};
}
BENCHMARK(BM_CylindricalAngleRange)->Unit(benchmark::kMillisecond);

// The element selection command over a coordinate range: the node range, then the elements
// whose nodes all lie in it.
void BM_ElementCoordinateRange(benchmark::State& state) {
  make_model();
  for (auto _ : state) {
    TForm2::Define_buf2x(1, "elemsel,n,x,100,200");
    TForm2::Set_esel_new(1);
    benchmark::DoNotOptimize(sel_elem_count);
  }
}
BENCHMARK(BM_ElementCoordinateRange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
