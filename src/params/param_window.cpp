#include "params/param_window.h"

namespace rv::TForm17 {

platform::Form Form{"Form17", {.Caption = "パラメータウィンドウ", .Width = 640, .Height = 480}};
platform::Panel Teisi{Form, "Teisi", {.Caption = "停止", .Left = 4, .Top = 4, .Width = 45, .Height = 25}};
platform::Button Button4{Form, "Button4", {.Left = 54, .Top = 4, .Width = 75, .Height = 25}};
platform::Button Button1{Form, "Button1", {.Caption = "形状作成", .Left = 134, .Top = 4, .Width = 75, .Height = 25}};
platform::Button Button8{Form, "Button8", {.Caption = "値設定", .Left = 214, .Top = 4, .Width = 75, .Height = 25}};
platform::Panel renzoku{Form, "renzoku", {.Caption = "連続処理", .Left = 294, .Top = 4, .Width = 60, .Height = 25}};
platform::Edit Edit12{Form, "Edit12", {.Color = platform::clWindow, .Left = 4, .Top = 34, .Width = 150, .Height = 20}};
platform::Panel cancel_1{Form, "cancel_1", {.Caption = "戻す", .Visible = false, .Left = 540, .Top = 440, .Width = 40, .Height = 20}};
platform::Panel cancel_2{Form, "cancel_2", {.Caption = "Redo", .Visible = false, .Left = 584, .Top = 440, .Width = 40, .Height = 20}};
platform::StringGrid StringGridc{Form, "StringGridc", {.Color = platform::clWhite, .Visible = false, .Left = 66, .Top = 60, .Width = 14, .Height = 300, .ColCount = 1}};
platform::StringGrid StringGridk{Form, "StringGridk", {.Color = platform::clWhite, .Left = 84, .Top = 370, .Width = 400, .Height = 60, .ColCount = 7}};
platform::StringGrid StringGrid5{Form, "StringGrid5", {.Color = platform::clWhite, .Left = 84, .Top = 300, .Width = 400, .Height = 60, .ColCount = 10}};
platform::ComboBox ComboBox2{Form, "ComboBox2", {.Left = 490, .Top = 300, .Width = 60, .Height = 21, .ItemIndex = 0, .Items = {"1", "2", "3", "4", "5"}}};
platform::ComboBox ComboBox3{Form, "ComboBox3", {.Left = 490, .Top = 325, .Width = 60, .Height = 21, .ItemIndex = 0, .Items = {"1", "2", "3", "4", "5"}}};
platform::ComboBox ComboBox4{Form, "ComboBox4", {.Left = 490, .Top = 350, .Width = 60, .Height = 21, .ItemIndex = 0, .Items = {"1", "2", "3", "4", "5"}}};
platform::Panel hozon_suu_pt{Form, "hozon_suu_pt", {.Left = 555, .Top = 300, .Width = 80, .Height = 20}};
platform::Panel hozon_suu{Form, "hozon_suu", {.Visible = false, .Left = 555, .Top = 325, .Width = 80, .Height = 20}};
platform::Panel save{Form, "save", {.Caption = "名前つけ保存", .Visible = false, .Left = 555, .Top = 350, .Width = 80, .Height = 20}};
platform::Edit Edit10Z{Form, "Edit10Z", {.Color = platform::clWhite, .Left = 490, .Top = 375, .Width = 60, .Height = 20}};
platform::Panel Panel8{Form, "Panel8", {.Left = 490, .Top = 400, .Width = 60, .Height = 20}};
platform::Panel Panel9{Form, "Panel9", {.Left = 555, .Top = 400, .Width = 60, .Height = 20}};
platform::TabControl koumoku{Form, "koumoku", {.Left = 4, .Top = 60, .Width = 60, .Height = 300}};
platform::Edit Edit13{Form, "Edit13", {.Color = platform::clWindow, .Left = 158, .Top = 34, .Width = 300, .Height = 20}};

}  // namespace rv::TForm17
