#include "view/view_window.h"

namespace rv::TForm7 {

platform::Form Form{"Form7", {.Caption = "表示関連", .Width = 640, .Height = 480}};
platform::Edit Edit5{Form, "Edit5", {.Left = 4, .Top = 4, .Width = 80, .Height = 21}};
platform::Edit Edit1{Form, "Edit1", {.Left = 4, .Top = 30, .Width = 80, .Height = 21}};
platform::Edit Edit2{Form, "Edit2", {.Left = 88, .Top = 30, .Width = 80, .Height = 21}};
platform::Edit Edit3{Form, "Edit3", {.Left = 172, .Top = 30, .Width = 80, .Height = 21}};
platform::Edit Edit4{Form, "Edit4", {.Left = 88, .Top = 4, .Width = 80, .Height = 21}};
platform::Edit Edit6{Form, "Edit6", {.Left = 172, .Top = 4, .Width = 80, .Height = 21}};

}  // namespace rv::TForm7
