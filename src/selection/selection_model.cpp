/*
 * Holds the shared selection registers and the flag operations from which node and element
 * selections are built. Slots count from 1, and the bulk loops stop at a row count clamped to the
 * flag table. Nodes are filtered by their label against a floor, elements by their slot index. A
 * program reset restores the registers and then passes through the run start, which finishes by
 * putting both floors back to 1.
 */
#include "selection/selection_model.h"

#include "selection/edge_list.h"

#include <algorithm>

#include "interpreter/words.h"
#include "platform/widgets.h"
#include "selection/node_definition.h"
#include "selection/selection_strip.h"
#include "selection/strip_ranges.h"
#include "selection/strip_region.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"

namespace rv {

std::int32_t sel_mode = 0;
std::int32_t sel_node_count = 0;
// Weak while the view still keeps its own definitions of these two (the strong one wins).
std::int32_t sel_elem_count = 0;
std::int32_t sel_node_label_floor = 1;
std::int32_t sel_elem_index_floor = 1;
std::int32_t sel_node_label_min = 1, sel_node_label_max = 100000000;
std::int32_t sel_label_step = 1;
std::int32_t sel_elem_step = 1;
std::int32_t sel_repeat_count = 1;
std::int32_t sel_repeat_step = 0;
double sel_coord_min = 0, sel_coord_max = 0;
double node_tolerance = 0.01;
double out_coord_scale = 1.0;
bool sel_tolerance_set = false;
bool scr_temp_mark = false;
int sel_strip_column = -1;
std::vector<std::string> sel_elem_list_lines;

namespace selection {
namespace {

// The floors, tolerance, divisor and two bool marks are not listed because start_selection_run
// assigns them; a new register needs a place in one of the two to be reset.
const StartValues kSelectionStart(sel_mode, sel_node_count, sel_elem_count, sel_node_label_min,
                                  sel_node_label_max, sel_label_step, sel_elem_step,
                                  sel_repeat_count, sel_repeat_step, sel_coord_min,
                                  sel_coord_max, sel_strip_column, sel_elem_list_lines);

// Last usable node slot. A negative count becomes 0 before the cast, which would otherwise wrap to
// a huge value, and row 0 is not counted: node_count 500 with 301 rows gives 300.
std::int32_t node_rows() {
  return static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(std::max(node_count, 0)),
                                                         node_flag.rows() ? node_flag.rows() - 1 : 0));
}
std::int32_t elem_rows() {
  return static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(std::max(elem_count, 0)),
                                                         elem_flag.rows() ? elem_flag.rows() - 1 : 0));
}

}  // namespace

// Indexes directly, so the caller must pass an existing slot.
bool node_above_floor(std::int32_t s) { return node_label[static_cast<std::size_t>(s)] >= sel_node_label_floor; }
bool node_selected(std::int32_t s) { return node_flag.at(static_cast<std::size_t>(s), 2) != 0; }
void set_node_selected(std::int32_t s, bool on) { node_flag.at(static_cast<std::size_t>(s), 2) = on ? 1 : 0; }
bool elem_selected(std::int32_t e) { return elem_flag.at(static_cast<std::size_t>(e), 2) != 0; }
void set_elem_selected(std::int32_t e, bool on) { elem_flag.at(static_cast<std::size_t>(e), 2) = on ? 1 : 0; }
std::int32_t first_elem() { return std::max(sel_elem_index_floor, 1); }

void prepare_nodes(std::int32_t mode) {
  if (mode != kSelNew && mode != kSelOutside) return;
  const std::int32_t n = node_rows();
  // Mode -2 needs the flags set first, since combine_selection can only drop items when the mode
  // is negative.
  for (std::int32_t s = 1; s <= n; ++s) set_node_selected(s, mode == kSelOutside && node_above_floor(s));
}

void select_elements_from_floor() {
  for (std::int32_t e = first_elem(); e <= elem_rows(); ++e) set_elem_selected(e, true);
}

void deselect_elements_below_floor() {
  // The clamp covers a floor past the table: floor 10 with 3 rows clears slots 1 to 3, while floor
  // 1 gives 0 and clears nothing.
  const std::int32_t last = std::min(first_elem() - 1, elem_rows());
  for (std::int32_t e = 1; e <= last; ++e) set_elem_selected(e, false);
}

void deselect_nodes_below_floor() {
  const std::int32_t n = node_rows();
  for (std::int32_t s = 1; s <= n; ++s)
    if (!node_above_floor(s)) set_node_selected(s, false);
}

std::int32_t count_selected_nodes() {
  std::int32_t k = 0;
  const std::int32_t n = node_rows();
  for (std::int32_t s = 1; s <= n; ++s) k += node_above_floor(s) && node_selected(s);
  return k;
}

std::int32_t count_selected_elems() {
  std::int32_t k = 0;
  for (std::int32_t e = first_elem(); e <= elem_rows(); ++e) k += elem_selected(e);
  return k;
}

std::string node_mode_label(std::int32_t mode) {
  using words::J;
  switch (mode) {
    case kSelNew: return J("全体から選択");
    case kSelWithin: return J("選択節点から選択");
    case kSelAdd: return J("追加選択");
    case kSelRemove: return J("選択節点を除外");
    case kSelOutside: return J("選択節点を全体から除外");
    case kSelInvert: return J("非選択節点を　選択節点とする");
    default: return std::string();
  }
}

void reset_selection_state() {
  reset_edge_list();
  // Runs before start_selection_run, which then sets the values that kSelectionStart does not
  // hold.
  kSelectionStart.restore();
  reset_nearest_node();
  TForm4::reset_selection_strip();
  reset_strip_region();
  reset_strip_ranges();
  start_selection_run();
}

void start_selection_run() {
  node_tolerance = 0.01;
  out_coord_scale = 1.0;
  // The texts mirror the two numbers assigned above; change them together.
  TForm4::Edit1.Text = "0.01";
  TForm4::Edit2.Text = "1.00";
  sel_tolerance_set = false;
  reset_node_tags();
  // Also switches off res_carry_mode, which is a reference to this variable.
  scr_temp_mark = false;
  TForm4::e_scale.Font.Color = platform::clBlack;
  end_selection_run();
}

void end_selection_run() {
  sel_node_label_floor = 1;
  sel_elem_index_floor = 1;
}

}  // namespace selection
}  // namespace rv
