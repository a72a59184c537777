// The help window: the command list and the explanation of script commands.
#pragma once

#include "platform/widgets.h"

namespace rv::THELP {

extern platform::Form Form;
extern platform::Panel KI_panel_1;  // holds the theme's neutral panel colour

}  // namespace rv::THELP
