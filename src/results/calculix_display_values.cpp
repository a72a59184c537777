// Display values of CalculiX and FrontISTR results: node values of the stress components, the
// von Mises and principal stresses, the temperature and the displacements.
#include <cmath>
#include <string>

#include "import/calculix_stresses.h"
#include "platform/dialogs.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "shell/model_tables.h"
#include "platform/encoding.h"

namespace rv::TForm11 {

namespace {

bool node_values_chosen() { return Node_Elem.Text == "節点" || platform::ascii_lower(Node_Elem.Text) == "node"; }

// Stress component c (1 .. 9) of node slot i at layer index 1.
double component(std::int32_t i, int c) {
  // Components lie in blocks of equal width: a table 40 wide has 4 layers, and component 2 is read
  // from column 2 * 4 + 1 = 9. A row past the table, or a table under 10 columns wide, gives 0.
  const std::size_t layers = res_node_stress.width() / 10;
  if (static_cast<std::size_t>(i) >= res_node_stress.rows() || layers == 0) return 0;
  return res_node_stress.at(static_cast<std::size_t>(i), static_cast<std::size_t>(c) * layers + 1);
}

// A single normal stress of 100 gives sqrt(20000 * 0.5) = 100; a single shear stress of 10 gives
// sqrt(300), about 17.3.
double mises_of_components(std::int32_t i) {
  const double sx = component(i, 1), sy = component(i, 2), sz = component(i, 3);
  const double sxy = component(i, 4), syz = component(i, 5), szx = component(i, 6);
  return std::sqrt(((sx - sy) * (sx - sy) + (sx - sz) * (sx - sz) + (sz - sy) * (sz - sy)) * 0.5 +
                   (sxy * sxy + syz * syz + szx * szx) * 3);
}

void principal_or_mises(int kx) {
  TForm5::Mises_calculix(kx);
  results::put_all_values();
}

void column_values(int column) {
  for (std::int32_t i = 1; i <= node_count; ++i) results::put_value(i, res_node_vec.at(static_cast<std::size_t>(i), column));
}

// The digit 1 to 9 that ends the item, else 0.
int last_digit(const std::string& item) {
  // Looks at the last byte: "Pr2" gives 2 and "UX" gives 0. The bytes of a Japanese character in
  // UTF-8 are never digits.
  if (item.empty()) return 0;
  const char c = item.back();
  return c >= '1' && c <= '9' ? c - '0' : 0;
}

}  // namespace

void CalculiX_set() {
  if (node_values_chosen()) CalculiX_Static_set_node();
  else platform::message_box("現在サポートしておりません");
}

void CalculiX_Static_set_node() {
  const std::string& surface = ura_omo_combo.Text;
  Layer = 0;
  if (surface == "裏" || surface == "Buttom") Layer = res_layer_top;
  if (surface == "表" || surface == "Top") Layer = res_layer_bottom;
  const std::string& item = post_koumoku_combo.Text;
  const std::string low = platform::ascii_lower(item);
  // A principal stress item ending in 1 to 3 is first filled with component k and then overwritten
  // by the principal values further down, so that test has to stay after this one.
  const int k = last_digit(item);
  if (k > 0)
    for (std::int32_t i = 1; i <= node_count; ++i) results::put_value(i, component(i, k));
  if (item.starts_with("ミー") || low.starts_with("mi")) {
    // Names ending in s take their values from Mises_calculix, the others are computed here from
    // the components; the background colour tells which way was used.
    if (item.ends_with("ス") || low.ends_with("s")) {
      principal_or_mises(0);
      post_koumoku_combo.Color = platform::rgb(255, 235, 225);
    } else {
      for (std::int32_t i = 1; i <= node_count; ++i) results::put_value(i, mises_of_components(i));
      post_koumoku_combo.Color = platform::rgb(225, 245, 255);
    }
  }
  if (k >= 1 && k <= 3 && (item.starts_with("主") || item.starts_with("Pr") || item.starts_with("Si")))
    principal_or_mises(k);
  // Temperature and displacements need no computing and are copied from columns of res_node_vec.
  if (item == "温度" || item == "Temperature") column_values(t4p);
  if (item == "UX") column_values(1);
  if (item == "UY") column_values(2);
  if (item == "UZ") column_values(3);
}

}  // namespace rv::TForm11
