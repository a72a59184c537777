/*
 * Turns the magnetic-field vector in columns 1 to 3 of res_node_vec into one displayed value per
 * node. The panel item's text decides between the magnitude and a single component, and each
 * result goes through put_value, which also marks the node as having a value.
 */
#include "results/elf_values.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/encoding.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "shell/model_tables.h"

namespace rv::TForm11 {

namespace {

bool names_vector(const std::string& item) {
  return platform::ascii_lower(item).find("vect") != std::string::npos || item.find("ベクトル") != std::string::npos;
}

// The component column an item's last two characters name; 0 for none.
int component_of(const std::string& item) {
  if (item.size() < 2 || item[item.size() - 2] != 'T') return 0;
  switch (item.back()) {
    case 'X': return 1;
    case 'Y': return 2;
    case 'Z': return 3;
    default: return 0;
  }
}

double magnitude(std::int32_t i) {
  const double x = res_node_vec.at(i, 1), y = res_node_vec.at(i, 2), z = res_node_vec.at(i, 3);
  return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

void Elf_Mag_set() {
  Layer = 1;
  const std::string& item = post_koumoku_combo.Text;
  // The magnitude wins over a component: an item that names the vector and also ends in "TX" still
  // gives the magnitude.
  const bool whole = names_vector(item) || (!item.empty() && item.back() == 'T');
  const int column = component_of(item);
  if (!whole && column == 0) return;
  for (std::int32_t i = 1; i <= node_count; ++i)
    results::put_value(i, whole ? magnitude(i) : res_node_vec.at(i, static_cast<std::size_t>(column)));
}

}  // namespace rv::TForm11
