// Timings of the expression evaluator and of a script loop of assignments. Run by hand:
//   cmake -S . -B build-bench -G Ninja -DRV_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target bench_expression_bench && build-bench/bench_expression_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_program.h"
#include "interpreter/expression.h"
#include "interpreter/run_loop.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_variables.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"

namespace {

using namespace rv;

void set_variable(const std::string& name, double value) {
  if (const std::int32_t k = find_variable(name)) {
    var_value[k] = value;
  } else {
    add_variable(name, value, ScriptPlace{});
  }
}

void BM_Expression(benchmark::State& state, const char* text) {
  bench::fresh_program("rv_bench");
  set_variable("x", 1.5);
  set_variable("i", 7);
  var_array_count = 1;
  var_array_name[1] = "ab";
  var_array_dims[1] = ScriptArrayDims{{0, 100, 0, 0}, 1};
  var_array_value[1].assign(kArrayLastPosition + 1, 2.0);
  int n = 0;
  for (auto _ : state) {
    var_value[find_variable("i")] = 1 + (n++ % 100);
    benchmark::DoNotOptimize(TForm2::Buf_To_Float(0, text));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Expression, number, "42");
BENCHMARK_CAPTURE(BM_Expression, sum, "x+1");
BENCHMARK_CAPTURE(BM_Expression, precedence, "x*2+i/4-1");
BENCHMARK_CAPTURE(BM_Expression, trigonometric, "x+sin(i*0.001)*2");
BENCHMARK_CAPTURE(BM_Expression, nested_functions, "abs(cos(x*30)-sin(i*2))^2");
BENCHMARK_CAPTURE(BM_Expression, array_element, "ab[i]*2+ab[i+1]");

// The whole run of a script whose loop makes 1,000,000 passes of two assignments, one of
// them with a trigonometric function (rapid mode: only errors are listed).
void BM_ScriptLoop(benchmark::State& state) {
  const std::vector<std::string> lines = {"x=0", "y=0", "loop1,k=1,k=" + std::to_string(state.range(0)),
                                          "x=x+sin(k*0.001)", "y=y*0.5+x", "loopend1", "end"};
  for (auto _ : state) {
    state.PauseTiming();
    bench::fresh_program("rv_bench");
    std::vector<std::string> cp932;
    for (const auto& l : lines) cp932.push_back(platform::sjis(l));
    bench::load_script("C:\\scripts\\loop.kva", cp932, lines);
    scr_rapid_mode = 1;
    state.ResumeTiming();
    TForm2::Trace_memo();
    if (scr_error_stop) state.SkipWithError("the script stopped on an error");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_ScriptLoop)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
