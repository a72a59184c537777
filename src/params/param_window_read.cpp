/*
 * Lets the user pick a parameter file, loads its values and runs the script again with them. The
 * menu item first restores some parameters, then shares read_para_click, which settles the file
 * suffix, builds the dialog filters and, once a file is chosen, calls read_and_rerun. That helper
 * switches param_read_mode around the reading, resets the run flags and starts the macro.
 * Afterwards the window's grids are rebuilt and the chosen file becomes the comparison's
 * reference.
 */
#include "params/param_window_read.h"

#include "decks/save_flows.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "interpreter/script_parameters.h"
#include "params/param_comparison.h"
#include "params/param_push.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "params/parameter_file.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "results/post_panel.h"
#include "script_window/script_files.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/control_lock.h"
#include "shell/information_window.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_layout.h"
#include "view/view_state.h"

namespace rv {

namespace TForm1 {
platform::FileDialogRequest OpenDialog1;
}  // namespace TForm1

namespace {

// The parameter-file string, taken from the information window when the script set none; a
// text that could name a file outside the chosen folder is never taken.
void take_shown_parameter_file_string() {
  // Two characters or fewer count as unset. A white field is not taken; the parameter-file reader
  // gives the field another background when it fills in a file's suffix.
  if (param_file_path.size() > 2 || TForm13::Para_Edit_E.Color == platform::clWhite) return;
  const std::string shown = platform::utf8_to_cp932(TForm13::Para_Edit_E.Text);
  if (is_bare_file_suffix(shown)) param_file_path = shown;
}

void prepare_dialog() {
  const std::string& p = param_file_path;
  const std::string& q = param_sub_file_path;
  TForm1::OpenDialog1.filters = {params::parameter_file_filter(p)};
  // Two filters need both strings longer than 7 characters and a second one that passes the suffix
  // check; otherwise the single filter set above stays. The strings are CP932 and the dialog texts
  // UTF-8, hence the conversion.
  if (p.size() > 7 && q.size() > 7 && is_bare_file_suffix(q)) {
    const std::string p8 = platform::cp932_to_utf8(p), q8 = platform::cp932_to_utf8(q);
    TForm1::OpenDialog1.filters = {"Parameter-1 (*" + p8 + ")|*" + p8, " Parameter-2 (*" + q8 + ")|*" + q8};
  }
  TForm1::OpenDialog1.initial_dir = platform::dir_exists(path_data_folder) ? path_data_folder : std::string();
}

// Reads the file keeping the current script, runs the script again and shows the model.
void read_and_rerun(const std::string& file) {
  // The reader takes slot 1 as the current script and kidou_set below receives it too, so with
  // macro6 ticked slot 0's path must be in place before the file is read.
  if (TForm2::macro6.Checked && scr_slot_path[1] != scr_slot_path[0]) scr_slot_path[1] = scr_slot_path[0];
  // The reader copies this mode when it starts, so it must be set before the call. In KeepScript
  // mode the file's table rows are passed over, while its parameters and variables are still
  // loaded.
  param_read_mode = ParamReadMode::KeepScript;
  TForm1::hikaku_combo.Font.Color = platform::rgb(0, 128, 0);
  TForm1::Read_para_File(file, false);
  param_read_mode = ParamReadMode::Normal;
  TForm1::hikaku_combo.Font.Color = platform::clBlack;
  TForm2::Renzoku_c(TForm1::renzoku.BevelOuter == platform::Bevel::Raised ? 1 : 3);
  scr_provisional = 1;
  scr_save_run = 0;
  TForm1::pane_set();
  TForm4::kidou_set(scr_slot_path[1]);
  ui_stop = 0;
  TForm1::sansho_para_panel.Hide();
  TForm2::Trace_Shokica(true);
  TForm2::Macro_jikkou();
  view_mode = 1;
  TForm1::kekka_hyouji();
}

}  // namespace

std::string params::parameter_file_filter(const std::string& suffix) {
  const std::string s = platform::cp932_to_utf8(suffix);
  return "RodarUvur Parameter files (*" + s + ")|*" + s;
}

void TForm1::Read_ParaClick() { OpenDialog1.filters = {params::parameter_file_filter(param_file_path)}; }

void TForm1::Read_para_KivunClick() {
  TForm2::jyousuu_shokika_para();
  TForm17::read_para_click();
}

void TForm17::read_para_click() {
  if (!TForm2::keikoku_jikkou_read_para()) return;
  take_shown_parameter_file_string();
  if (param_file_path.size() <= 2 || !is_bare_file_suffix(param_file_path)) return;
  prepare_dialog();
  if (StringGrid3.Visible) Para_Read.BevelOuter = platform::Bevel::Lowered;
  TForm1::Read_para_Kivun.Checked = true;
  const auto chosen = platform::open_file_dialog(TForm1::OpenDialog1);
  if (!chosen) return;
  // The former visibility is remembered because both panels are hidden during the rerun; the
  // layout call follows each change of visibility.
  const bool batch = TForm1::Batch_Panel.Visible, batch2 = TForm1::Batch_Panel2.Visible;
  TForm1::Batch_Panel.Hide();
  TForm1::Batch_Panel2.Hide();
  if (TForm11::Form.Visible) TForm11::Form.Hide();
  TForm1::Form1_resize_je();
  read_and_rerun(*chosen);
  TForm1::Batch_Panel.Visible = batch;
  TForm1::Batch_Panel2.Visible = batch2;
  TForm1::Form1_resize_je();
  StringGrid1.Enabled = true;
  StringGrid2.Enabled = true;
  h_set();
  Para_Read.BevelOuter = platform::Bevel::Raised;
  TForm2::shori_kekka_P.Font.Color = platform::clRed;
  TForm1::Read_para_Kivun.Checked = false;
  TForm3::set_hikaku(*chosen);
}

}  // namespace rv
