// The companion design program's ".qui" files: the full read into the companion tables with
// its closing steps, the length-only read of the same file, or the one then the other.
// fuzz-seeds: fuzz/seeds/qui_design
#include "fuzz_support.h"
#include "heat_exchanger/qui_reader.h"
#include "shell/ui_flags.h"

RV_FUZZ_FILE_READER("design.qui", [](const std::string& path) {
  rv::ui_edition_hx = 1;
  rv::fuzz::one_road_or_all({[&] { rv::TForm1::Read_Qb_data(path, false); },
                              [&] { rv::TForm1::Read_Qb_data(path, true); }});
})
