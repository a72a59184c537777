// Node temperature tables read by the file-input statement of a script ("node_temp", two
// heading lines passed over) into the node temperatures of a model of four nodes.
// fuzz-seeds: fuzz/seeds/temperature_table
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rv;
  fuzz::fresh_read_for("temps.txt");
  fuzz::input_file(data, size, "temps.txt");
  const std::string script =
      fuzz::text_file("main.kva", {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0",
                                   "input_file,temps,.txt,node_temp,2", "end"});
  fuzz::run_script(script, "C:\\fuzz\\out.inp");
  return 0;
}
