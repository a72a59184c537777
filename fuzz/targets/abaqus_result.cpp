// ABAQUS printed output (.dat) read as the model and its values, then shown by every item.
// fuzz-seeds: fuzz/seeds/abaqus_result
#include "fuzz_support.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "results/result_reading.h"

RV_FUZZ_READER("result.dat", [](const std::string& path) {
  if (!rv::results::read_result_file(path)) return;
  rv::TForm11::Node_Elem.Text = "要素";
  for (const char* surface : {"表", "裏", "中立面"}) {
    rv::TForm11::ura_omo_combo.Text = surface;
    for (const char* item : {"最大主応力", "主応力１", "SX", "SZ", "SX(局所)", "ミーゼス", "UX"}) {
      rv::TForm11::post_koumoku_combo.Text = item;
      rv::TForm11::n_atai_set(11);
    }
  }
})
