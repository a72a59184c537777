// Reading a CalculiX .frd of a million nodes (a 1000 x 1000 grid, 998,001 quadrilaterals
// written as 8-node bricks, two steps of displacements and stresses, about 330 MB) beside
// reading the same bytes from the file with no parsing at all: the reader's one pass should
// run near the speed of the plain read. The file is written once into the temporary folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "results/frd_file.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"

namespace {

using namespace rv;
namespace fs = std::filesystem;

constexpr int kSide = 999;  // nodes per grid side: kSide + 1
constexpr int kNodes = (kSide + 1) * (kSide + 1);

fs::path frd_file() {
  static fs::path path;
  if (!path.empty()) return path;
  path = fs::temp_directory_path() / "rv_bench_grid.frd";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fprintf(f, "    1C\n");
  for (int k = 0; k < 5; ++k) std::fprintf(f, "    1UUSER\n");
  std::fprintf(f, "    2C%30d%37d\n", kNodes, 1);
  const int n = kSide + 1;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) std::fprintf(f, " -1%10d%12.5E%12.5E%12.5E\n", j * n + i + 1, double(i), double(j), 0.0);
  std::fprintf(f, " -3\n    3C%30d%37d\n", kSide * kSide, 1);
  int e = 0;
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      const int a = j * n + i + 1;
      std::fprintf(f, " -1%10d    1    0    1\n", ++e);
      std::fprintf(f, " -2%10d%10d%10d%10d%10d%10d%10d%10d\n", a, a + 1, a + n + 1, a + n, a, a + 1, a + n + 1, a + n);
    }
  std::fprintf(f, " -3\n");
  for (int step = 1; step <= 2; ++step) {
    std::fprintf(f, "    1PSTEP%26d%12d%12d\n", step, 1, 1);
    std::fprintf(f, "  100CL  101 1.000000000%12d%22d%5d%12d\n", kNodes, 0, step, 1);
    std::fprintf(f, " -4  DISP        4    1\n -5  D1\n -5  D2\n -5  D3\n -5  ALL\n");
    for (int k = 1; k <= kNodes; ++k) std::fprintf(f, " -1%10d%12.5E%12.5E%12.5E\n", k, 1e-3 * k, -2e-3, step * 1.0);
    std::fprintf(f, " -3\n    1PSTEP%26d%12d%12d\n", step, 1, 1);
    std::fprintf(f, "  100CL  101 1.000000000%12d%22d%5d%12d\n", kNodes, 0, step, 1);
    std::fprintf(f, " -4  STRESS      6    1\n -5  SXX\n -5  SYY\n -5  SZZ\n -5  SXY\n -5  SYZ\n -5  SZX\n");
    for (int k = 1; k <= kNodes; ++k)
      std::fprintf(f, " -1%10d%12.5E%12.5E%12.5E%12.5E%12.5E%12.5E\n", k, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0 * step);
    std::fprintf(f, " -3\n");
  }
  std::fprintf(f, " 9999\n");
  std::fclose(f);
  return path;
}

void allocate_once() {
  static bool done = false;
  if (done) return;
  done = true;
  reset_program();
  cap_count = kNodes + 10;
  cap_node_label = kNodes + 10;
  cap_result = kNodes + 10;
  cap_face = -cap_count;
  TForm1::Set_array();
}

void BM_ReadSameBytes(benchmark::State& state) {
  const fs::path path = frd_file();
  std::vector<char> buf(1 << 20);
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::size_t lines = 0, bytes = 0;
    for (ssize_t got; (got = ::read(fd, buf.data(), buf.size())) > 0;) {
      bytes += static_cast<std::size_t>(got);
      for (ssize_t k = 0; k < got; ++k) lines += buf[static_cast<std::size_t>(k)] == '\n';
    }
    ::close(fd);
    benchmark::DoNotOptimize(lines);
    state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(bytes));
  }
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);

// The program keeps its staging tables between reads (as it keeps the result tables): a
// read after the first touches no new memory. `quiet`: as the desktop reads it, with helper
// threads.
void read_frd_again(benchmark::State& state, bool quiet) {
  const fs::path path = frd_file();
  allocate_once();
  const std::string program_path = "Z:" + path.string();
  static results::FrdRead read;
  for (auto _ : state) {
    results::FrdError error;
    results::FrdFeedback feedback;
    if (!results::read_frd_file(program_path, read, error, quiet ? &feedback : nullptr)) state.SkipWithError(error.english.c_str());
    benchmark::DoNotOptimize(read.node_count);
    state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(fs::file_size(path)));
  }
}
void BM_ReadFrd(benchmark::State& state) { read_frd_again(state, false); }
void BM_ReadFrdQuiet(benchmark::State& state) { read_frd_again(state, true); }
BENCHMARK(BM_ReadFrd)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReadFrdQuiet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The first read of a program run: its staging tables are new memory, whose first touch the
// system pays for page by page.
void BM_ReadFrdIntoNewMemory(benchmark::State& state) {
  const fs::path path = frd_file();
  allocate_once();
  const std::string program_path = "Z:" + path.string();
  for (auto _ : state) {
    results::FrdRead read;
    results::FrdError error;
    if (!results::read_frd_file(program_path, read, error)) state.SkipWithError(error.english.c_str());
    benchmark::DoNotOptimize(read.node_count);
    state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(fs::file_size(path)));
  }
}
BENCHMARK(BM_ReadFrdIntoNewMemory)->Unit(benchmark::kMillisecond);

}  // namespace
