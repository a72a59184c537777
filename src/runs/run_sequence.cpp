/*
 * Runs the ticked batch slots one after another, pumping window messages meanwhile. B_StartClick
 * calls batch_Start for a forward pass and, when b_start_rev is checked, for a reverse one. For
 * each slot batch_Start settles the solver code, checks the solver, writes the batch file and
 * calls keisan, which starts the batch and waits for its end. ui_stop is the shared stop signal,
 * read between the steps and in the waiting loop. run_label_max gathers the largest numbers of a
 * pass for the clean-up after it.
 */
#include "runs/run_sequence.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "decks/batch_slots.h"
#include "decks/deck_recognition.h"
#include "decks/solver_code.h"
#include "import/frontistr_control.h"
#include "interpreter/model_queries.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/batch_runner.h"
#include "platform/files.h"
#include "runs/after_run.h"
#include "runs/batch_files.h"
#include "runs/batch_panel.h"
#include "runs/run_history.h"
#include "runs/run_texts.h"
#include "runs/solver_settings.h"
#include "runs/solver_programs.h"
#include "shell/capacities.h"
#include "shell/file_names.h"
#include "shell/number_text.h"
#include "interpreter/run_state.h"
#include "import/import_entry.h"
#include "platform/encoding.h"
#include "shell/control_lock.h"
#include "shell/model_tables.h"
#include "shell/solver_detection.h"
#include "shell/start_values.h"
#include "shell/stop_button.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_layout.h"

