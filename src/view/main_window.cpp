#include "view/main_window.h"

namespace rv::TForm1 {

using namespace platform;

platform::Form Form{"Form1", {.Caption = "RodarUvur", .Width = 1000, .Height = 700}};
Panel Teisi{Form, "Teisi", {.Caption = "停止", .Left = 4, .Top = 4, .Width = 45, .Height = 25}};
Edit Edit11{Form, "Edit11", {.Left = 54, .Top = 4, .Width = 600, .Height = 21}};
ComboBox bch_wait{Form, "bch_wait",
                  {.Text = "Copy後の待時間",
                   .Left = 660, .Top = 4, .Width = 120, .Height = 21,
                   .ItemIndex = 0,
                   .Items = {"Copy後の待時間", "1 sec", "2 sec", "*", "Copyしない"}}};
Panel yusen_panel{Form, "yusen_panel",
                  {.Visible = false, .Left = 4, .Top = 32, .Width = 300, .Height = 60}};
Edit Edit32{Form, "Edit32", {.Text = "900-600", .Left = 200, .Top = 4, .Width = 90, .Height = 21},
            &yusen_panel};
Edit Edit34{Form, "Edit34", {.Left = 4, .Top = 4, .Width = 190, .Height = 21}, &yusen_panel};
Edit Edit35{Form, "Edit35", {.Left = 4, .Top = 30, .Width = 186, .Height = 21}, &yusen_panel};
Panel Capa_set_panel{Form, "Capa_set_panel",
                     {.Visible = false, .Left = 4, .Top = 96, .Width = 300, .Height = 200}};
Button BitBtn_ueue{Form, "BitBtn_ueue", {.Left = 784, .Top = 4, .Width = 25,
                                        .Height = 21}};
Panel Panel44{Form, "Panel44", {.Caption = "2次要素", .Visible = false, .Left = 814, .Top = 4,
                                .Width = 60, .Height = 21}};
MainMenu MainMenu1{Form, "MainMenu1"};
MenuItem Output{Form, "Output", {.Caption = "&_出力", .Enabled = false}, &MainMenu1};
MenuItem Output_2{Form, "Output_2", {.Caption = "&出力ファイルに名前をつけて保存", .Enabled = false},
                  &Output};
ComboBox gokan_c{Form, "gokan_c", {.Text = "1", .Visible = false, .ItemIndex = 1,
                                   .Items = {"0", "1", "2"}}, &Capa_set_panel};
StatusBar StatusBar3{Form, "StatusBar3", {.Left = 0, .Top = 656, .Width = 1000, .Height = 22,
                                          .Panels = {{"", 300}, {"", 400}}}};

}  // namespace rv::TForm1
