#include "shell/startup.h"

#include "heat_exchanger/import_panel.h"
#include "params/param_events.h"

#include <cstdlib>

#include "interpreter/command_line.h"
#include "interpreter/run_messages.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "results/calculix_result.h"
#include "script_window/english_rewrite.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "shell/instance_control.h"
#include "shell/main_menu_captions.h"
#include "shell/model_scale.h"
#include "shell/model_tables.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "help/help_window_ops.h"
#include "params/output_item_text.h"
#include "script_window/script_window_style.h"
#include "shell/layout_settings.h"
#include "shell/run_history_choice.h"
#include "shell/settings_file.h"
#include "shell/program_main.h"
#include "shell/solver_detection.h"
#include "shell/start_values.h"
#include "shell/stop_button.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "shell/user_batches.h"
#include "shell/window_wiring.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/panel_layout.h"
#include "runs/batch_panel.h"
#include "runs/exit_cleanup.h"
#include "view/view_layout.h"
#include "view/view_layout_language.h"
#include "view/view_navigation.h"

namespace rv {

double ui_program_version = 1.43063;
std::string ui_version_text = "  15J";
bool start_up_done = false;

namespace {

// Whether the start-up file offers model-scale presets that no one has applied yet.
bool offers_scale_choice() {
  return TForm1::Capa_set_panel.Visible && TForm1::Capa_set_panel.Font.Color == platform::clBlue;
}

// Whether the start-up sequence waits here for the user's choice of the model scale: only in
// an interactive start on a desktop whose start-up file offers presets.
bool waits_for_scale_choice() {
  return TForm2::L_OUT.empty() && !platform::headless() && offers_scale_choice();
}

// Applies `change` to the main window's widget of that name when the window has it.
template <class Change>
void with_widget(const char* name, Change change) {
  if (platform::Widget* w = TForm1::Form.find(name)) change(*w);
}

void hide_main_panels() {
  for (platform::Widget* w :
       {static_cast<platform::Widget*>(&TForm1::kyoyou_panel), static_cast<platform::Widget*>(&TForm1::Iro_panel),
        static_cast<platform::Widget*>(&TForm1::i_Panel), static_cast<platform::Widget*>(&TForm1::ComboBox4),
        static_cast<platform::Widget*>(&TForm1::elf_panel), static_cast<platform::Widget*>(&TForm1::KI_panel_1)})
    w->Hide();
}

}  // namespace

namespace {

const StartValues kStartupStart(ui_program_version, ui_version_text, start_up_done);

}  // namespace

void reset_startup() { kStartupStart.restore(); }

void run_headless_message_loop() {
  while (!TForm1::Form.closed() && platform::pending_events() > 0) platform::ProcessMessages();
  if (TForm1::Form.closed()) return;
  // The program closes itself: there is nobody to answer the exit question.
  ui_confirm_exit = 0;
  TForm1::Form.Close();
}

void wire_shell_handlers() {
  wire_windows();
  TForm1::Form.OnCreate = TForm1::FormCreate;
  TForm13::wire_information_window();
  wire_stop_buttons();
  params::wire_parameter_controls();
  wire_batch_panel();
  wire_exit_cleanup();
  TForm1::wire_model_scale_panel();
}

int program_main(const std::function<void()>& message_loop) {
  wire_shell_handlers();
  create_windows();
  if (TForm1::start_refused()) return kExitRefusedStart;
  TForm18::start_macro(true);
  if (ui_task_state == 0) return kExitRefusedStart;
  message_loop();
  return ui_task_state == 0 ? kExitRefusedStart : 0;
}

}  // namespace rv

namespace rv::TForm1 {

bool bit64 = false;

bool bit64_check() {
#ifdef RV_LARGE_BUILD
  return true;
#else
  return false;
#endif
}

void FormCreate() {
  // The program-wide values start at their definitions' values (reset_program); the steps
  // below write only what they change on the way.
  bit64 = bit64_check();
  d_cal.Enabled = true;
  set_design(-1);
  // The continuous-run panel waits beyond the right edge, level with the build button.
  renzoku.Top = Button1.Top + (Button1.Height - renzoku.Height) / 2;
  renzoku.Left = Form.Width;
  set_builtin_capacities(bit64);
  d_cal.ItemIndex = bit64 ? 1 : 0;  // CalculiX cores: two on the large build, one otherwise
  d_cal.Text = d_cal.Items[static_cast<std::size_t>(d_cal.ItemIndex)];
  kivun_init();
  osens.Hide();
  Dread_2.Hide();
  cap_face = 4 * cap_count;
  // The priority-script monitor is offered in the settings menu (its design state).
  Edit49.Text = "15";
  // A face capacity beyond the node capacity is stored negative: the face sort buffer exists.
  if (std::abs(cap_face) > cap_count) cap_face = -std::abs(cap_face);
  if (ui_task_state == 1 || ui_task_state == -1) start_macro_1();
  if (ui_task_state == 2 || ui_task_state == -2) start_macro_2();
  with_widget("SHELL_SOLID", [](platform::Widget& w) { w.Hide(); });
  RfVorel.Enabled = false;
  init_file_set();
  ui_stop = 0;  // cleared again once the start-up file is read and the settings file named
  // The English captions are taller.
  ToolBar1.Height = ui_english ? 25 : 24;
  BitBtn1.Height = BitBtn2.Height = ui_english ? 21 : 20;
  if (ui_english) Version_information_Start.Caption = "Version information";
  set_japanese_menu_captions();
  with_widget("Quelbarn_read", [](platform::Widget& w) { w.Hide(); });
  Read_Para.Hide();
  with_widget("p_param", [](platform::Widget& w) { w.Enabled = false; });
  with_widget("Shell_4", [](platform::Widget& w) { w.Checked = true; });
  with_widget("solid_4", [](platform::Widget& w) { w.Checked = false; });
  RfVorel.Hide();
  Eng_set();
  idou_byouga_set();
  FormResize();  // the window's first resize places its panels for the language
}

}  // namespace rv::TForm1

