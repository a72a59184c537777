// The parameter files written beside every saved deck, read back in a reading mode (the study
// restored, the current script kept, only the reference values filled) or in all three in turn.
// fuzz-seeds: fuzz/seeds/parameter_file
#include "fuzz_support.h"
#include "params/param_study_state.h"
#include "params/parameter_file.h"

RV_FUZZ_FILE_READER("plate_Pam.txt", [](const std::string& path) {
  const auto read_in = [&path](rv::ParamReadMode mode) {
    rv::param_read_mode = mode;
    rv::TForm1::Read_para_File(path, false);
  };
  rv::fuzz::one_road_or_all({[&] { read_in(rv::ParamReadMode::Normal); },
                              [&] { read_in(rv::ParamReadMode::KeepScript); },
                              [&] { read_in(rv::ParamReadMode::Comparison); }});
  rv::param_read_mode = rv::ParamReadMode::Normal;
})
