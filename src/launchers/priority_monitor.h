// The priority-script monitor; it also holds the command dispatchers of the script run.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm16 {

extern platform::Form Form;

}  // namespace rv::TForm16
