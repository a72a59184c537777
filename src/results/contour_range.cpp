/*
 * Turns the display values in res_value into the contour settings and the ranking that the labels
 * read. Define_Max_Min_nn or Define_Max_Min_ee runs first and leaves the data extremes in cont_set
 * and the shown nodes, sorted by value, in node_work_index. From these extremes Define_Auto_Conter
 * makes minimum, step and maximum, while define_color_step takes minimum and step from the panel
 * boxes; Check_BScale falls back to the automatic range before a drawing. The arrow buttons change
 * one setting and its box text together.
 */
#include "results/contour_range.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "results/contour_settings.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "selection/selection_model.h"
#include "selection/strip_region.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "view/main_window.h"
#include "platform/encoding.h"

namespace rv::TForm11 {

namespace {

constexpr double kTiny = 1e-20;

// Level count from the level box (16 while the panel is hidden), at least 1.
void take_level_count() {
  double n = 0;
  if (parse_box_number(Edit1.Text, n)) n = round_half_even(n);
  else n = 0;
  if (n < 1) n = 1;
  if (!Form.Visible) n = 16;
  cont_set[0] = n;
}

// The ends start crossed, so with no value taken hi stays at -1e10, below lo at 1e10.
struct Extremes {
  double hi = -1e10, lo = 1e10;
  void take(double v) {
    hi = std::max(hi, v);
    lo = std::min(lo, v);
  }
};

// Principal-stress and Mises items: the range starts at zero.
bool range_from_zero(const std::string& item) {
  const std::string head = platform::ascii_lower(item.substr(0, 4));
  return item.starts_with("主応力") || item.starts_with("ミーゼ") || head == "mise";
}

// Positions 1 .. n of node_work_index: the shown nodes by decreasing value; nodes of equal
// value in decreasing slot order.
void rank_nodes(std::vector<std::int32_t>& slots) {
  // The slot number breaks ties, so the order does not depend on the sort: values 5, 9, 5 in slots
  // 1, 2, 3 rank as 2, 3, 1. Position 0 is left out because ranks start at 1.
  std::sort(slots.begin(), slots.end(), [](std::int32_t a, std::int32_t b) {
    const float va = res_value[static_cast<std::size_t>(a)], vb = res_value[static_cast<std::size_t>(b)];
    return va != vb ? va > vb : a > b;
  });
  for (std::size_t k = 0; k < slots.size(); ++k) node_work_index[k + 1] = slots[k];
  sel_node_count = static_cast<std::int32_t>(slots.size());
}

// The element rows of a layer: connectivity row e + d, node count from row e.
void show_nodes_of_shown_elements(int d) {
  for (std::int32_t i = 1; i <= node_count; ++i) node_flag.at(i, 1) = 0;
  const std::size_t rows = elem_conn.rows();
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!elem_flag.at(e, 1)) continue;
    // With 100 elements and d = 200, element 7 takes its nodes from row 207. An element whose
    // layer row lies beyond the table flags no node.
    const std::size_t row = static_cast<std::size_t>(e) + static_cast<std::size_t>(std::max(d, 0));
    if (row >= rows) continue;
    const int n = std::clamp(elem_conn.at(e, 0), 0, static_cast<int>(elem_conn.width()) - 1);
    for (int s = 1; s <= n; ++s) {
      const std::int32_t label = elem_conn.at(row, s);
      if (label < 1 || static_cast<std::size_t>(label) >= node_index_of_label.size()) continue;
      const std::int32_t slot = node_index_of_label[static_cast<std::size_t>(label)];
      if (slot >= 1 && slot <= node_count) node_flag.at(slot, 1) = 1;
    }
  }
}

double arrow_increment_step(double m, bool down) {
  if (m <= 0.5) return 0.001;
  if (m < 5) return 0.01;
  if (m < 50) return 0.1;
  if (m < 500) return 1;
  if (m < 5000) return 10;
  if (down || m < 50000) return 100;
  if (m < 500000) return 1000;
  return 10000;
}

double arrow_increment_minimum(double m) {
  if (m <= 0.1) return 0.001;
  if (m < 1) return 0.01;
  if (m < 10) return 0.1;
  if (m < 100) return 1;
  if (m < 1000) return 10;
  return 100;
}

// The box text of a value changed by an arrow: truncated to the increment's decimals.
std::string arrow_text(double value, double increment) {
  // An increment of 0.01 gives 2 decimals and one of 10 gives -1, which Kirisute cuts to whole
  // tens; lround absorbs the error of log10.
  return Kirisute(value, static_cast<int>(std::lround(-std::log10(increment))));
}

// A range that separates no values: a step box of zero or below (its step took the floor),
// or a width that vanishes against the size of its ends in the single precision the display
// values are kept in.
bool range_unusable() {
  // From 1000 to 1000.0001 the width 0.0001 is below 1000 * 1.19e-7, so the range counts as
  // unusable.
  const double width = cont_set[6] - cont_set[4];
  const double size = std::max(std::fabs(cont_set[4]), std::fabs(cont_set[6]));
  return cont_set[5] <= kTiny || width <= size * std::numeric_limits<float>::epsilon();
}

}  // namespace

