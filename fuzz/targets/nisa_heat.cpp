// NISA heat listings (both layouts, chosen by the listing's analysis type) read as the model
// and its temperatures.
// fuzz-seeds: fuzz/seeds/nisa_heat
#include "fuzz_support.h"
#include "results/result_reading.h"

RV_FUZZ_READER("result_heat.out", [](const std::string& path) {
  rv::results::read_result_file(path);
})
