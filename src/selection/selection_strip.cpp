#include "selection/selection_strip.h"

#include <stdexcept>

#include "selection/strip_region.h"

namespace rv::TForm4 {

platform::Form Form{"Form4", {.Caption = "Selection", .Width = 60, .Height = 600}};
platform::Panel Teisi{Form, "Teisi", {.Caption = "停止", .Left = 4, .Top = 4, .Width = 45,
                                      .Height = 25}};
// Display buttons: "座標" (axes shown while lowered) and "番号" (node numbers while lowered).
platform::Panel v_zahyou{Form, "v_zahyou", {.Caption = "座標", .BevelOuter = platform::Bevel::Raised, .Left = 4,
                                            .Top = 500, .Width = 24, .Height = 19}};
platform::Panel v_bangou{Form, "v_bangou", {.Caption = "番号", .BevelOuter = platform::Bevel::Raised, .Left = 30,
                                            .Top = 500, .Width = 24, .Height = 19}};
platform::Edit Edit1{Form, "Edit1", {.Text = "0.01", .Enabled = false, .Left = 4, .Top = 540,
                                     .Width = 50, .Height = 21}};
platform::Label e_scale{Form, "e_scale", {.Caption = "Scale", .Left = 4, .Top = 562, .Width = 50,
                                          .Height = 13}};
platform::Edit Edit2{Form, "Edit2", {.Text = "1.00", .Enabled = false, .Left = 4, .Top = 576,
                                     .Width = 50, .Height = 21}};

// The six filter columns at their design places; the strip's layout moves them.
platform::ComboBox ComboBox_1{Form, "ComboBox_1", {.Text = "全ての節点要素を選択", .Left = 36, .Top = 0, .Width = 152, .Height = 20}};
platform::Edit Edit_min_1{Form, "Edit_min_1", {.Text = "0", .Left = 36, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit Edit_max_1{Form, "Edit_max_1", {.Text = "0", .Left = 78, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit Edit_mid_1{Form, "Edit_mid_1", {.Text = "1", .Left = 120, .Top = 20, .Width = 20, .Height = 20}};
platform::ComboBox ELF_min_1{Form, "ELF_min_1", {.Visible = false, .Left = 36, .Top = 20, .Width = 42, .Height = 20}};
platform::ComboBox ELF_max_1{Form, "ELF_max_1", {.Visible = false, .Left = 78, .Top = 20, .Width = 42, .Height = 20}};
platform::Panel Panel1{Form, "Panel1", {.BevelOuter = platform::Bevel::Lowered, .Left = 36, .Top = 40, .Width = 132, .Height = 24}};
platform::ComboBox ComboBox_2{Form, "ComboBox_2", {.Text = "座標で選択　X", .Left = 187, .Top = 0, .Width = 152, .Height = 20}};
platform::Edit Edit_min_2{Form, "Edit_min_2", {.Text = "0", .Left = 187, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit Edit_max_2{Form, "Edit_max_2", {.Text = "1000", .Left = 229, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit Edit_mid_2{Form, "Edit_mid_2", {.Text = "1", .Left = 271, .Top = 20, .Width = 20, .Height = 20}};
platform::ComboBox ELF_min_2{Form, "ELF_min_2", {.Visible = false, .Left = 187, .Top = 20, .Width = 42, .Height = 20}};
platform::ComboBox ELF_max_2{Form, "ELF_max_2", {.Visible = false, .Left = 229, .Top = 20, .Width = 42, .Height = 20}};
platform::Panel Panel2{Form, "Panel2", {.BevelOuter = platform::Bevel::Lowered, .Left = 187, .Top = 40, .Width = 132, .Height = 24}};
platform::ComboBox ComboBox_3{Form, "ComboBox_3", {.Text = "座標で選択　Y", .Left = 341, .Top = 0, .Width = 152, .Height = 20}};
platform::Edit edit_min_3{Form, "edit_min_3", {.Text = "0", .Left = 341, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit edit_max_3{Form, "edit_max_3", {.Text = "1000", .Left = 383, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit Edit_mid_3{Form, "Edit_mid_3", {.Text = "1", .Left = 425, .Top = 20, .Width = 20, .Height = 20}};
platform::ComboBox ELF_min_3{Form, "ELF_min_3", {.Visible = false, .Left = 341, .Top = 20, .Width = 42, .Height = 20}};
platform::ComboBox ELF_max_3{Form, "ELF_max_3", {.Visible = false, .Left = 383, .Top = 20, .Width = 42, .Height = 20}};
platform::Panel Panel3{Form, "Panel3", {.BevelOuter = platform::Bevel::Lowered, .Left = 341, .Top = 40, .Width = 132, .Height = 24}};
platform::ComboBox ComboBox_4{Form, "ComboBox_4", {.Text = "要素番号で選択", .Left = 495, .Top = 0, .Width = 152, .Height = 20}};
platform::Edit Edit_min_4{Form, "Edit_min_4", {.Text = "0", .Left = 495, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit Edit_max_4{Form, "Edit_max_4", {.Text = "0", .Left = 537, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit Edit_mid_4{Form, "Edit_mid_4", {.Text = "1", .Left = 579, .Top = 20, .Width = 20, .Height = 20}};
platform::ComboBox ELF_min_4{Form, "ELF_min_4", {.Visible = false, .Left = 495, .Top = 20, .Width = 42, .Height = 20}};
platform::ComboBox ELF_max_4{Form, "ELF_max_4", {.Visible = false, .Left = 537, .Top = 20, .Width = 42, .Height = 20}};
platform::Panel Panel4{Form, "Panel4", {.BevelOuter = platform::Bevel::Lowered, .Left = 495, .Top = 40, .Width = 132, .Height = 24}};
platform::ComboBox ComboBox_5{Form, "ComboBox_5", {.Text = "要素属性番号で選択", .Left = 649, .Top = 0, .Width = 152, .Height = 20}};
platform::Edit Edit_min_5{Form, "Edit_min_5", {.Text = "0", .Left = 649, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit Edit_max_5{Form, "Edit_max_5", {.Text = "0", .Left = 691, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit edit_mid_5{Form, "edit_mid_5", {.Text = "1", .Left = 733, .Top = 20, .Width = 20, .Height = 20}};
platform::ComboBox ELF_min_5{Form, "ELF_min_5", {.Visible = false, .Left = 649, .Top = 20, .Width = 42, .Height = 20}};
platform::ComboBox ELF_max_5{Form, "ELF_max_5", {.Visible = false, .Left = 691, .Top = 20, .Width = 42, .Height = 20}};
platform::Panel Panel5{Form, "Panel5", {.BevelOuter = platform::Bevel::Lowered, .Left = 649, .Top = 40, .Width = 132, .Height = 24}};
platform::ComboBox ComboBox_6{Form, "ComboBox_6", {.Text = "材料番号で選択", .Left = 803, .Top = 0, .Width = 152, .Height = 20}};
platform::Edit edit_min_6{Form, "edit_min_6", {.Text = "0", .Left = 803, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit Edit_max_6{Form, "Edit_max_6", {.Text = "0", .Left = 845, .Top = 20, .Width = 42, .Height = 20}};
platform::Edit edit_mid_6{Form, "edit_mid_6", {.Text = "1", .Left = 887, .Top = 20, .Width = 20, .Height = 20}};
platform::ComboBox ELF_min_6{Form, "ELF_min_6", {.Visible = false, .Left = 803, .Top = 20, .Width = 42, .Height = 20}};
platform::ComboBox ELF_max_6{Form, "ELF_max_6", {.Visible = false, .Left = 845, .Top = 20, .Width = 42, .Height = 20}};
platform::Panel Panel6{Form, "Panel6", {.BevelOuter = platform::Bevel::Lowered, .Left = 803, .Top = 40, .Width = 132, .Height = 24}};
// Region boxes and order labels at the right end of each column (hidden until a filter shows
// them).
platform::Panel Checkbox1{Form, "Checkbox1", {.Color = platform::clRed, .Visible = false, .Left = 170, .Top = 40, .Width = 14, .Height = 12}};
platform::Panel label1{Form, "label1", {.Visible = false, .Left = 170, .Top = 52, .Width = 14, .Height = 12}};
platform::Panel Checkbox2{Form, "Checkbox2", {.Color = platform::clRed, .Visible = false, .Left = 321, .Top = 40, .Width = 14, .Height = 12}};
platform::Panel label2{Form, "label2", {.Visible = false, .Left = 321, .Top = 52, .Width = 14, .Height = 12}};
platform::Panel Checkbox3{Form, "Checkbox3", {.Color = platform::clRed, .Visible = false, .Left = 475, .Top = 40, .Width = 14, .Height = 12}};
platform::Panel label3{Form, "label3", {.Visible = false, .Left = 475, .Top = 52, .Width = 14, .Height = 12}};
platform::Panel Checkbox4{Form, "Checkbox4", {.Color = platform::clRed, .Visible = false, .Left = 629, .Top = 40, .Width = 14, .Height = 12}};
platform::Panel label4{Form, "label4", {.Visible = false, .Left = 629, .Top = 52, .Width = 14, .Height = 12}};
platform::Panel Checkbox5{Form, "Checkbox5", {.Color = platform::clRed, .Visible = false, .Left = 783, .Top = 40, .Width = 14, .Height = 12}};
platform::Panel label5{Form, "label5", {.Visible = false, .Left = 783, .Top = 52, .Width = 14, .Height = 12}};
platform::Panel checkbox6{Form, "checkbox6", {.Color = platform::clRed, .Visible = false, .Left = 937, .Top = 40, .Width = 14, .Height = 12}};
platform::Panel label6{Form, "label6", {.Visible = false, .Left = 937, .Top = 52, .Width = 14, .Height = 12}};
platform::ComboBox elf_real_4{Form, "elf_real_4", {.Visible = false, .Left = 4, .Top = 500, .Width = 50,
                                                    .Height = 20}};

StripColumn strip_column(int k) {
  switch (k) {
    case 1: return {ComboBox_1, Edit_min_1, Edit_max_1, Edit_mid_1, ELF_min_1, ELF_max_1, Panel1, Checkbox1, label1};
    case 2: return {ComboBox_2, Edit_min_2, Edit_max_2, Edit_mid_2, ELF_min_2, ELF_max_2, Panel2, Checkbox2, label2};
    case 3: return {ComboBox_3, edit_min_3, edit_max_3, Edit_mid_3, ELF_min_3, ELF_max_3, Panel3, Checkbox3, label3};
    case 4: return {ComboBox_4, Edit_min_4, Edit_max_4, Edit_mid_4, ELF_min_4, ELF_max_4, Panel4, Checkbox4, label4};
    case 5: return {ComboBox_5, Edit_min_5, Edit_max_5, edit_mid_5, ELF_min_5, ELF_max_5, Panel5, Checkbox5, label5};
    case 6: return {ComboBox_6, edit_min_6, Edit_max_6, edit_mid_6, ELF_min_6, ELF_max_6, Panel6, checkbox6, label6};
    default: throw std::out_of_range("strip column " + std::to_string(k));
  }
}

std::string buf_atai;

namespace {

// Clicking a region box, or the order label of a column whose region box is shown, makes
// that column's result the evaluation region.
void wire_region_boxes() {
  for (int k = 1; k <= kStripColumns; ++k) {
    const StripColumn c = strip_column(k);
    c.region_box.OnClick = [k](platform::Widget&) { E_Check(k); };
    c.order_label.OnClick = [k](platform::Widget&) {
      if (strip_column(k).region_box.Visible) E_Check(k);
    };
  }
}

const bool kWired = (wire_region_boxes(), true);

}  // namespace

}  // namespace rv::TForm4
