// FrontISTR results in AVS UCD form (no mesh beside them) read as the model and its values:
// as the result reading does, by a script's input_file statement that asks for the result
// file in its dialog ("gui") run to its end, or the one then the other.
// fuzz-seeds: fuzz/seeds/frontistr_ucd
// fuzz-dict: fuzz/dicts/frontistr_ucd.dict
#include "fuzz_support.h"
#include "platform/dialogs.h"
#include "results/result_reading.h"

RV_FUZZ_READER("model.vis_psf.0002.inp", [](const std::string& path) {
  rv::fuzz::one_road_or_all({[&] { rv::results::read_result_file(path); },
                              [&] {
                                rv::platform::queue_file_answer(path);
                                rv::fuzz::read_by_script("front", ".inp", "gui");
                              }});
})
