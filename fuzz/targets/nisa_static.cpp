// NISA static listings read as the model and the rows of every load case, then every case
// chosen and shown by its items.
// fuzz-seeds: fuzz/seeds/nisa_static
#include "fuzz_support.h"
#include "results/display_values.h"
#include "results/nisa_static_result.h"
#include "results/post_panel.h"
#include "results/result_reading.h"

RV_FUZZ_READER("result_nisa.out", [](const std::string& path) {
  if (!rv::results::read_result_file(path)) return;
  for (std::size_t k = 1; k <= rv::TForm11::Iter.Items.size(); ++k) {
    rv::TForm11::data_set_Iter_Nisa(static_cast<int>(k));
    for (const char* surface : {"表", "中立面"}) {
      rv::TForm11::ura_omo_combo.Text = surface;
      for (const char* item : {"SX", "主応力１", "ミーゼス", "UX"}) {
        rv::TForm11::post_koumoku_combo.Text = item;
        rv::TForm11::n_atai_set(11);
      }
    }
  }
})
