#include "results/post_panel.h"

#include "results/result_steps.h"

namespace rv::TForm11 {

platform::Form Form{"Form11", {.Caption = "ポスト処理パネル", .Width = 640, .Height = 480}};
platform::ComboBox post_koumoku_combo{Form, "post_koumoku_combo", {.Left = 8, .Top = 8, .Width = 160, .Height = 21}};
platform::ComboBox ura_omo_combo{Form, "ura_omo_combo", {.Text = "中立面", .Left = 8, .Top = 32, .Width = 160, .Height = 21,
                                                         .ItemIndex = 0, .Items = {"中立面", "表面", "裏面"}}};
platform::ComboBox Node_Elem{Form, "Node_Elem", {.Text = "節点", .Left = 8, .Top = 56, .Width = 160, .Height = 21,
                                                 .ItemIndex = 0, .Items = {"節点", "要素"}}};
platform::ComboBox Iter{Form, "Iter", {.Left = 8, .Top = 88, .Width = 100, .Height = 21}};
platform::Panel Panel5{Form, "Panel5", {.Caption = "設定", .Left = 112, .Top = 88, .Width = 56, .Height = 21}};
platform::Panel Bpanel2{Form, "Bpanel2", {.Caption = "変形図", .Visible = false, .Left = 8, .Top = 120, .Width = 160, .Height = 24}};

namespace {
// The step button applies the step chosen in the step list.
const bool kWired = [] {
  Panel5.OnClick = [](platform::Widget&) { apply_chosen_step(); };
  return true;
}();
}  // namespace

}  // namespace rv::TForm11
