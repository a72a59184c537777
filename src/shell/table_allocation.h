// Allocation of the shared model tables from the capacities, once per process, with a
// progress bar and a Stop button that can end it early.
#pragma once

namespace rv::TForm1 {

// Allocates every model table from the capacities. A stop (ui_stop) leaves the remaining
// tables unallocated; tables too large for 32-bit indexes or for the memory are refused with
// a message and leave ui_stop set, as a stop does. Afterwards the Stop button's font is green
// when the allocation was stopped and red when it completed.
void Set_array();

}  // namespace rv::TForm1
