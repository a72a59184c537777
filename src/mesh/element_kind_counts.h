// Model-wide judgements of the element kinds: whether the model holds only solids or only
// shells, whether its elements have mixed node counts, and whether it has reached the table
// capacities while a deck is read.
#pragma once

namespace rv::TForm3 {

// Sets solid_only and shell_only (view/colour_dialog.h) from every element with its third and
// fourth node: true when those elements are all solids, or all shells.
void solid_only_check();

// True when the elements do not all have the same node count (also for an empty model).
bool konzai();

}  // namespace rv::TForm3

namespace rv::TForm2 {

// True, with a message (a message box only in the desktop) and scr_error_stop set, when the
// last node numbers reach the highest node number the tables hold, or the node or element
// count comes within 401 of the table capacity. Always false below 10 nodes.
bool Exceed_limitation();

}  // namespace rv::TForm2
