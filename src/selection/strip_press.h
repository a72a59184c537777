// What the node and element filters of the selection strip share for one press of a column
// button: refusal while busy, the emergency Stop buttons shown while it works, the column's
// texts, the coordinate system from the main window's cylinder toggle, and the records that
// number the filter step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rv::strip {

// The criterion, mode and range texts of a column (CP932). T is the criterion as read, L the
// criterion in lower case.
struct ColumnTexts {
  std::string T, L, mode, lower, upper, step;
};
// Reads column m; an empty lower or upper edit, or one beginning with a blank, becomes "0".
ColumnTexts read_column(int m);
// A list separator (" *"): the first or second character is "*".
bool is_separator(const std::string& T);

// While a run, a deck read or a solver start is busy, or another press is being handled,
// a press applies nothing.
bool press_refused();

// One press from its start to its closing: the emergency Stop buttons are shown and the
// press is marked running; at the end the tolerance panel takes the coordinate panel's
// colour, the Stop buttons are hidden and a shift of the strip window is undone.
class Press {
 public:
  Press();
  ~Press();
  Press(const Press&) = delete;
  Press& operator=(const Press&) = delete;
  // Moves the strip window while the view shows an empty result (10 pixels right, or up).
  void shift_right();
  void shift_up();

 private:
  int dx_ = 0, dy_ = 0;
};

// The kind of the input coordinate system from the main window's cylinder toggle: 11 while
// it is lowered (the coordinate panel turns blue), else 0.
void system_from_toggle();
// Hides the region boxes of the six columns and of the routine strip.
void hide_region_boxes();

// What a press records for its step number: the criterion code, the lower and upper values
// (recorded times 10) or records set as they are, and the step record.
struct StepRecord {
  std::int32_t code = 0;
  std::optional<double> lower, upper;
  std::optional<std::int32_t> lower_set, upper_set;
  std::int32_t step = 0;
};
// Stores the press in the step record of the strip (the step number grows for a differing
// step, starts at 1 for a fresh filter).
void count_step(int m, const StepRecord& r);

// The number of shown nodes and of shown elements.
std::int32_t shown_nodes();
std::int32_t shown_elems();

}  // namespace rv::strip
