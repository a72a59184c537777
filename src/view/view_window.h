// The view window: view angles, focus and scale of the model view.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm7 {

extern platform::Form Form;
extern platform::Edit Edit5;  // focus y

}  // namespace rv::TForm7
