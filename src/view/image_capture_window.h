// The image capture window.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm8 {

extern platform::Form Form;

}  // namespace rv::TForm8
