// A CalculiX result as the desktop's result menu reads it, beside the plain read of its bytes.
// $RV_BENCH_FRD names a host .frd with its deck (.inp) beside it (bench/frd_read_vs_cat.sh
// makes one with ccx). Three measures, each over the same file:
//   ReadBytes       the bytes read into a buffer, as cat reads them;
//   ParseFrd        the file's one pass into the staging tables, nothing of the model touched;
//   ResultMenuRead  the whole read behind the menu once its file is chosen: the deck beside the
//                   result, the model and result tables, the step list and the post panel.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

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

void BM_ReadBytes(benchmark::State& state) {
  const fs::path path = host_file();
  std::vector<char> buf(1 << 20);
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::size_t bytes = 0;
    for (ssize_t got; (got = ::read(fd, buf.data(), buf.size())) > 0;) bytes += static_cast<std::size_t>(got);
    ::close(fd);
    benchmark::DoNotOptimize(bytes);
    state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(bytes));
  }
}

void BM_ParseFrd(benchmark::State& state) {
  program_once();
  const std::string path = program_file();
  static results::FrdRead read;
  for (auto _ : state) {
    results::FrdError error;
    if (!results::read_frd_file(path, read, error)) state.SkipWithError(error.english.c_str());
    benchmark::DoNotOptimize(read.node_count);
  }
}

void BM_ResultMenuRead(benchmark::State& state) {
  program_once();
  const std::string path = program_file();
  for (auto _ : state) {
    if (!results::read_result_file(path)) state.SkipWithError("the result was refused");
  }
}

bool registered = [] {
  if (host_file().empty()) {
    std::fprintf(stderr, "set RV_BENCH_FRD to a .frd with its .inp beside it\n");
    std::exit(2);
  }
  for (auto* b : {benchmark::RegisterBenchmark("ReadBytes", BM_ReadBytes), benchmark::RegisterBenchmark("ParseFrd", BM_ParseFrd),
                  benchmark::RegisterBenchmark("ResultMenuRead", BM_ResultMenuRead)})
    b->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
