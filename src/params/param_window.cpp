#include "params/param_window.h"

namespace rv::TForm17 {

platform::Form Form{"Form17", {.Caption = "パラメータウィンドウ", .Width = 640, .Height = 480}};
platform::Panel Teisi{Form, "Teisi", {.Caption = "停止", .Left = 4, .Top = 4, .Width = 45, .Height = 25}};
platform::Button Button4{Form, "Button4", {.Left = 54, .Top = 4, .Width = 75, .Height = 25}};
platform::Button Button1{Form, "Button1", {.Caption = "形状作成", .Left = 134, .Top = 4, .Width = 75, .Height = 25}};
platform::Button Button8{Form, "Button8", {.Caption = "値設定", .Left = 214, .Top = 4, .Width = 75, .Height = 25}};
platform::Panel renzoku{Form, "renzoku", {.Caption = "連続処理", .Left = 294, .Top = 4, .Width = 60, .Height = 25}};
platform::Edit Edit12{Form, "Edit12", {.Color = platform::clWindow, .Left = 4, .Top = 34, .Width = 150, .Height = 20}};
platform::TabControl koumoku{Form, "koumoku", {.Left = 4, .Top = 60, .Width = 60, .Height = 300}};
platform::Edit Edit13{Form, "Edit13", {.Color = platform::clWindow, .Left = 158, .Top = 34, .Width = 300, .Height = 20}};

}  // namespace rv::TForm17
