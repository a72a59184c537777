// The axis and marker dialog.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm5 {

extern platform::Form Form;
extern platform::Panel Panel4;  // the Close button

}  // namespace rv::TForm5
