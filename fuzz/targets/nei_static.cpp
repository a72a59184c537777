// NEi Nastran static and normal-modes listings read as the model and the last mode, then
// every mode read again and shown by items of both bases.
// fuzz-seeds: fuzz/seeds/nei_static
#include "fuzz_support.h"
#include "results/display_values.h"
#include "results/nei_static_result.h"
#include "results/post_panel.h"
#include "results/result_reading.h"

RV_FUZZ_READER("result_NEiS.out", [](const std::string& path) {
  if (!rv::results::read_result_file(path)) return;
  for (std::size_t k = 1; k <= rv::TForm11::Iter.Items.size() && k <= 4; ++k) {
    rv::TForm11::data_set_Iter_NEinastran(static_cast<int>(k));
    for (const char* basis : {"要素", "節点"}) {
      rv::TForm11::Node_Elem.Text = basis;
      for (const char* item : {"最大主応力", "主応力１", "SX", "SXY", "ミーゼス", "UX"}) {
        rv::TForm11::post_koumoku_combo.Text = item;
        rv::TForm11::n_atai_set(11);
      }
    }
  }
})
