#include "help/help_window.h"

namespace rv::THELP {

platform::Form Form{"HELP", {.Width = 640, .Height = 480}};
platform::Panel KI_panel_1{Form, "KI_panel_1", {.Visible = false, .Width = 112, .Height = 69}};

}  // namespace rv::THELP
