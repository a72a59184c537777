/*
 * Runs, registers and removes the scripts behind the 30 launch buttons, and runs a script picked
 * in a file dialog. A launch goes through kidou_jikkou_j: it settles the script path, resets what
 * earlier work left behind, fills the script slots and starts the run only if the file exists. The
 * launch table, the slots and ui_stop are shared with the rest of the program, so they have to be
 * set before the run begins. Script paths are CP932 while widget text is UTF-8, and names are
 * converted on their way between the two.
 */
#include "launchers/launch_runs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "decks/command_line_run.h"
#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "heat_exchanger/hx_state.h"
#include "import/import_entry.h"
#include "interpreter/command_line.h"
#include "interpreter/model_queries.h"
#include "results/post_panel.h"
#include "view/view_layout_language.h"
#include "view/view_state.h"
#include "shell/model_tables.h"
#include "help/help_window.h"
#include "view/image_capture_window.h"
#include "params/param_picture_window.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_state.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "launchers/launch_panel.h"
#include "launchers/prepost_strip.h"
#include "launchers/script_display_panel.h"
#include "launchers/script_window_jumps.h"
#include "launchers/priority_jobs.h"
#include "launchers/priority_monitor.h"
#include "params/param_comparison.h"
#include "params/param_panel.h"
#include "params/param_push.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/repeat_counts.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runs/run_sequence.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "selection/selection_list_window.h"
#include "shell/control_lock.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/number_text.h"
#include "shell/settings_file.h"
#include "view/axes.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/menu_settings.h"
#include "view/view_layout.h"
#include "view/view_navigation.h"

