/*
 * Builds the widgets of the script window as namespace-scope objects, giving each its starting
 * text, state and place; no event handlers are attached here. Each widget takes the form, its own
 * name as a string and a property set, and a nested one also takes the address of its parent. C++
 * constructs these objects in the order they are written, so the form stands first and each parent
 * precedes its children. That order holds only inside one source file, so initializers of globals
 * elsewhere must not rely on these objects. Starting values that describe the same setting in
 * several widgets have to be changed together.
 */
#include "script_window/script_window.h"

#include "script_window/script_window_frame.h"

namespace rv::TForm2 {

using namespace platform;

namespace {
// Shared by both quit digit boxes. Row i holds the digit i, so a box's ItemIndex equals the number
// it shows. Being a vector, it is built at start-up and has to stay above the boxes that read it.
const std::vector<std::string> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Grey caption for the run-mode buttons that are not chosen. The unnamed namespace keeps the
// constant local, so code elsewhere that greys a button has to use the same 128, 128, 128 to
// match.
constexpr TColor kRunModeOff = rgb(128, 128, 128);
}  // namespace

// Has to be constructed before everything below, because each widget receives it as first
// argument. Its name string differs from the variable, while the other widgets repeat their
// variable name. The compiler does not tie the two together, so renaming a widget means changing
// both.
platform::Form Form{"Form2", {.Caption = "スクリプトウィンドウ", .Width = 1020, .Height = 640}};
Panel open_btn{Form, "open_btn", {.Caption = "開く", .Left = 30, .Top = 2, .Width = 40, .Height = 22}};
Panel SaveBtn{Form, "SaveBtn", {.Caption = "保存", .Left = 72, .Top = 2, .Width = 40, .Height = 22}};
// Tens digit of the quit stop number. Text and ItemIndex state the same choice twice and have to
// agree: "0" is row 0.
ComboBox quit_1kt{Form, "quit_1kt", {.Text = "0", .Left = 116, .Top = 2, .Width = 36, .Height = 21,
                                     .ItemIndex = 0, .Items = kDigits}};
// Units digit, preset to row 1. With the tens box at 0 the starting stop number is 0 * 10 + 1 = 1.
ComboBox quit_2kt{Form, "quit_2kt", {.Text = "1", .Left = 153, .Top = 2, .Width = 36, .Height = 21,
                                     .ItemIndex = 1, .Items = kDigits}};
// Row 0 runs to the end and row 1 stops at quit, so with the starting choice the two digit boxes
// have no stop to select. Code that tests ItemIndex depends on this order of the rows.
ComboBox quit_combo{Form, "quit_combo", {.Text = "最後まで実行", .Left = 190, .Top = 2, .Width = 120,
                                         .Height = 21, .ItemIndex = 0, .Items = {"最後まで実行", "quitで停止"}}};
Button Sakusei_Start{Form, "Sakusei_Start", {.Caption = "Start", .Left = 380, .Top = 2, .Width = 60, .Height = 22}};
Edit Edit_Num{Form, "Edit_Num", {.Text = "0", .Font = {.Color = clRed}, .ReadOnly = true, .Left = 442,
                                 .Top = 2, .Width = 50, .Height = 21}};
Panel Button1{Form, "Button1", {.Caption = "書込", .Left = 940, .Top = 2, .Width = 45, .Height = 22}};
Panel cbutton{Form, "cbutton", {.Caption = "クリア", .Left = 890, .Top = 2, .Width = 45, .Height = 22}};
// Hidden at start, like the two emergency stops, since nothing is running yet. Its place from 320
// to 365 is kept free between the quit choice, which ends at 310, and Start at 380, so showing it
// moves nothing.
Panel teisi{Form, "teisi", {.Caption = "停止", .Visible = false, .Left = 320, .Top = 2, .Width = 45, .Height = 22}};
Panel kinkyuu_panel_4{Form, "kinkyuu_panel_4", {.Caption = "■", .Visible = false, .Left = 992, .Top = 2,
                                                .Width = 24, .Height = 22}};
// Fills the gap left of the open button: 5 + 24 = 29, and that button starts at 30. Widening
// either one closes the gap.
Panel kinkyuu_panel_5{Form, "kinkyuu_panel_5", {.Caption = "■", .Visible = false, .Left = 5, .Top = 2,
                                                .Width = 24, .Height = 22}};
// The starting geometry is the vertical style: the editor ends at 48 + 250 = 298 and the process
// list begins at 300. Height 250 and font size 10 are repeated as text in Edit16 and Edit17 of the
// style panel, and the size also as the ticked font menu item.
Memo memo_macro{Form, "memo_macro", {.Color = clWhite, .Font = {.Name = "IPAGothic", .Size = 10}, .Left = 3,
                                     .Top = 48, .Width = 650, .Height = 250}};
ListBox ListBox_Process{Form, "ListBox_Process", {.Color = clWhite, .Left = 3, .Top = 300, .Width = 650,
                                                  .Height = 260}};
// Holds two button rows of 18 pixels each, which use up its height of 36. The positions of its
// children count from its own corner, so moving this panel carries all five buttons along. Both
// rows end at 167, inside the width of 170.
Panel top_Migi_panel{Form, "top_Migi_panel", {.Left = 660, .Top = 48, .Width = 170, .Height = 36}};
Panel hihyouji{Form, "hihyouji", {.Caption = "行番号非表示", .Left = 0, .Top = 0, .Width = 91, .Height = 18},
               &top_Migi_panel};
Panel ghyouji{Form, "ghyouji", {.Caption = "行番号表示", .Left = 91, .Top = 0, .Width = 76, .Height = 18},
              &top_Migi_panel};
// Lowered bevel and blue text mark the chosen run mode. This has to agree with the ticked menu
// item tandoku, as both show that slot 1 alone is run at start.
Panel tan_rp{Form, "tan_rp", {.Caption = "１を実行", .Font = {.Color = clBlue}, .BevelOuter = Bevel::Lowered,
                              .Left = 0, .Top = 18, .Width = 56, .Height = 18}, &top_Migi_panel};
// Starts flat, grey and disabled because no slot is filled yet; refresh_slot_list enables the run
// buttons once there are slots to show.
Panel ren_RP{Form, "ren_RP", {.Caption = "連続実行", .Font = {.Color = kRunModeOff}, .BevelOuter = Bevel::None,
                              .Enabled = false, .Left = 56, .Top = 18, .Width = 56, .Height = 18}, &top_Migi_panel};
Panel tan_r6{Form, "tan_r6", {.Caption = "6を実行", .Font = {.Color = kRunModeOff}, .BevelOuter = Bevel::None,
                              .Enabled = false, .Left = 112, .Top = 18, .Width = 55, .Height = 18}, &top_Migi_panel};
// The single starting row is a heading, not a slot. A filled list uses row k-1 for slot k, so slot
// 1 needs row 0: the heading has to give way, as rows added below it would put slot 1 in row 1 and
// shift each slot by one.
ListBox List_file{Form, "List_file", {.Color = clWhite, .Left = 660, .Top = 85, .Width = 170, .Height = 50,
                                      .Items = {"登録ファイル"}}};
Panel shori_kekka_P{Form, "shori_kekka_P", {.Caption = "処理結果", .Font = {.Color = clRed}, .Left = 660,
                                            .Top = 140, .Width = 170, .Height = 18}};
// Begins with a heading row as well, so a row count of 1 at start does not mean that one file was
// read. The box sits directly under its red caption panel, which ends at 140 + 18 = 158.
ListBox List_Shori_File{Form, "List_Shori_File", {.Color = clWhite, .Left = 660, .Top = 158, .Width = 170,
                                                  .Height = 120, .Items = {"処理結果"}}};
Edit File_Now{Form, "File_Now", {.ReadOnly = true, .Left = 660, .Top = 280, .Width = 170, .Height = 21}};
// Lies within the right end of File_Now: it spans 796 to 829 while that box spans 660 to 830. If
// the file column gets another width, this button has to move with the box's right edge.
Panel Target_e{Form, "Target_e", {.Caption = "読込", .Color = rgb(255, 210, 210), .Left = 796, .Top = 280,
                                  .Width = 33, .Height = 21}};
// Placed inside the editor's area, from 500 to 610 across and 270 to 290 down, so it covers script
// text while shown. It is hidden at start because no change has been made yet.
Panel henkou_keikoku_panel{Form, "henkou_keikoku_panel", {.Caption = "変更されました", .Font = {.Color = clRed},
                                                          .Visible = false, .Left = 500, .Top = 270,
                                                          .Width = 110, .Height = 20}};
Panel Full_path_Panel{Form, "Full_path_Panel", {.Visible = false, .Left = 5, .Top = 280, .Width = 600,
                                                .Height = 17}};
// Shares its corner, 5 and 280, with Full_path_Panel. If both were visible, one would hide part of
// the other, so they are meant to be shown one at a time. Both end at 297, just above the editor's
// lower edge at 298.
Panel PrePost_Panel{Form, "PrePost_Panel", {.Caption = "PrePostスクリプトを実行", .Visible = false,
                                            .Left = 5, .Top = 280, .Width = 150, .Height = 17}};
Panel Edit_check_sita{Form, "Edit_check_sita", {.Visible = false, .Left = 3, .Top = 300, .Width = 20, .Height = 12}};
// Has one panel, number 0, 500 wide, for text. The bar spans the full form width of 1020, so the
// two widths belong together.
StatusBar StatusBar1{Form, "StatusBar1", {.Left = 0, .Top = 591, .Width = 1020, .Height = 22,
                                          .Panels = {{"", 500}}}};

// Input row: the command box with the command words in the order of the picker; the words
// Combo_refine removes at creation are part of the design list.
ComboBox script_combo{Form, "script_combo", {.Left = 3, .Top = 26, .Width = 120, .Height = 21, .Items = {
    "ファイル入力", "", "スクリプトバージョン", "パラメータ", "パラメータ変更", "パラメータ警告", "パラメータ図示",
    "項目設定", " ", "節点選択", "要素選択", "選択許容値", "", "変数", "配列定義", "配列並替", "  ", "円筒系",
    "全体系", "球座標", "", "節点", "節点コピー", "節点補間", "節点座標補間", "最短補間", "スムージング",
    "節点移動", "補間座標系", "輪郭補間", " ", "要素", "要素コピー", "要素属性番号", "要素属性ELF", "材料番号",
    "要素タイプ番号", "要素並び替え", "", "節点削除", "節点マージ", "節点番号圧縮", "要素削除", "要素マージ", "  ",
    "Rカバー分割数", "Rカバー", "円筒作成", "円筒分割数", "", "If", "endif", "loop", "loopend", "goto", "quit",
    "end ", " ", "", "桁設定", "出力", "節点出力", "節点出力カード", "要素出力", "要素出力カード", "  ", "計算ソフト",
    "ファイル名変更", "パラメータファイル名", "要素角度チェック", "エラー表示", "", "ボタン名", "アイテム", "描画",
    " ", "!"}}};

// Input fields, group markers, ELF boxes and the dots of the guide sentence.
Edit Edit1{Form, "Edit1", {.Color = clWhite, .Left = 123, .Top = 26, .Width = 40, .Height = 21}};
// The input fields follow each other without gaps: field n starts at 123 + 40 * (n - 1), so this
// one is at 163 and Edit12 at 563. The first starts where the command box ends, 3 + 120 = 123.
// Changing one width means shifting all fields to its right.
Edit Edit2{Form, "Edit2", {.Color = clWhite, .Left = 163, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit3{Form, "Edit3", {.Color = clWhite, .Left = 203, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit4{Form, "Edit4", {.Color = clWhite, .Left = 243, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit5{Form, "Edit5", {.Color = clWhite, .Left = 283, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit6{Form, "Edit6", {.Color = clWhite, .Left = 323, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit7{Form, "Edit7", {.Color = clWhite, .Left = 363, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit8{Form, "Edit8", {.Color = clWhite, .Left = 403, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit9{Form, "Edit9", {.Color = clWhite, .Left = 443, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit10{Form, "Edit10", {.Color = clWhite, .Left = 483, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit11{Form, "Edit11", {.Color = clWhite, .Left = 523, .Top = 26, .Width = 40, .Height = 21}};
Edit Edit12{Form, "Edit12", {.Color = clWhite, .Left = 563, .Top = 26, .Width = 40, .Height = 21}};
// The three group markers are all created hidden at 3, 26, the left edge of the command box. Their
// real place between the fields depends on the layout, so Left has to be set before one is shown;
// otherwise it lands on the command box.
Panel ej3{Form, "ej3", {.Caption = "3", .Color = rgb(255, 205, 205), .Visible = false, .Left = 3, .Top = 26,
                          .Width = 12, .Height = 21}};
Panel ej6{Form, "ej6", {.Caption = "6", .Color = rgb(255, 205, 205), .Visible = false, .Left = 3, .Top = 26,
                          .Width = 12, .Height = 21}};
Panel ej9{Form, "ej9", {.Caption = "9", .Color = rgb(255, 205, 205), .Visible = false, .Left = 3, .Top = 26,
                          .Width = 12, .Height = 21}};
// Takes the place of field 1, but the three ELF boxes together run from 123 to 251 and so reach
// into fields 2, 3 and 4 at their starting places. Those fields have to make room before the boxes
// are shown. A "*" row only divides the groups, yet it counts as a row and can be picked: "ECO" is
// row 0, the first "*" row 3 and "EMB" row 4.
ComboBox ELF_Real_1{Form, "ELF_Real_1", {.Visible = false, .Left = 123, .Top = 26, .Width = 56, .Height = 21,
                                         .Items = {"ECO", "ECM", "ECT", "*", "EMB", "EML", "EMM", "EMR", "EMS", "EMT", "*", "ESS", "ESH", "ESN", "EWL", "EWV", "EQL", "ESC", "*", "MAB", "MAR", "MAS", "MAT", "*", "MBB", "MBR", "*", "MCF", "MCL", "MCM", "MCO", "MCR", "MCT", "*", "MJN", "MJV", "MJW", "MJR", "*", "MMB", "MMM", "MMP", "MMR", "MMS", "MMT", "*", "MQL", "*", "MSS", "MSN", "MSH", "*", "MWN", "MWL", "MWV", "MWR", "*", "NMP"}}};
// The row number is not the value here, because 5 and 7 are left out: row 3 is "4", but row 4 is
// "6" and row 5 is "8". Read the text, not ItemIndex.
ComboBox ELF_REAL_2{Form, "ELF_REAL_2", {.Visible = false, .Left = 179, .Top = 26, .Width = 36, .Height = 21,
                                         .Items = {"1", "2", "3", "4", "6", "8"}}};
// The first row is one blank, not an empty string, and stands for a code without a third letter.
// Code that joins the three parts has to trim it or the blank ends up in the code.
ComboBox ELF_REAL_3{Form, "ELF_REAL_3", {.Visible = false, .Left = 215, .Top = 26, .Width = 36, .Height = 21,
                                         .Items = {" ", "R", "K", "T"}}};
// First of eight dots that share Top 564, in the strip between the process list, which ends at
// 560, and the status bar at 591. Their distances are uneven, for example 50 and then 80 pixels,
// so a dot's place cannot be computed from its number.
Label Label1{Form, "Label1", {.Caption = "●", .Font = {.Color = clRed}, .Visible = false, .Left = 20,
                             .Top = 564, .Width = 12, .Height = 14}};
Label Label2{Form, "Label2", {.Caption = "●", .Font = {.Color = clRed}, .Visible = false, .Left = 70,
                             .Top = 564, .Width = 12, .Height = 14}};
Label Label3{Form, "Label3", {.Caption = "●", .Font = {.Color = clRed}, .Visible = false, .Left = 150,
                             .Top = 564, .Width = 12, .Height = 14}};
Label Label4{Form, "Label4", {.Caption = "●", .Font = {.Color = clRed}, .Visible = false, .Left = 220,
                             .Top = 564, .Width = 12, .Height = 14}};
Label Label5{Form, "Label5", {.Caption = "●", .Font = {.Color = clRed}, .Visible = false, .Left = 300,
                             .Top = 564, .Width = 12, .Height = 14}};
Label Label6{Form, "Label6", {.Caption = "●", .Font = {.Color = clRed}, .Visible = false, .Left = 375,
                             .Top = 564, .Width = 12, .Height = 14}};
Label Label7{Form, "Label7", {.Caption = "●", .Font = {.Color = clRed}, .Visible = false, .Left = 424,
                             .Top = 564, .Width = 12, .Height = 14}};
Label Label8{Form, "Label8", {.Caption = "●", .Font = {.Color = clRed}, .Visible = false, .Left = 465,
                             .Top = 564, .Width = 12, .Height = 14}};
Panel edit_bnum{Form, "edit_bnum", {.Visible = false, .Left = 880, .Top = 2, .Width = 12, .Height = 22}};
Panel Edit_check_NK{Form, "Edit_check_NK", {.Visible = false, .Left = 3, .Top = 26, .Width = 12, .Height = 21}};

// Search and replace.
ComboBox kensaku_combo_2{Form, "kensaku_combo_2", {.Text = "検索", .Left = 494, .Top = 2, .Width = 100, .Height = 21,
                                                   .Items = {" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ",
                                                             " ", " "}}};
Panel ken_b2{Form, "ken_b2", {.Caption = "検索↓", .Left = 596, .Top = 2, .Width = 48, .Height = 22}};
Panel ken_b1{Form, "ken_b1", {.Caption = "検索↑", .Left = 644, .Top = 2, .Width = 48, .Height = 22}};
// Starts with its own caption word as text, so the box is not empty before the user types. A
// replacement made at that point would insert this word.
Edit Edit_Tikan{Form, "Edit_Tikan", {.Text = "置換", .Color = clWhite, .Left = 697, .Top = 2, .Width = 80, .Height = 21}};
// Hidden at start, so no replacement can be started from here until other code shows the button.
Panel Replace_b{Form, "Replace_b", {.Caption = "置換", .Visible = false, .Left = 779, .Top = 2, .Width = 40,
                                    .Height = 22}};

// Field view row under the editor.
Edit ec0{Form, "ec0", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
// All boxes from ec0 to ec12 are created on the same spot, 3, 300, which is also the corner of the
// process list. They form a row only once a layout step has given each its own Left and made room
// above the list. They are read-only because they mirror the current line and are not an input
// path.
Edit ec1{Form, "ec1", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec2{Form, "ec2", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec3{Form, "ec3", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec4{Form, "ec4", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec5{Form, "ec5", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec6{Form, "ec6", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec7{Form, "ec7", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec8{Form, "ec8", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec9{Form, "ec9", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec10{Form, "ec10", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec11{Form, "ec11", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
Edit ec12{Form, "ec12", {.Color = clWhite, .ReadOnly = true, .Left = 3, .Top = 300, .Width = 40, .Height = 21}};
// The green group marks start hidden and stacked on the same spot as the field boxes, and need a
// position before being shown. The number in the text is the item the mark belongs to.
Edit es2{Form, "es2", {.Text = "2", .Color = rgb(155, 255, 205), .Visible = false, .ReadOnly = true, .Left = 3,
                            .Top = 300, .Width = 13, .Height = 21}};
Edit es4{Form, "es4", {.Text = "4", .Color = rgb(155, 255, 205), .Visible = false, .ReadOnly = true, .Left = 3,
                            .Top = 300, .Width = 13, .Height = 21}};
Edit es6{Form, "es6", {.Text = "6", .Color = rgb(155, 255, 205), .Visible = false, .ReadOnly = true, .Left = 3,
                            .Top = 300, .Width = 13, .Height = 21}};
Edit es8{Form, "es8", {.Text = "8", .Color = rgb(155, 255, 205), .Visible = false, .ReadOnly = true, .Left = 3,
                            .Top = 300, .Width = 13, .Height = 21}};
// Wider than the other marks, 18 instead of 13, because it shows two digits. A layout that steps
// over the marks cannot assume one common width.
Edit es10{Form, "es10", {.Text = "10", .Color = rgb(155, 255, 205), .Visible = false, .ReadOnly = true, .Left = 3,
                            .Top = 300, .Width = 18, .Height = 21}};

// Pick panel.
Panel pick_panel{Form, "pick_panel", {.Color = rgb(225, 225, 225), .Left = 600, .Top = 52, .Width = 250,
                                      .Height = 28}};
// Inset by 2 pixels on each side: 246 + 2 * 2 = 250 and 24 + 2 * 2 = 28. The outer panel therefore
// shows as a thin frame, and resizing one means resizing the other.
Panel pick_panel_Core{Form, "pick_panel_Core", {.Color = rgb(225, 225, 225), .BevelOuter = Bevel::None, .Left = 2,
                                                .Top = 2, .Width = 246, .Height = 24}, &pick_panel};
// Row 1 matches the preset text. Together with the other box's preset it gives 節点選択, which is a
// word in the command box's list. Row 3 is an empty divider that can still be picked and then
// gives no object word.
ComboBox ComboBo_1{Form, "ComboBo_1", {.Text = "節点", .Color = clWhite, .Left = 2, .Top = 1, .Width = 90,
                                       .Height = 21, .ItemIndex = 1,
                                       .Items = {"パラメータ", "節点", "要素", "", "全体系", "円筒系", "Rカバー", "出力",
                                                 "If", "Loop"}}, &pick_panel_Core};
// Not each pair is a command word when simply joined. 要素 with 属性番号 gives 要素属性番号, which the command
// box lists, but for 材料番号 the list has the word on its own, without 要素. Row 7 is an empty divider
// and row 11 is another.
ComboBox ComboBo_2{Form, "ComboBo_2", {.Text = "選択", .Color = clWhite, .Left = 94, .Top = 1, .Width = 96,
                                       .Height = 21, .ItemIndex = 0,
                                       .Items = {"選択", "コピー", "補間", "マージ", "削除", "警告", "変更", "",
                                                 "属性番号", "材料番号", "タイプ番号", "", "分割数", "出力",
                                                 "出力カード", "番号圧縮"}}, &pick_panel_Core};
Panel Pick_button{Form, "Pick_button", {.Caption = "設定", .Color = rgb(225, 225, 225), .Left = 192, .Top = 1,
                                        .Width = 40, .Height = 22}, &pick_panel_Core};
Panel edit_check_ue{Form, "edit_check_ue", {.Visible = false, .Left = 234, .Top = 1, .Width = 10, .Height = 22},
                    &pick_panel_Core};

// Style panel.
Panel Style_MPanel{Form, "Style_MPanel", {.Visible = false, .Left = 270, .Top = 100, .Width = 360, .Height = 190}};
Panel Style_Panel_2{Form, "Style_Panel_2", {.Color = rgb(235, 255, 235), .Left = 4, .Top = 4, .Width = 150,
                                            .Height = 150}, &Style_MPanel};
// Row 0 is the vertical style and has to agree with the ticked menu item style_t and with the
// editor's starting place above the process list.
RadioGroup Style_Radio{Form, "Style_Radio", {.Caption = "スタイル", .Left = 4, .Top = 4, .Width = 140, .Height = 64,
                                             .ItemIndex = 0, .Items = {"縦型", "横型"}}, &Style_Panel_2};
// Row 0 keeps the warning on, so an unsaved script is reported before a run unless the user
// chooses row 1.
RadioGroup keikoku_Radio{Form, "keikoku_Radio", {.Caption = "スクリプト変化時", .Left = 4, .Top = 76, .Width = 140,
                                                 .Height = 64, .ItemIndex = 0,
                                                 .Items = {"保存警告あり", "保存警告なし"}}, &Style_Panel_2};
Panel Styple_Panel_MIGI{Form, "Styple_Panel_MIGI", {.Color = rgb(235, 230, 255), .Left = 158, .Top = 4,
                                                    .Width = 196, .Height = 150}, &Style_MPanel};
Label Label_List_haba{Form, "Label_List_haba", {.Caption = "ファイルリスト幅", .Left = 6, .Top = 8, .Width = 120,
                                                 .Height = 18}, &Styple_Panel_MIGI};
// Same number as the starting width of the file column, 170, kept here as text. It has to be
// converted and checked when the settings are applied, since the user can type anything.
Edit Edit15{Form, "Edit15", {.Text = "170", .Color = clWhite, .Left = 130, .Top = 6, .Width = 56, .Height = 21},
            &Styple_Panel_MIGI};
Label Label_M_Height{Form, "Label_M_Height", {.Caption = "マクロ記述部高さ", .Left = 6, .Top = 44, .Width = 120,
                                               .Height = 18}, &Styple_Panel_MIGI};
Edit Edit16{Form, "Edit16", {.Text = "250", .Color = clWhite, .Left = 130, .Top = 42, .Width = 56, .Height = 21},
            &Styple_Panel_MIGI};
Label label_Font_Size_X{Form, "label_Font_Size_X", {.Caption = "フォントサイズ", .Left = 6, .Top = 80, .Width = 120,
                                                     .Height = 18}, &Styple_Panel_MIGI};
Edit Edit17{Form, "Edit17", {.Text = "10", .Color = clWhite, .Left = 130, .Top = 78, .Width = 56, .Height = 21},
            &Styple_Panel_MIGI};
Label Label9{Form, "Label9", {.Caption = "マクロ記述部幅", .Left = 6, .Top = 116, .Width = 120, .Height = 18},
             &Styple_Panel_MIGI};
// Disabled and grey because an editor width only matters in the horizontal style, and the window
// starts in the vertical one. Switching the style has to change both Enabled and the colour, or
// the box looks different from how it behaves.
Edit Edit18{Form, "Edit18", {.Text = "350", .Color = rgb(200, 200, 200), .Enabled = false, .Left = 130, .Top = 114,
                             .Width = 56, .Height = 21}, &Styple_Panel_MIGI};
Panel Style_Set_M{Form, "Style_Set_M", {.Caption = "設定", .Color = rgb(220, 230, 255),
                                        .Font = {.Color = rgb(0, 0, 200)}, .Left = 158, .Top = 160, .Width = 96,
                                        .Height = 24}, &Style_MPanel};
Panel CLOSE_STYLE{Form, "CLOSE_STYLE", {.Caption = "閉じる", .Left = 258, .Top = 160, .Width = 96, .Height = 24},
                  &Style_MPanel};

MainMenu MainMenu1{Form, "MainMenu1"};
MenuItem N2{Form, "N2", {.Caption = "スクリプトファイル "}, &MainMenu1};
// Disabled at start, as no script file has been opened that could be overwritten.
MenuItem Save2{Form, "Save2", {.Caption = "上書き保存&", .Enabled = false}, &N2};
MenuItem Save1{Form, "Save1", {.Caption = "  名前変更して保存"}, &N2};
// Has no job of its own beyond opening a submenu: the two kinds of new script hang below it.
MenuItem New1{Form, "New1", {.Caption = "　新規作成"}, &N2};
MenuItem Pre{Form, "Pre", {.Caption = "  モデル構築用"}, &New1};
MenuItem Post{Form, "Post", {.Caption = "  プリ・ポストにおける定型処理用"}, &New1};
MenuItem macro0{Form, "macro0", {.Caption = "スクリプトファイル読込 "}, &MainMenu1};
// The six register items start enabled, because filling a slot is the first step. Slots 4 and 5
// are captioned as reference only, which fits the run modes: these cover slot 1, slots 1 to 3 and
// slot 6, and leave those two out.
MenuItem macro1{Form, "macro1", {.Caption = "スクリプト登録－１"}, &macro0};
MenuItem macro2{Form, "macro2", {.Caption = "スクリプト登録－２"}, &macro0};
MenuItem macro3{Form, "macro3", {.Caption = "スクリプト登録－３"}, &macro0};
MenuItem macro4{Form, "macro4", {.Caption = "スクリプト登録－４－参照用"}, &macro0};
MenuItem macro5{Form, "macro5", {.Caption = "スクリプト登録－５－参照用"}, &macro0};
MenuItem macro6{Form, "macro6", {.Caption = "スクリプト登録－６－定型処理用"}, &macro0};
MenuItem macrok0{Form, "macrok0", {.Caption = "スクリプトファイル切替 "}, &MainMenu1};
// The switch items start disabled and register_slot enables the one whose slot it fills, so the
// menu offers no empty slot. Removing a slot has to disable its item again to keep this true.
MenuItem macrok1{Form, "macrok1", {.Caption = "スクリプトファイル－１", .Enabled = false}, &macrok0};
MenuItem macrok2{Form, "macrok2", {.Caption = "スクリプトファイル－２", .Enabled = false}, &macrok0};
MenuItem macrok3{Form, "macrok3", {.Caption = "スクリプトファイル－３", .Enabled = false}, &macrok0};
MenuItem macrok4{Form, "macrok4", {.Caption = "スクリプトファイル－４－参照用", .Enabled = false}, &macrok0};
MenuItem macrok5{Form, "macrok5", {.Caption = "スクリプトファイル－５－参照用", .Enabled = false}, &macrok0};
MenuItem macrok6{Form, "macrok6", {.Caption = "スクリプトファイル－６－定型処理用", .Enabled = false}, &macrok0};
// Both remove items start disabled, as there is no slot to remove yet.
MenuItem m_saku{Form, "m_saku", {.Caption = "登録ファイルを１つ削除", .Enabled = false}, &macrok0};
MenuItem m_sakua{Form, "m_sakua", {.Caption = "登録ファイルを全て削除", .Enabled = false}, &macrok0};
MenuItem henshuu{Form, "henshuu", {.Caption = "編集  "}, &MainMenu1};
MenuItem trans_form1{Form, "trans_form1", {.Caption = "現在のスクリプトを第２エディタに"}, &henshuu};
MenuItem translate_eng{Form, "translate_eng", {.Caption = "英語に変換 "}, &henshuu};
MenuItem transporttoEnglish1{Form, "transporttoEnglish1", {.Caption = "コマンド語を英語に変換"}, &henshuu};
MenuItem Copy1{Form, "Copy1", {.Caption = "コピー"}, &henshuu};
MenuItem paste1{Form, "paste1", {.Caption = "ペースト"}, &henshuu};
MenuItem sel_all{Form, "sel_all", {.Caption = "全てを選択"}, &henshuu};
MenuItem a_indent{Form, "a_indent", {.Caption = "オートインデント"}, &henshuu};
// Belongs to the script file menu although it is written after the edit items. The parent argument
// decides the menu, not the place in the source.
MenuItem S_shuryou{Form, "S_shuryou", {.Caption = "スクリプトウィンドウを閉じる"}, &N2};
MenuItem shuryou{Form, "shuryou", {.Caption = "RodarUvur 終了   "}, &N2};
MenuItem Draw{Form, "Draw", {.Caption = "スクリプト実行 "}, &MainMenu1};
MenuItem Trace_draw{Form, "Trace_draw", {.Caption = "スクリプト実行&"}, &Draw};
MenuItem num_quit{Form, "num_quit", {.Caption = " Quit_"}, &Draw};
MenuItem quit_up{Form, "quit_up", {.Caption = "UP"}, &num_quit};
MenuItem quit_down{Form, "quit_down", {.Caption = "Down"}, &num_quit};
// Ticked to match the lowered button tan_rp. The run mode is shown in both places, so code that
// changes it has to update the three menu items and the three buttons alike.
MenuItem tandoku{Form, "tandoku", {.Caption = "登録１　のスクリプトを実行", .Checked = true}, &Draw};
MenuItem renzoku{Form, "renzoku", {.Caption = "連続実行 (登録1～3)"}, &Draw};
MenuItem tandoku_post{Form, "tandoku_post", {.Caption = "登録６　のスクリプトを実行"}, &Draw};
MenuItem Font2{Form, "Font2", {.Caption = "設定/HELP"}, &MainMenu1};
MenuItem style_M{Form, "style_M", {.Caption = "スタイル"}, &Font2};
MenuItem style_t{Form, "style_t", {.Caption = "縦型", .Checked = true}, &style_M};
MenuItem style_y{Form, "style_y", {.Caption = "横型"}, &style_M};
MenuItem style_p{Form, "style_p", {.Caption = "スタイル一覧"}, &style_M};
MenuItem Font1{Form, "Font1", {.Caption = "フォントサイズ"}, &Font2};
MenuItem Fsize_9{Form, "Fsize_9", {.Caption = "9&"}, &Font1};
// Ticked because the editor starts with font size 10. Only one size may carry the tick, so
// choosing another has to clear this one.
MenuItem Fsize_10{Form, "Fsize_10", {.Caption = "10&", .Checked = true}, &Font1};
MenuItem Fsize_11{Form, "Fsize_11", {.Caption = "11&"}, &Font1};
MenuItem Fsize_12{Form, "Fsize_12", {.Caption = "12&"}, &Font1};
MenuItem Fsize_13{Form, "Fsize_13", {.Caption = "13&"}, &Font1};
MenuItem Fsize_14{Form, "Fsize_14", {.Caption = "14&"}, &Font1};
MenuItem Versioninfo{Form, "Versioninfo", {.Caption = "バージョン情報"}, &Font2};
MenuItem HELP1{Form, "HELP1", {.Caption = "HELP"}, &Font2};
MenuItem HELP_REN{Form, "HELP_REN", {.Caption = "HELP連動"}, &Font2};
MenuItem HELP_REN_ON{Form, "HELP_REN_ON", {.Caption = "ON"}, &HELP_REN};
MenuItem HELP_REN_OF{Form, "HELP_REN_OF", {.Caption = "OFF", .Checked = true}, &HELP_REN};
MenuItem guid{Form, "guid", {.Caption = "ガイドパネル"}, &Font2};
MenuItem g_hyouji{Form, "g_hyouji", {.Caption = "表示"}, &guid};
// Ticked together with the guide panel starting hidden; the two state the same setting.
MenuItem ghi_hyouji{Form, "ghi_hyouji", {.Caption = "非表示", .Checked = true}, &guid};

// The guide panel: three pages of command words in three lists.
Panel Guid_paneL{Form, "Guid_paneL", {.Color = rgb(135, 135, 205), .Visible = false, .Left = 270, .Top = 330,
                                      .Width = 360, .Height = 100}};
// Inset by 5 pixels on each side, 350 + 2 * 5 = 360 and 90 + 2 * 5 = 100, which leaves the darker
// outer panel visible as a frame.
Panel Guid_Panel_core{Form, "Guid_Panel_core", {.Color = rgb(205, 225, 245), .Left = 5, .Top = 5, .Width = 350,
                                                .Height = 90}, &Guid_paneL};
// The three lists start without rows, and the words of the current page have to be filled in
// before the panel is useful. Side by side they end at 262 + 87 = 349, inside the core panel's
// 350.
ListBox ListGuide_1{Form, "ListGuide_1", {.Color = clWhite, .Left = 90, .Top = 2, .Width = 85, .Height = 86},
                    &Guid_Panel_core};
ListBox ListGuide_2{Form, "ListGuide_2", {.Color = clWhite, .Left = 176, .Top = 2, .Width = 85, .Height = 86},
                    &Guid_Panel_core};
ListBox ListGuide_3{Form, "ListGuide_3", {.Color = clWhite, .Left = 262, .Top = 2, .Width = 87, .Height = 86},
                    &Guid_Panel_core};
Panel G_ptn_1{Form, "G_ptn_1", {.Caption = "1", .Left = 1, .Top = 45, .Width = 20, .Height = 20}, &Guid_Panel_core};
Panel G_Ptn_2{Form, "G_Ptn_2", {.Caption = "2", .Left = 21, .Top = 45, .Width = 20, .Height = 20}, &Guid_Panel_core};
Panel G_Ptn_3{Form, "G_Ptn_3", {.Caption = "3", .Left = 41, .Top = 45, .Width = 20, .Height = 20}, &Guid_Panel_core};
// Hidden until there is something to set; its place from 61 to 88, between the page buttons and
// the first list at 90, stays reserved.
Panel guido_button{Form, "guido_button", {.Caption = "設定", .Visible = false, .Left = 61, .Top = 45, .Width = 27,
                                          .Height = 20}, &Guid_Panel_core};
Panel Guide_close{Form, "Guide_close", {.Caption = "閉じる", .Left = 1, .Top = 67, .Width = 40, .Height = 20},
                  &Guid_Panel_core};
Edit Edit19{Form, "Edit19", {.Color = clWhite, .ReadOnly = true, .Left = 1, .Top = 2, .Width = 87, .Height = 21},
            &Guid_Panel_core};

// Hidden outside long operations. Its three children fill one row: the bar ends at 174, the
// current-line box at 234 and the last-line box at 296, within the width of 300.
Panel Panel3{Form, "Panel3", {.Visible = false, .Left = 200, .Top = 120, .Width = 300, .Height = 30}};
ProgressBar AutoIndent_Bar{Form, "AutoIndent_Bar", {.Left = 4, .Top = 6, .Width = 170, .Height = 18}, &Panel3};
Edit Edit13{Form, "Edit13", {.ReadOnly = true, .Left = 178, .Top = 4, .Width = 56, .Height = 21}, &Panel3};
Edit Edit14{Form, "Edit14", {.ReadOnly = true, .Left = 238, .Top = 4, .Width = 58, .Height = 21}, &Panel3};

}  // namespace rv::TForm2