namespace rv {

std::int32_t run_active = 0;
std::array<std::int32_t, 2> run_label_max{};

namespace {

const StartValues kRunSequenceStart(run_active, run_label_max);

}  // namespace

void reset_run_sequence() { kRunSequenceStart.restore(); }

namespace {

using runs::begins_ci;
using runs::text;
using words::J;

bool choice_is_no(const platform::Widget& w) { return begins_ci(text(w), "no"); }

// The CalculiX program of a (choice, path) pair is there.
bool calculix_present(const platform::Widget& choice, const platform::Widget& field) {
  if (choice_is_no(choice)) return false;
  const std::string p = text(field);
  // A path that already ends in .exe or .bat must exist as written; the other form is tried with
  // both endings added.
  if (runs::ends_ci(p, ".exe") || runs::ends_ci(p, ".bat")) return platform::file_exists(p);
  return names_program(p) || platform::file_exists(p + ".bat") || platform::file_exists(p + ".exe");
}

// Step 3 of a slot: the solver-variant label.
void show_variant(double code) {
  TForm1::batch_label_c.Hide();
  if (code >= 55 && code <= 57.4) {
    // The distance to the nearest whole number picks the label: 56.3 lies 0.3 from 56 and takes
    // item 3. The tolerance is needed because tenths have no exact binary form.
    const double f = std::fabs(code - std::round(code));
    for (int i = 0; i <= 4; ++i)
      if (std::fabs(f - 0.1 * i) <= 0.001 && static_cast<std::size_t>(i) < TForm1::Combo_static.Items.size()) {
        TForm1::batch_label_c.Caption = TForm1::Combo_static.Items[static_cast<std::size_t>(i)];
        TForm1::batch_label_c.Show();
      }
  } else if (code == 58) {
    TForm1::batch_label_c.Caption = "Nei-Nastran";
    TForm1::batch_label_c.Show();
  }
}

std::string banner_of(double code) {
  // The sign is dropped, so a negative code gets the same banner as its positive one. A code of no
  // listed family gives an empty text.
  const double a = std::fabs(code);
  if (a == 40) return "** CalculiX **";
  if (std::fabs(a - 40.1) < 1e-9) return "* CalculiX Cholesky *";
  if (std::fabs(a - 40.2) < 1e-9) return "* CalculiX Spooles *";
  if (std::fabs(a - 40.3) < 1e-9) return "* CalculiX Pardiso *";
  if (a == 30) return "** ABAQUS **";
  if (a == 20) return "** MARC **";
  if (a >= 1 && a <= 3) return "** NISA **";
  if (a >= 11 && a <= 12) return "** NEiNASTRAN **";
  if (std::lround(a) >= 55 && std::lround(a) <= 58) return "** FrontISTR **";
  return {};
}

// The solver is not installed: the status, a green row and the settings panel.
void solver_missing(int s, double code) {
  std::string name;
  runs::set_status(TForm1::StatusBar2, 0,
                   runs::text_of(" Solver " + name + " Does not exist.",
                                 J(" 計算ソフト ") + name + J(" がインストールされていません。ソルバー設定に問題があります。") +
                                     general_real_text(code)));
  if (!TForm1::StatusBar2.Panels.empty() && TForm1::StatusBar3.Panels.size() > 1)
    TForm1::StatusBar3.Panels[1].Text = TForm1::StatusBar2.Panels[0].Text;
  slot_row(s).name.Color = kSlotNoSolver;
  TForm1::touroku_font_color_set(0);
  // batch_Start looks at this panel's visibility after the series, and while it shows sets
  // node_count to -1.
  TForm1::a_panel.Show();
}

// What the sequence locks for a series, and puts back afterwards.
struct SeriesLock {
  // The fields have no start values, so lock must run before unlock. para_combo has no field here:
  // it is disabled by lock and comes back enabled whatever it was before.
  bool settei, hyouji_k, hyouji, output, file1, version_info, rfvorel, read_para;
  void lock() {
    settei = TForm1::settei.Enabled;
    hyouji_k = TForm1::hyouji_k.Enabled;
    hyouji = TForm1::hyouji.Enabled;
    output = TForm1::Output.Enabled;
    file1 = TForm1::File1.Enabled;
    version_info = TForm1::Version_info.Enabled;
    rfvorel = TForm1::RfVorel.Enabled;
    read_para = TForm1::Read_Para.Enabled;
    for (platform::Widget* w :
         {static_cast<platform::Widget*>(&TForm1::settei), static_cast<platform::Widget*>(&TForm1::hyouji_k),
          static_cast<platform::Widget*>(&TForm1::hyouji), static_cast<platform::Widget*>(&TForm1::Output),
          static_cast<platform::Widget*>(&TForm1::File1), static_cast<platform::Widget*>(&TForm1::Version_info),
          static_cast<platform::Widget*>(&TForm1::RfVorel), static_cast<platform::Widget*>(&TForm1::Read_Para),
          static_cast<platform::Widget*>(&TForm1::para_combo)})
      w->Enabled = false;
  }
  void unlock() {
    TForm1::settei.Enabled = settei;
    TForm1::hyouji_k.Enabled = hyouji_k;
    TForm1::hyouji.Enabled = hyouji;
    TForm1::File1.Enabled = file1;
    TForm1::Version_info.Enabled = version_info;
    TForm1::RfVorel.Enabled = rfvorel;
    TForm1::Read_Para.Enabled = read_para;
    TForm1::para_combo.Enabled = true;
    // Output_2 is read as it stands after the series, so Output can come back enabled even if it
    // was disabled before.
    TForm1::Output.Enabled = TForm1::Output_2.Enabled || output;
    TForm1::out_kinkyuu.Enabled = TForm1::Output_2.Enabled;
  }
};

void set_ticks_enabled(bool on) {
  TForm1::batch_Panel_n2.Enabled = on;
  for (int k = 1; k <= kBatchSlots; ++k) slot_row(k).tick.Enabled = on;
}

// Refused or failed: the row turns grey with the reason; the slot keeps its tick.
void mark_refused(int k, const std::string& why) {
  SlotRow r = slot_row(k);
  r.name.Color = r.size.Color = r.time.Color = kSlotRefused;
  r.name.Font.Color = platform::clWhite;
  runs::set_text(r.name, why);
  runs::set_status(TForm1::StatusBar2, 0, why);
}

// Whether the run of a batch keeps its history: with the history switched on, for the forward
// run of the work folder's batch (a reverse run, or a batch written into the deck's folder,
// keeps none).
bool keeps_history(const std::string& batch, bool rev) {
  // Both paths are lowered first because Windows file names ignore case.
  return runs::history_on() && !rev && platform::ascii_lower(batch) == platform::ascii_lower(path_work + "kivun_bat.bat");
}

// Clears the label table up to the highest node number seen (never past its end).
void clear_label_table() {
  const std::int64_t top = std::max<std::int64_t>(TForm2::Nodemax(), run_label_max[0]);
  // With 1000 entries and a highest number of 5000 the loop ends at 999. The size is made signed
  // before the subtraction, so an empty table gives -1 and the loop does not run; unsigned
  // arithmetic would wrap round.
  const std::int64_t last = std::min<std::int64_t>(top, static_cast<std::int64_t>(node_index_of_label.size()) - 1);
  for (std::int64_t i = 1; i <= last; ++i) node_index_of_label[static_cast<std::size_t>(i)] = 0;
}

}  // namespace

}  // namespace rv