namespace rv::TForm18 {

void menu_ok(bool okk) {
  TForm1::BitBtn1.Enabled = okk;
  TForm1::BitBtn2.Enabled = okk;
  for (platform::Widget* w : {&TForm1::Read, &TForm1::Dread, &TForm1::y_solve, &TForm1::read_nisa_nas, &TForm1::Output,
                              &TForm1::hyouji_k, &TForm1::Version_info})
    w->Visible = okk;
  if (okk)
    TForm1::File1.Caption = ui_english ? "File  " : "データ入力　　";
  else
    TForm1::File1.Caption = ui_english ? "Finish RodarUvur" : "RODARUVUR 終了";
}

void start_macro(bool first) {
  TForm2::Form.Hide();
  TForm1::caption_set();
  if (first) kidou_kenti();
  if (ui_task_state == 0) {
    if (!TForm1::Form.closed()) TForm1::Form.Close();
    return;
  }
  TForm1::set_design(1);
  TForm1::Execute_Batch_top();
  // The first call starts at size 10, which the settings then replace; the rerun after the
  // scale choice applies the size in effect again, so the user's size is not lost.
  TForm1::font_size_set(first ? 10 : TForm2::memo_macro.Font.Size);
  if (first) TForm1::Readfile_F2();
  {
    // The probes for installed solvers look at the disk only.
    const platform::FolderListingScope probes;
    elf_set();
    blue_set();
    cal_set();
    NEi_set();
    Front_set();
  }
  TForm3::read_all_step_cal();
  TForm4::hikisuu_check();
  TForm1::Form.Show();
  if (waits_for_scale_choice()) {
    TForm1::elf_panel.Color = TForm1::Iro_panel.Color;
    TForm1::i_Panel.Color = TForm1::Iro_panel.Color;
    menu_ok(false);
    return;
  }
  TForm13::vista_check();
  // A start that does not wait for the choice (the command-line mode, a start without a
  // desktop) takes the preset the start-up file selects (its start mode line) as it is.
  if (offers_scale_choice()) TForm18::start_set_A();
  TForm1::Set_array();
  TForm1::caption_set();
  THELP::RENDOU(0);
  // The script window's command list speaks the interface language from the start.
  if (ui_english) TForm2::Combo_replace();
  TForm1::y_solve.Visible = TForm1::Dread.Visible;
  TForm5::jiku_color();
  if (ui_stop) {
    TForm1::Macro_Panel.Hide();
    TForm1::Panel26.Hide();
    menu_ok(false);
    hide_main_panels();
    return;
  }
  TForm1::Macro_Panel.Show();
  TForm1::Capa_set_panel.Hide();
  ui_edition_hx = ui_edition_hx_startup;
  hx::show_edition_menus();
  TForm1::kidou_jikkou();
  for (platform::Widget* w :
       {static_cast<platform::Widget*>(&TForm1::i_Panel), static_cast<platform::Widget*>(&TForm1::elf_panel),
        static_cast<platform::Widget*>(&TForm1::Iro_panel), static_cast<platform::Widget*>(&TForm1::kyoyou_panel)})
    w->Show();
  TForm4::Panel_56_set();
  const bool history = TForm1::rireki_enable();
  with_widget("rireki_set", [history](platform::Widget& w) { w.Enabled = history; });
  if (history) with_widget("Rireki_group", [](platform::Widget& w) { w.Font.Color = platform::clBlack; });
  TForm1::macro_panel_hyouji(0);
  if (TForm1::macro_h.Checked) TForm2::Form.Show();
  TForm13::Panel16.Show();
  TForm13::Panel4.Show();
  TForm1::Version_information_Start.Hide();
  start_up_done = true;
}

}  // namespace rv::TForm18
