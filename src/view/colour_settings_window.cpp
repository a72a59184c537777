#include "view/colour_settings_window.h"

namespace rv::TForm3 {

using namespace platform;

platform::Form Form{"Form3", {.Caption = "カラー設定", .Width = 640, .Height = 480}};
Panel p_omo{Form, "p_omo", {.Caption = "シェル要素", .Color = rgb(255, 255, 255), .Left = 8, .Top = 8, .Width = 120, .Height = 21}};
Panel p_ura{Form, "p_ura", {.Caption = "シェル要素の裏", .Color = rgb(60, 40, 95), .Enabled = false, .Left = 8, .Top = 32, .Width = 120, .Height = 21}};
Panel p_sol{Form, "p_sol", {.Caption = "ソリッド要素", .Color = rgb(255, 255, 50), .Left = 8, .Top = 80, .Width = 120, .Height = 21}};
ComboBox shade_xyz{Form, "shade_xyz", {.Text = "Z", .Left = 140, .Top = 8, .Width = 60, .Height = 21, .ItemIndex = 2, .Items = {"X", "Y", "Z", "なし"}}};
ComboBox shell_uColor_combo{Form, "shell_uColor_combo", {.Text = "別の色", .Left = 140, .Top = 32, .Width = 80, .Height = 21, .ItemIndex = 1, .Items = {"同色", "別の色"}}};
ListBox color_ListBox{Form, "color_ListBox", {.Left = 8, .Top = 110, .Width = 120, .Height = 200, .ItemIndex = 4,
                                             .Items = {"色設定", "イエロー", "オレンジ", "ダークグレー", "グレー", "ライトグレー", "ベージュ", "モカ",
                                                       "ブルー", "ライトブルー", "パープル", "グリーン", "モスグリーン", "ワインレッド", "レッド"}}};
Edit Edit5{Form, "Edit5", {.Text = "0.4", .Left = 140, .Top = 56, .Width = 60, .Height = 21}};
TrackBar con_bar{Form, "con_bar", {.Left = 140, .Top = 80, .Width = 100, .Height = 20, .Position = 50, .Min = 0, .Max = 100}};
Label Label5{Form, "Label5", {.Caption = "シェーディングなし", .Visible = false, .Left = 210, .Top = 8, .Width = 120, .Height = 16}};

}  // namespace rv::TForm3
