#include "help/help_window.h"

namespace rv::THELP {

platform::Form Form{"HELP", {.Width = 640, .Height = 480}};

}  // namespace rv::THELP
