#include "script_window/script_window.h"

#include "script_window/script_window_frame.h"

namespace rv::TForm2 {

using namespace platform;

namespace {
const std::vector<std::string> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr TColor kRunModeOff = rgb(128, 128, 128);
}  // namespace

platform::Form Form{"Form2", {.Caption = "スクリプトウィンドウ", .Width = 1020, .Height = 640}};
Panel open_btn{Form, "open_btn", {.Caption = "開く", .Left = 30, .Top = 2, .Width = 40, .Height = 22}};
Panel SaveBtn{Form, "SaveBtn", {.Caption = "保存", .Left = 72, .Top = 2, .Width = 40, .Height = 22}};
ComboBox quit_1kt{Form, "quit_1kt", {.Text = "0", .Left = 116, .Top = 2, .Width = 36, .Height = 21,
                                     .ItemIndex = 0, .Items = kDigits}};
ComboBox quit_2kt{Form, "quit_2kt", {.Text = "1", .Left = 153, .Top = 2, .Width = 36, .Height = 21,
                                     .ItemIndex = 1, .Items = kDigits}};
ComboBox quit_combo{Form, "quit_combo", {.Text = "最後まで実行", .Left = 190, .Top = 2, .Width = 120,
                                         .Height = 21, .ItemIndex = 0, .Items = {"最後まで実行", "quitで停止"}}};
Button Sakusei_Start{Form, "Sakusei_Start", {.Caption = "Start", .Left = 380, .Top = 2, .Width = 60, .Height = 22}};
Edit Edit_Num{Form, "Edit_Num", {.Text = "0", .Font = {.Color = clRed}, .ReadOnly = true, .Left = 442,
                                 .Top = 2, .Width = 50, .Height = 21}};
Panel Button1{Form, "Button1", {.Caption = "書込", .Left = 940, .Top = 2, .Width = 45, .Height = 22}};
Panel cbutton{Form, "cbutton", {.Caption = "クリア", .Left = 890, .Top = 2, .Width = 45, .Height = 22}};
Panel teisi{Form, "teisi", {.Caption = "停止", .Visible = false, .Left = 320, .Top = 2, .Width = 45, .Height = 22}};
Panel kinkyuu_panel_4{Form, "kinkyuu_panel_4", {.Caption = "■", .Visible = false, .Left = 992, .Top = 2,
                                                .Width = 24, .Height = 22}};
Panel kinkyuu_panel_5{Form, "kinkyuu_panel_5", {.Caption = "■", .Visible = false, .Left = 5, .Top = 2,
                                                .Width = 24, .Height = 22}};
Memo memo_macro{Form, "memo_macro", {.Color = clWhite, .Font = {.Name = "IPAGothic", .Size = 10}, .Left = 3,
                                     .Top = 48, .Width = 650, .Height = 250}};
ListBox ListBox_Process{Form, "ListBox_Process", {.Color = clWhite, .Left = 3, .Top = 300, .Width = 650,
                                                  .Height = 260}};
Panel top_Migi_panel{Form, "top_Migi_panel", {.Left = 660, .Top = 48, .Width = 170, .Height = 36}};
Panel hihyouji{Form, "hihyouji", {.Caption = "行番号非表示", .Left = 0, .Top = 0, .Width = 91, .Height = 18},
               &top_Migi_panel};
Panel ghyouji{Form, "ghyouji", {.Caption = "行番号表示", .Left = 91, .Top = 0, .Width = 76, .Height = 18},
              &top_Migi_panel};
Panel tan_rp{Form, "tan_rp", {.Caption = "１を実行", .Font = {.Color = clBlue}, .BevelOuter = Bevel::Lowered,
                              .Left = 0, .Top = 18, .Width = 56, .Height = 18}, &top_Migi_panel};
Panel ren_RP{Form, "ren_RP", {.Caption = "連続実行", .Font = {.Color = kRunModeOff}, .BevelOuter = Bevel::None,
                              .Enabled = false, .Left = 56, .Top = 18, .Width = 56, .Height = 18}, &top_Migi_panel};
Panel tan_r6{Form, "tan_r6", {.Caption = "6を実行", .Font = {.Color = kRunModeOff}, .BevelOuter = Bevel::None,
                              .Enabled = false, .Left = 112, .Top = 18, .Width = 55, .Height = 18}, &top_Migi_panel};
ListBox List_file{Form, "List_file", {.Color = clWhite, .Left = 660, .Top = 85, .Width = 170, .Height = 50,
                                      .Items = {"登録ファイル"}}};
Panel shori_kekka_P{Form, "shori_kekka_P", {.Caption = "処理結果", .Font = {.Color = clRed}, .Left = 660,
                                            .Top = 140, .Width = 170, .Height = 18}};
ListBox List_Shori_File{Form, "List_Shori_File", {.Color = clWhite, .Left = 660, .Top = 158, .Width = 170,
                                                  .Height = 120, .Items = {"処理結果"}}};
Edit File_Now{Form, "File_Now", {.ReadOnly = true, .Left = 660, .Top = 280, .Width = 170, .Height = 21}};
Panel Target_e{Form, "Target_e", {.Caption = "読込", .Color = rgb(255, 210, 210), .Left = 796, .Top = 280,
                                  .Width = 33, .Height = 21}};
Panel henkou_keikoku_panel{Form, "henkou_keikoku_panel", {.Caption = "変更されました", .Font = {.Color = clRed},
                                                          .Visible = false, .Left = 500, .Top = 270,
                                                          .Width = 110, .Height = 20}};
Panel Full_path_Panel{Form, "Full_path_Panel", {.Visible = false, .Left = 5, .Top = 280, .Width = 600,
                                                .Height = 17}};
Panel PrePost_Panel{Form, "PrePost_Panel", {.Caption = "PrePostスクリプトを実行", .Visible = false,
                                            .Left = 5, .Top = 280, .Width = 150, .Height = 17}};
Panel Edit_check_sita{Form, "Edit_check_sita", {.Visible = false, .Left = 3, .Top = 300, .Width = 20, .Height = 12}};
RadioGroup keikoku_Radio{Form, "keikoku_Radio", {.Caption = "スクリプト変化時", .Visible = false, .Left = 660,
                                                 .Top = 300, .Width = 120, .Height = 60, .ItemIndex = 0,
                                                 .Items = {"保存警告あり", "保存警告なし"}}};
StatusBar StatusBar1{Form, "StatusBar1", {.Left = 0, .Top = 591, .Width = 1020, .Height = 22,
                                          .Panels = {{"", 500}}}};

MainMenu MainMenu1{Form, "MainMenu1"};
MenuItem N2{Form, "N2", {.Caption = "スクリプトファイル "}, &MainMenu1};
MenuItem Save2{Form, "Save2", {.Caption = "上書き保存&", .Enabled = false}, &N2};
MenuItem Save1{Form, "Save1", {.Caption = "  名前変更して保存"}, &N2};
MenuItem New1{Form, "New1", {.Caption = "　新規作成"}, &N2};
MenuItem Pre{Form, "Pre", {.Caption = "  モデル構築用"}, &New1};
MenuItem Post{Form, "Post", {.Caption = "  プリ・ポストにおける定型処理用"}, &New1};
MenuItem macro0{Form, "macro0", {.Caption = "スクリプトファイル読込 "}, &MainMenu1};
MenuItem macro1{Form, "macro1", {.Caption = "スクリプト登録－１"}, &macro0};
MenuItem macro2{Form, "macro2", {.Caption = "スクリプト登録－２"}, &macro0};
MenuItem macro3{Form, "macro3", {.Caption = "スクリプト登録－３"}, &macro0};
MenuItem macro4{Form, "macro4", {.Caption = "スクリプト登録－４－参照用"}, &macro0};
MenuItem macro5{Form, "macro5", {.Caption = "スクリプト登録－５－参照用"}, &macro0};
MenuItem macro6{Form, "macro6", {.Caption = "スクリプト登録－６－定型処理用"}, &macro0};
MenuItem macrok0{Form, "macrok0", {.Caption = "スクリプトファイル切替 "}, &MainMenu1};
MenuItem macrok1{Form, "macrok1", {.Caption = "スクリプトファイル－１", .Enabled = false}, &macrok0};
MenuItem macrok2{Form, "macrok2", {.Caption = "スクリプトファイル－２", .Enabled = false}, &macrok0};
MenuItem macrok3{Form, "macrok3", {.Caption = "スクリプトファイル－３", .Enabled = false}, &macrok0};
MenuItem macrok4{Form, "macrok4", {.Caption = "スクリプトファイル－４－参照用", .Enabled = false}, &macrok0};
MenuItem macrok5{Form, "macrok5", {.Caption = "スクリプトファイル－５－参照用", .Enabled = false}, &macrok0};
MenuItem macrok6{Form, "macrok6", {.Caption = "スクリプトファイル－６－定型処理用", .Enabled = false}, &macrok0};
MenuItem m_saku{Form, "m_saku", {.Caption = "登録ファイルを１つ削除", .Enabled = false}, &macrok0};
MenuItem m_sakua{Form, "m_sakua", {.Caption = "登録ファイルを全て削除", .Enabled = false}, &macrok0};
MenuItem Draw{Form, "Draw", {.Caption = "スクリプト実行 "}, &MainMenu1};
MenuItem Trace_draw{Form, "Trace_draw", {.Caption = "スクリプト実行&"}, &Draw};
MenuItem num_quit{Form, "num_quit", {.Caption = " Quit_"}, &Draw};
MenuItem quit_up{Form, "quit_up", {.Caption = "UP"}, &num_quit};
MenuItem quit_down{Form, "quit_down", {.Caption = "Down"}, &num_quit};
MenuItem tandoku{Form, "tandoku", {.Caption = "登録１　のスクリプトを実行", .Checked = true}, &Draw};
MenuItem renzoku{Form, "renzoku", {.Caption = "連続実行 (登録1～3)"}, &Draw};
MenuItem tandoku_post{Form, "tandoku_post", {.Caption = "登録６　のスクリプトを実行"}, &Draw};
MenuItem Font2{Form, "Font2", {.Caption = "設定/HELP"}, &MainMenu1};
MenuItem style_M{Form, "style_M", {.Caption = "スタイル"}, &Font2};
MenuItem style_t{Form, "style_t", {.Caption = "縦型", .Checked = true}, &style_M};
MenuItem style_y{Form, "style_y", {.Caption = "横型"}, &style_M};

namespace {
// The handlers are wired once, after the widgets above exist; resets keep them.
const bool kWired = (wire_script_window(), true);
}  // namespace

}  // namespace rv::TForm2
