// The repeat count and the "*" step of the range forms of the node and element selections,
// read so that no later arithmetic overflows and no repeat loop outlasts the model tables.
#pragma once

#include <cstdint>

namespace rv::selection {

// The repeat count of item `cell`: 1 when empty or below 1. A count above the node and
// element capacity is refused before any repeat runs (message naming the count, error stop),
// and 1 is returned.
std::int32_t repeat_count_item(int i, int cell);

// The step "*" of a range, upper - lower, computed without overflow and at most 2147483647.
std::int32_t span_step(std::int32_t lower, std::int32_t upper);

}  // namespace rv::selection
