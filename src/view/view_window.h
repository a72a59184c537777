// The view window: view angles, focus and scale of the model view.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm7 {

extern platform::Form Form;
extern platform::Edit Edit1;  // angle about x
extern platform::Edit Edit2;  // angle about y
extern platform::Edit Edit3;  // angle about z
extern platform::Edit Edit4;  // focus x
extern platform::Edit Edit5;  // focus y
extern platform::Edit Edit6;  // scale

}  // namespace rv::TForm7
