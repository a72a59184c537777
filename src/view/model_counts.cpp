/*
 * Derives lookup data from the node and element tables and puts their counts in the status bar.
 * Define_EPmax rebuilds the number-to-slot index and the ranges, and has to run again after nodes
 * or elements change; node_slot then answers from that index. Table rows count from 1, which
 * leaves 0 free to mean no node.
 */
#include "view/model_counts.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "mesh/element_attributes.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

// The ranges start inverted, largest below smallest, so a first property of 5 becomes both ends.
// Without elements they stay inverted.
std::array<std::int32_t, 3> elem_attr_max{-1000000, -1000000, -1000000};
std::array<std::int32_t, 3> elem_attr_min{1000000, 1000000, 1000000};

namespace {

const StartValues kAttributeRangeStart(elem_attr_max, elem_attr_min);

}  // namespace

void reset_model_counts() { kAttributeRangeStart.restore(); }

}  // namespace rv

namespace rv::TForm1 {

namespace {

// |v|, with -2147483648 (which has no positive counterpart) taken as 2147483647.
std::int32_t abs32(std::int32_t v) {
  // Tested before the negation, which would overflow for this value.
  if (v == std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::max();
  return v < 0 ? -v : v;
}

void set_status(int panel, const std::string& utf8) {
  if (StatusBar1.Panels.size() > static_cast<std::size_t>(panel)) StatusBar1.Panels[panel].Text = utf8;
}

std::int32_t largest_node_label() {
  std::int32_t largest = 0;
  for (std::int32_t i = 1; i <= node_count; ++i) largest = std::max(largest, node_label[i]);
  return largest;
}

// Elements from the selection floor on that are solids by their filled slots.
std::int32_t solid_count() {
  std::int32_t n = 0;
  for (std::int32_t e = std::max(sel_elem_index_floor, 1); e <= elem_count; ++e) {
    auto slot = [e](int s) { return elem_conn.at(e, s); };
    if (slot(3) < 1 || slot(4) < 1) continue;
    // Either pattern is enough, and an element matching both counts once. A negative type rules
    // out only the first: with slots 9 and 10 filled the element still counts.
    const bool hexa_like = slot(5) >= 1 && slot(8) >= 1 && elem_rec[e].type >= 0;
    const bool quadratic = slot(9) >= 1 && slot(10) >= 1;
    if (hexa_like || quadratic) ++n;
  }
  return n;
}

std::string counts_text() {
  if (ui_english)
    return "Nodes=" + std::to_string(node_count) + "  Elements=" + std::to_string(elem_count);
  return "節点=" + std::to_string(node_count) + " 最大番号=" + std::to_string(largest_node_label()) +
         " 要素=" + std::to_string(elem_count);
}

}  // namespace

// The index may be older than the tables, so the slot found is checked against its node's present
// number. For -25 entry 25 is read; if it says 7, the answer is 7 only while node 7 is numbered 25
// or -25, else 0.
std::int32_t node_slot(std::int32_t label) {
  const std::int32_t l = abs32(label);
  if (l < 1 || static_cast<std::size_t>(l) >= node_index_of_label.size()) return 0;
  const std::int32_t slot = node_index_of_label[l];
  if (slot < 1 || slot > node_count || static_cast<std::size_t>(slot) >= node_label.size()) return 0;
  return abs32(node_label[slot]) == l ? slot : 0;
}

void Define_EPmax() {
  set_status(0, " 節点データの作成");
  // A number whose node is gone must not lead to another node's slot.
  zero_entries(node_index_of_label);
  // Of two nodes with the same number the later slot wins. Numbers beyond the index are skipped,
  // and node_slot gives 0 for them.
  for (std::int32_t i = 1; i <= node_count; ++i) {
    const std::int32_t l = abs32(node_label[i]);
    if (static_cast<std::size_t>(l) < node_index_of_label.size()) node_index_of_label[l] = i;
  }
  reset_model_counts();
  elem_label_range = {1000000, -1000000};
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const ElemRecord& r = elem_rec[e];
    const std::int32_t attr[3] = {abs32(r.property), abs32(r.material), abs32(r.type)};
    for (int k = 0; k < 3; ++k) {
      elem_attr_max[k] = std::max(elem_attr_max[k], attr[k]);
      elem_attr_min[k] = std::min(elem_attr_min[k], attr[k]);
    }
    elem_label_range[0] = std::min(elem_label_range[0], abs32(r.label));
    elem_label_range[1] = std::max(elem_label_range[1], abs32(r.label));
  }
  // More elements than the largest number means that numbers repeat or are zero, so all are
  // renumbered by row. Ten elements with largest number 9 become 1 to 10; with largest number 10
  // they keep theirs.
  if (elem_count >= 1 && elem_count - 1 >= elem_label_range[1]) {
    for (std::int32_t e = 1; e <= elem_count; ++e) elem_rec[e].label = e;
    elem_label_range = {1, elem_count};
  }
  ProgressBar1.Hide();
}

// The order of the tests decides: 10 is settled before 6 and 8. With slots 5 and 8 filled and 9
// empty, equal nodes in slots 3 and 4 give 6, different ones 8.
int define_nm(std::int32_t ii) {
  auto slot = [ii](int s) { return elem_conn.at(ii, s); };
  if (slot(3) < 1 || slot(4) < 1) return 2;
  if (slot(5) < 1 || slot(8) < 1) return 4;
  if (slot(9) >= 1 && slot(10) >= 1) return 10;
  return slot(4) == slot(3) ? 6 : 8;
}

void show_en() {
  // With the ELF solver chosen the counts also give the number of solids.
  if (rsol_elf.Checked) return show_en_elf();
  platform::ProcessMessages();
  set_status(1, counts_text());
}

void show_en_running() {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point last_text;
  const Clock::time_point now = Clock::now();
  if (now - last_text < std::chrono::milliseconds(250)) {
    platform::ProcessMessages();
    return;
  }
  // Set only when the text is made, so frequent calls cannot put the next refresh off: calls at 0,
  // 100, 200 and 300 ms after a pause write at 0 and 300.
  last_text = now;
  show_en();
}

void show_en_elf() {
  platform::ProcessMessages();
  std::string text = counts_text();
  if (!ui_english) text += " ソリッド=" + std::to_string(solid_count());
  set_status(1, text);
}

}  // namespace rv::TForm1