void Define_Max_Min_nn() {
  take_level_count();
  Extremes shown, all;
  std::vector<std::int32_t> ranking;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    if (!results::has_value(i)) continue;
    const double v = res_value[static_cast<std::size_t>(i)];
    if (node_flag.at(i, 1)) {
      shown.take(v);
      ranking.push_back(i);
    }
    all.take(v);
  }
  // A region of at least two nodes, but not the whole model, replaces the shown extremes by its
  // own; the ranking still covers the shown nodes.
  if (sel_region_node_count > 1 && sel_region_node_count <= node_count - 1) {
    shown = {};
    for (std::int32_t i = 1; i <= node_count; ++i)
      if (sel_region.at(i, 1) && results::has_value(i)) shown.take(res_value[static_cast<std::size_t>(i)]);
  }
  if (sel_region_node_count == node_count && ranking.empty()) shown = all;
  if (range_from_zero(post_koumoku_combo.Text)) shown.lo = std::min(shown.lo, 0.0);
  cont_set[3] = shown.hi;
  cont_set[1] = shown.lo;
  cont_set[9] = all.hi;
  cont_set[7] = all.lo;
  rank_nodes(ranking);
}

void Define_Max_Min_ee() {
  show_nodes_of_shown_elements(define_e_shift());
  Define_Max_Min_nn();
}

int define_e_shift() {
  if (!Form.Visible || !ura_omo_combo.Visible || ura_omo_combo.Font.Color != platform::clRed) return 0;
  int entry = ura_omo_combo.ItemIndex;
  if (entry < 0) {
    // A typed word counts as the list entry of that word.
    const std::string& t = ura_omo_combo.Text;
    entry = t == "表" || t == "Top" ? 0 : t == "裏" || t == "Buttom" ? 1 : 2;
  }
  if (entry == 0) return 2 * elem_count;
  if (entry == 1) return elem_count;
  return 0;
}

void define_color_step() {
  double lo = 0, step = 0;
  parse_box_number(Edit2.Text, lo);
  parse_box_number(Edit3.Text, step);
  cont_set[4] = lo;
  cont_set[5] = step <= kTiny ? kTiny : step;
  // Uses the level count already in cont_set[0]; the level box is not read here. 16 levels of 5
  // from 10 end at 90.
  cont_set[6] = cont_set[0] * cont_set[5] + cont_set[4];
  if (!(cont_set[6] > cont_set[4] + kTiny)) cont_set[6] = cont_set[4] + kTiny;
}

void Define_Auto_Conter() {
  take_level_count();
  cont_set[4] = cont_set[1];
  // The count is at least 1 after take_level_count, so there is no division by zero: 0 to 80 in 16
  // levels gives 5. The boxes get rounded texts while cont_set keeps full precision.
  cont_set[5] = (cont_set[3] - cont_set[1]) / cont_set[0];
  cont_set[6] = cont_set[3];
  if (!(cont_set[6] > cont_set[4] + kTiny)) cont_set[6] = cont_set[4] + kTiny;
  Edit1.Text = Sishago(cont_set[0], 0);
  Edit2.Text = Sishago(cont_set[4], 5);
  Edit3.Text = Sishago(cont_set[5], 6);
}

void Check_BScale() {
  // The box is corrected before the range, because Define_Auto_Conter reads the count back from
  // it.
  if (!(cont_set[0] > 1)) Edit1.Text = "16";
  if (range_unusable()) Define_Auto_Conter();
}

void BitBtn7Click() {
  cont_set[0] += 1;
  Edit1.Text = general_real_text(cont_set[0]);
  bunpu_on(false);
}

void BitBtn10Click() {
  cont_set[0] = std::max(cont_set[0] - 1, 1.0);
  Edit1.Text = general_real_text(cont_set[0]);
  bunpu_on(false);
}

void BitBtn8Click() {
  const double inc = arrow_increment_minimum(cont_set[6]);
  cont_set[4] += inc;
  Edit2.Text = arrow_text(cont_set[4], inc);
}

void BitBtn11Click() {
  const double inc = arrow_increment_minimum(cont_set[6]);
  // For a maximum of 50 the increment is 1, so a minimum of 3 goes to 2, then 1, and stays at 1.
  cont_set[4] = std::max(cont_set[4] - inc, inc);
  Edit2.Text = arrow_text(cont_set[4], inc);
}

void BitBtn9Click() {
  const double inc = arrow_increment_step(cont_set[6], false);
  cont_set[5] += inc;
  Edit3.Text = arrow_text(cont_set[5], inc);
}

void BitBtn12Click() {
  const double inc = arrow_increment_step(cont_set[6], true);
  cont_set[5] = std::max(cont_set[5] - inc, inc);
  Edit3.Text = arrow_text(cont_set[5], inc);
}

void BitBtn16Click() {
  // The word 表示項目 is exchanged for the first principal stress before n_atai_set reads the item.
  // n_atai_set(11) has to run ahead of Define_Auto_Conter, as it refreshes the extremes the range
  // is made from.
  if (post_koumoku_combo.Text == "表示項目") post_koumoku_combo.Text = "主応力１";
  n_atai_set(11);
  Define_Auto_Conter();
  bunpu_on(false);
}

}  // namespace rv::TForm11
