// What every fuzz target shares: a private C: drive per process, a fresh program for each
// input, and the input written to a file for the readers.
//
// A target is one file in fuzz/targets/ defining LLVMFuzzerTestOneInput; a file reader needs
// one line:
//
//   RV_FUZZ_FILE_READER("table.txt", [](const std::string& path) { rv::TForm5::Read_table(1, path); })
//
// With -DRV_BUILD_FUZZ=ON (clang) each target is the libFuzzer program fuzz_<name>; in the
// normal build it is the test fuzz_replay_<name>, which replays the inputs kept in
// tests/fixtures/fuzz/<name>/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rv::fuzz {

// Every program-wide table and variable back to its start value, the C: drive (a temporary
// folder made once per process) emptied, the program headless.
void fresh_program();

// Model tables of 2,000 rows (node numbers below 100,000): an input costs milliseconds.
void small_model_tables();

// Writes the input bytes to C:\fuzz\<name> and returns that program path.
std::string input_file(const std::uint8_t* data, std::size_t size, const std::string& name);

// True when the input names a drive other than C: ("z:" is the host root): such inputs are
// skipped, so a fuzz run never touches files outside its own folder.
bool names_other_drive(const std::uint8_t* data, std::size_t size);

// Runs the script at `script` (a program path in C:\fuzz) as the command-line mode runs it,
// with the deck `deck` named on its command line; Stop is pressed after 2 s.
void run_script(const std::string& script, const std::string& deck);

// Acts as a user pressing Stop once `seconds` have passed in the next run: long script loops
// are legitimate work that the Stop button ends. A command that never returns is still caught
// by the fuzzer's own time limit.
void stop_after(double seconds);

}  // namespace rv::fuzz

#define RV_FUZZ_FILE_READER(NAME, READ)                                                  \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {    \
    rv::fuzz::fresh_program();                                                           \
    const std::string fuzz_input_path = rv::fuzz::input_file(data, size, NAME);          \
    (READ)(fuzz_input_path);                                                             \
    return 0;                                                                            \
  }
