/*
 * Carries the parameter table into the script's parameter list and shows a chosen table row in the
 * main window's value boxes and the parameter window's editors. For a rerun, Combo_jyousuu_Shoki
 * reads the present values into the table, then empties the list and refills it from the table.
 * For display, Combo_set2 fills the boxes of one row and copies them to the editors, while
 * Combo_set calls it for the combo's current item and moves the grid along. Combo items and table
 * rows share their numbers from 1 on, whereas grid rows start at 0.
 */
#include "params/param_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "heat_exchanger/companion_tables.h"
#include "interpreter/expression.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "params/output_item_text.h"
#include "params/param_comparison.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "platform/encoding.h"
#include "selection/selection_model.h"
#include "shell/number_text.h"
#include "shell/capacities.h"
#include "heat_exchanger/hx_state.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/panel_layout.h"
#include "params/param_legend.h"

namespace rv {

namespace {

bool cell_named(int r, int c) {
  const std::string& n = param_table_name[r][c];
  return !n.empty() && n != " ";
}

// The slot among parameters 1..count whose name equals `name` (the last such), 0 for none.
std::int32_t parameter_slot(const std::string& name, std::int32_t count) {
  // Searching from the top down makes the first hit the last of several equal names.
  for (std::int32_t j = count; j >= 1; --j)
    if (same_name(param_name[j], name)) return j;
  return 0;
}

// The rebuild after a companion-data read: the fin thickness and the two bounds of the
// combustion region come from the companion data.
void take_companion_value(const std::string& name, double& value) {
  if (name == "fint") value = std::abs(hx_fin_thickness());
  if (name == "dd_z1_shoki") value = hx_head_values[77][0];
  if (name == "dd_z2_shoki") value = hx_head_values[77][4];
}

// These parameters have second copies among the heat-exchanger variables. They are set while the
// list is rebuilt, so they agree with the values the rerun starts from.
void copy_heat_exchanger_value(const std::string& name, double value) {
  if (name == "sui_atu_qqb") hx_title_v5 = value;
  if (name == "shoki_ondo_qb") hx_ref_temp = value;
  if (name == "HEAT_S") hx_heat_solver = hx_heat_solver_ref = value;
}

// The font colour of kpanel2 serves as the flag of a running series: black means none.
bool series_running() { return TForm1::kpanel2.Font.Color != platform::clBlack; }

}  // namespace

// A cell outside the table gives 0, the same answer as an unknown name; slots start at 1, so 0 can
// never be a real one.
std::int32_t TForm5::jk_to_i(int j, int k) {
  if (j < 1 || j > kParamTableRows || k < 1 || k > kParamTablePositions) return 0;
  return parameter_slot(param_table_name[j][k], param_count);
}

// Slot 0 is null so that a column number can be used directly as index; loops over the boxes have
// to start at 1.
const std::array<platform::Edit*, 11>& TForm1::value_boxes() {
  static const std::array<platform::Edit*, 11> boxes = {
      nullptr, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
  return boxes;
}

void TForm1::Combo_jyousuu_Shoki(bool fint_read) {
  // Must come before the list is emptied below: the names are evaluated against the parameters
  // that are still there.
  for (int k = 1; k <= param_table_rows; ++k)
    for (int c = 1; c <= kParamTablePositions; ++c)
      if (cell_named(k, c)) param_table_value[k][c] = TForm2::Buf_To_Float(0, param_table_name[k][c]);
  // Clears the lines over the old count, while it is still known; the new list may be shorter and
  // would not reach the slots behind it.
  for (std::int32_t j = 1; j <= param_count; ++j) param_def_at[j].line = 0;
  param_count = 0;
  std::string title;
  for (int k = 1; k <= param_table_rows; ++k) {
    bool first = true;
    for (int c = 1; c <= kParamTablePositions; ++c) {
      if (!cell_named(k, c)) continue;
      const std::string& name = param_table_name[k][c];
      // A name met again shares its slot, and the later cell's value stands. Once the list holds
      // cap_param names, a cell with a new name is passed over.
      std::int32_t j = parameter_slot(name, param_count);
      if (j == 0 && param_count < cap_param) j = ++param_count;
      if (j == 0) continue;
      param_changed[j] = param_table_flag[k][c];
      param_name[j] = name;
      param_value[j] = param_table_value[k][c];
      param_def_at[j].line = 0;
      param_in_table[j] = 1;
      if (fint_read) {
        take_companion_value(name, param_value[j]);
        // The companion value is written back to the table as well, so that table and list do not
        // differ after the rebuild.
        param_table_value[k][c] = param_value[j];
      }
      // Rows with values 1.5, 2 and then 3 give "(1.5,2) (3) "; a row that entered no value adds
      // nothing, not even brackets.
      title += first ? "(" : ",";
      title += general_real_text(param_value[j]);
      first = false;
      copy_heat_exchanger_value(name, param_value[j]);
    }
    if (!first) title += ") ";
  }
  param_names_changed();
  out_title = " Kivun " + title;
}

// Mask "101" shows columns 1 and 3; column 2 is hidden by its "0" and columns 4 onward because the
// mask has ended.
void params::show_columns(const std::string& mask) {
  const auto& boxes = TForm1::value_boxes();
  const auto& edits = TForm3::comparison_edits();
  for (int c = 1; c <= kParamTablePositions; ++c) {
    const bool shown = static_cast<std::size_t>(c) <= mask.size() && mask[static_cast<std::size_t>(c - 1)] == '1';
    boxes[static_cast<std::size_t>(c)]->Visible = shown;
    edits[static_cast<std::size_t>(c)]->Visible = shown;
  }
}

// A list of one item has no row to show, and in a running series the boxes are left alone. An
// index outside the table still passes through, but fills no value boxes.
void TForm1::Combo_set2(int i) {
  if (para_combo.Items.size() <= 1 || series_running()) return;
  TForm17::Edit0.Hide();
  for (platform::Button* b : {&Button1, &Button4, &Button8, &TForm17::Button1, &TForm17::Button4, &TForm17::Button8})
    b->Show();
  const bool row = i >= 1 && i <= param_table_rows;
  TForm3::edit_set_ndb(row ? param_table_name[i][0] : std::string());
  if (row && sansho_para_panel.Visible && TForm3::itarget >= 0) TForm3::para_henka_check(0, i);
  if (i >= 0 && i < static_cast<int>(para_combo.Items.size())) {
    para_combo.ItemIndex = i;
    para_combo.Text = para_combo.Items[static_cast<std::size_t>(i)];
  }
  const bool marked = i >= 1 && TForm17::cell_text(TForm17::StringGridc, 0, i - 1) == "*";
  TForm17::StringGridc.Color = marked ? platform::rgb(255, 225, 225) : platform::clWhite;
  const auto& boxes = value_boxes();
  // Hidden boxes keep their old text; Combo_to_jyousuu passes over them as well.
  for (int c = 1; c <= kParamTablePositions && row; ++c)
    if (boxes[static_cast<std::size_t>(c)]->Visible)
      boxes[static_cast<std::size_t>(c)]->Text = general_real_text(TForm2::Buf_To_Float(0, param_table_name[i][c]));
  edit_button_location();
  // With the grid disabled the work ends at the main window, so para_w_set enables the grids
  // before it calls this method.
  if (!TForm17::StringGrid1.Enabled) return;
  const auto& editors = TForm17::value_editors();
  for (int c = 1; c <= kParamTablePositions; ++c) {
    platform::Edit& mine = *editors[static_cast<std::size_t>(c)];
    const platform::Edit& box = *boxes[static_cast<std::size_t>(c)];
    if (mine.Text != box.Text) mine.Text = box.Text;
    if (TForm17::Form.Visible) {
      // Visibility and colour follow the main window's box only while the parameter window is
      // shown; the text is copied in either case.
      mine.Visible = box.Visible;
      mine.Color = box.Color;
    }
  }
  if (TForm17::Form.Visible) {
    TForm17::Edit0.Color = para_combo.Color;
    TForm17::Edit0.Show();
  }
  TForm3::para_style_x();
}

void TForm1::Combo_set() {
  if (para_combo.Items.size() >= 2) Combo_set2(para_combo.ItemIndex);
  if (TForm17::StringGrid1.Enabled) {
    // Combo item n is grid row n - 1; item 0 or no choice (-1) both go to grid row 0.
    const int r = std::clamp(para_combo.ItemIndex - 1, 0, std::max(TForm17::StringGrid1.RowCount, 0));
    platform::move_grid_cell(TForm17::StringGrid1, TForm17::StringGrid1.Col, r);
  }
}

// The legend is drawn after the row is set, since its red line is taken from the combo's current
// item.
void TForm1::para_comboClick() {
  Combo_set();
  Para_outm(false);
}

void TForm1::EditkClick() {
  const std::string text = platform::utf8_to_cp932(Editk.Text);
  // Text that is no number leaves both the tolerance and the box colour as they were; the colour
  // therefore shows that a value was taken.
  if (!TForm2::Floatcheck(text)) return;
  node_tolerance = std::strtod(text.c_str(), nullptr);
  Editk.Color = platform::rgb(225, 245, 255);
}

void TForm1::para_jyouhouClick() {
  if (StatusBar3.Panels.size() >= 2) StatusBar3.Panels[1].Text = "** " + para_jyouhou.Text + " **";
}

}  // namespace rv
