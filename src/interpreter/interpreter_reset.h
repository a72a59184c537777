// Start values of all of the interpreter's program-wide state (the program reset's part).
#pragma once

namespace rv {

void reset_interpreter_state();

}  // namespace rv
