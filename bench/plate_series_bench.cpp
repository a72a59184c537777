// A repeated-run series of the plate example: 100 steps of its width, each run of the script
// followed by the save of its CalculiX deck, parameter files and picture; beside it the same
// series as a pre-check (runs only, no saves), so that the share of the writing shows.
// Run by hand:
//   cmake -S . -B build-bench -G Ninja -DRV_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target bench_plate_series_bench && build-bench/bench_plate_series_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_program.h"
#include "decks/output_list.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "params/repeat_counts.h"
#include "params/repeat_series.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace {

using namespace rv;

constexpr int kSteps = 100;
constexpr const char* kScript = "C:\\scripts\\plate.kva";

// The example beside the build folder (build-bench/../examples), or in $RV_EXAMPLES.
std::vector<std::string> plate_lines() {
  const char* folder = std::getenv("RV_EXAMPLES");
  const auto path = folder ? std::filesystem::path(folder) / "plate.kva"
                           : std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "examples" / "plate.kva";
  std::ifstream in(path, std::ios::binary);
  if (!in) std::fprintf(stderr, "bench: cannot read %s\n", path.c_str());
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// A fresh program with a private C: drive, the plate example run once, and a repeat setting
// of 100 widths (20, 20.1, ...) on its first parameter, saved under C:\series\plate.
void prepare_series() {
  bench::fresh_program("rv_bench_series");
  // Tables for a model of up to 20,000 nodes and elements (the plate has 189 and 160).
  bench::allocate_tables({.rows = 20000, .node_label = 100000, .result = 100, .face = -4 * 20000});
  platform::make_dir("C:\\series");
  platform::make_dir("C:\\VEVUDUVID");
  const std::vector<std::string> lines = plate_lines();
  bench::load_script(kScript, lines, lines);
  TForm2::Macro_jikkou_0();
  TForm1::k_set.Checked = true;
  TForm5::kihon_set_0();
  TForm17::h_set();
  TForm17::Edit13.Text = "C:\\series";
  TForm17::Edit12.Text = "plate";
  TForm17::StringGrid2.Col = 0;
  TForm17::StringGrid2.Row = 0;
  TForm17::Edit8Z.Text = std::to_string(kSteps);
  TForm17::ComboBox1.ItemIndex = 0;
  TForm17::Edit9Z.Text = "0.1";
  TForm17::Edit10Z.Text = "1";
  TForm17::panel_to_grid();
  TForm17::Edit17.ItemIndex = 0;
  param_name_choice = 0;
}

int decks_written() {
  int n = 0;
  for (const auto& e : platform::list_dir("C:\\series").value_or(std::vector<platform::DirEntry>{}))
    n += e.name.size() > 4 && e.name.substr(e.name.size() - 4) == ".inp";
  return n;
}

void BM_SeriesSavingDecks(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    prepare_series();
    platform::queue_message_answer(platform::MsgResult::Yes);
    state.ResumeTiming();
    TForm17::renzoku_hozon(true);
  }
  state.counters["decks"] = decks_written();
}
BENCHMARK(BM_SeriesSavingDecks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SeriesPreCheck(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    prepare_series();
    state.ResumeTiming();
    TForm17::renzoku_hozon(false);
  }
  state.counters["decks"] = decks_written();
}
BENCHMARK(BM_SeriesPreCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