namespace rv::TForm1 {

namespace {

using platform::Widget;
using words::J;

Widget& run_button(int j) { return *launch_buttons()[static_cast<std::size_t>(j)]; }

std::string& launch_path(int j) { return scr_launch_path[static_cast<std::size_t>(j)]; }

void hide_named(platform::Form& form, const char* name) {
  // A name the form does not hold is ignored.
  if (Widget* w = form.find(name)) w->Hide();
}

// The script name a question or the status bar shows: no folder, no extension.
std::string shown_name(const std::string& path) { return TForm2::Aname(path); }

std::string utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

bool ask_yes_no(const std::string& text) {
  return platform::message_box(text, {}, platform::MsgKind::Confirmation, platform::MsgButtons::YesNo) ==
         platform::MsgResult::Yes;
}

std::optional<std::string> choose_file(const std::string& filter, const std::string& folder = {}) {
  platform::FileDialogRequest request;
  request.initial_dir = folder;
  request.filters = {filter};
  return platform::open_file_dialog(request);
}

// Step 2: the number index of the model that a launch replaces.
void clear_node_index() {
  // A negative Nodemax would turn into a huge unsigned number, so it is cut to 0 first; the
  // table's own size is the second limit.
  const auto last = static_cast<std::size_t>(std::max(TForm2::Nodemax(), 0));
  for (std::size_t n = 1; n <= last && n < node_index_of_label.size(); ++n) node_index_of_label[n] = 0;
}

// Steps 3 to 23 of a launch run: the state a previous run, read or study left behind.
void reset_for_launch(int j) {
  // Called for a missing script as well, so pressing an empty launch button still resets these
  // panels, counters and paths.
  if (TForm11::Form.Visible) caption_set();
  TForm18::panel_init_comp();
  TForm18::post_set(-1);
  gokan_c.Color = platform::rgb(255, 255, 195);
  TForm2::quit_1kt.Color = platform::clWhite;
  // The cancel buttons are disabled together with the history, as Kari_jikkou also does.
  clear_param_history();
  for (const char* name : {"cancel_1", "cancel_2"})
    if (Widget* w = TForm17::Form.find(name)) w->Enabled = false;
  TForm6::Form.Hide();
  jyouhou_h.Checked = false;
  TForm13::Edit_Save.Text.clear();
  TForm13::Label6.Font.Color = platform::clYellow;
  path_data_file.clear();
  p_param.Enabled = false;
  para_combo.Hide();
  for (Widget* e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10})
    static_cast<Widget*>(e)->Hide();
  TForm2::Sakusei_Start.Caption = "*";
  scr_quit_count[1] = 1;
  TForm2::quit_1kt.ItemIndex = 0;
  TForm2::quit_1kt.Text = "0";
  TForm2::quit_2kt.ItemIndex = 1;
  TForm2::quit_2kt.Text = "1";
  TForm13::Script_Num.Text = std::to_string(j);
  // Moves the " *" in the register and unregister menus to entry j.
  set_kidou_caption(j);
  TForm3::sansho_clear();
  for (Widget* m : {&settei, &hyouji_k, &hyouji, &Output, &File1, &Version_info, &RfVorel, &Read_Para})
    m->Enabled = true;
  B_shokyo.Show();
  button7.Show();
  B_Start.Show();
  smooz.Hide();
  scr_launch_current = j;
  idou_combo.Font.Color = platform::clBlack;
  if (Widget* tikan = TForm2::Form.find("Edit_Tikan")) tikan->Font.Color = platform::clBlack;
  Kpanel_Set();
  hx_data_loaded = 0;
  kpanel.Hide();
  Batch_Panel2.Hide();
  if (!ui_edition_hx) batch_inf.Hide();
  batch_inf.BevelOuter = platform::Bevel::Raised;
  batch_inf.Color = B_shokyo.Color;
  hide_named(TForm17::Form, "Edit11");
  TForm18::clear_first_items();
  TForm2::Renzoku_c(1);
  RfVorel.Caption = "Quelbarnデータ読込";
}

// Steps 27 to 29: the status bar names the script, the slots hold only it and its chain.
void show_and_register(int j, const std::string& S) {
  // A missing script leaves the status bar text as it was.
  if (platform::file_exists(S)) {
    const std::string N = shown_name(S);
    // N is CP932, so the Japanese label goes through J to match it and the joined text is
    // converted once. A window of 880 or narrower shows the name alone.
    std::string text = Form.Width <= 880 ? " " + N : ui_english ? "Script   " + N : J("起動スクリプト ") + N;
    // Makes sure index 2 exists before it is written.
    if (StatusBar1.Panels.size() < 3) StatusBar1.Panels.resize(3);
    StatusBar1.Panels[2].Text = utf8(text);
  }
  TForm2::Sakujyo_macro_all();
  const std::string& chain = scr_launch_chain[static_cast<std::size_t>(j)][0];
  if (!chain.empty() && platform::file_exists(chain)) {
    TForm2::macro2.Checked = true;
    TForm2::register_slot(2, chain);
    // A chain script named "prepost...", in upper or lower case, is put in slot 2 but not switched
    // to, and the renzoku controls are not shown for it.
    if (!words::lower(TForm2::Aname_A(chain)).starts_with("prepost")) {
      TForm2::Kirikae_macro(2);
      renzoku.Show();
      TForm17::renzoku.Show();
    }
  } else {
    // run_entry_script reads this path to decide whether the script runs alone, so an old chain
    // must not remain in it.
    scr_slot_path[2].clear();
  }
}

// Step 30: a heat solver on the second CalculiX build falls back when that is not set up.
void settle_heat_solver() {
  if (!ui_edition_hx) return;
  // Missing means that the C_Spooles text begins with "no" in either case, or that the E_Spooles
  // text is under 11 bytes in CP932.
  const bool second_missing = words::lower(platform::utf8_to_cp932(C_Spooles.Text)).starts_with("no") ||
                              platform::utf8_to_cp932(E_Spooles.Text).size() < 11;
  if (hx_heat_solver == 8.2 && second_missing) hx_heat_solver = 8.1;
  // The reference follows after the fallback, so both end on the same solver.
  if (hx_heat_solver_ref != hx_heat_solver) hx_heat_solver_ref = hx_heat_solver;
}

// Step 31: the run of an existing script S as launch entry j.
void run_entry_script(int j, const std::string& S) {
  // Column 0 of each axis marker row takes the values kept for entry j.
  for (auto& row : view_axis_marker) row[0] = row[static_cast<std::size_t>(j)];
  TForm18::panel_init_comp();
  TForm4::kidou_set_j(j);
  Macro_panel_size_set();
  // A stop left over from earlier must be cleared before the run: WaitTime stops sleeping while
  // ui_stop is set, and kidou_jikkou skips the saving of a job.
  ui_stop = 0;
  scr_save_run = 0;
  scr_slot_path[1] = S;
  param_data_file.clear();
  path_script = S;
  scr_slot = 1;
  TForm4::statusbar3_top_set();
  // The run is provisional unless the priority panel is visible, Script_Demo is checked or the
  // program runs from the command line.
  scr_provisional = yusen_panel.Visible || Script_Demo.Checked || command_line_run() ? 0 : 1;
  scr_text_changed = 0;
  // Depends on show_and_register having settled macro2 and slot 2: without a chain the script
  // counts as a single one.
  TForm2::tandoku.Checked = !TForm2::macro2.Checked || scr_slot_path[2].empty();
  // The run itself; the path, slot and flags above are its input, and the calls below work on what
  // it leaves.
  TForm2::Macro_jikkou_0();
  show_info_scrip();
  Combo_set();
  Output_1.Enabled = false;
  RfVorel.Caption = "Quelbarnデータ読込";
  // Blue text in Edit31 marks a priority job, as in kidou_jikkou_j; it is reported once its run
  // has returned.
  if (yusen_panel.Visible && Edit31.Font.Color == platform::clBlue) launchers::job_ran(S);
  TForm5::kihon_set_0();
  TForm4::set_post_button_form18_all(S);
}

}  // namespace