namespace rv::TForm1 {

bool teisi_kenti() {
  // Teisi is shown by batch_Start for the length of a series and hidden at its end, so its
  // visibility serves as the sign of a run under way.
  if (!Teisi.Visible) return true;
  runs::show_message("Please Push Stop Button. Before Processing Script.",
                     J("計算ジョブ実行中の可能性があります　停止ボタンを押して下さい"));
  return false;
}

bool solver_ex_check(double code) {
  const double a = std::fabs(code);
  const int n = solver_number(code);
  if (n >= 1 && n <= 3) return platform::file_exists(text(E_Nis)) || platform::dir_exists(text(E_Nis));
  if (n >= 11 && n <= 12) {
    std::string f = text(e_NEi);
    if (!f.empty() && f.back() != '\\') f += "\\";
    return platform::file_exists(f + "nastran.exe");
  }
  // No file is looked for with this code; a missing program shows only when the batch is run.
  if (a == 20) return true;
  if (n == 25) return TForm4::elf_exe_check();
  if (a == 30) {
    const std::string abq = text(E_ABAQ);
    return !abq.empty() && (platform::file_exists(abq + ".exe") || names_program(abq));
  }
  if (a >= 40 && a <= 40.4 + 1e-9) {
    if (calculix_present(c_cal, E_CAL) || calculix_present(C_Spooles, E_Spooles)) return true;
    // The message is for the case where both choices are "no". With a program chosen but not found
    // the result is false without a message here, and batch_Start reports it through
    // solver_missing.
    if (choice_is_no(c_cal) && choice_is_no(C_Spooles))
      runs::show_message("Setting of solver CalculiX is not correct.", J("CalculiX　設定ミス可能性あり。 "));
    return false;
  }
  if (a == 55 || a == 56 || a == 58 || (a > 56.99 && a < 57.41))
    return TForm4::front_exe_check() && (C_Front.ItemIndex == 0 || platform::file_exists(run_front_batch_make_file));
  return false;
}

void B_StartClick() {
  // batch_Start hides batch_inf, so the state is taken first and put back at the end, also when
  // nothing was started.
  const bool inf_shown = batch_inf.Visible, inf_box = CheckBox2.Visible;
  bool any = false;
  for (int k = 1; k <= kBatchSlots; ++k)
    if (slot_row(k).name.Visible && slot_row(k).tick.Checked) any = true;
  // teisi_kenti comes last because it shows a message when it refuses; with no ticked slot the
  // click passes silently.
  if (any && !B_teisi.Visible && teisi_kenti()) {
    TForm4::Teisi_Push(false);
    renzoku.Hide();
    nyuryoku_but.Hide();
    const bool output_1 = Output_1.Enabled;
    // A stop left over from an earlier series would end the loop of batch_Start at its first slot.
    ui_stop = 0;
    b_start_rev.Hide();
    batch_Start(false);
    // ui_stop is not cleared between the passes, so stopping the forward pass also cancels the
    // reverse one.
    if (b_start_rev.Checked && !ui_stop) {
      TForm4::WaitTime_2(-3);
      batch_Start(true);
    }
    Output_1.Enabled = output_1;
    out_kinkyuu.Enabled = Output_2.Enabled;
  }
  batch_inf.Visible = inf_shown;
  CheckBox2.Visible = inf_box;
}

void batch_Start(bool rev) {
  SeriesLock lock;
  set_ticks_enabled(false);
  B_shokyo.Hide();
  button7.Hide();
  B_Start.Hide();
  Teisi.Show();
  B_teisi.BevelOuter = platform::Bevel::Lowered;
  B_teisi.Height = 15;
  for (int k = 1; k <= kBatchSlots; ++k)
    if (slot_row(k).tick.Checked) slot_row(k).name.Color = platform::clWhite;
  batch_inf.Hide();
  lock.lock();
  // Reset for each pass, so the reverse pass gathers its own maxima.
  run_label_max = {0, 0};

  for (int i = 1; i <= kBatchSlots; ++i) {
    // The reverse pass counts down: with 5 slots, i = 1 gives slot 5 and i = 5 gives slot 1.
    const int s = rev ? kBatchSlots + 1 - i : i;
    const auto slot = static_cast<std::size_t>(s);
    batch_label_c.Hide();
    SlotRow r = slot_row(s);
    if (ui_stop) break;
    if (!r.tick.Visible || !r.tick.Checked) continue;
    // A reference, so the code recognised from the deck is stored in the table, where keisan reads
    // it again. Zero, negative codes and exactly 40 are recognised anew; 40.1 and the like are
    // kept.
    double& code = run_solver_code[slot];
    if (code <= 0 || code == 40) code = TForm2::Input_type(run_slot_file[slot][1]);
    show_variant(code);
    node_label_offset = 0;
    if (!solver_ex_check(code)) {
      solver_missing(s, code);
      // A missing solver ends the whole series, while a run that is refused or fails only moves on
      // to the next slot.
      break;
    }
    // Must come before keisan, which starts the batch that run_batch_target names for the same
    // direction.
    Make_BatchFile(s, rev);
    if (ui_stop) break;
    if (std::lround(code) >= 55 && std::lround(code) <= 58) TForm5::read_front_deck_nodes(code, run_slot_file[slot][1]);
    runs::set_caption(b_teisi_2, "*****   " + banner_of(code) + "   *****");
    run_label_max[0] = std::max(run_label_max[0], TForm2::Nodemax());
    run_label_max[1] = std::max({run_label_max[1], node_count, elem_count});
    B_teisi.Show();
    TForm4::bpanel_gray();
    run_start_tick = run_tick();
    if (scr_error_stop) break;
    const SlotRun outcome = keisan(s, rev);
    if (outcome == SlotRun::Stopped) {
      runs::set_status(StatusBar2, 0, J("計算を停止させました"));
      break;
    }
    if (outcome != SlotRun::Finished) continue;  // a refused or failed slot is never shown finished
    Batch_Panel.Enabled = false;
    ktemp_check(s);
    Batch_Panel.Enabled = true;
    jpeg_make(s);
    if (scr_error_stop) break;
  }

  // Every break of the loop arrives here, so the controls are given back after a stop or an error
  // too.
  set_ticks_enabled(true);
  B_shokyo.Show();
  button7.Show();
  B_Start.Show();
  Teisi.Hide();
  B_teisi.Hide();
  b_teisi_2.Hide();
  lock.unlock();
  clear_label_table();
  model_tables_fresh = false;  // the series leaves its model in the tables
  // The smaller maximum decides: 5000 and 80 give -1, 5000 and 4200 give -2. The next line forces
  // -1 after a stop or while the settings panel shows.
  node_count = std::min(run_label_max[0], run_label_max[1]) < 100 ? -1 : -2;
  if (a_panel.Visible || ui_stop) node_count = -1;
  Teisi.Left = ProgressBar1.Left + ProgressBar1.Width + 20;
}

SlotRun keisan(int k, bool rev) {
  const auto slot = static_cast<std::size_t>(k);
  SlotRow r = slot_row(k);
  b_teisi_2.Show();
  Teisi.Show();
  const std::string& deck = run_slot_file[slot][1];
  runs::set_status(StatusBar2, 0, deck);
  select_family_of_run(run_solver_code[slot]);
  r.name.Color = r.size.Color = r.info.Color = r.batch.Color = r.info_time.Color = kSlotRunning;
  runs::set_text(r.name, TForm2::Aname_A(deck) + runs::text_of("   Solver  ", J("　 計算ソフト")) + banner_of(run_solver_code[slot]));
  touroku_font_color_set(-k);
  r.size.Hide();
  runs::set_status(StatusBar3, 1, J("  計算を開始しました。"));

  const std::string batch = run_batch_target(rev);
  // A text shorter than three characters counts as no refusal.
  std::string refusal = TForm4::KTDir_check_B(batch);
  std::optional<platform::BatchRun> run;
  bool history_kept = false;
  if (refusal.size() < 3) {
    std::string why;
    // Has to precede the start: success is judged by the marker file, and one left from an earlier
    // run would count for this one.
    TForm4::Delete_KTDir();
    run = platform::BatchRun::start(batch, &why);
    // When the start fails, run stays empty and its reason becomes the refusal. A history that
    // cannot be kept does not stop the run; history_kept just stays false.
    if (!run) refusal = why;
    else if (keeps_history(batch, rev)) history_kept = run->keep_output_in(runs::history_file(k), &why);
  }
  if (!run) {
    mark_refused(k, refusal);
    // Returns before run_active and ui_busy are set, so there is nothing to reset on this path.
    return SlotRun::Refused;
  }
  kinkyuu_panel_R1.Show();
  kinkyuu_panel_L1.Show();
  run_active = ui_busy = 1;
  const std::string marker = path_work + "ktdir.out";
  SlotRun outcome = SlotRun::Failed;
  // The window shows the run under way (the pump puts what changed on the screen) before
  // the run's end is first looked for, however fast the solver is.
  for (;;) {
    platform::clock().sleep_ms(100);
    platform::ProcessMessages();
    // Tested straight after the messages are pumped and before the poll, so a stop wins over a run
    // that ended in the same interval.
    if (ui_stop) {
      run->stop();
      outcome = SlotRun::Stopped;
      break;
    }
    if (!run->poll()) {
      // Both are required: a batch that succeeded without leaving the marker is still a failed
      // slot.
      outcome = run->succeeded() && platform::file_exists(marker) ? SlotRun::Finished : SlotRun::Failed;
      break;
    }
  }
  run_active = ui_busy = 0;
  kinkyuu_panel_R1.Hide();
  kinkyuu_panel_L1.Hide();
  if (outcome == SlotRun::Finished) {
    runs::set_status(StatusBar3, 1, J("  計算を完了しました。"));
  } else if (outcome == SlotRun::Failed) {
    mark_refused(k, runs::failure_with_history(k, run->failure(), history_kept));
    runs::set_status(StatusBar3, 1, J("  計算が失敗しました。"));
  }
  // For a stopped run no closing status is written here; batch_Start does that and leaves the
  // series.
  return outcome;
}

}  // namespace rv::TForm1
