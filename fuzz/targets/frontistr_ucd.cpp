// FrontISTR results in AVS UCD form read as the model and its values (no mesh beside them).
// fuzz-seeds: fuzz/seeds/frontistr_ucd
#include "fuzz_support.h"
#include "results/frontistr_result.h"

RV_FUZZ_FILE_READER("model.vis_psf.0002.inp", [](const std::string& path) {
  rv::fuzz::small_model_tables();
  rv::results::read_frontistr_result(path);
})
