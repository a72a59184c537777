#include "view/view_window.h"

namespace rv::TForm7 {

platform::Form Form{"Form7", {.Caption = "表示関連", .Width = 640, .Height = 480}};
platform::Edit Edit5{Form, "Edit5", {.Left = 4, .Top = 4, .Width = 80, .Height = 21}};

}  // namespace rv::TForm7
