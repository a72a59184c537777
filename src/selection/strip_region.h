// The evaluation region of the selection strip and the numbering of its filter steps.
//
// The region (sel_region: column 1 nodes, column 2 elements) is what the face lists, the node
// marks of the red modes, the value lists and the result extremes restrict their work to. It
// is normally everything: every row of the tables, so that nodes and elements a script makes
// after a reset are inside too. The user narrows it by clicking the region box that a blue
// filter offers on its column. The order labels show in which order the user narrowed the
// display: a fresh filter starts at 1, every further differing step adds 1.
#pragma once

#include <array>
#include <cstdint>

#include "platform/widgets.h"

namespace rv {

extern std::int32_t sel_region_node_count;  // nodes inside the evaluation region

// The last filter step: [0] the step number the order labels show, [1] column, [2] mode,
// [3] lower bound × 10, [4] upper bound × 10, [5] step or count, [6] criterion code, [7] the
// code once more.
extern std::array<std::int32_t, 8> junbanx;

void reset_strip_region();

}  // namespace rv

namespace rv::TForm4 {

// Region box and order label of column k: 1 to 6 on the strip, 10 on the routine strip.
platform::Panel& region_box(int k);
platform::Panel& order_label(int k);

// Makes column k (1 to 6, or 10) the region column; any other k resets the region to
// everything. A chosen column after a blue filter makes the shown nodes and elements the
// region; after a red one the region is everything.
void E_Check(int k);

// Clears and hides the six order labels and hides the routine strip's.
void Label_junban_0();

// Puts every node and element inside the region (the filters' reset at a press).
void region_everything();

// One press of a filter, as the step record keeps it.
struct FilterStep {
  int column = 0;
  std::int32_t mode = 0;    // sel_mode of the press
  std::int32_t lower = 0;   // lower bound × 10
  std::int32_t upper = 0;   // upper bound × 10
  std::int32_t step = 0;    // step or count
  std::int32_t code = 0;    // criterion code
};

// Step bookkeeping of a press: a fresh filter (mode 0 or -2) starts at 1 and clears the order
// labels; any other press adds 1 when it differs from the last one in any value.
void count_filter_step(const FilterStep& press);

// After a blue press on `column`: the column's region box is offered when some but not all
// elements are shown. Then the column's order label shows the step number, when there is one.
void region_box_rule(int column);
void show_step_number(int column);

}  // namespace rv::TForm4
