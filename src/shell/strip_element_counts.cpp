/*
 * Finds which element counts per node occur in the mesh and lists them as choices for the strip.
 * check_mesh_1 takes the counts from node_color_key after check_mesh_1b has run;
 * panel_set_youso_setten triggers this once, then calls elf_set for the matching columns.
 */
#include "shell/strip_element_counts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "mesh/element_counts_per_node.h"
#include "selection/edge_list.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"

namespace rv::TForm4 {

void check_mesh_1() {
  if (elem_count <= 0) return;
  check_mesh_1b();
  // An empty node_color_key gives -1 here, so neither loop over the nodes runs.
  const std::int64_t last = std::min<std::int64_t>(node_count, static_cast<std::int64_t>(node_color_key.size()) - 1);
  std::int32_t largest = 0;
  for (std::int64_t s = 1; s <= last; ++s) largest = std::max(largest, node_color_key[static_cast<std::size_t>(s)]);
  edge_list[0].c = largest;
  // A count never exceeds elem_count, so the marks stay as small as the element table.
  std::vector<bool> present(static_cast<std::size_t>(largest) + 1, false);
  // Marking by value removes duplicates and sorts in one pass: counts 2, 4, 4 and 1 give the list
  // 1, 2, 4.
  for (std::int64_t s = 1; s <= last; ++s) {
    const std::int32_t n = node_color_key[static_cast<std::size_t>(s)];
    if (n >= 1) present[static_cast<std::size_t>(n)] = true;
  }
  elf_real_4.Clear();
  for (std::int32_t n = 1; n <= largest; ++n)
    if (present[static_cast<std::size_t>(n)]) elf_real_4.Add(std::to_string(n));
  if (!elf_real_4.Items.empty()) edge_list[0].b = std::stoi(elf_real_4.Items.front());
}

void panel_set_youso_setten() {
  static const std::string by_count = "要素節点";  // widget texts are UTF-8
  bool counted = false;
  for (int c = 1; c <= kStripColumns; ++c) {
    if (!strip_column(c).criterion.Text.starts_with(by_count)) continue;
    if (!counted) check_mesh_1();
    counted = true;
    elf_set(-c);
  }
}

}  // namespace rv::TForm4
