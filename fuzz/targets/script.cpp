// The statement entry: the input is a script run in the command-line mode, as
// `rodaruvur C:\fuzz\out.inp C:\fuzz\main.kva C:\fuzz\log.txt` would run it.
// fuzz-seeds: examples tests/fixtures
// fuzz-dict: fuzz/script.dict
#include "fuzz_support.h"
#include "interpreter/command_line.h"
#include "platform/application.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (rv::fuzz::names_other_drive(data, size)) return 0;
  rv::fuzz::fresh_program();
  const std::string script = rv::fuzz::input_file(data, size, "main.kva");
  rv::platform::set_arguments({"rodaruvur", "C:\\fuzz\\out.inp", script, "C:\\fuzz\\log.txt"});
  rv::fuzz::stop_after(2.0);
  rv::run_command_line();
  return 0;
}
