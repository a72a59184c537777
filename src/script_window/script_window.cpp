#include "script_window/script_window.h"

namespace rv::TForm2 {

platform::Form Form{"Form2", {.Caption = "スクリプトウィンドウ", .Width = 1020, .Height = 600}};
platform::Panel teisi{Form, "teisi", {.Caption = "停止", .Left = 4, .Top = 4, .Width = 45, .Height = 25}};
platform::Memo memo_macro{Form, "memo_macro", {.Left = 4, .Top = 34, .Width = 600, .Height = 400}};
platform::ListBox List_Shori_File{Form, "List_Shori_File", {.Left = 4, .Top = 440, .Width = 600, .Height = 120}};
platform::Edit File_Now{Form, "File_Now", {.Left = 54, .Top = 4, .Width = 550, .Height = 21}};
platform::ListBox ListBox_Process{Form, "ListBox_Process",
                                  {.Left = 610, .Top = 34, .Width = 400, .Height = 526}};
platform::ComboBox quit_combo{Form, "quit_combo",
                              {.Text = "最後まで実行", .Left = 610, .Top = 4, .Width = 120,
                               .Height = 21, .ItemIndex = 0,
                               .Items = {"最後まで実行", "quitで停止"}}};
platform::Button Sakusei_Start{Form, "Sakusei_Start",
                               {.Left = 812, .Top = 4, .Width = 75, .Height = 25}};
platform::RadioGroup keikoku_Radio{Form, "keikoku_Radio",
                                   {.Left = 892, .Top = 4, .Width = 120, .Height = 25,
                                    .ItemIndex = 0, .Items = {"保存警告あり"}}};
platform::Panel henkou_keikoku_panel{Form, "henkou_keikoku_panel",
                                     {.Caption = "変更されました", .Visible = false, .Left = 4,
                                      .Top = 564, .Width = 120, .Height = 21}};
platform::ComboBox quit_1kt{Form, "quit_1kt",
                            {.Text = "0", .Left = 734, .Top = 4, .Width = 36, .Height = 21,
                             .ItemIndex = 0,
                             .Items = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}}};
platform::ComboBox quit_2kt{Form, "quit_2kt",
                            {.Text = "1", .Left = 772, .Top = 4, .Width = 36, .Height = 21,
                             .ItemIndex = 1,
                             .Items = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}}};
platform::MainMenu MainMenu1{Form, "MainMenu1"};
platform::MenuItem macro1{Form, "macro1", {.Caption = "スクリプト登録－１"}, &MainMenu1};
platform::MenuItem macro2{Form, "macro2", {.Caption = "スクリプト登録－２"}, &MainMenu1};
platform::MenuItem macro3{Form, "macro3", {.Caption = "スクリプト登録－３"}, &MainMenu1};
platform::MenuItem macrok1{Form, "macrok1", {}, &MainMenu1};
platform::MenuItem macrok2{Form, "macrok2", {}, &MainMenu1};
platform::MenuItem macrok3{Form, "macrok3", {}, &MainMenu1};
platform::MenuItem macrok4{Form, "macrok4", {}, &MainMenu1};
platform::MenuItem macrok5{Form, "macrok5", {}, &MainMenu1};
platform::MenuItem macrok6{Form, "macrok6", {}, &MainMenu1};
platform::MenuItem tandoku{Form, "tandoku",
                           {.Caption = "登録１　のスクリプトを実行", .Checked = true}, &MainMenu1};
platform::MenuItem renzoku{Form, "renzoku", {.Caption = "連続実行 (登録1～3)"}, &MainMenu1};
platform::MenuItem tandoku_post{Form, "tandoku_post", {.Caption = "登録６　のスクリプトを実行"},
                                &MainMenu1};

}  // namespace rv::TForm2
