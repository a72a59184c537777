// The coincident-node merge over a flat plate of a million nodes built as ten strips of
// 100 x 1,000 nodes, each strip's first column lying on the previous strip's last column:
// 9 seams x 1,000 rows = 9,000 coincident pairs, with the quadrilaterals of every strip.
// Each iteration rebuilds the model untimed and times the merge command.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_program.h"
#include "interpreter/statement_fields.h"
#include "interpreter/command_routines.h"
#include "interpreter/run_reset.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"

namespace {

using namespace rv;

constexpr int kStrips = 10, kColumns = 100, kRows = 1000;
constexpr int kNodes = kStrips * kColumns * kRows;
constexpr int kPairs = (kStrips - 1) * kRows;

void allocate_once() {
  static bool done = false;
  if (done) return;
  done = true;
  bench::fresh_tables({.rows = kNodes + 100, .node_label = kNodes + 100, .result = 10, .face = -4 * (kNodes + 100)});
}

std::int32_t label_of(int strip, int column, int row) { return (strip * kColumns + column) * kRows + row + 1; }

void make_model() {
  node_count = 0;
  for (int s = 0; s < kStrips; ++s)
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r) {
        const std::int32_t n = ++node_count;
        node_label[n] = label_of(s, c, r);
        node_xyz.at(n, 1) = s * (kColumns - 1) + c;
        node_xyz.at(n, 2) = r;
        node_xyz.at(n, 3) = 0;
        node_flag.at(n, 2) = 1;
      }
  elem_count = 0;
  for (int s = 0; s < kStrips; ++s)
    for (int c = 0; c + 1 < kColumns; ++c)
      for (int r = 0; r + 1 < kRows; ++r) {
        const std::int32_t e = ++elem_count;
        elem_conn.at(e, 1) = label_of(s, c, r);
        elem_conn.at(e, 2) = label_of(s, c + 1, r);
        elem_conn.at(e, 3) = label_of(s, c + 1, r + 1);
        elem_conn.at(e, 4) = label_of(s, c, r + 1);
        elem_rec[e] = ElemRecord{4, 1, 1, 1, e};
      }
  for (auto& f : scr_field) f.clear();
  scr_field[0] = "nodemerge";
}

void BM_NodeMergeMillion(benchmark::State& state) {
  allocate_once();
  int deleted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    make_model();
    state.ResumeTiming();
    deleted = TForm2::Set_Node_Merge(1);
  }
  state.counters["nodes"] = kNodes;
  state.counters["pairs"] = kPairs;
  state.counters["deleted"] = deleted;
  if (deleted != kPairs) state.SkipWithError("the merge did not delete one node per coincident pair");
}
BENCHMARK(BM_NodeMergeMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
