/*
 * Defines the controls of the selection list window with their starting texts, colours and
 * positions, and the CSV headings with their reset. Objects in one source file are built from top
 * to bottom, so the form must precede its controls, a parent panel its child, and csv_head the
 * start-value record that refers to it. Several controls also hold state for other code: captions
 * tell whether a result item is chosen, bevels which columns are pressed, and panel colours serve
 * as base colours.
 */
#include "selection/selection_list_window.h"

#include "selection/selection_list_copies.h"
#include "selection/selection_list_handlers.h"
#include "shell/start_values.h"

namespace rv::TForm6 {

using platform::clBlack;
using platform::clWhite;
using platform::rgb;

platform::Form Form{"Form6", {.Caption = "Form6", .Width = 900, .Height = 569}};
platform::Label label2{Form, "label2", {.Caption = "節点情報", .Left = 2, .Top = 4, .Width = 60, .Height = 16}};
platform::Label Label14{Form, "Label14", {.Caption = "節点番号", .Left = 2, .Top = 22, .Width = 60, .Height = 16}};
// Digits for node numbers; text that is not a plain number makes read_settings use out_int_digits
// instead.
platform::Edit Edit5{Form, "Edit5", {.Text = "6", .Color = clWhite, .Left = 2, .Top = 40, .Width = 28, .Height = 20}};
platform::Label Label15{Form, "Label15", {.Caption = "整数", .Left = 32, .Top = 42, .Width = 30, .Height = 16}};
platform::Label Label9{Form, "Label9", {.Caption = "座標・結果", .Left = 2, .Top = 62, .Width = 60, .Height = 16}};
platform::Label Label10{Form, "Label10", {.Caption = "指数", .Left = 32, .Top = 82, .Width = 30, .Height = 16}};
// Exponent digits, capped at 2. The node fill writes the value it used back here, so typing 5
// shows 2 after the next fill.
platform::Edit Edit3{Form, "Edit3", {.Text = "2", .Color = clWhite, .Left = 2, .Top = 80, .Width = 28, .Height = 20}};
platform::Label Label8{Form, "Label8", {.Caption = "全体", .Left = 32, .Top = 102, .Width = 30, .Height = 16}};
// Width handed to the real-number formatting; out_real_digits replaces unusable text.
platform::Edit Edit2{Form, "Edit2", {.Text = "10", .Color = clWhite, .Left = 2, .Top = 100, .Width = 28, .Height = 20}};
platform::Label Label7{Form, "Label7", {.Caption = "区切り", .Left = 2, .Top = 122, .Width = 60, .Height = 16}};
// "tab" in any letter case means a tab character, text containing "mma" a comma, and other text is
// used as typed. A change redisplays the lists at once.
platform::ComboBox Edit7{Form, "Edit7", {.Text = ",", .Color = clWhite, .Left = 2, .Top = 138, .Width = 60, .Height = 20, .Items = {"tab", ","}}};
platform::Label Label13{Form, "Label13", {.Caption = "リスト上限", .Left = 2, .Top = 160, .Width = 60, .Height = 16}};
// Limit for both lists, applied to each separately; 1000 is also the fallback for unusable text.
platform::Edit Edit8{Form, "Edit8", {.Text = "1000", .Color = clWhite, .Left = 2, .Top = 176, .Width = 60, .Height = 20}};
platform::Label Label4{Form, "Label4", {.Caption = "選択節点数", .Left = 2, .Top = 198, .Width = 60, .Height = 16}};
// Shows the count of all flagged nodes, including those beyond the limit, and turns pink when the
// list is cut.
platform::Edit Edit_n{Form, "Edit_n", {.Color = clWhite, .ReadOnly = true, .Left = 2, .Top = 214, .Width = 60, .Height = 20}};
// The text colour carries meaning: while it is red, the element fill adds a depth to each line.
// The fill colour here matches the one the click handlers restore.
platform::Panel Panel10{Form, "Panel10", {.Caption = "再表示", .Color = rgb(255, 220, 220), .Left = 2, .Top = 238, .Width = 60, .Height = 22}};
// The node fill sets caption and text colour from the coordinate system in use: red for
// cylindrical, blue otherwise.
platform::Panel zahyou_p{Form, "zahyou_p", {.Caption = "全体系", .Left = 2, .Top = 262, .Width = 60, .Height = 20}};
platform::Label label1{Form, "label1", {.Caption = "要素情報", .Left = 2, .Top = 290, .Width = 60, .Height = 16}};
platform::Label Label11{Form, "Label11", {.Caption = "要素番号", .Left = 2, .Top = 308, .Width = 60, .Height = 16}};
platform::Edit Edit4{Form, "Edit4", {.Text = "6", .Color = clWhite, .Left = 2, .Top = 326, .Width = 28, .Height = 20}};
platform::Label Label12{Form, "Label12", {.Caption = "整数", .Left = 32, .Top = 328, .Width = 30, .Height = 16}};
platform::Label Label16{Form, "Label16", {.Caption = "選択要素数", .Left = 2, .Top = 350, .Width = 60, .Height = 16}};
platform::Edit Edit_e{Form, "Edit_e", {.Color = clWhite, .ReadOnly = true, .Left = 2, .Top = 366, .Width = 60, .Height = 20}};
platform::Label Pnarabi{Form, "Pnarabi", {.Caption = "並び順", .Left = 2, .Top = 392, .Width = 60, .Height = 16}};
// nxyz_set reads the first two bytes of the text, so "X (Ｒ)" gives 1 and "-X (Ｒ)" gives -1. Entry
// 0 is what it falls back to when a data order is chosen without the result window, and
// start_prepost_run rewrites entry 10, so both positions must stay.
platform::ComboBox Combo_nxyz{Form, "Combo_nxyz", {.Text = "Node", .Color = clWhite, .Left = 2, .Top = 408, .Width = 60, .Height = 20,
                                                   .Items = {"Node", "X (Ｒ)", "Y (θ)", "Z", "Data", "-Node", "-X (Ｒ)", "-Y (θ)", "-Z", "-Data", "**"}}};
// Hidden by each node fill, then shown again if the result window is open and TForm3's window is
// not.
platform::ComboBox post_koumoku_combo{Form, "post_koumoku_combo", {.Color = clWhite, .Visible = false, .Left = 2, .Top = 432, .Width = 60, .Height = 20}};

// The width equals what full_width computes: 900 - 16 - 64 - 2 = 818. Keep both in step when
// moving the list.
platform::ListBox ListBox_NXYZ{Form, "ListBox_NXYZ", {.Color = clWhite, .Left = 64, .Top = 4, .Width = 818, .Height = 260}};
// Covers the right part of the list and ends at the same edge: 480 + 402 = 64 + 818 = 882. Push_on
// narrows the list to 480 - 64 = 416 so that the two stand side by side.
platform::Memo Memo_NList{Form, "Memo_NList", {.Color = clWhite, .Visible = false, .Left = 480, .Top = 4, .Width = 402, .Height = 260}};
// Ends at 470, left of the copy area at 480, so it stays in view while a copy is shown.
platform::Panel Panel_jn{Form, "Panel_jn", {.Caption = "一部表示", .Color = clBlack, .Font = {.Color = clWhite}, .Visible = false, .Left = 400, .Top = 6, .Width = 70, .Height = 18}};
platform::Panel Panel_jn2{Form, "Panel_jn2", {.Caption = "一部表示", .Color = clBlack, .Font = {.Color = clWhite}, .Visible = false, .Left = 400, .Top = 244, .Width = 70, .Height = 18}};
platform::Panel Panel16{Form, "Panel16", {.Caption = "節点番号", .Left = 64, .Top = 266, .Width = 58, .Height = 18}};
// The node fill replaces the captions of these three axis buttons with those of px, py and pz, for
// example R, θ and Z.
platform::Panel Panel17{Form, "Panel17", {.Caption = "X", .Left = 124, .Top = 266, .Width = 58, .Height = 18}};
platform::Panel Panel18{Form, "Panel18", {.Caption = "Y", .Left = 184, .Top = 266, .Width = 58, .Height = 18}};
platform::Panel Panel19{Form, "Panel19", {.Caption = "Z", .Left = 244, .Top = 266, .Width = 58, .Height = 18}};
platform::Panel Panel20{Form, "Panel20", {.Caption = "解", .Left = 304, .Top = 266, .Width = 58, .Height = 18}};
// The toggles have no separate flags: a lowered bevel means the column is chosen.
platform::Panel pnode{Form, "pnode", {.Caption = "節点番号", .Left = 480, .Top = 266, .Width = 56, .Height = 18}};
platform::Panel px{Form, "px", {.Caption = "X", .Left = 538, .Top = 266, .Width = 40, .Height = 18}};
platform::Panel py{Form, "py", {.Caption = "Y", .Left = 580, .Top = 266, .Width = 40, .Height = 18}};
platform::Panel pz{Form, "pz", {.Caption = "Z", .Left = 622, .Top = 266, .Width = 40, .Height = 18}};
// The caption holds the chosen result item; "解", or "result" in any letter case, means that none
// is chosen. Visible only with the result window.
platform::Panel pk{Form, "pk", {.Caption = "解", .Visible = false, .Left = 664, .Top = 266, .Width = 60, .Height = 18}};
platform::Panel pcopy_n{Form, "pcopy_n", {.Caption = "コピー", .Left = 728, .Top = 267, .Width = 60, .Height = 16}};
platform::Panel pcopy_ncsv{Form, "pcopy_ncsv", {.Caption = "CSV", .Left = 790, .Top = 267, .Width = 50, .Height = 16}};

platform::ListBox ListBox_Elem{Form, "ListBox_Elem", {.Color = clWhite, .Left = 64, .Top = 288, .Width = 818, .Height = 200}};
platform::Memo Memo_Elist{Form, "Memo_Elist", {.Color = clWhite, .Visible = false, .Left = 480, .Top = 288, .Width = 402, .Height = 200}};
// Shown when the element count exceeds the limit; Panel_je2 repeats the mark at the lower end of
// the list.
platform::Panel Panel_JE{Form, "Panel_JE", {.Caption = "一部表示", .Color = clBlack, .Font = {.Color = clWhite}, .Visible = false, .Left = 400, .Top = 290, .Width = 70, .Height = 18}};
platform::Panel Panel_je2{Form, "Panel_je2", {.Caption = "一部表示", .Color = clBlack, .Font = {.Color = clWhite}, .Visible = false, .Left = 400, .Top = 468, .Width = 70, .Height = 18}};
platform::Panel Panel21{Form, "Panel21", {.Caption = "要素番号", .Left = 64, .Top = 490, .Width = 58, .Height = 18}};
platform::Panel Panel22{Form, "Panel22", {.Caption = "属性", .Left = 124, .Top = 490, .Width = 58, .Height = 18}};
platform::Panel Panel23{Form, "Panel23", {.Caption = "材料", .Left = 184, .Top = 490, .Width = 58, .Height = 18}};
platform::Panel Panel24{Form, "Panel24", {.Caption = "TYPE", .Left = 244, .Top = 490, .Width = 58, .Height = 18}};
platform::Panel Panel25{Form, "Panel25", {.Caption = "節点", .Left = 304, .Top = 490, .Width = 58, .Height = 18}};
platform::Panel pe{Form, "pe", {.Caption = "要素番号", .Left = 480, .Top = 490, .Width = 56, .Height = 18}};
platform::Panel pr{Form, "pr", {.Caption = "属性", .Left = 538, .Top = 490, .Width = 40, .Height = 18}};
platform::Panel pm{Form, "pm", {.Caption = "材料", .Left = 580, .Top = 490, .Width = 40, .Height = 18}};
platform::Panel pt{Form, "pt", {.Caption = "TYPE", .Left = 622, .Top = 490, .Width = 40, .Height = 18}};
platform::Panel pne{Form, "pne", {.Caption = "節点", .Left = 664, .Top = 490, .Width = 60, .Height = 18}};
platform::Panel pcopy_e{Form, "pcopy_e", {.Caption = "コピー", .Left = 728, .Top = 490, .Width = 60, .Height = 18}};

platform::Panel panel_keikokun{Form, "panel_keikokun", {.Caption = "解成分を設定して下さい", .Visible = false, .Left = 480, .Top = 212, .Width = 244, .Height = 18}};
platform::Panel sentaku_sitei{Form, "sentaku_sitei", {.Caption = "選択を指定して下さい", .Visible = false, .Left = 455, .Top = 100, .Width = 420, .Height = 60}};
// Child of sentaku_sitei, which must therefore be defined above. Its colour is read as the base
// colour of node buttons even while the hint is hidden.
platform::Panel Panel13{Form, "Panel13", {.Left = 4, .Top = 20, .Width = 412, .Height = 36}, &sentaku_sitei};
platform::Panel teisi{Form, "teisi", {.Caption = "停止", .Color = rgb(255, 200, 200), .Visible = false, .Left = 420, .Top = 120, .Width = 50, .Height = 22}};
// Exists for its colour alone: the element buttons return to it when released.
platform::Panel Panel26{Form, "Panel26", {.Visible = false, .Left = 0, .Top = 0, .Width = 10, .Height = 10}};
// Along the bottom of the client area (542 high), the window's width.
platform::StatusBar StatusBar1{Form, "StatusBar1",
                               {.Left = 0, .Top = 522, .Width = 900, .Height = 20,
                                .Panels = {{.Text = "", .Width = 500}, {.Text = "", .Width = 200}}}};

// This control and the seven after it start hidden, and num_max_set hides them again whenever it
// runs.
platform::ComboBox combo_kosuu{Form, "combo_kosuu", {.Visible = false, .Items = {"個数", "刻み幅"}}};
platform::Panel Pmin_max{Form, "Pmin_max", {.Caption = "最小最大", .Visible = false}};
platform::Panel Plocation{Form, "Plocation", {.Caption = "位置設定", .Visible = false}};
platform::Edit Edit_Kizami{Form, "Edit_Kizami", {.Visible = false}};
platform::Edit edit_Min{Form, "edit_Min", {.Visible = false}};
platform::Edit Edit_max{Form, "Edit_max", {.Visible = false}};
platform::ComboBox combo_location{Form, "combo_location", {.Visible = false, .Items = {"設定しない", "指定値", "そのまま"}}};
platform::Edit Edit_kijun{Form, "Edit_kijun", {.Visible = false}};

std::array<std::string, 4> csv_head;

namespace {

// Must stay below csv_head, which has to be constructed before this record is built from it.
const StartValues kSelectionListStart(csv_head);

}  // namespace

// Affects the headings alone; texts typed into the window's boxes survive a program reset.
void reset_selection_list() { kSelectionListStart.restore(); }

}  // namespace rv::TForm6
