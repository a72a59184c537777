// The routine-processing strip: the pre/post buttons and the start-up sequence.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm18 {

extern platform::Form Form;

}  // namespace rv::TForm18
