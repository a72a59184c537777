/*
 * Defines the form object that the header declares, 640 by 480.
 */
#include "interpreter/quadratic_window.h"

namespace rv::TForm10 {

platform::Form Form{"Form10", {.Width = 640, .Height = 480}};

}  // namespace rv::TForm10
