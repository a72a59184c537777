// The routine-processing strip: the pre/post buttons and the start-up sequence.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm18 {

extern platform::Form Form;
// The strip's own region box and order label: column 10 of the selection strip's evaluation
// region.
extern platform::Panel Checkbox10;
extern platform::Panel label10;

}  // namespace rv::TForm18
