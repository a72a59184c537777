// The right and bottom edges of a widget in its parent's coordinates, which the placement
// rules of the windows measure from. Found by argument-dependent lookup from any window.
#pragma once

#include "platform/widgets.h"

namespace rv::platform {

inline int right(const platform::Widget& w) { return w.Left + w.Width; }
inline int bottom(const platform::Widget& w) { return w.Top + w.Height; }

}  // namespace rv::platform
