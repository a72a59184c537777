// Whether the shown elements include shells, as the post-processing panel's layer box shows
// it: white without shells, light red with shells, light green when a solid comes before the
// first shell.
#pragma once

namespace rv::TForm3 {

// Walks the shown elements (elem_flag column 1) in index order up to the first shell (a
// four-node row with a property number of 0 or more, an eight- or six-node row with a
// negative type number), remembering a solid met before it. Colours the layer box and
// returns true when a shell was found.
bool shell_check();

}  // namespace rv::TForm3
