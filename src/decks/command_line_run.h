// Whether the program was started with command-line arguments (a batch run without dialogs):
// the deck writers and the save then answer no question and show no message box.
#pragma once

#include "platform/application.h"

namespace rv {

inline bool command_line_run() { return !platform::ParamStr(1).empty() || !platform::ParamStr(2).empty(); }

}  // namespace rv
