/*
 * Builds the information window as a set of global widgets with their design positions. Panel9,
 * Panel1 and the fields between and below them sit on the form itself; the other widgets name a
 * panel as their last argument and are placed relative to it. The numbers are only the starting
 * layout: stack_blocks in information_window_ops.cpp recomputes the tops and heights of the blocks
 * from the widgets' current sizes, and other functions there move or hide single fields. Texts
 * left out here are filled in at run time.
 */
#include "shell/information_window.h"

namespace rv::TForm13 {

// The window is one column 455 wide: the header with the title, version, limits and the user's
// batch files (Panel9), the script and its number, then Panel1 with the script and model
// facts, the folders (Panel2), the solver files (Panel4) and the run times (Panel16), and the
// saved data file under it. Every field has a place of its own; none lies over another.
platform::Form Form{"Form13", {.Caption = "RodarUvur　スクリプトなど各種情報", .Width = 455, .Height = 474}};
// Panels stand before the widgets they hold, because the objects of one source file are
// constructed from top to bottom and a child is given the address of its panel.
platform::Panel Panel9{Form, "Panel9", {.Left = 0, .Top = 0, .Width = 455, .Height = 110}};
// Top 130 is the header's height of 110 plus the 20 of the script line. Height 316 is the bottom
// of Panel16 (246 + 68) plus a margin of 2, the same sum stack_blocks makes.
platform::Panel Panel1{Form, "Panel1", {.Left = 0, .Top = 130, .Width = 455, .Height = 316}};
platform::Panel Panel3{Form, "Panel3", {.Caption = "閉じる", .Left = 393, .Top = 2, .Width = 60, .Height = 18}, &Panel9};
// Top 134 is the bottom of Panel2 (66 + 68). When this panel is hidden, stack_blocks moves Panel16
// up to this position.
platform::Panel Panel4{Form, "Panel4", {.Left = 0, .Top = 134, .Width = 455, .Height = 112}, &Panel1};

// Fills the line together with Script_Num: 437 + 18 = 455, the width of the window.
platform::Edit Script_Path_E{Form, "Script_Path_E", {.Color = platform::clWindow, .Left = 0, .Top = 110, .Width = 437, .Height = 20}};
platform::Edit Script_Num{Form, "Script_Num", {.Color = platform::clWindow, .Left = 437, .Top = 110, .Width = 18, .Height = 20}};
// Shares its line with edit_kaku, 420 + 35 = 455. Both are shown by stack_blocks only while this
// field has a text, and are then placed directly under Panel1.
platform::Edit Edit_Save{Form, "Edit_Save", {.Color = platform::clWindow, .Left = 0, .Top = 446, .Width = 420, .Height = 20}};
platform::Edit edit_kaku{Form, "edit_kaku", {.Color = platform::clWindow, .Left = 420, .Top = 446, .Width = 35, .Height = 20}};
// Ends at 389, just before the close button Panel3 at 393, so a longer caption or a larger font
// has little room to grow.
platform::Label Label2{Form, "Label2", {.Caption = "モデリング　可視化　処理ソフト　　Version Information", .Left = 4, .Top = 2, .Width = 385, .Height = 18}, &Panel9};
platform::Edit edit4{Form, "edit4", {.Color = platform::clWindow, .Left = 2, .Top = 22, .Width = 150, .Height = 20}, &Panel9};
// The limits: six capacities in one line, in a smaller font so that the line fits.
platform::Edit Edit6{Form, "Edit6", {.Color = platform::clWindow, .Font = {.Size = 8}, .Left = 2, .Top = 44, .Width = 451, .Height = 20}, &Panel9};
platform::Panel Panel17{Form, "Panel17", {.Caption = "ファイルがあれば起動時に実行", .Left = 2, .Top = 66, .Width = 150, .Height = 20}, &Panel9};
// FormCreate writes the path of batch_top.bat here, and that of batch_end.bat into edit28. The
// smaller font gives long folder names more room.
platform::Edit edit27{Form, "edit27", {.Color = platform::clWindow, .Font = {.Size = 8}, .Left = 154, .Top = 66, .Width = 253, .Height = 20}, &Panel9};
platform::Edit edit26{Form, "edit26", {.Color = platform::clWindow, .Left = 409, .Top = 66, .Width = 44, .Height = 20}, &Panel9};
platform::Panel Panel18{Form, "Panel18", {.Caption = "ファイルがあれば終了時に実行", .Left = 2, .Top = 88, .Width = 150, .Height = 20}, &Panel9};
platform::Edit edit28{Form, "edit28", {.Color = platform::clWindow, .Font = {.Size = 8}, .Left = 154, .Top = 88, .Width = 253, .Height = 20}, &Panel9};
platform::Edit edit_task{Form, "edit_task", {.Color = platform::clWindow, .Left = 409, .Top = 88, .Width = 44, .Height = 20}, &Panel9};
// Starts hidden, at the same position as Panel17. haba_takasa keeps the size text here without its
// blanks and colours it by the form it found.
platform::Edit Edit32{Form, "Edit32", {.Color = platform::clWindow, .Visible = false, .Left = 2, .Top = 66, .Width = 90, .Height = 20}, &Panel9};
platform::Panel sver_inf{Form, "sver_inf", {.Caption = "スクリプトバージョン", .Left = 3, .Top = 2, .Width = 120, .Height = 20}, &Panel1};
platform::Edit edit_ver{Form, "edit_ver", {.Color = platform::clWindow, .Left = 125, .Top = 2, .Width = 60, .Height = 20}, &Panel1};
platform::Edit Data_Type{Form, "Data_Type", {.Color = platform::clWindow, .Left = 187, .Top = 2, .Width = 60, .Height = 20}, &Panel1};
platform::Panel Para_Panel{Form, "Para_Panel", {.Caption = "パラメータ", .Left = 249, .Top = 2, .Width = 60, .Height = 20}, &Panel1};
platform::Edit Para_Edit_E{Form, "Para_Edit_E", {.Color = platform::clWindow, .Left = 311, .Top = 2, .Width = 100, .Height = 20}, &Panel1};
platform::Edit Edit29{Form, "Edit29", {.Color = platform::clWindow, .Left = 413, .Top = 2, .Width = 40, .Height = 20}, &Panel1};
// Ends at 362, where Model_info_LINE begins; the two together reach 452, the right edge of
// Data_Scrip_Model below. sver_infDblClick works out the same three positions again, so a change
// here should be matched there.
platform::Edit Model_info_NE{Form, "Model_info_NE", {.Color = platform::clWindow, .Left = 3, .Top = 24, .Width = 359, .Height = 20}, &Panel1};
platform::Edit Model_info_LINE{Form, "Model_info_LINE", {.Color = platform::clWindow, .Left = 362, .Top = 24, .Width = 90, .Height = 20}, &Panel1};
platform::Edit Data_Scrip_Model{Form, "Data_Scrip_Model", {.Color = platform::clWindow, .Left = 3, .Top = 46, .Width = 449, .Height = 20}, &Panel1};
// Height 68 has room for three rows of fields at 2, 23 and 44. haba_takasa lowers it to 66 before
// it stacks the blocks again.
platform::Panel Panel2{Form, "Panel2", {.Left = 0, .Top = 66, .Width = 455, .Height = 68}, &Panel1};
// Holds the run times: script reading, node merge, element drawing, node drawing with its count,
// data output and the total. Its bottom decides the height of Panel1.
platform::Panel Panel16{Form, "Panel16", {.Left = 0, .Top = 246, .Width = 455, .Height = 68}, &Panel1};
platform::Edit QB_V0{Form, "QB_V0", {.Color = platform::clWindow, .Left = 2, .Top = 2, .Width = 300, .Height = 20}, &Panel2};
platform::Edit QB_V1{Form, "QB_V1", {.Color = platform::clWindow, .Left = 2, .Top = 23, .Width = 300, .Height = 20}, &Panel2};
// Uses the same row as Panel11 and Edit21; haba_takasa hides it, together with QB_V3.
platform::Edit QB_V2{Form, "QB_V2", {.Color = platform::clWindow, .Left = 2, .Top = 44, .Width = 300, .Height = 20}, &Panel2};
// Its right edge, 2 + 451 = 453, also serves work_folder_line as the margin for edit_kansuu, so
// moving this field moves that one too.
platform::Edit QB_V3{Form, "QB_V3", {.Color = platform::clWindow, .Left = 2, .Top = 65, .Width = 451, .Height = 20}, &Panel2};
platform::Edit bname_1{Form, "bname_1", {.Color = platform::clWindow, .Left = 304, .Top = 2, .Width = 149, .Height = 20}, &Panel2};
platform::Edit bname_2{Form, "bname_2", {.Color = platform::clWindow, .Left = 304, .Top = 23, .Width = 149, .Height = 20}, &Panel2};
platform::Edit Edit2{Form, "Edit2", {.Color = platform::clWindow, .Left = 304, .Top = 44, .Width = 149, .Height = 20}, &Panel2};
platform::Panel Panel11{Form, "Panel11", {.Caption = "ワークエリア", .Left = 2, .Top = 44, .Width = 76, .Height = 20}, &Panel2};
// Width 194 leaves room for Panel13 and Edit24 to the right. Where those two are hidden,
// work_folder_line widens this field up to edit_kansuu.
platform::Edit Edit21{Form, "Edit21", {.Color = platform::clWindow, .Left = 80, .Top = 44, .Width = 194, .Height = 20}, &Panel2};
platform::Panel Panel13{Form, "Panel13", {.Caption = "優先", .Left = 276, .Top = 44, .Width = 30, .Height = 20}, &Panel2};
platform::Edit Edit24{Form, "Edit24", {.Color = platform::clWindow, .Left = 306, .Top = 44, .Width = 60, .Height = 20}, &Panel2};
// Left 368 and width 80 hold only while Edit24 is shown beside it; work_folder_line otherwise
// makes it 100 wide and sets it at 353.
platform::Edit edit_kansuu{Form, "edit_kansuu", {.Color = platform::clWindow, .Left = 368, .Top = 44, .Width = 80, .Height = 20}, &Panel2};
platform::Label Label1{Form, "Label1", {.Caption = "ソルバー用入力データ　　出力関連", .Left = 2, .Top = 2, .Width = 200, .Height = 18}, &Panel4};
platform::Label Label5{Form, "Label5", {.Left = 204, .Top = 2, .Width = 100, .Height = 18}, &Panel4};
platform::Edit Edit8{Form, "Edit8", {.Color = platform::clWindow, .Left = 306, .Top = 2, .Width = 147, .Height = 20}, &Panel4};
platform::Panel panel5{Form, "panel5", {.Caption = "出力", .Left = 2, .Top = 24, .Width = 30, .Height = 20}, &Panel4};
platform::Panel panel6{Form, "panel6", {.Caption = " 1", .Left = 2, .Top = 46, .Width = 30, .Height = 20}, &Panel4};
platform::Panel panel7{Form, "panel7", {.Caption = " 2", .Left = 2, .Top = 68, .Width = 30, .Height = 20}, &Panel4};
// Each output has a row of three fields, ending at 234, 344 and 453; the second output repeats the
// same columns 22 lower.
platform::Edit fname_out_1{Form, "fname_out_1", {.Color = platform::clWindow, .Left = 34, .Top = 46, .Width = 200, .Height = 20}, &Panel4};
platform::Edit fname_out_2{Form, "fname_out_2", {.Color = platform::clWindow, .Left = 34, .Top = 68, .Width = 200, .Height = 20}, &Panel4};
platform::Edit Edit14{Form, "Edit14", {.Color = platform::clWindow, .Left = 236, .Top = 46, .Width = 108, .Height = 20}, &Panel4};
platform::Edit Edit15{Form, "Edit15", {.Color = platform::clWindow, .Left = 346, .Top = 46, .Width = 107, .Height = 20}, &Panel4};
platform::Edit Edit16{Form, "Edit16", {.Color = platform::clWindow, .Left = 236, .Top = 68, .Width = 108, .Height = 20}, &Panel4};
platform::Edit Edit17{Form, "Edit17", {.Color = platform::clWindow, .Left = 346, .Top = 68, .Width = 107, .Height = 20}, &Panel4};
// The lowest field of Panel4. stack_blocks takes the panel's height from its bottom edge, 90 + 20
// + 2 = 112, so a field placed further down would be cut off.
platform::Edit Data_path{Form, "Data_path", {.Color = platform::clWindow, .Left = 2, .Top = 90, .Width = 451, .Height = 20}, &Panel4};
platform::Edit stress_name{Form, "stress_name", {.Color = platform::clWindow, .Left = 34, .Top = 24, .Width = 419, .Height = 20}, &Panel4};
platform::Label Label6{Form, "Label6", {.Caption = "スクリプト読込", .Left = 2, .Top = 2, .Width = 80, .Height = 18}, &Panel16};
// Its height is also given to Panel11 by work_folder_line, so a change here reaches the work
// folder row.
platform::Edit Edit11{Form, "Edit11", {.Color = platform::clWindow, .Left = 84, .Top = 2, .Width = 60, .Height = 20}, &Panel16};
platform::Label Label8{Form, "Label8", {.Caption = "節点マージ", .Left = 148, .Top = 2, .Width = 70, .Height = 18}, &Panel16};
platform::Edit Edit18{Form, "Edit18", {.Color = platform::clWindow, .Left = 220, .Top = 2, .Width = 60, .Height = 20}, &Panel16};
platform::Label Label11{Form, "Label11", {.Caption = "要素描画", .Left = 284, .Top = 2, .Width = 70, .Height = 18}, &Panel16};
platform::Edit Edit20{Form, "Edit20", {.Color = platform::clWindow, .Left = 356, .Top = 2, .Width = 60, .Height = 20}, &Panel16};
platform::Label Label7{Form, "Label7", {.Caption = "節点描画-回数", .Left = 2, .Top = 24, .Width = 80, .Height = 18}, &Panel16};
platform::Edit Edit12{Form, "Edit12", {.Color = platform::clWindow, .Left = 84, .Top = 24, .Width = 50, .Height = 20}, &Panel16};
platform::Edit Edit25{Form, "Edit25", {.Color = platform::clWindow, .Left = 136, .Top = 24, .Width = 26, .Height = 20}, &Panel16};
platform::Label Label9{Form, "Label9", {.Caption = "データ出力", .Left = 166, .Top = 24, .Width = 70, .Height = 18}, &Panel16};
platform::Edit Edit19{Form, "Edit19", {.Color = platform::clWindow, .Left = 238, .Top = 24, .Width = 60, .Height = 20}, &Panel16};
platform::Label Label10{Form, "Label10", {.Caption = "総所要時間", .Left = 302, .Top = 24, .Width = 80, .Height = 18}, &Panel16};
platform::Edit Total_Time{Form, "Total_Time", {.Color = platform::clWindow, .Left = 384, .Top = 24, .Width = 69, .Height = 20}, &Panel16};
// The three system fields have no captions of their own here; vista_check fills them and sets the
// first two edge to edge, 2 + 60 = 62.
platform::Panel Vista_XP{Form, "Vista_XP", {.Left = 2, .Top = 46, .Width = 60, .Height = 18}, &Panel16};
platform::Panel PC64_32{Form, "PC64_32", {.Left = 62, .Top = 46, .Width = 20, .Height = 18}, &Panel16};
platform::Panel bit_label{Form, "bit_label", {.Left = 86, .Top = 46, .Width = 80, .Height = 18}, &Panel16};

}  // namespace rv::TForm13
