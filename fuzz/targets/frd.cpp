// CalculiX result files (.frd): the one-pass read into staging tables with the re-read of every
// step it found, the whole result read that puts the model and values in place (beside an
// input deck that cannot be read, so that the model comes from the result file alone), or the
// one then the other.
// fuzz-seeds: fuzz/seeds/frd
#include "fuzz_support.h"
#include "results/frd_file.h"
#include "results/result_reading.h"
#include "shell/model_tables.h"

namespace {

// The one-pass read into staging tables, then every step it found read again.
void read_staged(const std::string& path) {
  rv::results::FrdRead read;
  rv::results::FrdError error;
  if (!rv::results::read_frd_file(path, read, error)) return;
  std::vector<std::int32_t> rows(static_cast<std::size_t>(read.largest_label) + 1, 0);
  for (std::int32_t s = 1; s <= read.node_count; ++s) rows[static_cast<std::size_t>(read.node_label[s])] = s;
  for (std::size_t k = 0; k < read.steps.size(); ++k) {
    rv::results::FrdStepRequest q;
    q.step = static_cast<std::int32_t>(k + 1);
    q.start = read.steps[k];
    q.row_of_label = rows.data();
    q.labels = rows.size();
    q.node_count = read.node_count;
    q.rows = read.node_count;
    rv::results::FrdValues values;
    rv::results::read_frd_step(path, q, values, error);
  }
}

}  // namespace

RV_FUZZ_READER("result.frd", [](const std::string& path) {
  rv::fuzz::one_road_or_all({[&] { read_staged(path); },
                              [&] {
                                rv::fuzz::input_file("*NODE\r\n1,x,0,0\r\n", "result.inp");
                                rv::results::read_result_file(path);
                              }});
})
