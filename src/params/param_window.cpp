#include "params/param_window.h"

namespace rv::TForm17 {

platform::Form Form{"Form17", {.Caption = "パラメータウィンドウ", .Width = 640, .Height = 480}};
platform::Panel Teisi{Form, "Teisi", {.Caption = "停止", .Left = 4, .Top = 4, .Width = 45, .Height = 25}};
platform::Button Button4{Form, "Button4", {.Left = 54, .Top = 4, .Width = 75, .Height = 25}};

}  // namespace rv::TForm17
