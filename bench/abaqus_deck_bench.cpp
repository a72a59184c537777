// The ABAQUS / CalculiX deck reader on a large deck: the deck named by $RV_BENCH_DECK (a host
// path; bench/abaqus_deck_vs_meshio.sh writes a 100 x 100 x 100 hexahedron deck with gmsh and
// times meshio on the same file). Each iteration clears the model and reads the whole deck.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "bench_program.h"
#include "import/abaqus_deck_reader.h"
#include "interpreter/run_reset.h"
#include "platform/paths.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"

namespace {

using namespace rv;

std::string deck_path() {
  const char* host = std::getenv("RV_BENCH_DECK");
  if (!host) return {};
  const auto program = platform::program_path(std::filesystem::absolute(host));
  return program ? *program : std::string();
}

void allocate_once() {
  static bool done = false;
  if (done) return;
  done = true;
  bench::fresh_tables({.rows = 1200000, .node_label = 1200000, .result = 10, .face = -2 * 1200000, .sets = 20});
}

void BM_ReadAbaqusDeck(benchmark::State& state) {
  const std::string path = deck_path();
  if (path.empty()) {
    state.SkipWithError("set RV_BENCH_DECK to the deck to read");
    return;
  }
  allocate_once();
  for (auto _ : state) {
    state.PauseTiming();
    TForm2::Trace_Shokica(true);
    state.ResumeTiming();
    const auto r = import::read_abaqus_deck(path, false);
    if (!r.completed) state.SkipWithError(r.message.c_str());
  }
  state.counters["nodes"] = node_count;
  state.counters["elements"] = elem_count;
}
BENCHMARK(BM_ReadAbaqusDeck)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
