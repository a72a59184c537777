#include "launchers/prepost_strip.h"

namespace rv::TForm18 {

platform::Form Form{"Form18", {.Width = 640, .Height = 480}};

}  // namespace rv::TForm18
