/*
 * Builds the colour dialog's form and its widgets as global objects, with their starting texts,
 * colours and places. Each widget names its form, and those inside a panel also point to that
 * panel and are placed relative to it. Objects are constructed from top to bottom, so the form
 * comes before its widgets and each panel before what it holds. Behaviour is attached later by
 * wire_colour_dialog, and lay_out_items places the right-hand part anew whenever the form is
 * shown.
 */
#include "view/colour_settings_window.h"

#include <array>

namespace rv::TForm3 {

using namespace platform;

// The width is the right edge of the item panels, 560, plus 12; lay_out_items works out the same
// sum from bar_panel.
platform::Form Form{"Form3", {.Caption = "カラー設定", .Visible = false, .Width = 572, .Height = 380}};

Panel Thema_panel{Form, "Thema_panel", {.Left = 4, .Top = 4, .Width = 124, .Height = 330}};
Label RGB{Form, "RGB", {.Caption = "テーマ　　　　", .Left = 4, .Top = 4, .Width = 110, .Height = 16}, &Thema_panel};
// The position in this list is the theme number, 0 being the user's own colours, so entries cannot
// be reordered freely. english_texts replaces them by position and leaves ItemIndex alone.
ListBox color_ListBox{Form, "color_ListBox", {.Left = 4, .Top = 22, .Width = 116, .Height = 300, .ItemIndex = 4,
                                             .Items = {"色設定", "イエロー", "オレンジ", "ダークグレー", "グレー", "ライトグレー", "ベージュ", "モカ",
                                                       "ブルー", "ライトブルー", "パープル", "グリーン", "モスグリーン", "ワインレッド", "レッド"}},
                      &Thema_panel};

// Anchor of the right-hand part: lay_out_items starts the item panels at 132 + 200 + 6 = 338 and
// lines the bottom buttons up with this panel's lower edge, so moving or resizing it shifts them
// too.
Panel bar_panel{Form, "bar_panel", {.Left = 132, .Top = 4, .Width = 200, .Height = 330}};
Label Label_R{Form, "Label_R", {.Caption = "R", .Left = 4, .Top = 8, .Width = 14, .Height = 16}, &bar_panel};
// The range equals that of a colour component, so positions are stored in ui_color_rgb without
// scaling.
TrackBar RGBBar1{Form, "RGBBar1", {.Left = 20, .Top = 4, .Width = 120, .Height = 24, .Position = 0, .Min = 0, .Max = 255}, &bar_panel};
Edit Edit1{Form, "Edit1", {.Text = "0", .Color = rgb(255, 200, 200), .Left = 146, .Top = 6, .Width = 46, .Height = 21}, &bar_panel};
Label Label_G{Form, "Label_G", {.Caption = "G", .Left = 4, .Top = 38, .Width = 14, .Height = 16}, &bar_panel};
TrackBar RGBBar2{Form, "RGBBar2", {.Left = 20, .Top = 34, .Width = 120, .Height = 24, .Position = 0, .Min = 0, .Max = 255}, &bar_panel};
Edit Edit2{Form, "Edit2", {.Text = "0", .Color = rgb(200, 255, 200), .Left = 146, .Top = 36, .Width = 46, .Height = 21}, &bar_panel};
Label Label_B{Form, "Label_B", {.Caption = "B", .Left = 4, .Top = 68, .Width = 14, .Height = 16}, &bar_panel};
TrackBar RGBBar3{Form, "RGBBar3", {.Left = 20, .Top = 64, .Width = 120, .Height = 24, .Position = 0, .Min = 0, .Max = 255}, &bar_panel};
Edit Edit3{Form, "Edit3", {.Text = "0", .Color = rgb(200, 200, 255), .Left = 146, .Top = 66, .Width = 46, .Height = 21}, &bar_panel};
Label aka2{Form, "aka2", {.Caption = "明るさ", .Left = 4, .Top = 98, .Width = 60, .Height = 16}, &bar_panel};
// Starts in the middle, where the factor is 1 and the colour is unchanged.
TrackBar akarusa_bar{Form, "akarusa_bar", {.Left = 20, .Top = 116, .Width = 172, .Height = 24, .Position = 50, .Min = 0, .Max = 100}, &bar_panel};

Panel aka{Form, "aka", {.Left = 4, .Top = 148, .Width = 192, .Height = 146}, &bar_panel};
// Code goes by the position of the entries: no_shading tests for 3 and Panel2Click resets to 2.
// Text is given separately and has to agree with the entry at ItemIndex.
ComboBox shade_xyz{Form, "shade_xyz", {.Text = "Z", .Left = 4, .Top = 4, .Width = 60, .Height = 21, .ItemIndex = 2, .Items = {"X", "Y", "Z", "なし"}}, &aka};
Label Label5{Form, "Label5", {.Caption = "シェーディングなし", .Visible = false, .Left = 70, .Top = 8, .Width = 118, .Height = 16}, &aka};
Label Label1{Form, "Label1", {.Caption = "コントラスト", .Left = 4, .Top = 30, .Width = 100, .Height = 16}, &aka};
// Panel2Click puts this back to the same 50 when it resets the user's own colours.
TrackBar con_bar{Form, "con_bar", {.Left = 4, .Top = 46, .Width = 184, .Height = 22, .Position = 50, .Min = 0, .Max = 100}, &aka};
Edit Edit4{Form, "Edit4", {.Text = "シェル裏", .ReadOnly = true, .Left = 4, .Top = 74, .Width = 70, .Height = 21}, &aka};
ComboBox shell_uColor_combo{Form, "shell_uColor_combo", {.Text = "別の色", .Left = 78, .Top = 74, .Width = 80, .Height = 21, .ItemIndex = 1, .Items = {"同色", "別の色"}}, &aka};
Label Label6{Form, "Label6", {.Caption = "シェル裏明るさ　0.3～0.6", .Left = 4, .Top = 100, .Width = 150, .Height = 16}, &aka};
Edit Edit5{Form, "Edit5", {.Text = "0.4", .Left = 4, .Top = 118, .Width = 60, .Height = 21}, &aka};

Panel Panel5{Form, "Panel5", {.Caption = "設定保存", .Left = 4, .Top = 300, .Width = 192, .Height = 24}, &bar_panel};

// From here to P_tei are the panels of the colour items. The bars take their values from
// ui_color_rgb, not from the Color given here.
Panel p_omo{Form, "p_omo", {.Caption = "シェル要素", .Color = rgb(255, 255, 255), .Left = 338, .Top = 4, .Width = 110, .Height = 24}};
Panel p_sol{Form, "p_sol", {.Caption = "ソリッド要素", .Color = rgb(255, 255, 50), .Left = 450, .Top = 4, .Width = 110, .Height = 24}};
Panel p_pa2{Form, "p_pa2", {.Caption = "ポスト処理パネル", .Color = rgb(215, 175, 250), .Left = 338, .Top = 30, .Width = 110, .Height = 24}};
Panel p_ura{Form, "p_ura", {.Caption = "シェル要素の裏", .Color = rgb(60, 40, 95), .Enabled = false, .Left = 450, .Top = 30, .Width = 110, .Height = 24}};
Panel p_bat{Form, "p_bat", {.Caption = "バッチ計算パネル", .Color = rgb(180, 205, 180), .Left = 338, .Top = 56, .Width = 110, .Height = 24}};
Panel p_ve0{Form, "p_ve0", {.Caption = "選択ボタンパネル", .Color = rgb(100, 100, 120), .Left = 450, .Top = 56, .Width = 110, .Height = 24}};
// The digits in the p_ve names are not item numbers: this is item 14, p_ve0 is item 12, and p_ve1
// to p_ve5 are items 7 to 11.
Panel p_ve6{Form, "p_ve6", {.Caption = " 起動パネル", .Color = rgb(230, 230, 230), .Left = 338, .Top = 82, .Width = 110, .Height = 24}};
Panel p_pa1{Form, "p_pa1", {.Caption = "選択描画パネル", .Color = rgb(180, 205, 180), .Left = 450, .Top = 82, .Width = 110, .Height = 24}};
Panel P_tei{Form, "P_tei", {.Caption = "定型処理ボタン", .Color = rgb(225, 215, 195), .Left = 338, .Top = 108, .Width = 110, .Height = 24}};
Panel p_box{Form, "p_box", {.Caption = "テキストボックス", .Color = rgb(255, 235, 220), .Left = 450, .Top = 108, .Width = 110, .Height = 24}};
// The five buttons share the width of a pair of panels: 4 * 44 + 46 = 222 = 110 + 2 + 110.
Panel p_ve1{Form, "p_ve1", {.Caption = "ボタン1", .Color = rgb(200, 240, 255), .Left = 338, .Top = 134, .Width = 44, .Height = 24}};
Panel p_ve2{Form, "p_ve2", {.Caption = "ボタン2", .Color = rgb(248, 230, 255), .Left = 382, .Top = 134, .Width = 44, .Height = 24}};
Panel p_ve3{Form, "p_ve3", {.Caption = "ボタン3", .Color = rgb(220, 240, 230), .Left = 426, .Top = 134, .Width = 44, .Height = 24}};
Panel p_ve4{Form, "p_ve4", {.Caption = "ボタン4", .Color = rgb(250, 230, 180), .Left = 470, .Top = 134, .Width = 44, .Height = 24}};
Panel p_ve5{Form, "p_ve5", {.Caption = "ボタン5", .Color = rgb(255, 205, 205), .Left = 514, .Top = 134, .Width = 46, .Height = 24}};
// Not in colour_item_panel's table, so it can be neither selected nor laid out as an item. It
// starts with the same colour as p_ve3.
Panel d_panel{Form, "d_panel", {.Color = rgb(220, 240, 230), .Visible = false, .Left = 338, .Top = 160, .Width = 10, .Height = 10}};

Panel Design_panel{Form, "Design_panel", {.Caption = "起動パネルデザイン  配色", .Color = rgb(0, 0, 40), .Font = {.Color = clWhite},
                                          .Left = 338, .Top = 164, .Width = 110, .Height = 24}};
// Design_panelClick goes back to design 1 after the last entry, so the length of this list sets
// the length of the cycle.
ComboBox design_combo{Form, "design_combo", {.Text = "1", .Left = 450, .Top = 164, .Width = 40, .Height = 24, .ItemIndex = 0, .Items = {"1", "2", "3", "4", "5"}}};
ComboBox design_color{Form, "design_color", {.Text = "格子", .Left = 492, .Top = 164, .Width = 68, .Height = 24, .ItemIndex = 0, .Items = {"格子", "千鳥", "同色"}}};
Panel Xjiku_panel{Form, "Xjiku_panel", {.Caption = "X軸  配色", .Color = rgb(0, 0, 100), .Font = {.Color = rgb(0, 255, 255)},
                                        .Left = 338, .Top = 190, .Width = 110, .Height = 24}};
// jiku_color hands the index on to Form5's combo, so 0 has to stay blue and 1 red in both.
ComboBox xjiku_combo{Form, "xjiku_combo", {.Text = "青", .Color = rgb(0, 255, 255), .Font = {.Color = clBlue},
                                          .Left = 450, .Top = 190, .Width = 110, .Height = 24, .ItemIndex = 0, .Items = {"青", "赤"}}};

// The caption changes with the theme: apply_theme puts the theme's name in front, or says that
// everything is reset for the user's own colours.
Panel Panel2{Form, "Panel2", {.Caption = "導入時に戻す", .Left = 338, .Top = 304, .Width = 150, .Height = 26}};
Panel shut{Form, "shut", {.Caption = "閉じる", .Left = 490, .Top = 304, .Width = 70, .Height = 26}};

// The order of the table is the item numbering, which also picks the triple in ui_color_rgb and
// the caption in english_texts; moving an entry would tie a panel to another item's colour. Item
// 7, for example, is index 6, p_ve1. k is not checked here, so callers have to keep it within 1 to
// 15, as item_click does before it looks up a panel.
Widget& colour_item_panel(int k) {
  static const std::array<Panel*, 15> kPanels = {&p_omo, &p_ura, &p_box, &p_sol, &p_pa1, &p_pa2, &p_ve1, &p_ve2,
                                                 &p_ve3, &p_ve4, &p_ve5, &p_ve0, &p_bat, &p_ve6, &P_tei};
  return *kPanels[static_cast<std::size_t>(k - 1)];
}

}  // namespace rv::TForm3
