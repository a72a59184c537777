#include "platform/batch_process.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/application.h"
#include "platform/batch_runner.h"
#include "platform/encoding.h"
#include "platform/error_text.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace rv::platform {
namespace {

std::filesystem::path& runner_program() {
  static std::filesystem::path program;
  return program;
}

// The runners started so far: one that has ended is reaped when the list goes, one that
// still runs is left running (Process leaves a running child alone).
std::vector<Process>& runners() {
  static std::vector<Process> started;
  return started;
}

void set_reason(std::string* error, const std::string& why) {
  if (error) *error = why;
}

}  // namespace

void set_batch_runner_program(const std::filesystem::path& program) { runner_program() = program; }

std::filesystem::path own_executable() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

bool start_batch_process(const std::string& program_path, std::string* error) {
  if (runner_program().empty()) {
    set_reason(error, "no program runs batch files on their own");
    return false;
  }
  const std::optional<std::string> utf8 = cp932_to_utf8_exact(program_path);
  if (!utf8) {
    set_reason(error, "the batch path " + in_quotes(program_path) + " is not valid CP932");
    return false;
  }
  const std::optional<std::filesystem::path> host = host_path(program_path, error);
  if (!host) return false;
  const std::vector<std::string> argv{runner_program().string(), std::string(kRunBatchOption), *utf8};
  std::string why;
  std::optional<Process> runner = spawn_host_process(argv, host->parent_path().string(), nullptr, &why);
  if (!runner) {
    set_reason(error, "cannot start the batch " + in_quotes(program_path) + ": " + why);
    return false;
  }
  // Runners that have ended are reaped here, so that none is left as a zombie for long.
  std::vector<Process>& started = runners();
  std::erase_if(started, [](Process& p) { return !p.running(); });
  started.push_back(std::move(*runner));
  return true;
}

int run_batch_to_end(const std::string& program_path) {
  std::string error;
  std::optional<BatchRun> run = BatchRun::start(program_path, &error);
  if (run) {
    while (run->poll()) clock().sleep_ms(50);
    if (run->succeeded()) return 0;
    error = run->failure();
  }
  std::fprintf(stderr, "rodaruvur: %s\n", cp932_to_utf8(error).c_str());
  return 1;
}

}  // namespace rv::platform
