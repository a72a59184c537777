// A picture of windows as they are on the screen.
#pragma once

#include <vector>

#include "platform/canvas.h"

class Fl_Window;

namespace rv::gui {

// The shown windows composed at their screen places into one picture (the screen area they
// cover, white elsewhere).
platform::Bitmap capture_windows(const std::vector<Fl_Window*>& windows);

}  // namespace rv::gui
