// The layout-settings dialog of the main window (panel Set_Whole_Style): widths of the launch
// buttons, the routine-processing strip, the selection strip and the parameter panel and
// table, the launch-button height, and the options beside them. "設定" applies the values,
// "閉じる" checks them and hides the dialog; the settings file keeps them.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm1 {

extern platform::MenuItem kidou_mac;  // " ボタン等サイズ設定　デザイン設定": opens the dialog
extern platform::Panel Panel29;       // the width grid
extern platform::Panel Panel41, Panel42, Panel43, Panel87, Panel63, Panel64, Panel65;
extern platform::Panel teikei_setp, Panel60, Panel62, Panel66, Panel67, Panel68, panel_hikaku, Panel_koumoku;
extern platform::Panel Panel27, Panel31, Panel34;
extern platform::Edit Edit24, Edit26, Edit40, Edit41, Edit37, Edit42, Edit39, Edit38, edit_hika, Edit_koum;
extern platform::Edit Edit20, Edit21, Edit45;
extern platform::Panel Panel45, Design_panel, Panel71, Panel69, hojyo_set_panel, Panel54, data_read_panel;
extern platform::ComboBox design_combo, design_color, combo_sentaku_num, Combo_kankaku, Combo_elemNode;
extern platform::ComboBox set_min_max_f4, data_Edit_combo;
extern platform::Panel Panel35;  // "設定": applies the settings
extern platform::Panel Panel21;  // the radio groups
extern platform::RadioGroup j_onof_p, Location_Teikei, View_touroku_win, Rireki_group;

// Opens the dialog and lays it out (only while the main screen is up).
void kidou_macClick();
// "設定": applies the values to the windows.
void Panel35Click();
// "閉じる": checks the values and hides the dialog.
void Panel30Click();
// "定型処理パネル": the routine strip, while it is shown in a grid of columns, laid out again.
void teikei_setpClick();
// A launch-button height typed while the dialog is open: 13 to 21 (or -13 to -21).
void Edit49Change();

void wire_layout_dialog();

}  // namespace rv::TForm1

namespace rv::TForm4 {

// The dialog in its plain look, placed above the batch panel and shown.
void button_panel_set();
// The dialog's editing look.
void Size_panel_set();

}  // namespace rv::TForm4
