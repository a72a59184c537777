/*
 * Builds the selection strip form: a few controls of its own and six columns that repeat the same
 * fifteen controls under numbered names. The widgets are namespace-level objects, so other code
 * reaches them directly as TForm4::Edit1, or by column number through strip_column, which gathers
 * the controls of one column into a StripColumn. Within a column, several controls occupy the same
 * place and the alternatives start hidden. The only value that the reset here restores is
 * buf_atai; texts and visibility of the widgets are left as they are.
 */
#include "selection/selection_strip.h"

#include <stdexcept>

#include "selection/strip_column_model.h"
#include "shell/start_values.h"

namespace rv::TForm4 {

using platform::Bevel;
using platform::ComboBox;
using platform::Edit;
using platform::Panel;
using platform::clRed;
using platform::clWhite;

namespace {
// Both colours are darker than a full 255 channel and carry white captions on the select buttons.
// The marker panels use the platform's clRed instead, so changing kRedButton does not change them.
constexpr platform::TColor kBlueButton = platform::rgb(0, 0, 200);
constexpr platform::TColor kRedButton = platform::rgb(200, 0, 0);
}  // namespace

// The Japanese design geometry; the column count and the hover layout move the columns.
platform::Form Form{"Form4", {.Caption = "要素・節点選択　表示", .Left = 200, .Top = 0, .Width = 1393, .Height = 92}};
// Each control takes Form in its constructor, and objects in one file are constructed in
// declaration order, so Form has to stay above all of them. This panel and v_zahyou stand left of
// column 1, which starts at 36, and belong to no StripColumn.
Panel v_bangou{Form, "v_bangou", {.Caption = "番号", .BevelOuter = Bevel::Raised, .Left = 1, .Top = 0, .Width = 29, .Height = 20}};
Panel v_zahyou{Form, "v_zahyou", {.Caption = "座標", .BevelOuter = Bevel::Raised, .Left = 1, .Top = 20, .Width = 29, .Height = 20}};
// Ends at 46 + 23 = 69, a little below the column button panels, which end at 40 + 24 = 64.
platform::Button BitBtn1{Form, "BitBtn1", {.Caption = "□", .Left = 1, .Top = 46, .Width = 28, .Height = 23}};
// Top of a stack of four controls at left 495: this caption at 0 to 12, Edit1 to 32, Edit2 to 52
// and e_scale to 65. Column 4 has the same left edge, so at these design positions the stack and
// that column overlap; one of them has to be moved or hidden when both are in use.
Panel e_sunpou{Form, "e_sunpou", {.Caption = "許容値", .Left = 495, .Top = 0, .Width = 46, .Height = 12}};
// Shows the coordinate tolerance. The text equals the start value of node_tolerance, and
// start_selection_run writes it again at each run start.
Edit Edit1{Form, "Edit1", {.Text = "0.01", .Enabled = false, .Left = 495, .Top = 12, .Width = 46, .Height = 20}};
// Shows the divisor of written node coordinates, out_coord_scale, and is likewise rewritten by
// start_selection_run. It is read-only as well as disabled, so enabling it alone does not make it
// editable.
Edit Edit2{Form, "Edit2", {.Text = "1.00", .Enabled = false, .ReadOnly = true, .Left = 495, .Top = 32, .Width = 46, .Height = 20}};
// Caption of Edit2, placed below its field, whereas the caption of Edit1 is above.
// start_selection_run sets its font colour back to black.
platform::Label e_scale{Form, "e_scale", {.Caption = "寸法倍率", .Left = 495, .Top = 52, .Width = 46, .Height = 13}};

// Column 1.
ComboBox ComboBox_1{Form, "ComboBox_1", {.Text = "全ての節点要素を選択", .Left = 36, .Top = 0, .Width = 152, .Height = 20}};
// Second row of the column, filling the 152 pixels under the combo box: minimum at 36 to 78,
// maximum to 120, the narrow third field from 119 to 139 and smode_1 to 188. The third field
// covers one pixel of the maximum so that the borders meet.
Edit Edit_min_1{Form, "Edit_min_1", {.Text = "0", .Left = 36, .Top = 20, .Width = 42, .Height = 20}};
Edit Edit_max_1{Form, "Edit_max_1", {.Text = "0", .Left = 78, .Top = 20, .Width = 42, .Height = 20}};
// Starts at "1" while minimum and maximum start at "0"; the same holds for the third field of each
// column.
Edit Edit_mid_1{Form, "Edit_mid_1", {.Text = "1", .Left = 119, .Top = 20, .Width = 20, .Height = 20}};
ComboBox smode_1{Form, "smode_1", {.Text = "全体", .Left = 139, .Top = 20, .Width = 49, .Height = 20}};
// Covers exactly the three edit fields, 36 + 103 = 139, and leaves smode_1 free. It starts hidden;
// showing it calls for hiding the fields beneath.
ComboBox Combo_NE_1{Form, "Combo_NE_1", {.Text = "節点・要素セット", .Visible = false, .Left = 36, .Top = 20, .Width = 103, .Height = 20}};
// Same rectangle as Edit_min_1, as ELF_max_1 has that of Edit_max_1. The pair replaces only these
// two fields, so Edit_mid_1 can stay visible beside it.
ComboBox ELF_min_1{Form, "ELF_min_1", {.Visible = false, .Left = 36, .Top = 20, .Width = 42, .Height = 20}};
ComboBox ELF_max_1{Form, "ELF_max_1", {.Visible = false, .Left = 78, .Top = 20, .Width = 42, .Height = 20}};
// Holds four buttons of 31 pixels: 4 + 4 * 31 = 128, which leaves a margin of 4 on the right of
// the 132 as on the left.
Panel Panel1{Form, "Panel1", {.BevelOuter = Bevel::Lowered, .Left = 36, .Top = 40, .Width = 132, .Height = 24}};
// Left and Top count from Panel1, passed as the last argument, not from the form. That is why the
// buttons of all six columns have the same coordinates and why moving a column only has to move
// its panel.
Panel nsel_b_1{Form, "nsel_b_1", {.Caption = "節点", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 4, .Top = 2, .Width = 31, .Height = 20}, &Panel1};
Panel nsel_r_1{Form, "nsel_r_1", {.Caption = "節点", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 35, .Top = 2, .Width = 31, .Height = 20}, &Panel1};
// The colour order is blue, red, red, blue: the two red buttons are neighbours, nodes on the left
// and elements on the right. Position alone therefore does not tell the colour of a pair's first
// button.
Panel esel_r_1{Form, "esel_r_1", {.Caption = "要素", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 66, .Top = 2, .Width = 31, .Height = 20}, &Panel1};
Panel esel_b_1{Form, "esel_b_1", {.Caption = "要素", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 97, .Top = 2, .Width = 31, .Height = 20}, &Panel1};
// A plain coloured Panel, not a check box control, so it has no checked state of its own to read.
// It begins 6 pixels after Panel1, at 174, and ends at 188 in line with the combo box.
Panel Checkbox1{Form, "Checkbox1", {.Color = clRed, .Visible = false, .Left = 174, .Top = 40, .Width = 14, .Height = 9}};
// Continues directly under Checkbox1, from 49 to 65, with the same left edge and width. It also
// starts hidden.
Panel label1{Form, "label1", {.Visible = false, .Left = 174, .Top = 49, .Width = 14, .Height = 16}};
// Column 2.
ComboBox ComboBox_2{Form, "ComboBox_2", {.Text = "座標で選択　X", .Left = 187, .Top = 0, .Width = 152, .Height = 20}};
// The offsets inside the column are those of column 1, shifted by 151; from here on the columns
// are 154 apart (187, 341, 495, 649, 803). The smaller first step makes column 1 end at 188, one
// pixel into this one.
Edit Edit_min_2{Form, "Edit_min_2", {.Text = "0", .Left = 187, .Top = 20, .Width = 42, .Height = 20}};
// The two coordinate columns, this one and column 3, start with the range 0 to 1000; the others
// start with 0 to 0.
Edit Edit_max_2{Form, "Edit_max_2", {.Text = "1000", .Left = 229, .Top = 20, .Width = 42, .Height = 20}};
Edit Edit_mid_2{Form, "Edit_mid_2", {.Text = "1", .Left = 270, .Top = 20, .Width = 20, .Height = 20}};
ComboBox smode_2{Form, "smode_2", {.Text = "全体", .Left = 290, .Top = 20, .Width = 49, .Height = 20}};
// Spelled with a small c, unlike the same control in the other columns. C++ names are
// case-sensitive, so code that builds on the numbering should go through strip_column.
ComboBox combo_NE_2{Form, "combo_NE_2", {.Text = "節点・要素セット", .Visible = false, .Left = 187, .Top = 20, .Width = 103, .Height = 20}};
ComboBox ELF_min_2{Form, "ELF_min_2", {.Visible = false, .Left = 187, .Top = 20, .Width = 42, .Height = 20}};
ComboBox ELF_max_2{Form, "ELF_max_2", {.Visible = false, .Left = 229, .Top = 20, .Width = 42, .Height = 20}};
Panel Panel2{Form, "Panel2", {.BevelOuter = Bevel::Lowered, .Left = 187, .Top = 40, .Width = 132, .Height = 24}};
Panel nsel_b_2{Form, "nsel_b_2", {.Caption = "節点", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 4, .Top = 2, .Width = 31, .Height = 20}, &Panel2};
Panel nsel_r_2{Form, "nsel_r_2", {.Caption = "節点", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 35, .Top = 2, .Width = 31, .Height = 20}, &Panel2};
Panel esel_r_2{Form, "esel_r_2", {.Caption = "要素", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 66, .Top = 2, .Width = 31, .Height = 20}, &Panel2};
Panel esel_b_2{Form, "esel_b_2", {.Caption = "要素", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 97, .Top = 2, .Width = 31, .Height = 20}, &Panel2};
Panel Checkbox2{Form, "Checkbox2", {.Color = clRed, .Visible = false, .Left = 325, .Top = 40, .Width = 14, .Height = 9}};
Panel label2{Form, "label2", {.Visible = false, .Left = 325, .Top = 49, .Width = 14, .Height = 16}};
// Column 3.
ComboBox ComboBox_3{Form, "ComboBox_3", {.Text = "座標で選択　Y", .Left = 341, .Top = 0, .Width = 152, .Height = 20}};
// This column's minimum and maximum begin with a small e, but its third field does not.
Edit edit_min_3{Form, "edit_min_3", {.Text = "0", .Left = 341, .Top = 20, .Width = 42, .Height = 20}};
Edit edit_max_3{Form, "edit_max_3", {.Text = "1000", .Left = 383, .Top = 20, .Width = 42, .Height = 20}};
Edit Edit_mid_3{Form, "Edit_mid_3", {.Text = "1", .Left = 424, .Top = 20, .Width = 20, .Height = 20}};
ComboBox smode_3{Form, "smode_3", {.Text = "全体", .Left = 444, .Top = 20, .Width = 49, .Height = 20}};
ComboBox Combo_NE_3{Form, "Combo_NE_3", {.Text = "節点・要素セット", .Visible = false, .Left = 341, .Top = 20, .Width = 103, .Height = 20}};
ComboBox ELF_min_3{Form, "ELF_min_3", {.Visible = false, .Left = 341, .Top = 20, .Width = 42, .Height = 20}};
ComboBox ELF_max_3{Form, "ELF_max_3", {.Visible = false, .Left = 383, .Top = 20, .Width = 42, .Height = 20}};
Panel Panel3{Form, "Panel3", {.BevelOuter = Bevel::Lowered, .Left = 341, .Top = 40, .Width = 132, .Height = 24}};
Panel nsel_b_3{Form, "nsel_b_3", {.Caption = "節点", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 4, .Top = 2, .Width = 31, .Height = 20}, &Panel3};
Panel nsel_r_3{Form, "nsel_r_3", {.Caption = "節点", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 35, .Top = 2, .Width = 31, .Height = 20}, &Panel3};
Panel esel_r_3{Form, "esel_r_3", {.Caption = "要素", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 66, .Top = 2, .Width = 31, .Height = 20}, &Panel3};
Panel esel_b_3{Form, "esel_b_3", {.Caption = "要素", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 97, .Top = 2, .Width = 31, .Height = 20}, &Panel3};
Panel Checkbox3{Form, "Checkbox3", {.Color = clRed, .Visible = false, .Left = 479, .Top = 40, .Width = 14, .Height = 9}};
Panel label3{Form, "label3", {.Visible = false, .Left = 479, .Top = 49, .Width = 14, .Height = 16}};
// Column 4.
ComboBox ComboBox_4{Form, "ComboBox_4", {.Text = "要素番号で選択", .Left = 495, .Top = 0, .Width = 152, .Height = 20}};
// Left edge 495 is also that of e_sunpou, Edit1, Edit2 and e_scale above.
Edit Edit_min_4{Form, "Edit_min_4", {.Text = "0", .Left = 495, .Top = 20, .Width = 42, .Height = 20}};
Edit Edit_max_4{Form, "Edit_max_4", {.Text = "0", .Left = 537, .Top = 20, .Width = 42, .Height = 20}};
Edit Edit_mid_4{Form, "Edit_mid_4", {.Text = "1", .Left = 578, .Top = 20, .Width = 20, .Height = 20}};
ComboBox smode_4{Form, "smode_4", {.Text = "全体", .Left = 598, .Top = 20, .Width = 49, .Height = 20}};
ComboBox Combo_NE_4{Form, "Combo_NE_4", {.Text = "節点・要素セット", .Visible = false, .Left = 495, .Top = 20, .Width = 103, .Height = 20}};
ComboBox ELF_min_4{Form, "ELF_min_4", {.Visible = false, .Left = 495, .Top = 20, .Width = 42, .Height = 20}};
ComboBox ELF_max_4{Form, "ELF_max_4", {.Visible = false, .Left = 537, .Top = 20, .Width = 42, .Height = 20}};
Panel Panel4{Form, "Panel4", {.BevelOuter = Bevel::Lowered, .Left = 495, .Top = 40, .Width = 132, .Height = 24}};
// Parented to Panel4; a copied column must have its panel pointer changed along with its names, or
// the buttons land on another column's panel.
Panel nsel_b_4{Form, "nsel_b_4", {.Caption = "節点", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 4, .Top = 2, .Width = 31, .Height = 20}, &Panel4};
Panel nsel_r_4{Form, "nsel_r_4", {.Caption = "節点", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 35, .Top = 2, .Width = 31, .Height = 20}, &Panel4};
Panel esel_r_4{Form, "esel_r_4", {.Caption = "要素", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 66, .Top = 2, .Width = 31, .Height = 20}, &Panel4};
Panel esel_b_4{Form, "esel_b_4", {.Caption = "要素", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 97, .Top = 2, .Width = 31, .Height = 20}, &Panel4};
Panel Checkbox4{Form, "Checkbox4", {.Color = clRed, .Visible = false, .Left = 633, .Top = 40, .Width = 14, .Height = 9}};
Panel label4{Form, "label4", {.Visible = false, .Left = 633, .Top = 49, .Width = 14, .Height = 16}};
// Column 5.
ComboBox ComboBox_5{Form, "ComboBox_5", {.Text = "要素属性番号で選択", .Left = 649, .Top = 0, .Width = 152, .Height = 20}};
Edit Edit_min_5{Form, "Edit_min_5", {.Text = "0", .Left = 649, .Top = 20, .Width = 42, .Height = 20}};
Edit Edit_max_5{Form, "Edit_max_5", {.Text = "0", .Left = 691, .Top = 20, .Width = 42, .Height = 20}};
// Only the third field is spelled with a small e in this column.
Edit edit_mid_5{Form, "edit_mid_5", {.Text = "1", .Left = 732, .Top = 20, .Width = 20, .Height = 20}};
ComboBox smode_5{Form, "smode_5", {.Text = "全体", .Left = 752, .Top = 20, .Width = 49, .Height = 20}};
ComboBox Combo_NE_5{Form, "Combo_NE_5", {.Text = "節点・要素セット", .Visible = false, .Left = 649, .Top = 20, .Width = 103, .Height = 20}};
ComboBox ELF_min_5{Form, "ELF_min_5", {.Visible = false, .Left = 649, .Top = 20, .Width = 42, .Height = 20}};
ComboBox ELF_max_5{Form, "ELF_max_5", {.Visible = false, .Left = 691, .Top = 20, .Width = 42, .Height = 20}};
Panel Panel5{Form, "Panel5", {.BevelOuter = Bevel::Lowered, .Left = 649, .Top = 40, .Width = 132, .Height = 24}};
Panel nsel_b_5{Form, "nsel_b_5", {.Caption = "節点", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 4, .Top = 2, .Width = 31, .Height = 20}, &Panel5};
Panel nsel_r_5{Form, "nsel_r_5", {.Caption = "節点", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 35, .Top = 2, .Width = 31, .Height = 20}, &Panel5};
Panel esel_r_5{Form, "esel_r_5", {.Caption = "要素", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 66, .Top = 2, .Width = 31, .Height = 20}, &Panel5};
Panel esel_b_5{Form, "esel_b_5", {.Caption = "要素", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 97, .Top = 2, .Width = 31, .Height = 20}, &Panel5};
Panel Checkbox5{Form, "Checkbox5", {.Color = clRed, .Visible = false, .Left = 787, .Top = 40, .Width = 14, .Height = 9}};
Panel label5{Form, "label5", {.Visible = false, .Left = 787, .Top = 49, .Width = 14, .Height = 16}};
// Column 6.
ComboBox ComboBox_6{Form, "ComboBox_6", {.Text = "材料番号で選択", .Left = 803, .Top = 0, .Width = 152, .Height = 20}};
// Minimum and third field begin with a small e here, the maximum with a capital one.
Edit edit_min_6{Form, "edit_min_6", {.Text = "0", .Left = 803, .Top = 20, .Width = 42, .Height = 20}};
Edit Edit_max_6{Form, "Edit_max_6", {.Text = "0", .Left = 845, .Top = 20, .Width = 42, .Height = 20}};
Edit edit_mid_6{Form, "edit_mid_6", {.Text = "1", .Left = 886, .Top = 20, .Width = 20, .Height = 20}};
ComboBox smode_6{Form, "smode_6", {.Text = "全体", .Left = 906, .Top = 20, .Width = 49, .Height = 20}};
ComboBox Combo_NE_6{Form, "Combo_NE_6", {.Text = "節点・要素セット", .Visible = false, .Left = 803, .Top = 20, .Width = 103, .Height = 20}};
ComboBox ELF_min_6{Form, "ELF_min_6", {.Visible = false, .Left = 803, .Top = 20, .Width = 42, .Height = 20}};
ComboBox ELF_max_6{Form, "ELF_max_6", {.Visible = false, .Left = 845, .Top = 20, .Width = 42, .Height = 20}};
Panel Panel6{Form, "Panel6", {.BevelOuter = Bevel::Lowered, .Left = 803, .Top = 40, .Width = 132, .Height = 24}};
Panel nsel_b_6{Form, "nsel_b_6", {.Caption = "節点", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 4, .Top = 2, .Width = 31, .Height = 20}, &Panel6};
Panel nsel_r_6{Form, "nsel_r_6", {.Caption = "節点", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 35, .Top = 2, .Width = 31, .Height = 20}, &Panel6};
Panel esel_r_6{Form, "esel_r_6", {.Caption = "要素", .Color = kRedButton, .Font = {.Color = clWhite}, .Left = 66, .Top = 2, .Width = 31, .Height = 20}, &Panel6};
Panel esel_b_6{Form, "esel_b_6", {.Caption = "要素", .Color = kBlueButton, .Font = {.Color = clWhite}, .Left = 97, .Top = 2, .Width = 31, .Height = 20}, &Panel6};
// Small c, unlike Checkbox1 to Checkbox5. The column ends at 941 + 14 = 955, well inside the form
// width of 1393.
Panel checkbox6{Form, "checkbox6", {.Color = clRed, .Visible = false, .Left = 941, .Top = 40, .Width = 14, .Height = 9}};
Panel label6{Form, "label6", {.Visible = false, .Left = 941, .Top = 49, .Width = 14, .Height = 16}};

// This box and memo_macro_3 have the same rectangle in the top left corner, over v_bangou, and
// both start hidden. Despite the number in their names they are not part of column 4 or 3:
// strip_column does not return them.
ComboBox elf_real_4{Form, "elf_real_4", {.Visible = false, .Left = 4, .Top = 0, .Width = 50, .Height = 20}};
platform::ListBox memo_macro_3{Form, "memo_macro_3", {.Visible = false, .Left = 4, .Top = 0, .Width = 50, .Height = 20}};

// Columns count from 1. The members are filled by position, and many neighbours have the same
// type, such as the three edits or the four button panels, so a swapped pair would compile and
// silently exchange two controls. Keep the order equal in every case: combo box, minimum, maximum,
// third field, smode, NE box, ELF pair, button panel, the four buttons from left to right, marker,
// label.
StripColumn strip_column(int k) {
  switch (k) {
    case 1: return {ComboBox_1, Edit_min_1, Edit_max_1, Edit_mid_1, smode_1, Combo_NE_1, ELF_min_1, ELF_max_1, Panel1, nsel_b_1, nsel_r_1, esel_r_1, esel_b_1, Checkbox1, label1};
    case 2: return {ComboBox_2, Edit_min_2, Edit_max_2, Edit_mid_2, smode_2, combo_NE_2, ELF_min_2, ELF_max_2, Panel2, nsel_b_2, nsel_r_2, esel_r_2, esel_b_2, Checkbox2, label2};
    case 3: return {ComboBox_3, edit_min_3, edit_max_3, Edit_mid_3, smode_3, Combo_NE_3, ELF_min_3, ELF_max_3, Panel3, nsel_b_3, nsel_r_3, esel_r_3, esel_b_3, Checkbox3, label3};
    case 4: return {ComboBox_4, Edit_min_4, Edit_max_4, Edit_mid_4, smode_4, Combo_NE_4, ELF_min_4, ELF_max_4, Panel4, nsel_b_4, nsel_r_4, esel_r_4, esel_b_4, Checkbox4, label4};
    case 5: return {ComboBox_5, Edit_min_5, Edit_max_5, edit_mid_5, smode_5, Combo_NE_5, ELF_min_5, ELF_max_5, Panel5, nsel_b_5, nsel_r_5, esel_r_5, esel_b_5, Checkbox5, label5};
    case 6: return {ComboBox_6, edit_min_6, Edit_max_6, edit_mid_6, smode_6, Combo_NE_6, ELF_min_6, ELF_max_6, Panel6, nsel_b_6, nsel_r_6, esel_r_6, esel_b_6, checkbox6, label6};
    // Reached for anything outside 1 to 6: 0, for instance, throws with the text "strip column 0".
    // Callers with a zero-based index have to add 1 first.
    default: throw std::out_of_range("strip column " + std::to_string(k));
  }
}

std::string buf_atai;

namespace {

// Lists buf_atai alone and stands below it, so the string is constructed before it is taken here.
// Another value that should return to its start on a program reset has to be added to this list.
const StartValues kSelectionStripStart(buf_atai);

}  // namespace

// Called by reset_selection_state, which afterwards sets Edit1, Edit2 and the colour of e_scale
// through start_selection_run. Column fields keep whatever they contain.
void reset_selection_strip() { kSelectionStripStart.restore(); }

}  // namespace rv::TForm4
