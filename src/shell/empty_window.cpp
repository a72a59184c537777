/*
 * Defines the form at 640 by 480, without controls or handlers.
 */
#include "shell/empty_window.h"

namespace rv::TForm9 {

platform::Form Form{"Form9", {.Width = 640, .Height = 480}};

}  // namespace rv::TForm9
