// Checking a program the user named before it is trusted, and starting it for a check.
//
// A program is accepted when it is an existing, executable regular file outside a folder the
// caller excludes (the work folder). A bare command name is looked up, without a shell, in the
// absolute folders of $PATH only, so the current folder is never searched. The accepted
// program is returned as its canonical host path.
//
// A check start runs the program from an argument vector (never through a shell) in a fresh
// private folder, collects what it writes, and ends it (with what it started) at a time limit.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv::platform {

// The canonical host path of the program named by `program_text` (CP932 program text: a path
// with a drive letter or a separator, or a bare command name), or nullopt with the reason in
// `problem`. A program inside `excluded_folder` (a host folder; empty: none) is refused.
std::optional<std::filesystem::path> locate_program(std::string_view program_text,
                                                    const std::filesystem::path& excluded_folder,
                                                    std::string* problem = nullptr);

struct TimedRun {
  bool started = false;
  bool timed_out = false;  // the limit ended it
  int exit_code = -1;      // exit code, or 128 + the signal that ended it
  std::string output;      // standard output and error, at most the first 64 KiB
  std::string error;       // why it did not start
};

// Runs host_argv (host_argv[0] a host path) in a new empty private folder that is deleted
// afterwards, and waits for it at most `limit`; `pump` runs between polls (every 50 ms).
TimedRun run_with_time_limit(const std::vector<std::string>& host_argv, std::chrono::milliseconds limit,
                             const std::function<void()>& pump = {});

}  // namespace rv::platform
