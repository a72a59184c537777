// The selection list window: the nodes and elements the selection strip shows (flag [1]),
// listed sorted and cut at a limit, with copy areas beside the lists that copy chosen columns
// to the clipboard or, for nodes, to a CSV file with up to three heading lines.
#pragma once

#include <array>
#include <string>

#include "platform/widgets.h"

namespace rv::TForm6 {

extern platform::Form Form;
// Counts of the shown nodes and elements.
extern platform::Label Label4, Label16;
extern platform::Edit Edit_n, Edit_e;
// Settings: headings, node-number digits, element-number digits, real format, separator and
// list limit.
extern platform::Label label2, label1, Label14, Label15, Label11, Label12, Label9, Label10, Label8, Label7, Label13;
extern platform::Edit Edit5, Edit4, Edit3, Edit2, Edit8;
extern platform::ComboBox Edit7;  // separator: "tab", "," or any text typed
extern platform::Panel Panel10;   // redisplay
extern platform::Panel zahyou_p;  // input coordinate system of the listed coordinates
extern platform::ListBox ListBox_NXYZ, ListBox_Elem;
extern platform::Panel Panel_jn, Panel_jn2, Panel_JE, Panel_je2;  // partial-list marks
extern platform::Memo Memo_NList, Memo_Elist;                      // copy areas
// Single-column copy buttons of the node list and of the element list.
extern platform::Panel Panel16, Panel17, Panel18, Panel19, Panel20;
extern platform::Panel Panel21, Panel22, Panel23, Panel24, Panel25;
// Column toggles of the multi-column copies.
extern platform::Panel pnode, px, py, pz, pk;
extern platform::Panel pe, pr, pm, pt, pne;
extern platform::Panel pcopy_n, pcopy_ncsv, pcopy_e;
extern platform::Label Pnarabi;
extern platform::ComboBox Combo_nxyz;          // node order
extern platform::ComboBox post_koumoku_combo;  // display item
extern platform::Panel panel_keikokun;         // no result item chosen
extern platform::Panel sentaku_sitei;          // hint of the copy buttons ...
extern platform::Panel Panel13;                // ... its text; base colour of node buttons
extern platform::Panel teisi;                  // stop of long copies
extern platform::Panel Panel26;                // hidden; base colour of element buttons
extern platform::StatusBar StatusBar1;         // panels 0 and 1
// The value-range controls, always hidden.
extern platform::ComboBox combo_kosuu, combo_location;
extern platform::Panel Pmin_max, Plocation;
extern platform::Edit Edit_Kizami, edit_Min, Edit_max, Edit_kijun;

// Heading inputs 1 .. 3 of CSV files as the script wrote them (entry 0 unused).
extern std::array<std::string, 4> csv_head;

// Puts both lists back to their full width without copy areas and releases the copy buttons.
void Form6_reset();
void Form6_reset_n();
void Form6_reset_e();
// The node order code of Combo_nxyz: ±4 number, ±1 .. ±3 coordinates, ±5 display value.
int nxyz_set();
// The separator of list and copy lines.
std::string set_tab();
void num_max_set();
// Button rows: k-th pressed (0 none).
void Push_on_n(int k);
void Push_on_e(int k);
void Push_on(int k);
void Push_on_n2(int k);
void Push_on_e2(int k);

// The run start of every script: lists reset, no result item chosen.
void start_run();
// The run start of a routine-processing script: the CSV headings emptied as well.
void start_prepost_run();

// Program reset: the headings emptied.
void reset_selection_list();

}  // namespace rv::TForm6

namespace rv::TForm4 {

// Refreshes both lists with every button released; nothing while the window is hidden.
void jyouhou_list();
void jyouhou_list_2();
void jyouhou_list_2n();
void jyouhou_list_2e();

}  // namespace rv::TForm4

namespace rv::TForm1 {

// The main window's menu item that opens the selection list window.
void jyouhou_hClick();

}  // namespace rv::TForm1
