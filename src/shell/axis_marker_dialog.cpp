#include "shell/axis_marker_dialog.h"

namespace rv::TForm5 {

platform::Form Form{"Form5", {.Width = 640, .Height = 480}};
platform::Panel Panel4{Form, "Panel4", {.Left = 4, .Top = 4, .Width = 60, .Height = 25}};

}  // namespace rv::TForm5
