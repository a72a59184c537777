// The handlers of every window's widgets, wired by the start-up sequence before the windows
// are created.
#pragma once

namespace rv {

// Wires the handlers of the windows, one window after the other in the fixed window order, so
// that a widget that two windows' code reach gets the handler of the last one wired. Resets
// keep the handlers; wiring again gives the same handlers.
void wire_windows();

}  // namespace rv
