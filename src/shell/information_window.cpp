#include "shell/information_window.h"

namespace rv::TForm13 {

platform::Form Form{"Form13", {.Caption = "RodarUvur　スクリプトなど各種情報", .Width = 640, .Height = 480}};
platform::Panel Panel1{Form, "Panel1", {.Left = 4, .Top = 4, .Width = 200, .Height = 21}};
platform::Panel Panel3{Form, "Panel3", {.Left = 210, .Top = 4, .Width = 60, .Height = 21}};
platform::Panel Panel4{Form, "Panel4", {.Left = 4, .Top = 30, .Width = 200, .Height = 21}};
platform::Panel Panel9{Form, "Panel9", {.Left = 4, .Top = 56, .Width = 200, .Height = 21}};

}  // namespace rv::TForm13
