// The parameter picture window.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm14 {

extern platform::Form Form;
extern platform::Image Image1;  // the picture

}  // namespace rv::TForm14
