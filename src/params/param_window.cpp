/*
 * Builds the parameter window as namespace-level controls with their start texts, colours and
 * positions, and offers two lookup tables over them. The controls are constructed in order of
 * definition, so the form, the shared font and each parent panel stand above the controls that
 * take them. Code that works column by column or grid by grid goes through value_editors and
 * value_grids rather than through the control names. The only plain state is the on-top flag,
 * which has its own reset.
 */
#include "params/param_window.h"

#include "shell/start_values.h"

namespace rv {

bool ui_param_window_on_top = false;

namespace {

// Takes the flag after its definition, so that the start value is already in place when this
// object is constructed.
const StartValues kParamWindowStart(ui_param_window_on_top);

}  // namespace

// Covers the flag only; texts, visibility and grid contents of the controls are not touched.
// reset_param_study_state calls it as part of the full reset.
void reset_param_window_state() { kParamWindowStart.restore(); }

}  // namespace rv

namespace rv::TForm17 {

using platform::rgb;

namespace {
// Shared by the three rebuild buttons and the boxes Edit0 to Edit10. It has to stay above them,
// because their initialisers read it during start-up.
const platform::FontSpec kButtonFont{.Name = "IPAGothic", .Size = 9};
}  // namespace

// Starts hidden. Texts given to controls are UTF-8, which is why code that assembles CP932 text
// converts it before assigning a caption.
platform::Form Form{"Form17", {.Caption = "パラメータウインドウ", .Visible = false, .Width = 854, .Height = 495}};
platform::Panel Panel5{Form, "Panel5", {.Left = -2, .Top = -1, .Width = 577, .Height = 28}};
platform::Button kinkyuu_panel_3{Form, "kinkyuu_panel_3", {.Visible = false, .Left = 300, .Top = 7, .Width = 24, .Height = 21}, &Panel5};
platform::TabControl koumoku{Form, "koumoku", {.Left = 1, .Top = 43, .Width = 57, .Height = 325}};
// Entry row for one repeat setting: count, kind of increment, increment value and processing
// order, from left to right.
platform::Panel Panel8{Form, "Panel8", {.Left = 568, .Top = 2, .Width = 212, .Height = 40}};
// One caption serves all four fields below it, with spaces placing each word over its field;
// changing a field's width or position means respacing this text.
platform::Label Label1{Form, "Label1", {.Caption = "繰返数   増分設定   増分  処理順", .Left = 10, .Top = 4, .Width = 168, .Height = 13}, &Panel8};
// The background colours tie the entry fields to the grids: this pink is that of StringGrid3, the
// blue of Edit9Z that of StringGrid4 and the green of Edit10Z that of StringGrid5.
platform::Edit Edit8Z{Form, "Edit8Z", {.Color = rgb(255, 220, 255), .Left = 4, .Top = 18, .Width = 36, .Height = 21}, &Panel8};
// The entries are increment, end value and total increment. Text and ItemIndex both name the first
// one and have to be changed together.
platform::ComboBox ComboBox1{Form, "ComboBox1", {.Text = "増分", .Color = rgb(235, 240, 255), .Left = 40, .Top = 18, .Width = 64, .Height = 21, .ItemIndex = 0, .Items = {"増分", "終了値", "総増分"}}, &Panel8};
platform::Edit Edit9Z{Form, "Edit9Z", {.Color = rgb(235, 240, 255), .Left = 104, .Top = 18, .Width = 42, .Height = 21}, &Panel8};
platform::Edit Edit10Z{Form, "Edit10Z", {.Color = rgb(235, 255, 220), .Left = 146, .Top = 18, .Width = 26, .Height = 21}, &Panel8};
platform::Panel Panel10{Form, "Panel10", {.Caption = "設定", .Left = 173, .Top = 18, .Width = 36, .Height = 21}, &Panel8};
platform::Panel GPanel{Form, "GPanel", {.Left = 40, .Top = 46, .Width = 707, .Height = 313}};
// A single column beside the value grids; it is not part of value_grids.
platform::StringGrid StringGrid1{Form, "StringGrid1", {.Color = platform::clWhite, .Left = 4, .Top = 3, .Width = 127, .Height = 280, .ColCount = 1, .RowCount = 1}, &GPanel};
// Its current cell chooses the setting that para_hani_byouga draws, by adding 1 to Row and Col. A
// heading row or column inside this grid would shift that lookup by one cell. The grid starts with
// 7 columns, although the table has room for 10.
platform::StringGrid StringGrid2{Form, "StringGrid2", {.Color = platform::clWhite, .Left = 135, .Top = 2, .Width = 83, .Height = 280, .ColCount = 7, .RowCount = 1}, &GPanel};
platform::StringGrid StringGridk{Form, "StringGridk", {.Color = platform::clWhite, .Font = {.Color = platform::clBlue}, .Left = 220, .Top = 3, .Width = 100, .Height = 280, .ColCount = 7, .RowCount = 1}, &GPanel};
platform::StringGrid StringGrid3{Form, "StringGrid3", {.Color = rgb(255, 220, 255), .Font = {.Color = rgb(128, 0, 128)}, .Left = 320, .Top = 3, .Width = 120, .Height = 280, .ColCount = 7, .RowCount = 1}, &GPanel};
platform::StringGrid StringGrid4{Form, "StringGrid4", {.Color = rgb(235, 240, 255), .Font = {.Color = platform::clNavy}, .Left = 440, .Top = 3, .Width = 120, .Height = 280, .ColCount = 7, .RowCount = 1}, &GPanel};
platform::StringGrid StringGrid5{Form, "StringGrid5", {.Color = rgb(235, 255, 220), .Font = {.Color = platform::clGreen}, .Left = 560, .Top = 3, .Width = 120, .Height = 280, .ColCount = 7, .RowCount = 1}, &GPanel};
// Starts hidden and, with its single column, is left out of value_grids.
platform::StringGrid StringGridc{Form, "StringGridc", {.Color = platform::clWhite, .Visible = false, .Left = 169, .Top = 2, .Width = 83, .Height = 280, .ColCount = 1, .RowCount = 1}, &GPanel};
platform::Panel Panel4{Form, "Panel4", {.Caption = "常にトップ", .Visible = false, .Left = 548, .Top = 98, .Width = 60, .Height = 20}, &GPanel};
platform::Panel Panel6{Form, "Panel6", {.Caption = "メイン画面にパラメータ表示", .Left = 320, .Top = 98, .Width = 135, .Height = 20}, &GPanel};
platform::Panel Panel7{Form, "Panel7", {.Caption = "消去", .Left = 490, .Top = 98, .Width = 45, .Height = 20}, &GPanel};
platform::Panel Repeat_set{Form, "Repeat_set", {.Caption = "繰返設定", .Left = 24, .Top = 98, .Width = 60, .Height = 20}, &GPanel};
// A read-only edit used as a dark caption for Edit12 beside it; Edit15 does the same for Edit13.
// The two fields they label start hidden while the captions are visible.
platform::Edit Edit14{Form, "Edit14", {.Text = "基本デ-タ名", .Color = rgb(80, 80, 80), .Font = {.Color = platform::clWhite}, .ReadOnly = true, .Left = 4, .Top = 288, .Width = 66, .Height = 21}, &GPanel};
platform::Edit Edit12{Form, "Edit12", {.Color = platform::clWindow, .Visible = false, .Left = 74, .Top = 288, .Width = 143, .Height = 21}, &GPanel};
platform::Edit Edit15{Form, "Edit15", {.Text = "パス", .Color = rgb(80, 80, 80), .Font = {.Color = platform::clWhite}, .ReadOnly = true, .Left = 420, .Top = 288, .Width = 28, .Height = 21}, &GPanel};
platform::Edit Edit13{Form, "Edit13", {.Color = platform::clWindow, .Visible = false, .Left = 450, .Top = 288, .Width = 100, .Height = 21}, &GPanel};
platform::Panel hozon_suu{Form, "hozon_suu", {.Visible = false, .Left = 550, .Top = 288, .Width = 80, .Height = 21}, &GPanel};
platform::ComboBox ComboBox3{Form, "ComboBox3", {.Text = "1", .Left = 616, .Top = 288, .Width = 33, .Height = 21, .ItemIndex = 0, .Items = {"1", "2", "3", "4", "5"}}, &GPanel};
platform::ComboBox ComboBox4{Form, "ComboBox4", {.Text = "1", .Left = 648, .Top = 288, .Width = 33, .Height = 21, .ItemIndex = 0, .Items = {"1", "2", "3", "4", "5"}}, &GPanel};
// According to the hints, this button repeats the runs without saving, as a check beforehand,
// while BitBtn3 beside it saves run after run.
platform::Button BitBtn2{Form, "BitBtn2", {.Caption = "事前", .Hint = "保存なしの繰返し（事前チェック）", .Left = 258, .Top = 3, .Width = 40, .Height = 20}, &GPanel};
platform::Button BitBtn3{Form, "BitBtn3", {.Caption = "保存", .Hint = "連続保存", .Left = 306, .Top = 3, .Width = 40, .Height = 20}, &GPanel};
platform::Panel edit16{Form, "edit16", {.Caption = "派生デ-タ名", .Font = {.Color = platform::clWhite}, .Left = 224, .Top = 288, .Width = 70, .Height = 20}, &GPanel};
// A combo box in spite of its name. The start text is a prompt and not one of the three entries,
// and no ItemIndex is given, which matches param_name_choice starting at -1 for no choice.
platform::ComboBox Edit17{Form, "Edit17", {.Text = "派生デ-タ名の設定", .Color = platform::clWhite, .Left = 285, .Top = 289, .Width = 115, .Height = 21,
                                           .Items = {"_1 _2 _3 　と生成順に名前を付ける", "数値パラメータを接続して名前を付ける",
                                                     "数値パラメータ接続　 ＆　 _1 _2 _3  を付ける"}}, &GPanel};
platform::Edit Edit11{Form, "Edit11", {.Color = platform::clWhite, .Visible = false, .ReadOnly = true, .Left = 248, .Top = 98, .Width = 41, .Height = 21}, &GPanel};
platform::Panel pStyle{Form, "pStyle", {.Caption = "Classic", .Left = 485, .Top = 130, .Width = 45, .Height = 20}, &GPanel};
platform::Button Button4{Form, "Button4", {.Caption = "仮作成", .Font = kButtonFont, .Left = 443, .Top = 20, .Width = 45, .Height = 20}};
platform::Button Button8{Form, "Button8", {.Caption = "値設定", .Font = kButtonFont, .Left = 400, .Top = 22, .Width = 45, .Height = 20}};
platform::Button Button1{Form, "Button1", {.Caption = "形状作成", .Font = kButtonFont, .Left = 494, .Top = 20, .Width = 57, .Height = 20}};
platform::Edit Edit1{Form, "Edit1", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 260, .Top = 1, .Width = 40, .Height = 20}};
platform::Edit Edit2{Form, "Edit2", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 294, .Top = 1, .Width = 40, .Height = 20}};
platform::Edit Edit3{Form, "Edit3", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 330, .Top = 1, .Width = 40, .Height = 20}};
platform::Edit Edit4{Form, "Edit4", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 370, .Top = 1, .Width = 40, .Height = 20}};
platform::Edit Edit5{Form, "Edit5", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 410, .Top = 1, .Width = 40, .Height = 20}};
platform::Edit Edit6{Form, "Edit6", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 440, .Top = 1, .Width = 40, .Height = 20}};
platform::Edit Edit7{Form, "Edit7", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 450, .Top = 1, .Width = 40, .Height = 20}};
// Read-only, unlike the boxes Edit1 to Edit10, and therefore not reachable through value_editors,
// whose slot 0 is null.
platform::Edit Edit0{Form, "Edit0", {.Color = platform::clWhite, .Font = kButtonFont, .ReadOnly = true, .Left = 20, .Top = 1, .Width = 200, .Height = 20}};
platform::Panel Para_Read{Form, "Para_Read", {.Caption = "パラメータ読込", .Color = rgb(50, 30, 50), .Font = {.Color = rgb(255, 255, 105)}, .Visible = false, .Left = 88, .Top = 20, .Width = 80, .Height = 20}};
platform::Panel Teisi{Form, "Teisi", {.Caption = "停止", .Font = {.Color = platform::clRed}, .Left = 210, .Top = 1, .Width = 50, .Height = 20}};
platform::Panel uwagaki{Form, "uwagaki", {.Caption = "上書保存", .Color = rgb(0, 0, 0), .Font = {.Color = platform::clWhite}, .Visible = false, .Left = 96, .Top = 50, .Width = 58, .Height = 20}};
platform::Panel save{Form, "save", {.Caption = "名前つけ保存", .Color = rgb(0, 0, 0), .Font = {.Color = platform::clWhite}, .Visible = false, .Left = 8, .Top = 50, .Width = 77, .Height = 20}};
platform::Panel Panel9{Form, "Panel9", {.Left = 722, .Top = 72, .Width = 110, .Height = 40}};
platform::Label Label2{Form, "Label2", {.Caption = "パターン", .Left = 7, .Top = 4, .Width = 37, .Height = 13}, &Panel9};
// The five entries correspond to kRepeatPatterns, so raising that constant needs a new entry here.
// The list index starts at 0, but param_repeat counts patterns from 1: index 0 shows "1".
platform::ComboBox ComboBox2{Form, "ComboBox2", {.Text = "1", .Left = 2, .Top = 18, .Width = 41, .Height = 21, .ItemIndex = 0, .Items = {"1", "2", "3", "4", "5"}}, &Panel9};
platform::Panel hozon_suu_pt{Form, "hozon_suu_pt", {.Left = 43, .Top = 18, .Width = 65, .Height = 21}, &Panel9};
platform::Panel Panel2{Form, "Panel2", {.Visible = false, .Left = 2, .Top = 280, .Width = 18, .Height = 46}};
// The word 固定 is split over two labels, one character above the other, to read vertically in a
// panel only 18 wide.
platform::Label Label3{Form, "Label3", {.Caption = "固", .Left = 2, .Top = 7, .Width = 12, .Height = 13}, &Panel2};
platform::Label Label4{Form, "Label4", {.Caption = "定", .Left = 2, .Top = 26, .Width = 12, .Height = 13}, &Panel2};
platform::Panel renzoku{Form, "renzoku", {.Caption = "連続処理", .Visible = false, .Left = 753, .Top = 145, .Width = 50, .Height = 17}};
// Undo; cancel_2 is its redo counterpart. Both start hidden.
platform::Panel cancel_1{Form, "cancel_1", {.Caption = "戻す", .Font = {.Color = platform::clBlue}, .Visible = false, .Left = 600, .Top = 416, .Width = 35, .Height = 17}};
platform::Panel cancel_2{Form, "cancel_2", {.Caption = "Redo", .Font = {.Color = platform::clBlue}, .Visible = false, .Left = 559, .Top = 416, .Width = 35, .Height = 17}};
// Edit8 to Edit10 are value boxes 8 to 10. They are easily confused with Edit8Z to Edit10Z, which
// belong to the repeat settings in Panel8.
platform::Edit Edit8{Form, "Edit8", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 475, .Top = 1, .Width = 40, .Height = 20}};
platform::Edit Edit9{Form, "Edit9", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 510, .Top = 1, .Width = 40, .Height = 20}};
platform::Edit Edit10{Form, "Edit10", {.Color = platform::clWhite, .Font = kButtonFont, .Left = 550, .Top = 1, .Width = 40, .Height = 20}};

// The index is the table column: editors[3] is Edit3, the box of column 3. Slot 0 is null, so
// loops must start at 1 and must not dereference the first entry. The array is built on the first
// call and holds plain pointers to the controls above, which the caller does not own.
const std::array<platform::Edit*, 11>& value_editors() {
  static const std::array<platform::Edit*, 11> editors = {nullptr, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5,
                                                           &Edit6,  &Edit7, &Edit8, &Edit9, &Edit10};
  return editors;
}

// Counts from 0 and has no null entry, unlike value_editors. The order is not that on the screen:
// StringGridk comes first although StringGrid2 stands to its left, so code that uses a fixed index
// depends on this sequence.
const std::array<platform::StringGrid*, 5>& value_grids() {
  static const std::array<platform::StringGrid*, 5> grids = {&StringGridk, &StringGrid2, &StringGrid3, &StringGrid4,
                                                             &StringGrid5};
  return grids;
}

}  // namespace rv::TForm17
