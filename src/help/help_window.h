// The help window: the command list and the explanation of script commands.
#pragma once

#include "platform/widgets.h"

namespace rv::THELP {

extern platform::Form Form;

}  // namespace rv::THELP
