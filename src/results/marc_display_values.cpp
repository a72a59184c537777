// Display values of Marc results: the element quantities that the reader carried over to the
// nodes, one column of res_elem_stress per quantity.
#include <string>

#include "decks/command_line_run.h"
#include "platform/dialogs.h"
#include "results/display_values.h"
#include "results/marc_result.h"
#include "results/post_panel.h"
#include "shell/model_tables.h"
#include "platform/letter_case.h"

namespace rv::TForm11 {

void Marc_set() {
  const std::string choice = platform::utf8_lower(Node_Elem.Text);
  if (Node_Elem.Text == "節点" || choice == "node") {
    if (!command_line_run()) platform::message_box("現在サポートしておりません");
    return;
  }
  Marc_set_elem();
}

// The item names its quantity by its last digit ("temp.1", "Stress3", "応力2").
void Marc_set_elem() {
  const std::string& item = post_koumoku_combo.Text;
  if (item.empty()) return;
  const int quantities = results::marc_values_per_point();
  const int q = item.back() - '0';
  if (q < 1 || q > 9 || q > quantities || static_cast<std::size_t>(q) >= res_elem_stress.width()) return;
  for (std::int32_t i = 1; i <= node_count; ++i) results::put_value(i, res_elem_stress.at(i, static_cast<std::size_t>(q)));
}

}  // namespace rv::TForm11
