// Loop blocks: "loop1" to "loop5" (and "loop" for level 1) open a level whose variable steps
// from a start to an end value; "loopend1" to "loopend5" ("loopend") close it. The run loop
// opens the levels through Set_For_1 / Set_For_2 and jumps back at the loop-end word.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "interpreter/run_state.h"

namespace rv {

// The counter of level k in its current pass, first + passes - 1, computed without overflow:
// after the last pass of a loop that ends at the top of the 32-bit range it stays there.
// Inline: every statement sets the counters of all levels.
inline std::int32_t loop_pass_counter(int level) {
  const std::int64_t counter = static_cast<std::int64_t>(scr_loop_first[level]) + scr_loop_passes[level] - 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(counter, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
// True when level k has made every pass (last - first < passes, without overflow).
bool loop_passes_done(int level);

}  // namespace rv

namespace rv::TForm2 {

// Declared with the other command routines:
//   bool Set_For_1(int i, int kkk);  opens level kkk for loop line i with every check
//   bool Set_For_2(int i, int kkk);  re-opens it from the cached "=" position of line i
// Both return true when the loop makes no pass.

// Checks the pairing of the loop and loop-end words of the script in the editor; an error
// is written against the offending line and sets ui_stop.
void loop_check(int i);

}  // namespace rv::TForm2
