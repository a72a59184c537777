// The information window: script, files, folders, run times and counts of the current work.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm13 {

extern platform::Form Form;
extern platform::Panel Panel1;
extern platform::Panel Panel3;  // closes the window
extern platform::Panel Panel4;
extern platform::Panel Panel9;

}  // namespace rv::TForm13
