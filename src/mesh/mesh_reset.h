// Start values of the state the mesh commands keep between lines: the input coordinate
// system with its numbered definitions and fill switches, the element defaults, the node
// order of element copies, the cover division settings.
#pragma once

namespace rv {

// Run start (and program start): Cartesian input, no numbered system, all fill components,
// element defaults 1, 1, 1, element label range (1, 1); the node index is checked afresh.
void reset_mesh_state();

}  // namespace rv
