// The whole-model second-order conversion of a block of a million hexahedra (100 x 100 x 100):
// 1,030,301 corner nodes get 3,090,600 mid-side nodes, one per edge, found through the hash of
// edges; the merge of the new nodes follows. Each iteration rebuilds the block untimed.
// Measured on the shared 8-core machine under load: about 11 s an iteration; gmsh making the
// same 100^3 block second order (-3 -order 2, incomplete elements, msh2) took 57 s.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_program.h"
#include "interpreter/command_routines.h"
#include "interpreter/statement_fields.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace {

using namespace rv;

constexpr int kSide = 100;
constexpr int kCorners = (kSide + 1) * (kSide + 1) * (kSide + 1);
constexpr int kHexahedra = kSide * kSide * kSide;
constexpr int kEdges = 3 * kSide * (kSide + 1) * (kSide + 1);

std::int32_t node(int i, int j, int k) { return 1 + i + (kSide + 1) * (j + (kSide + 1) * k); }

void allocate_once() {
  static bool done = false;
  if (done) return;
  done = true;
  bench::fresh_tables({.rows = kCorners + kEdges + 100,
                       .node_label = kCorners + kEdges + 110,
                       .result = kHexahedra + 10,
                       .face = -6 * kHexahedra});
}

void make_block() {
  node_count = 0;
  for (int k = 0; k <= kSide; ++k)
    for (int j = 0; j <= kSide; ++j)
      for (int i = 0; i <= kSide; ++i) {
        const std::int32_t n = ++node_count;
        node_label[n] = n;
        node_index_of_label[static_cast<std::size_t>(n)] = n;
        node_xyz.at(n, 1) = i, node_xyz.at(n, 2) = j, node_xyz.at(n, 3) = k;
        node_flag.at(n, 2) = 0;
      }
  elem_count = 0;
  for (int k = 0; k < kSide; ++k)
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        const std::int32_t e = ++elem_count;
        const std::int32_t b[4] = {node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k), node(i, j + 1, k)};
        for (int c = 0; c < 4; ++c) {
          elem_conn.at(e, static_cast<std::size_t>(c + 1)) = b[c];
          elem_conn.at(e, static_cast<std::size_t>(c + 5)) = b[c] + (kSide + 1) * (kSide + 1);
        }
        elem_rec[e] = ElemRecord{8, 1, 1, 1, e};
      }
  for (auto& f : scr_field) f.clear();
  TForm1::Output_2.Enabled = true;
  TForm1::Panel44.Font.Color = platform::clWhite;
}

void BM_SecondOrderMillionHexahedra(benchmark::State& state) {
  allocate_once();
  for (auto _ : state) {
    state.PauseTiming();
    make_block();
    state.ResumeTiming();
    TForm4::niji_sakusei(1, true);
  }
  if (node_count != kCorners + kEdges) state.SkipWithError("wrong node count");
  state.counters["nodes"] = node_count;
}
BENCHMARK(BM_SecondOrderMillionHexahedra)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
