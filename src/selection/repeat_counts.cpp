/*
 * Reads repeat counts and range spans and limits both, so that the loops and sums built on them
 * stay bounded.
 */
#include "selection/repeat_counts.h"

#include <algorithm>
#include <limits>

#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "mesh/mesh_text.h"
#include "shell/capacities.h"

namespace rv::selection {

std::int32_t repeat_count_item(int i, int cell) {
  if (scr_field[cell].empty()) return 1;
  const std::int32_t count = TForm2::Buf_to_Int(i, scr_field[cell]);
  if (count <= cap_count) return std::max(count, 1);
  mesh::say_count_past_tables(i, count);
  // The error stop is set, and the 1 returned keeps any loop the caller still runs to one pass.
  scr_error_stop = 1;
  return 1;
}

std::int32_t span_step(std::int32_t lower, std::int32_t upper) {
  // From -2147483648 to 2147483647 the span is 4294967295, which only 64 bits hold before the
  // clamp.
  const std::int64_t span = static_cast<std::int64_t>(upper) - lower;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(span, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace rv::selection
