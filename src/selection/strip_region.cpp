/*
 * Keeps the region that limits later filters, and the step numbers shown beside the strip's
 * columns. E_Check rebuilds the region in sel_region, either from the flags shown at that moment
 * or with everything inside, and then refreshes both region counts. count_filter_step compares a
 * press with the previous one held in junbanx and advances the number, which show_step_number then
 * writes on the column's label, so the count has to come before the display.
 */
#include "selection/strip_region.h"

#include <algorithm>
#include <string>

#include "launchers/prepost_strip.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "view/face_twins.h"
#include "view/view_state.h"

namespace rv {

std::int32_t sel_region_node_count = 0;
std::array<std::int32_t, 8> junbanx{};

namespace {

const StartValues kStripRegionStart(sel_region_node_count, junbanx);

}  // namespace

void reset_strip_region() { kStripRegionStart.restore(); }

}  // namespace rv

namespace rv::TForm4 {

namespace {

constexpr int kRoutineColumn = 10;

// Rows are used from 1, so the last usable one is rows - 1. The smaller limit keeps the loops
// inside the table when the model has more items than the region has rows.
std::int32_t last_row(std::int32_t count) {
  const auto rows = static_cast<std::int32_t>(sel_region.rows());
  return std::min(count, rows - 1);
}

// Column [1] of the region takes every node's shown flag, column [2] every element's.
void region_from_shown() {
  // This is a copy: flags that change afterwards leave the region as it is until E_Check runs
  // again.
  for (std::int32_t i = 1; i <= last_row(node_count); ++i) sel_region.at(i, 1) = node_flag.at(i, 1) ? 1 : 0;
  for (std::int32_t i = 1; i <= last_row(elem_count); ++i) sel_region.at(i, 2) = elem_flag.at(i, 1) ? 1 : 0;
}

std::int32_t region_nodes() {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= last_row(node_count); ++i)
    if (sel_region.at(i, 1)) ++n;
  return n;
}

std::int32_t shown_elements() {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= std::min<std::int32_t>(elem_count, static_cast<std::int32_t>(elem_flag.rows()) - 1); ++i)
    if (elem_flag.at(i, 1)) ++n;
  return n;
}

bool known_column(int k) { return (k >= 1 && k <= kStripColumns) || k == kRoutineColumn; }

}  // namespace

platform::Panel& region_box(int k) { return k == kRoutineColumn ? TForm18::Checkbox10 : strip_column(k).region_box; }
platform::Panel& order_label(int k) { return k == kRoutineColumn ? TForm18::label10 : strip_column(k).order_label; }

void region_everything() {
  // Every row, not only the present items: what a script makes later is inside as well. Each
  // row takes the marks on its first use.
  sel_region.start_rows(1, sel_region.rows(), {{1, 1}, {2, 1}});
}

void E_Check(int k) {
  // The routine strip's column 10 is reset along with the strip's six, so at most one label is red
  // afterwards.
  for (int c : {1, 2, 3, 4, 5, 6, kRoutineColumn}) {
    region_box(c).Visible = false;
    order_label(c).Color = platform::clBtnFace;
  }
  const bool chosen = known_column(k);
  if (chosen) order_label(k).Color = platform::clRed;
  // Only view modes ending in 1, such as 1 or 11, narrow the region to what is shown. An unknown
  // k, such as 0, puts everything inside.
  if (chosen && view_mode % 10 == 1) region_from_shown();
  else region_everything();
  sel_region_elem_count = TForm2::count_en_2();
  sel_region_node_count = region_nodes();
}

void Label_junban_0() {
  for (int c = 1; c <= kStripColumns; ++c) {
    order_label(c).Caption.clear();
    order_label(c).Visible = false;
  }
  TForm18::label10.Visible = false;
}

// A press with mode 0 or -2 starts a new chain at 1 and clears the old labels. A following press
// with mode 1 becomes 2; repeating it with the same six values leaves the number at 2.
void count_filter_step(const FilterStep& press) {
  const std::array<std::int32_t, 6> values{press.column, press.mode, press.lower, press.upper, press.step, press.code};
  if (press.mode != 0 && press.mode != -2) {
    bool differs = false;
    // Slot 0 of junbanx holds the step number itself, so the six compared values sit one place
    // higher, in slots 1 to 6.
    for (std::size_t s = 0; s < values.size(); ++s) differs = differs || junbanx[s + 1] != values[s];
    if (differs) ++junbanx[0];
  } else {
    junbanx[0] = 1;
    Label_junban_0();
  }
  for (std::size_t s = 0; s < values.size(); ++s) junbanx[s + 1] = values[s];
  junbanx[7] = press.code;
}

void region_box_rule(int column) {
  const std::int32_t shown = shown_elements();
  // The box is offered only for a partial selection: of 100 elements, 1 to 99 must be shown. With
  // none or all shown, boxes and label colours stay as they were.
  if (shown < 1 || shown > elem_count - 1) return;
  region_box(column).Visible = true;
  for (int c = 1; c <= kStripColumns; ++c) order_label(c).Color = platform::clBtnFace;
}

void show_step_number(int column) {
  if (junbanx[0] <= 0) return;
  order_label(column).Caption = std::to_string(junbanx[0]);
  order_label(column).Visible = true;
}

}  // namespace rv::TForm4
