// A batch file run to its end by a runner process of its own, as the command processor runs
// a batch file in a window of its own: the program that starts it does not wait for it, and
// the batch goes on when that program ends.
//
// The runner is the program itself, started as `PROGRAM --run-batch FILE` (FILE in UTF-8):
// it carries the batch out with the batch runner (every line checked before any runs) and
// ends with the batch. The program names itself once, at its start, with
// set_batch_runner_program(); without that no batch starts on its own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rv::platform {

constexpr std::string_view kRunBatchOption = "--run-batch";

// The program that runs batches on their own: this process's own executable.
void set_batch_runner_program(const std::filesystem::path& program);
// The executable of this process (/proc/self/exe), or an empty path.
std::filesystem::path own_executable();

// Starts the batch file (a program path) in a runner process and returns at once. False, with
// the reason in *error, when no runner is named or the runner cannot start; a batch the
// runner refuses or that fails ends in the runner, which writes why to its standard error.
bool start_batch_process(const std::string& program_path, std::string* error = nullptr);

// The runner's side: carries the batch file to its end, waiting while its programs run.
// Returns 0 when every line succeeded, else 1 with the reason written to standard error.
int run_batch_to_end(const std::string& program_path);

}  // namespace rv::platform
