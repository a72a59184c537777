// The parameter files written beside every saved deck, read back in each reading mode (the
// study restored, the current script kept, only the reference values filled).
// fuzz-seeds: fuzz/seeds/parameter_file
#include "fuzz_support.h"
#include "params/param_study_state.h"
#include "params/parameter_file.h"

RV_FUZZ_FILE_READER("plate_Pam.txt", [](const std::string& path) {
  for (const rv::ParamReadMode mode :
       {rv::ParamReadMode::Normal, rv::ParamReadMode::KeepScript, rv::ParamReadMode::Comparison}) {
    rv::param_read_mode = mode;
    rv::TForm1::Read_para_File(path, false);
  }
  rv::param_read_mode = rv::ParamReadMode::Normal;
})
