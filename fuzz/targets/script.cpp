// The statement entry: the input is a script run as the command-line mode runs it (the run
// with every statement, then the decks of its output statements saved to C:\fuzz\out.inp),
// in the program as a read finds it (fuzz::fresh_read: small model tables and main window, the
// windows wired once per process), so that each input costs about a millisecond.
// fuzz-seeds: examples tests/fixtures
// fuzz-dict: fuzz/script.dict
#include "decks/save_flows.h"
#include "fuzz_support.h"
#include "interpreter/command_line.h"
#include "interpreter/output_records.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_loop.h"
#include "interpreter/run_state.h"
#include "platform/application.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rv;
  fuzz::fresh_read();
  if (fuzz::names_other_drive(data, size)) return 0;
  const std::string script = fuzz::input_file(data, size, "main.kva");
  const std::string deck = "C:\\fuzz\\out.inp";
  fuzz::run_script(script, deck);
  if (scr_end_reached && !scr_error_stop && !ui_stop && out_count > 0) {
    out_file_name[1] = deck;
    name_further_output_files();
    TForm1::hozon();
  }
  return 0;
}
