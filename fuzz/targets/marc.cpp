// Marc results (.t19) read as the model and its values, then every step found read again.
// fuzz-seeds: fuzz/seeds/marc
#include "fuzz_support.h"
#include "results/marc_result.h"
#include "results/result_reading.h"
#include "results/result_state.h"

RV_FUZZ_READER("result.t19", [](const std::string& path) {
  if (!rv::results::read_result_file(path)) return;
  for (std::size_t k = 1; k < rv::TForm11::step_start.size(); ++k) rv::TForm1::Read_Result_Marc(static_cast<int>(k));
})
