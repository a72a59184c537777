// Timings of the expression evaluator and of a script loop of assignments. Run by hand:
//   cmake -S . -B build-bench -G Ninja -DRV_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target bench_expression_bench && build-bench/bench_expression_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/run_loop.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_variables.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script_window/script_window.h"
#include "shell/program_main.h"
#include "shell/ui_flags.h"

namespace {

using namespace rv;

// A fresh program with a private C: drive in a temporary folder.
void fresh_program() {
  static const std::filesystem::path home = [] {
    auto p = std::filesystem::temp_directory_path() / ("rv_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
  reset_program();
  platform::reset_paths();
  TForm2::Trace_Shokica(true);
  ui_english = 1;
}

void set_variable(const std::string& name, double value) {
  if (const std::int32_t k = find_variable(name)) {
    var_value[k] = value;
  } else {
    add_variable(name, value, ScriptPlace{});
  }
}

void BM_Expression(benchmark::State& state, const char* text) {
  fresh_program();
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
    fresh_program();
    const std::string path = "C:\\scripts\\loop.kva";
    platform::make_dir("C:\\scripts");
    std::vector<std::string> cp932;
    for (const auto& l : lines) cp932.push_back(platform::sjis(l));
    platform::write_text_file(path, cp932);
    TForm2::Trace_Shokica(true);
    scr_slot = 1;
    scr_slot_path[1] = path;
    path_script = path;
    path_script_folder = "C:\\scripts";
    TForm2::memo_macro.Lines = lines;
    scr_rapid_mode = 1;
    state.ResumeTiming();
    TForm2::Trace_memo();
    if (scr_error_stop) state.SkipWithError("the script stopped on an error");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_ScriptLoop)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
