/*
 * Pushes the values typed in the boxes into the script parameters, reruns the script with them and
 * keeps the undo history of these pushes. Combo_to_jyousuu is the step shared by the build
 * buttons, the apply button and undo or redo: it reads the boxes of the current row, updates
 * parameter and table together and records what changed. A build then rebuilds the parameter list,
 * runs the script and shows the result through kekka_hyouji and show_info_scrip. Button8Click and
 * cancel_mp stop after the push and only redraw the view. History entries and the position in them
 * are changed together, and pushes made while walking the history are not recorded.
 */
#include "params/param_push.h"

#include <algorithm>
#include <cmath>

#include "decks/output_list.h"
#include "heat_exchanger/wall_temperatures.h"
#include "interpreter/expression.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/solver_sweep.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "params/param_comparison.h"
#include "params/param_file_commands.h"
#include "params/param_legend.h"
#include "params/param_panel.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "params/repeat_counts.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "script_window/script_files.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "selection/strip_layout.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/menu_settings.h"
#include "view/projection.h"
#include "runs/after_run.h"
#include "selection/selection_strip.h"
#include "selection/strip_column_model.h"
#include "view/view_state.h"
#include "mesh/element_kind_counts.h"
#include "mesh/element_shape_check.h"

namespace rv {

// One entry per push, holding the cells whose value changed.
std::vector<std::vector<ParamCellChange>> param_hist;
// Number of entries in force: those before it can be undone, those from it on redone. It stays
// between 0 and the size of param_hist.
int param_hist_pos = 0;

namespace {

using words::J;

// Marks a column whose box is hidden or empty, so that Combo_to_jyousuu leaves its parameter
// unchanged.
constexpr double kNoBoxValue = -1000000.0;
// True while an undo or redo pushes: such pushes are not recorded.
bool walking_history = false;

// With three entries and position 2 both buttons show; at 0 only redo does, at 3 only undo. A
// button that is not enabled stays hidden in any case.
void show_history_buttons() {
  TForm17::cancel_1.Visible = TForm17::cancel_1.Enabled && param_hist_pos >= 1;
  TForm17::cancel_2.Visible = TForm17::cancel_2.Enabled && param_hist_pos < static_cast<int>(param_hist.size());
}

// A push that changed nothing makes no entry, so one undo step always alters at least one value.
void record_push(std::vector<ParamCellChange> cells) {
  if (walking_history || cells.empty()) return;
  // A new push ends the redo branch: with five entries and position 3, the last two are dropped
  // and the new one becomes the fourth.
  param_hist.resize(static_cast<std::size_t>(param_hist_pos));
  param_hist.push_back(std::move(cells));
  // At the limit the oldest entry goes; the position is taken from the size afterwards and so
  // stays at the end.
  if (param_hist.size() > static_cast<std::size_t>(kParamHistory)) param_hist.erase(param_hist.begin());
  param_hist_pos = static_cast<int>(param_hist.size());
  TForm17::cancel_1.Color = platform::rgb(205, 255, 255);
  TForm17::cancel_1.Enabled = TForm17::cancel_2.Enabled = true;
  show_history_buttons();
}

// The deck extension, stem and solver that a swept parameter's value chooses.
void follow_sweep(std::int32_t j) {
  for (int s = 1; s <= kSweepSlots; ++s) {
    // The count is stored as a real number; an unused slot rounds to 0 and is skipped.
    const int count = static_cast<int>(std::nearbyint(param_sweep_count[static_cast<std::size_t>(s)]));
    if (count <= 0 || !same_name(param_name[j], param_sweep_name[static_cast<std::size_t>(s)])) continue;
    for (int w = 1; w <= std::min(count, kSweepValues); ++w) {
      // The parameter is rounded down before comparing, so 2.7 still chooses the sweep value 2.
      // The loops do not stop at a match, so with several matches the last one decides.
      if (std::floor(param_value[j]) != std::nearbyint(sweep_value(s, w))) continue;
      const std::string& label = sweep_label(s, w);
      run_deck_ext = label;
      const std::size_t dot = label.rfind('.');
      // Label "plate.inp" gives extension ".inp" and stem "plate". A label without a dot, or with
      // its only dot in front such as ".nas", is taken whole as the extension and leaves the stem
      // alone.
      if (dot != std::string::npos && dot >= 1) {
        run_deck_ext = label.substr(dot);
        run_deck_stem[1] = label.substr(0, dot);
      }
      // An extension not listed here leaves the solver choice as it is, but is still passed to
      // edit_save_set.
      const std::string ext = words::lower(run_deck_ext);
      if (ext == ".nis") TForm1::Rsol_Nis.CheckRadio();
      if (ext == ".nas") TForm1::rsol_nei.CheckRadio();
      if (ext == ".inp") TForm1::rsol_cal.CheckRadio();
      if (ext == ".msh") TForm1::Rsol_Front.CheckRadio();
      if (ext == ".mai" || ext == ".meg") TForm1::rsol_elf.CheckRadio();
      TForm13::edit_save_set(run_deck_ext);
    }
  }
}

// Each command has a button in the main window and one in the parameter window; both change
// together so that they show the same state.
void press(platform::Button& main, platform::Button& window) {
  for (platform::Button* b : {&main, &window}) {
    b->BevelOuter = platform::Bevel::Lowered;
    b->Font.Color = platform::clWhite;
  }
}

void release(platform::Button& main, platform::Button& window) {
  for (platform::Button* b : {&main, &window}) {
    b->BevelOuter = platform::Bevel::Raised;
    b->Font.Color = platform::clBlack;
  }
}

bool build_allowed() {
  // The order matters: keikoku_jikkou_read_para is asked only when the first check raises nothing
  // and the program is not busy.
  if (TForm2::Henka_keikoku() || ui_busy) return false;
  return TForm2::keikoku_jikkou_read_para();
}

}  // namespace

void clear_param_history() {
  param_hist.clear();
  param_hist_pos = 0;
}

// Moves the visible boxes of the current row into parameters, table and history without running
// the script. All boxes are evaluated before the first parameter changes, so a text that names a
// parameter sees the values from before the push, whatever its column.
void TForm1::Combo_to_jyousuu() {
  TForm17::kai[1] = 0;  // a push ends the hold of a series on the previous run's values
  std::array<double, kParamTablePositions + 1> v;
  v.fill(kNoBoxValue);
  const auto& boxes = value_boxes();
  for (int c = 1; c <= kParamTablePositions; ++c) {
    const platform::Edit& box = *boxes[static_cast<std::size_t>(c)];
    if (box.Visible && !box.Text.empty())
      v[static_cast<std::size_t>(c)] = TForm2::Buf_To_Float(0, platform::utf8_to_cp932(box.Text));
  }
  const int k = para_combo.ItemIndex;
  // Item 0 or no choice is no table row, so nothing is pushed.
  if (k < 1 || k > param_table_rows) return;
  std::vector<ParamCellChange> changed;
  std::vector<std::int32_t> swept;
  for (int c = 1; c <= kParamTablePositions; ++c) {
    double value = v[static_cast<std::size_t>(c)];
    const std::string& name = param_table_name[k][c];
    const std::int32_t j = TForm5::jk_to_i(k, c);
    if (value == kNoBoxValue || name.empty() || j <= 0) continue;
    // Integer parameters round halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. This
    // precedes the comparisons, so history and flag see the value actually stored.
    if (is_integer_name(name)) value = round_half_even(value);
    // History compares with the table, the flag with the saved value. With 10 saved, 12 in the
    // table and 10 typed, the change 12 to 10 is recorded while the flag returns to 0.
    if (param_table_value[k][c] != value) changed.push_back({k, c, param_table_value[k][c], value});
    param_table_flag[k][c] = value != param_value_saved[j] ? 1 : 0;
    param_value[j] = value;
    param_table_value[k][c] = value;
    // Collected for every value applied, changed or not, so pushing the same value again still
    // sets the deck extension and solver.
    swept.push_back(j);
  }
  // All cells of the push go in as one entry and are undone together.
  record_push(std::move(changed));
  if (sansho_para_panel.Visible && TForm3::itarget >= 0) TForm3::para_henka_check(0, 0);
  // Runs after the whole row is stored, in column order; where two swept parameters choose a deck,
  // the later column decides.
  for (std::int32_t j : swept) follow_sweep(j);
}

// The full rebuild behind Button1 and Button4. The push has to precede Combo_jyousuu_Shoki, which
// reads the parameters back into the table and refills the list from it; the script runs only
// after that and so starts from the new values.
void TForm1::Set_Click() {
  ui_busy = 1;
  const int remembered = para_combo.ItemIndex;
  TForm4::statusbar3_top_set();
  scr_error_stop = 0;
  TForm13::Para_Edit_E.Color = platform::clWhite;
  TForm13::Para_Panel.Color = platform::clWhite;
  Combo_to_jyousuu();
  Combo_jyousuu_Shoki(false);
  TForm2::Renzoku_c(-1);
  ui_stop = 0;
  sansho_para_panel.Hide();
  TForm2::Macro_jikkou();
  hx::define_wall_temperatures_after_run();
  if (para_combo.Items.size() >= 2) {
    // The run can leave fewer keys than before: item 6 remembered with four items left becomes
    // item 3, the last.
    para_combo.ItemIndex = std::min(remembered, static_cast<int>(para_combo.Items.size()) - 1);
    Combo_set();
  }
  view_mode = 1;
  kekka_hyouji();
  TForm4::statusbar3_end_set();
  TForm5::kihon_set_0();
}

// The rebuild after companion data were read: passing true lets those data replace the fin
// thickness and the two region bounds after the boxes were pushed. Unlike Set_Click it does not
// set the busy flag or reset the error stop, and it enables the grids again at the end.
void TForm1::Set_Click_Qb_read() {
  const int remembered = para_combo.ItemIndex;
  Combo_to_jyousuu();
  Combo_jyousuu_Shoki(true);
  ui_stop = 0;
  sansho_para_panel.Hide();
  TForm2::Macro_jikkou();
  hx::define_wall_temperatures_after_run();
  view_mode = 1;
  kekka_hyouji();
  para_combo.ItemIndex = std::min(remembered, static_cast<int>(para_combo.Items.size()) - 1);
  Combo_set();
  TForm17::StringGrid1.Enabled = true;
  TForm17::StringGrid2.Enabled = true;
  TForm17::h_set();
}

// The final build: it differs from Button4Click in clearing the provisional flag and in keeping
// the undo history.
void TForm1::Button1Click() {
  if (!build_allowed()) return;
  TForm2::Sakusei_Start.Caption = "_";
  scr_provisional = 0;
  ui_stop = 0;
  scr_save_run = 0;
  press(Button1, TForm17::Button1);
  Set_Click();
  show_info_scrip();
  release(Button1, TForm17::Button1);
}

void TForm1::Button4Click() {
  if (!build_allowed()) return;
  TForm2::Sakusei_Start.Caption = "_";
  scr_provisional = 1;
  ui_stop = 0;
  scr_save_run = 0;
  press(Button4, TForm17::Button4);
  TForm2::set_karix();
  // Cleared before Set_Click, whose own push may then become the first entry of the new history.
  clear_param_history();
  Set_Click();
  show_info_scrip();
  release(Button4, TForm17::Button4);
}

// Applies the boxes without running the script, then turns and redraws the view.
void TForm1::Button8Click() {
  if (!ui_busy && TForm2::keikoku_jikkou_read_para()) {
    press(Button8, TForm17::Button8);
    TForm4::WaitTime(0.15);
    param_values_set = true;
    Combo_to_jyousuu();
    // A previous angle no view has, so that the unchanged angles passed to Kaiten do not equal it;
    // cancel_mp does the same.
    view_rot_x_prev = -10000000.0;
    Kaiten(view_rot_x, view_rot_y, view_rot_z);
    byouga_x();
  }
  // Outside the condition, so the buttons come back up even when the push was refused.
  release(Button8, TForm17::Button8);
  Button8.Color = TForm17::Button8.Color = Button1.Color;
}

// Brings strip, panels and legend in line with the model just built. Most steps depend on
// node_count, so a run that produced no nodes opens neither the strip nor the output row.
void TForm1::kekka_hyouji() {
  TForm5::check_g5(0);
  if (node_count > 0 && !yusen_panel.Visible) {
    // A new model: the selection strip takes input again and starts from its first state.
    TForm4::Form4_True(1);
    TForm4::First_show();
    TForm4::show_with_view_window();
  }
  if (param_file_path.empty())
    TForm13::Para_Edit_E.Text = ui_english ? "Not Defined" : "未設定";
  // The output sets the run recorded are offered in their row, under a heading until one is
  // chosen.
  if (node_count > 0 && out_set_count > 0) {
    Combo_OUT.Text = ui_english ? "Node-Element Output" : "節点要素出力-履歴";
    out_panel.Show();
  }
  // A model of solids only, or of shells only, lets the colour dialog offer its own item.
  if (node_count > 0 && !elem_check_failed) TForm3::solid_only_check();
  // The legend goes into the view's picture whether or not the view is drawn (a command-line
  // run draws none), so the picture saved beside each deck shows it.
  if (node_count > 0 && elem_count > 0 && !elem_check_failed) Para_out_x();
  if (param_count == 0) Panel26.Hide();
  // Item 0 is no table row, so the choice is held between 1 and the last item: with five items, 0
  // becomes 1 and 9 becomes 4.
  if (para_combo.Items.size() >= 2) Combo_set2(std::clamp(para_combo.ItemIndex, 1, static_cast<int>(para_combo.Items.size()) - 1));
  show_history_buttons();
  TForm17::h_set();
}

namespace {

// The run's total time and the "finished" texts of the status bars. A run that found no
// script ran nothing and timed nothing: its error stays in view and no total is claimed.
void show_script_run_finished() {
  using namespace TForm1;
  const std::int64_t elapsed = platform::clock().now_ms() - scr_start_tick;
  // Limited before the narrowing cast: a negative difference counts as 0 and a very long one as
  // the largest 32-bit value.
  const std::string time = TForm4::Time_Time_S100(static_cast<std::int32_t>(std::clamp<std::int64_t>(elapsed, 0, INT32_MAX)));
  if (!StatusBar1.Panels.empty())
    StatusBar1.Panels[0].Text = platform::cp932_to_utf8(ui_english ? " Processing Script has finished  Total Time=" + time
                                                                   : J(" 形状作成が完了しました　所要時間 =") + time);
  const std::string status = StatusBar3.Panels.size() >= 2 ? platform::utf8_to_cp932(StatusBar3.Panels[1].Text) : "";
  // Skips two bytes and compares four, which are the two double-byte characters in CP932. The
  // length test keeps substr from starting behind the end of a short text.
  const bool error_shown = status.size() >= 6 && status.substr(2, 4) == J("エラ");
  if (StatusBar3.Panels.size() >= 2 && !error_shown)
    StatusBar3.Panels[1].Text = platform::cp932_to_utf8(ui_english ? std::string("  Processing Script has finished")
                                                                   : J(" スクリプト処理を完了しました"));
  if (!TForm2::macro6.Checked) TForm13::Total_Time.Text = platform::cp932_to_utf8(time);
}

}  // namespace

// Called after Set_Click by both build buttons. A refused run skips the time and the "finished"
// texts, but the counts are still written.
void TForm1::show_info_scrip() {
  TForm13::Para_Panel.Show();
  TForm13::Para_Edit_E.Show();
  if (!scr_run_refused) show_script_run_finished();
  TForm13::sver_inf.Caption = ui_english ? "Script info." : " スクリプトバージョン";
  const auto n = [](std::int64_t v) { return std::to_string(v); };
  TForm13::Data_Scrip_Model.Text = platform::cp932_to_utf8(
      ui_english ? "  Num. of script processed=" + n(scr_msg_calls) + "  Parameter=" + n(param_count) +
                       " temporary=" + n(var_count - 1) + " array=" + n(var_array_count) + " node_elem_set=" + n(set_count)
                 : J(" スクリプト総処理数=") + n(scr_msg_calls) + J(" パラメータ=") + n(param_count) + J(" 変数=") +
                       n(var_count - 1) + J(" 配列=") + n(var_array_count) + J(" 節点/要素セット=") + n(set_count));
  TForm13::Edit8.Text = platform::cp932_to_utf8(
      ui_english ? "  Number of output Files=" + n(out_file_count) + "     Number of output process=" + n(out_count)
                 : J(" ソルバー用データ　出力数=") + n(out_file_count) + J("    　 出力総処理数=") + n(out_count));
  // The parameter window offers the saves the main menu offers.
  if (Output_2.Enabled) TForm17::save.Show();
  if (Output_1.Enabled) TForm17::uwagaki.Show();
  if (para_combo.Left > 10) Panel26.Show();
  // Ends the "_" that the build buttons put there before the run.
  TForm2::Sakusei_Start.Caption.clear();
}

// Walks one step through the history, back for a negative jpm or 0 and forward for a positive one.
// With three entries and position 2, undo writes the old values of the second entry and goes to 1;
// redo writes the new values of the third and goes to 3.
void TForm17::cancel_mp(int jpm) {
  const bool redo = jpm > 0;
  const int entry = redo ? param_hist_pos : param_hist_pos - 1;  // 0-based entry used
  if (entry < 0 || entry >= static_cast<int>(param_hist.size())) {
    show_history_buttons();
    return;
  }
  platform::Panel& button = redo ? cancel_2 : cancel_1;
  button.BevelOuter = platform::Bevel::Lowered;
  TForm4::WaitTime_2(-0.5);
  const auto& cells = param_hist[static_cast<std::size_t>(entry)];
  // Has to cover the push below: a recorded undo would cut off the entries that redo needs.
  walking_history = true;
  // Fills the boxes with the row's present values first; the entry's cells are then written over
  // them, so columns not in the entry are pushed unchanged.
  TForm1::Combo_set2(cells.front().row);
  for (const ParamCellChange& cell : cells) {
    // The boxes show one row at a time, and Combo_to_jyousuu records cells of one row only, so the
    // first cell's row stands for the entry.
    if (cell.row != cells.front().row || cell.column < 1 || cell.column > kParamTablePositions) continue;
    platform::Edit& box = *TForm1::value_boxes()[static_cast<std::size_t>(cell.column)];
    if (box.Visible) box.Text = general_real_text(redo ? cell.after : cell.before);
  }
  TForm1::Combo_to_jyousuu();
  walking_history = false;
  // Moved only after the push, as entry was worked out from the old position; the buttons are then
  // shown for the new one.
  param_hist_pos = redo ? param_hist_pos + 1 : param_hist_pos - 1;
  view_rot_x_prev = -10000000.0;
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
  TForm1::byouga_x();
  button.BevelOuter = platform::Bevel::Raised;
  show_history_buttons();
}

void TForm17::cancel_1Click() { cancel_mp(-1); }
void TForm17::cancel_2Click() { cancel_mp(1); }

}  // namespace rv