// Searches downwards, so the highest number wins if several buttons are lowered; 0 means none is.
int lowered_launch_entry() {
  for (int j = 30; j >= 1; --j)
    if (run_button(j).BevelOuter == platform::Bevel::Lowered) return j;
  return 0;
}

void kidou_jikkou_j(int j) {
  if (j < 1 || j > 30) return;
  if (teisi_kenti()) {
    std::string S = launch_path(j);
    if (yusen_panel.Visible) {
      // While the priority panel is visible the entry's own path is not used. The script comes
      // from Edit31 when its text is blue; otherwise S stays empty and the launch only resets.
      S.clear();
      if (Edit31.Font.Color == platform::clBlue) {
        S = platform::utf8_to_cp932(Edit31.Text);
        TForm14::yusen_hozon(S);
        TForm4::WaitTime(1);
      }
    }
    // A missing script runs nothing: the model that stays loaded keeps its number index.
    const bool runs = !S.empty() && platform::file_exists(S);
    if (runs) clear_node_index();
    reset_for_launch(j);
    gokan_ren_set(S);
    show_and_register(j, S);
    settle_heat_solver();
    if (runs) run_entry_script(j, S);
    TForm4::statusbar3_end_set();
    // Repeated after statusbar3_end_set because the panel's Top depends on whether StatusBar3 is
    // visible.
    Macro_panel_size_set();
  }
  // Reached even when teisi_kenti turned the launch down, so the label always ends white.
  TForm13::Label6.Font.Color = platform::clWhite;
}

// Starts the lowered entry, or entry 1 if none is lowered. While B_teisi is visible no launch
// starts, but the resize, Combo_set and the saving check after the block are still reached.
void kidou_jikkou() {
  if (command_line_run()) return;
  if (!B_teisi.Visible) {
    const int selected = std::max(lowered_launch_entry(), 1);
    // Registering entry 1 sets ui_confirm_exit to 0 just before it closes the main window; no run
    // may start from then on.
    if (!ui_confirm_exit) return;
    const bool job = yusen_panel.Visible;
    if (job && Edit31.Font.Color != platform::clBlue) return;  // an idle cycle runs and saves nothing
    // Leaves before kidou_jikkou_j, which would reset the state even though there is no file to
    // run.
    if (!job && !platform::file_exists(launch_path(selected))) {
      if (ui_edition_hx) {
        batch_inf.Show();
        batch_inf.Caption = "熱応力情報";
      }
      return;
    }
    kidou_jikkou_j(selected);
  }
  Form1_resize_je();
  Combo_set();
  // Checked again after the launch because the run can change all of these. current_job is tested
  // last, and the working folder is read through it only inside this block.
  if (!ui_stop && yusen_panel.Visible && launchers::job_succeeded() && launchers::current_job()) {
    Edit32.Show();
    Edit33.Show();
    // A job's decks go into its working folder, under the names its solver command gave.
    out_file_name[1] = launchers::current_job()->working + run_deck_stem[1] + run_deck_ext;
    // Follows the setting of out_file_name[1] and comes before hozon, so the save finds the names
    // in place.
    name_further_output_files();
    hozon();
  }
  if (ui_edition_hx) {
    batch_inf.Show();
    batch_inf.Caption = "熱応力情報";
  }
}

