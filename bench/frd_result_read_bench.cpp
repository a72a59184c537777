// A CalculiX result as the desktop's result menu reads it, beside the plain read of its bytes.
// $RV_BENCH_FRD names a host .frd with its deck (.inp) beside it (bench/import_vs_peers.sh frd
// makes one with ccx). Measures, each over the same file:
//   ReadBytes       the bytes read into a buffer, as cat reads them;
//   ParseFrd        the file's one pass into the staging tables, nothing of the model touched,
//                   quiet as the desktop makes it (helper threads for a large file);
//   ParseFrdOneThread  the same on the caller's thread alone;
//   ParseFrdNewMemory, ParseFrdOneThreadNewMemory  both into new staging tables each time, as
//                   the first read of a program run;
//   FirstParse, FirstParseOneThread  one such read, alone in a fresh process: the first parse;
//   ResultMenuRead  the whole read behind the menu once its file is chosen (the read entry the
//                   desktop's menu calls): the deck beside the result, the model and result
//                   tables, the step list and the post panel;
//   Alternated      the bytes' read and the whole read taken in turn, $RV_BENCH_RUNS times
//                   (5 unless set): medians of wall and processor time of each, as counters
//                   (milliseconds) and the ratio of the whole read to the bytes' read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench_program.h"
#include "platform/paths.h"
#include "results/frd_file.h"
#include "results/result_reading.h"
#include "shell/model_tables.h"

namespace {

using namespace rv;
namespace fs = std::filesystem;

fs::path host_file() {
  const char* host = std::getenv("RV_BENCH_FRD");
  return host ? fs::absolute(host) : fs::path();
}

std::string program_file() {
  const auto program = platform::program_path(host_file());
  return program ? *program : std::string();
}

void program_once() {
  static bool done = false;
  if (done) return;
  done = true;
  bench::fresh_program("rv_bench_frd");
  bench::allocate_tables({.rows = 400000, .node_label = 400000, .result = 400000, .face = -800000, .sets = 20});
}

// The file's bytes read into a buffer of cat's size; their count.
std::size_t read_bytes(const fs::path& path) {
  static std::vector<char> buf(128 << 10);
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::size_t bytes = 0;
  for (ssize_t got; (got = ::read(fd, buf.data(), buf.size())) > 0;) bytes += static_cast<std::size_t>(got);
  ::close(fd);
  return bytes;
}

void BM_ReadBytes(benchmark::State& state) {
  const fs::path path = host_file();
  for (auto _ : state) {
    const std::size_t bytes = read_bytes(path);
    benchmark::DoNotOptimize(bytes);
    state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(bytes));
  }
}

// The parse as the desktop makes it (quiet: with helper threads for a large file), or on the
// caller's thread alone (as the step menu's read, which shows its progress as it goes).
void parse_frd(benchmark::State& state, bool quiet) {
  program_once();
  const std::string path = program_file();
  static results::FrdRead read;
  for (auto _ : state) {
    results::FrdError error;
    results::FrdFeedback feedback;
    if (!results::read_frd_file(path, read, error, quiet ? &feedback : nullptr)) state.SkipWithError(error.english.c_str());
    benchmark::DoNotOptimize(read.node_count);
  }
}
void BM_ParseFrd(benchmark::State& state) { parse_frd(state, true); }
void BM_ParseFrdOneThread(benchmark::State& state) { parse_frd(state, false); }

// The same into new staging tables each time, as the first read of a program run: their memory
// is fresh, and the system pays for each page on its first touch.
void parse_frd_new_memory(benchmark::State& state, bool quiet) {
  program_once();
  const std::string path = program_file();
  for (auto _ : state) {
    results::FrdRead read;
    results::FrdError error;
    results::FrdFeedback feedback;
    if (!results::read_frd_file(path, read, error, quiet ? &feedback : nullptr)) state.SkipWithError(error.english.c_str());
    benchmark::DoNotOptimize(read.node_count);
    state.PauseTiming();  // the tables' release is not the read's
    read = results::FrdRead();
    state.ResumeTiming();
  }
}
void BM_ParseFrdNewMemory(benchmark::State& state) { parse_frd_new_memory(state, true); }
void BM_ParseFrdOneThreadNewMemory(benchmark::State& state) { parse_frd_new_memory(state, false); }

void BM_ResultMenuRead(benchmark::State& state) {
  program_once();
  const std::string path = program_file();
  for (auto _ : state) {
    if (!results::read_result_file(path)) state.SkipWithError("the result was refused");
  }
}

double seconds(clockid_t clock) {
  timespec t{};
  ::clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Wall and processor milliseconds of one call.
template <class F>
std::pair<double, double> timed(F&& f) {
  const double wall = seconds(CLOCK_MONOTONIC), cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
  f();
  return {1e3 * (seconds(CLOCK_MONOTONIC) - wall), 1e3 * (seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu)};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[(v.size() - 1) / 2];
}

void BM_Alternated(benchmark::State& state) {
  program_once();
  const fs::path host = host_file();
  const std::string path = program_file();
  std::vector<double> bytes_wall, bytes_cpu, read_wall, read_cpu;
  for (auto _ : state) {
    const auto bytes = timed([&] { benchmark::DoNotOptimize(read_bytes(host)); });
    const auto read = timed([&] {
      if (!results::read_result_file(path)) state.SkipWithError("the result was refused");
    });
    bytes_wall.push_back(bytes.first), bytes_cpu.push_back(bytes.second);
    read_wall.push_back(read.first), read_cpu.push_back(read.second);
  }
  state.counters["bytes_wall_ms"] = median(bytes_wall);
  state.counters["bytes_cpu_ms"] = median(bytes_cpu);
  state.counters["read_wall_ms"] = median(read_wall);
  state.counters["read_cpu_ms"] = median(read_cpu);
  state.counters["wall_ratio"] = median(read_wall) / std::max(median(bytes_wall), 1e-6);
  state.counters["cpu_ratio"] = median(read_cpu) / std::max(median(bytes_cpu), 1e-6);
}

int runs() {
  const char* n = std::getenv("RV_BENCH_RUNS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 5;
}

bool registered = [] {
  if (host_file().empty()) {
    std::fprintf(stderr, "set RV_BENCH_FRD to a .frd with its .inp beside it\n");
    std::exit(2);
  }
  // Wall time, and the processor time of the whole process (the helper threads' included).
  for (auto* b : {benchmark::RegisterBenchmark("ReadBytes", BM_ReadBytes), benchmark::RegisterBenchmark("ParseFrd", BM_ParseFrd),
                  benchmark::RegisterBenchmark("ParseFrdOneThread", BM_ParseFrdOneThread),
                  benchmark::RegisterBenchmark("ParseFrdNewMemory", BM_ParseFrdNewMemory),
                  benchmark::RegisterBenchmark("ParseFrdOneThreadNewMemory", BM_ParseFrdOneThreadNewMemory),
                  benchmark::RegisterBenchmark("ResultMenuRead", BM_ResultMenuRead)})
    b->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true)->MeasureProcessCPUTime()->UseRealTime();
  // The first parse of a process: one run, alone in a fresh process
  // (--benchmark_filter=FirstParse/ or FirstParseOneThread/).
  for (auto* b : {benchmark::RegisterBenchmark("FirstParse", BM_ParseFrdNewMemory),
                  benchmark::RegisterBenchmark("FirstParseOneThread", BM_ParseFrdOneThreadNewMemory)})
    b->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
  benchmark::RegisterBenchmark("Alternated", BM_Alternated)->Unit(benchmark::kMillisecond)->Iterations(runs());
  return true;
}();

}  // namespace
