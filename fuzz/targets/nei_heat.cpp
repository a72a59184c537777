// NEi Nastran heat listings read as the model and its temperatures.
// fuzz-seeds: fuzz/seeds/nei_heat
#include "fuzz_support.h"
#include "results/result_reading.h"

RV_FUZZ_READER("result_NEiH.out", [](const std::string& path) {
  rv::results::read_result_file(path);
})
