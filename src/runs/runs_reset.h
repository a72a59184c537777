// Start values of the solver runs' state.
#pragma once

namespace rv {
void reset_runs();
}  // namespace rv
