// The post-processing panel that accompanies a loaded result.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm11 {

extern platform::Form Form;

}  // namespace rv::TForm11
