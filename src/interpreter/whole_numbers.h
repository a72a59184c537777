// Script values as 32-bit whole numbers: the one conversion every whole-number item of a
// command goes through (counts, node and element numbers, steps, widths, loop bounds).
//
// A value outside -2147483647 .. 2147483647, infinite or not a number, is refused: a run
// message names the item as written and its value, scr_error_stop is set, and 0 is returned,
// so the statement does nothing harmful and the run stops after it. -2147483648 is refused
// too: the program negates numbers (signed labels, "the last n", sides) and that one value
// has no positive counterpart in 32 bits.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace rv::whole {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = -kMax;

// True when the (already rounded) value is a finite number from kMin to kMax.
bool fits(double rounded);

// The rounded value as a whole number when it fits; otherwise the refusal for line i naming
// `item` (the item's text) and the value, and 0.
std::int32_t checked(int i, const std::string& item, double rounded);

// The refusal message alone (line i, item text, value).
void refuse(int i, const std::string& item, double value);

}  // namespace rv::whole
