// The holder of the quadratic-equation routines; it has no controls of its own.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm10 {

extern platform::Form Form;

}  // namespace rv::TForm10
