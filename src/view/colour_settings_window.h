// The colour settings dialog: the fifteen colour items with their red, green, blue and
// brightness bars, the themes, the shading controls, the launch-panel design and the colours
// of the coordinate axes.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm3 {

extern platform::Form Form;

// The theme list and its label.
extern platform::Panel Thema_panel;
extern platform::Label RGB;                  // "テーマ"
extern platform::ListBox color_ListBox;      // the themes; item 0 the user's own colours

// The bars of the selected item: red, green, blue (0 to 255) with their edits, and brightness.
extern platform::Panel bar_panel;
extern platform::Label Label_R, Label_G, Label_B;
extern platform::TrackBar RGBBar1, RGBBar2, RGBBar3;
extern platform::Edit Edit1, Edit2, Edit3;
extern platform::Label aka2;                 // "明るさ"
extern platform::TrackBar akarusa_bar;       // brightness of the selected item, 0 to 100
extern platform::Panel Panel5;               // "設定保存": saves the settings now

// Shading controls, read by the face painters.
extern platform::Panel aka;                  // white while painting flat
extern platform::ComboBox shade_xyz;         // light axis "X", "Y", "Z", "なし"
extern platform::Label Label5;               // "シェーディングなし": shown while painting flat
extern platform::Label Label1;               // "コントラスト"
extern platform::TrackBar con_bar;           // contrast of the shading, 0 to 100
extern platform::Edit Edit4;                 // "シェル裏": caption of the shell-back controls
extern platform::ComboBox shell_uColor_combo;  // "同色" / "別の色": colour of shell backs
extern platform::Edit Edit5;                 // brightness of shell backs
extern platform::Label Label6;               // "シェル裏明るさ　0.3～0.6"

// The fifteen colour items (see colour_item_panel for their order).
extern platform::Panel p_omo;                // item 1: shell faces
extern platform::Panel p_ura;                // item 2: shell faces seen from the back
extern platform::Panel p_box;                // item 3: text boxes
extern platform::Panel p_sol;                // item 4: solid faces
extern platform::Panel p_pa1, p_pa2;         // items 5, 6: selection and post-processing panels
extern platform::Panel p_ve1, p_ve2, p_ve3, p_ve4, p_ve5;  // items 7 to 11: buttons 1 to 5
extern platform::Panel p_ve0;                // item 12: selection button panel
extern platform::Panel p_bat;                // item 13: batch panel
extern platform::Panel p_ve6;                // item 14: launch panel
extern platform::Panel P_tei;                // item 15: routine-processing buttons
extern platform::Panel d_panel;              // hidden reference of item 9

// Launch-panel design and axis colours.
extern platform::Panel Design_panel;         // "起動パネルデザイン  配色": the next design
extern platform::ComboBox design_combo;      // "1" to "5"
extern platform::ComboBox design_color;      // "格子", "千鳥", "同色"
extern platform::Panel Xjiku_panel;          // "X軸  配色"
extern platform::ComboBox xjiku_combo;       // "青" (X blue) or "赤" (X red)

extern platform::Panel Panel2;               // "導入時に戻す": reset
extern platform::Panel shut;                 // "閉じる"

// The panel of colour item k (1 to 15).
platform::Widget& colour_item_panel(int k);

}  // namespace rv::TForm3