// Entries 2 .. 30 are stored at once. Entry 1 needs ui_user_mode of at least 1 and a yes to the
// question, and then the application closes. In any other case the table stays as it was.
void kidou_touroku(int j) {
  if (j < 1 || j > 30) return;
  // The compact layout may hide button j; the full grid makes it visible while it is yellow.
  Macro_panel_size_set_full();
  Widget& b = run_button(j);
  const platform::TColor kept = b.Color;
  b.Color = platform::clYellow;
  const std::optional<std::string> chosen = choose_file("Kva|*.kva");
  if (chosen) {
    const std::string& path = *chosen;
    if (j >= 2) {
      launch_path(j) = path;
    } else if (ui_user_mode >= 1) {
      const std::string N = shown_name(path);
      const std::string question =
          ui_english ? "Set the script " + N + " OK ? " : J("起動スクリプト ") + N + J(" を登録します。よろしいですか");
      if (ask_yes_no(utf8(question))) {
        THELP::Form.Close();
        // Stored before Wsetfile_F2 is called and the window closes.
        launch_path(1) = path;
        platform::message_box(ui_english ? "Finish RodarUvur  Now " : "アプリケーションを、一旦、終了致します。");
        ui_confirm_exit = 0;
        Wsetfile_F2();
        // This path returns early, so the button's colour is put back here as well as below.
        b.Color = kept;
        Form.Close();
        return;
      }
    }
  }
  b.Color = kept;
  // The captions are read from the table, so they follow the change of path.
  Kiv_pane_text_set();
  Macro_panel_size_set();
  Form1_resize_je();
}

// Clears only the table entry; the script file stays on disk. After a no, the normal layout is all
// that comes back.
void k_sakujyo(int j) {
  if (j < 1 || j > 30) return;
  Macro_panel_size_set_full();
  const std::string N = shown_name(launch_path(j));
  const std::string question =
      ui_english ? "Remove script " + N + " OK? " : J("起動スクリプト ") + N + J(" を登録解除します。よろしいですか");
  if (ask_yes_no(utf8(question))) {
    launch_path(j).clear();
    // The chain scripts go with the entry in both languages: a later registration on this
    // entry must not run them unasked.
    scr_launch_chain[static_cast<std::size_t>(j)] = {};
    // With the path empty this disables the unregister item and blanks the button's caption.
    Kiv_pane_text_set();
  }
  Macro_panel_size_set();
}

// Level 0 applies to the hx edition and to scripts whose name starts with the literal below;
// otherwise it is 1. An empty script gets the edition's level.
void gokan_ren_set(const std::string& script) {
  const std::string name = TForm2::Aname(script);
  int level = ui_edition_hx ? 0 : 1;
  // The name is CP932, so the literal must pass through J for the byte comparison to match.
  if (name.starts_with(J("連鋳ノ"))) level = 0;
  gokan_c.ItemIndex = level;
  gokan_c.Text = std::to_string(level);
}

// Runs what the caller has already put in slot 1 and path_script. Emac_reset raises the launch
// buttons, since this run belongs to no entry.
void Kari_jikkou() {
  clear_param_history();
  for (const char* name : {"cancel_1", "cancel_2"})
    if (Widget* w = TForm17::Form.find(name)) w->Enabled = false;
  TForm6::Form.Hide();
  jyouhou_h.Checked = false;
  scr_save_run = 0;
  view_mode = 1;
  Emac_reset();
  TForm2::Macro_jikkou_0();
  // 0.1 s is one 100 ms step, and WaitTime_2 processes messages only at every tenth, so this
  // pauses without handling any events.
  TForm4::WaitTime_2(0.1);
  TForm4::set_post_button_form18_all(path_script);
}

