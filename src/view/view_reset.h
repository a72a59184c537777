// Start state of the model view.
#pragma once

namespace rv {

// Puts the view's program-wide values back to their start values and sizes the back buffer
// to the main window.
void reset_view();

}  // namespace rv
