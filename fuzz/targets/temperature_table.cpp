// Node temperature tables read by the file-input statement of a script ("node_temp", two
// heading lines passed over) into the node temperatures of a model of four nodes.
// fuzz-seeds: fuzz/seeds/temperature_table
#include "fuzz_support.h"
#include "interpreter/command_line.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_state.h"
#include "platform/application.h"
#include "platform/files.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rv;
  fuzz::fresh_program();
  fuzz::small_model_tables();
  fuzz::input_file(data, size, "temps.txt");
  const std::string script = "C:\\fuzz\\main.kva";
  platform::write_text_file(script, {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0",
                                     "input_file,temps,.txt,node_temp,2", "end"});
  platform::set_arguments({"rodaruvur", "C:\\fuzz\\out.inp", script});
  scr_launch_path[1] = script;
  scr_slot_path[1] = script;
  path_script = script;
  path_script_folder = "C:\\fuzz";
  TForm2::tandoku.Checked = true;
  fuzz::stop_after(2.0);
  TForm2::Macro_jikkou();
  return 0;
}