void ReadClick() {
  if (Teisi.Visible || !hyouji.Enabled) return;
  // Stays set while the dialog is open and returns to 0 only once a script is accepted.
  ui_stop = 1;
  Read.Checked = true;
  TForm2::Form.Hide();
  const std::optional<std::string> chosen = choose_file(
      "Kivun DATA files (*.kva)|*.Kva", platform::dir_exists(path_script_folder) ? path_script_folder : std::string());
  if (chosen) {
    const std::string& S = *chosen;
    hx_data_loaded = 0;
    TForm14::Form.Close();
    Panel26.Hide();
    gokan_ren_set(S);
    const std::string N = TForm2::Aname(S);
    // "Backup_3" gives mode 2, which goes straight to save_rewrite; other names give mode 1, a
    // provisional run.
    const int mode = words::lower(N).starts_with("backup") ? 2 : 1;
    for (int k = 2; k <= 7 && k < static_cast<int>(scr_slot_path.size()); ++k) scr_slot_path[static_cast<std::size_t>(k)].clear();
    // Refused only after slots 2 .. 7 have been emptied; slot 1 and the script paths keep their
    // values.
    if (words::lower(N).starts_with("prepos")) {
      platform::message_box(ui_english ? "Input File prepost is not acceptable" : "Prepost ファイルは 仮実行の、対象外です");
    } else {
      TForm2::Renzoku_c(1);
      scr_slot_path[1] = S;
      param_data_file.clear();
      path_read_script = S;
      path_script = S;
      TForm2::Save2.Enabled = TForm2::Save1.Enabled = TForm2::SaveBtn.Enabled = true;
      TForm2::Edit_max_set();
      TForm2::macrok1.Enabled = true;
      TForm2::macro1.Checked = true;
      TForm2::macrok1.Checked = true;
      scr_slot = 1;
      path_script_folder = TForm2::define_macro_path(S);
      ui_stop = 0;
      if (StatusBar1.Panels.size() < 3) StatusBar1.Panels.resize(3);
      StatusBar1.Panels[2].Text = utf8(J("スクリプト ") + N);
      scr_provisional = 1;
      if (mode == 1) Kari_jikkou();
      else save_rewrite();
      // If ui_confirm_exit is 0 by now, the main window closes. Mode 1 saves first; mode 2 has
      // already done so above.
      if (Read.Checked && !ui_confirm_exit) {
        if (mode == 1) save_rewrite();
        Form.Close();
      }
    }
  }
  Read.Checked = false;
}

void yusenClick() {
  // A window that is already open is only put back in place, without the question.
  TForm16::place_window();
  if (TForm16::Form.Visible) return;
  if (!ask_yes_no("優先スクリプトの実行を開始します　良いですか ?")) return;
  TForm8::Form.Hide();
  TForm16::show_idle();
  TForm2::Form.Hide();
}

void gokan_setClick() {
  if (a_panel.Visible) {
    a_panel.Hide();
    // Shows a one-second countdown and processes messages every 100 ms, so the hidden panel can be
    // repainted; with ui_stop set it does not sleep.
    TForm4::WaitTime(1);
  }
  TForm4::button_panel_set();
  Panel54.Show();
  gokan_c.Show();
}

// Call it once the buttons and menu items exist, since they are dereferenced here. Each handler
// captures j by value because the loop variable is gone by the time of a click.
void wire_launch_panel() {
  for (int j = 1; j <= 30; ++j) {
    run_button(j).OnClick = [j](Widget&) { kidou_jikkou_j(j); };
    Set_kidou[static_cast<std::size_t>(j)]->OnClick = [j](Widget&) { kidou_touroku(j); };
    mp[static_cast<std::size_t>(j)]->OnClick = [j](Widget&) {
      Widget& b = run_button(j);
      // k_sakujyo does not touch the colour, so the yellow mark is set and taken back here,
      // whatever the answer.
      const platform::TColor kept = b.Color;
      b.Color = platform::clYellow;
      k_sakujyo(j);
      b.Color = kept;
    };
  }
  Read.OnClick = [](Widget&) { ReadClick(); };
  yusen.OnClick = [](Widget&) { yusenClick(); };
  Design_panel.OnClick = [](Widget&) { Design_panelClick(); };
  design_combo.OnChange = [](Widget&) { design_comboClick(); };
  design_color.OnChange = [](Widget&) { design_colorClick(); };
  wire_script_display_panel();
  wire_script_window_jumps();
}

}  // namespace rv::TForm1
