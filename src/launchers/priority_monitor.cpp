#include "launchers/priority_monitor.h"

namespace rv::TForm16 {

platform::Form Form{"Form16", {.Width = 640, .Height = 480}};

}  // namespace rv::TForm16
