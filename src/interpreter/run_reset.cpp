#include "interpreter/run_reset.h"

#include <algorithm>
#include <ctime>

#include "decks/decks_reset.h"
#include "heat_exchanger/fin_block.h"
#include "heat_exchanger/temperature_sensors.h"
#include "params/param_comparison.h"
#include "params/param_file_commands.h"
#include "params/param_study_state.h"
#include "interpreter/card_templates.h"
#include "interpreter/output_records.h"
#include "interpreter/parameter_commands.h"
#include "decks/solver_code.h"
#include "mesh/coordinate_systems.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_variables.h"
#include "interpreter/solver_sweep.h"
#include "interpreter/words.h"
#include "mesh/mesh_reset.h"
#include "selection/selection_list_window.h"
#include "selection/selection_model.h"
#include "selection/strip_region.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "view/view_layout.h"
#include "view/view_layout_language.h"
#include "interpreter/quadratic_window.h"
#include "interpreter/run_model.h"
#include "shell/ui_flags.h"
#include "view/area_volume_panel.h"
#include "view/main_window.h"
#include "params/param_picture_window.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "shell/empty_window.h"
#include "view/image_capture_window.h"

namespace rv {

namespace {

using words::J;

std::string clock_text() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

void reset_run_control(bool set_combo) {
  ui_stop = 0;
  scr_error_stop = 0;
  scr_error_written = 0;
  scr_file_count = 0;
  TForm2::clear_run_messages();
  TForm2::List_Shori_File.Items.clear();
  TForm1::Edit11.Visible = false;
  TForm1::Combo_NE.Items.clear();
  TForm1::Combo_men.Items.clear();
  // The output sets of an earlier run are gone with it: their row waits for this run's sets.
  TForm1::Combo_OUT.Clear();
  TForm1::out_panel.Hide();
  // Every line and every file number: a reset leaves no link of an earlier run behind.
  clear_memo_to_vlist(0, kXrefLines, 1, kScriptFiles);
  scr_quit_count[0] = 0;
  scr_if_depth = 0;
  scr_if_open.fill(0);
  scr_if_taken.fill(1);
  scr_loop_active.fill(false);
  for (int k = 1; k <= kLoopLevels; ++k) {
    scr_loop_first[k] = 1;
    scr_loop_last[k] = 1;
    scr_loop_line[k] = 0;
  }
  scr_rapid_mode = scr_interp_shortest = scr_file_input_used = 0;
  scr_side_block_mode = 0;
  scr_reverse_new = 0;
  scr_version = 0.0;
  if (set_combo) scr_start_time_text = clock_text();
  scr_end_time_text = scr_start_time_text;
  scr_start_tick = platform::clock().now_ms();
  scr_phase_time.fill(0);
  scr_csys = {};
  res_kind = 0;
  TForm1::Panel44.Visible = false;
  TForm1::taiseki_on(false);
  if (!TForm1::StatusBar3.Panels.empty())
    TForm1::StatusBar3.Panels[0].Text =
        ui_english ? " Start processing macro command. " : platform::cp932_to_utf8(J("　スクリプト処理開始"));
}

// The windows that belong to the model a run replaces: the capture window, the parameter
// picture, the post-processing panel and the two empty tool windows.
void close_model_windows() {
  for (platform::Form* form : {&TForm8::Form, &TForm14::Form, &TForm11::Form, &TForm9::Form, &TForm10::Form})
    if (form->Visible) form->Close();
}

}  // namespace

void TForm2::Trace_Shokica(bool set_combo) {
  reset_run_control(set_combo);
  reset_output_list();
  start_decks_run();
  run_model::clear_for_run();
  reset_card_checks();
  reset_parameter_commands();
  TForm3::sansho_clear();
  start_solver_sweep_run();
  start_run_script_values();
  reset_mesh_state();
  clear_fin_wall_table();
  hx_title_v13 = 10000;  // the sensor display opens only from a title line above it
  selection::start_selection_run();
  TForm6::start_run();
  // Every run starts with the whole model as the evaluation region.
  TForm4::E_Check(0);
  // A contour picture, its legend and its extreme-value mark belong to the model they were
  // drawn on, not to the one the run (or a read) puts in its place.
  res_contour_shown = false;
  close_model_windows();
  // Every run sets the window captions and lays the main window out again.
  TForm1::caption_set();
  TForm1::Form1_resize_je();
}

void TForm2::Trace_Shokica_prepost() {
  TForm6::start_prepost_run();
  clear_memo_to_vlist(0, 1000, 1, 1);
  scr_quit_count[0] = 0;
  scr_provisional = TForm2::quit_combo.ItemIndex == 1;
  if (scr_provisional) set_karix();
  TForm1::Edit11.Visible = false;
  scr_error_stop = 0;
}

void TForm2::Trace_end() {
  for (int k = 1; k <= kIfLevels; ++k) {
    scr_if_open[k] = 0;
    scr_if_taken[k] = 1;
  }
  scr_loop_active.fill(false);
  // The changes pushed for this run are spent; the next push compares with this run's values,
  // unless a repeated-run series holds the values it started from.
  for (std::int32_t j = 1; j <= param_count; ++j) param_changed[j] = 0;
  for (int k = 1; k <= param_table_rows; ++k) param_table_flag[k].fill(0);
  if (TForm17::kai[1] == 0) {
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(param_count, 0)) + 1, param_value.size(),
                                    param_value_saved.size()});
    std::copy_n(param_value.begin(), n, param_value_saved.begin());
  }
  run_model::reset_select_floors();
}

}  // namespace rv
