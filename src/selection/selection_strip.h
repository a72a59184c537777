// The selection strip: the tool window of up to six filter columns that show nodes and
// elements by criteria, with the node-number and axis toggles and the tolerance field.
#pragma once

#include <string>

#include "platform/widgets.h"

namespace rv::TForm4 {

extern platform::Form Form;
extern platform::Panel v_bangou;  // "番号": node numbers instead of marks while lowered
extern platform::Panel v_zahyou;  // "座標": axes shown while lowered
extern platform::Button BitBtn1;  // opens or closes the image capture window
extern platform::Panel e_sunpou;  // "許容値": caption of Edit1
extern platform::Edit Edit1;      // selection tolerance
extern platform::Edit Edit2;      // coordinate divisor of written node cards
extern platform::Label e_scale;   // caption of Edit2; red while the temp mark is set

// The six filter columns. Other windows address their controls by these names, irregular
// capitalisation included: criterion list, lower, upper and step edits, mode list, named-set
// list, the two value lists laid over the lower and upper edits, the button panel with its
// node buttons (blue, red) and element buttons (red, blue), region box and order label.
extern platform::ComboBox ComboBox_1, ComboBox_2, ComboBox_3, ComboBox_4, ComboBox_5, ComboBox_6;
extern platform::Edit Edit_min_1, Edit_min_2, edit_min_3, Edit_min_4, Edit_min_5, edit_min_6;
extern platform::Edit Edit_max_1, Edit_max_2, edit_max_3, Edit_max_4, Edit_max_5, Edit_max_6;
extern platform::Edit Edit_mid_1, Edit_mid_2, Edit_mid_3, Edit_mid_4, edit_mid_5, edit_mid_6;
extern platform::ComboBox smode_1, smode_2, smode_3, smode_4, smode_5, smode_6;
extern platform::ComboBox Combo_NE_1, combo_NE_2, Combo_NE_3, Combo_NE_4, Combo_NE_5, Combo_NE_6;
extern platform::ComboBox ELF_min_1, ELF_min_2, ELF_min_3, ELF_min_4, ELF_min_5, ELF_min_6;
extern platform::ComboBox ELF_max_1, ELF_max_2, ELF_max_3, ELF_max_4, ELF_max_5, ELF_max_6;
extern platform::Panel Panel1, Panel2, Panel3, Panel4, Panel5, Panel6;
extern platform::Panel nsel_b_1, nsel_b_2, nsel_b_3, nsel_b_4, nsel_b_5, nsel_b_6;
extern platform::Panel nsel_r_1, nsel_r_2, nsel_r_3, nsel_r_4, nsel_r_5, nsel_r_6;
extern platform::Panel esel_r_1, esel_r_2, esel_r_3, esel_r_4, esel_r_5, esel_r_6;
extern platform::Panel esel_b_1, esel_b_2, esel_b_3, esel_b_4, esel_b_5, esel_b_6;
// Region boxes (red while offered) and order labels (the filter step number; red while their
// column is the evaluation region).
extern platform::Panel Checkbox1, Checkbox2, Checkbox3, Checkbox4, Checkbox5, checkbox6;
extern platform::Panel label1, label2, label3, label4, label5, label6;

// Hidden work lists: the numbers of the current value list, as texts; a list of other Parts.
extern platform::ComboBox elf_real_4;
extern platform::ListBox memo_macro_3;

// The controls of column k (1 .. 6).
struct StripColumn {
  platform::ComboBox& criterion;
  platform::Edit& lower;
  platform::Edit& upper;
  platform::Edit& step;
  platform::ComboBox& mode;
  platform::ComboBox& sets;
  platform::ComboBox& value_min;
  platform::ComboBox& value_max;
  platform::Panel& buttons;
  platform::Panel& node_blue;
  platform::Panel& node_red;
  platform::Panel& elem_red;
  platform::Panel& elem_blue;
  platform::Panel& region_box;
  platform::Panel& order_label;
};
StripColumn strip_column(int k);
constexpr int kStripColumns = 6;

// Range text of the last element range selection, shown in the element command's message.
extern std::string buf_atai;
// Puts the strip's values back to their start values.
void reset_selection_strip();

// Lays the value lists of column |k| over its lower and upper edits, filled from
// elf_real_4. A negative k keeps the current picks; a positive k keeps them only when both
// are numbers of the list, otherwise both lists show its first item.
void elf_set(int k);

}  // namespace rv::TForm4
