// Elements per node for the selection strip over the generated model of a million nodes and
// a million quadrilateral shells: the count and the list of counts present. Run by hand:
//   cmake -S . -B build-bench -G Ninja -DRV_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target bench_element_counts_bench && build-bench/bench_element_counts_bench
#include <benchmark/benchmark.h>

#include "grid_model.h"
#include "selection/selection_strip.h"
#include "shell/strip_element_counts.h"

namespace {

using namespace rv;

void BM_ElementCountsPerNode(benchmark::State& state) {
  bench::make_grid_model({});
  for (auto _ : state) {
    TForm4::check_mesh_1();
    benchmark::DoNotOptimize(TForm4::elf_real_4.Items.size());
  }
}
BENCHMARK(BM_ElementCountsPerNode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
