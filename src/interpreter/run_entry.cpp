#include "interpreter/run_entry.h"

#include "interpreter/editor_text.h"
#include "script_window/current_file_field.h"
#include "script_window/script_files.h"
#include "script_window/script_slots.h"
#include "heat_exchanger/import_panel.h"
#include "launchers/prepost_strip.h"
#include "view/model_counts.h"
#include "shell/control_lock.h"
#include "shell/stop_button.h"
#include "params/param_push.h"
#include "params/item_tabs.h"
#include "interpreter/run_loop.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "selection/strip_column_model.h"
#include "view/menu_settings.h"
#include "interpreter/script_variables.h"
#include "interpreter/words.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "shell/file_names.h"
#include "interpreter/run_model.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/whole_model_view.h"
#include "view/view_layout.h"
#include "view/view_window.h"

namespace rv {

namespace {

using words::J;

bool registered(int slot) { return scr_slot_path[slot].size() >= 2; }

// The number in a digit box, or `otherwise` when it holds anything but digits.
int box_number(const std::string& text, int otherwise) {
  if (text.empty() || text.size() > 6 || !TForm1::Intcheck_s(text)) return otherwise;
  return std::stoi(text);
}

// Runs the script now in the editor as slot `slot` of the run.
int run_slot(int slot) {
  scr_slot = slot;
  return TForm2::Trace_memo();
}

// Lines of the run: one script, or slots 1 to 3 one after the other.
int run_scripts(bool continuous) {
  int lines = 0;
  if (!continuous) {
    if (TForm2::tandoku.Checked) TForm2::Kirikae_macro(1);
    if (TForm2::tandoku_post.Checked) {
      TForm2::Kirikae_macro(6);
      scr_slot = 6;
      TForm4::Trace_Memo_4(true);
      return 0;
    }
    lines = run_slot(TForm2::tandoku.Checked ? 1 : scr_slot);
    TForm2::macro1.Checked = true;
    return lines;
  }
  for (int j = 1; j <= 3; ++j) {
    if (scr_provisional && scr_quit_count[0] >= scr_quit_count[1]) break;
    if (!registered(j)) continue;
    TForm2::Kirikae_macro(j);
    lines += run_slot(j);
    if (scr_error_stop) break;
  }
  return lines;
}

// After a successful run every element carries its table index as label.
void relabel_elements() {
  if (TForm2::tandoku_post.Checked || run_model::elems() < 1) return;
  run_model::region_and_labels_after_run();
  TForm1::Define_EPmax();
}

// Back to the script that was in the editor before the run.
void restore_editor(const std::string& remembered) {
  if (path_script == remembered) {
    TForm4::edit10check();
    return;
  }
  path_script = remembered;
  for (int k = 1; k <= 6; ++k) {
    if (scr_slot_path[k] == remembered) {
      TForm2::Kirikae_macro(k);
      return;
    }
  }
  TForm2::Read_macrof();
}

}  // namespace

bool TForm2::Henka_keikoku() {
  if (!Form.Visible || keikoku_Radio.ItemIndex != 0 || !henkou_keikoku_panel.Visible || !scr_text_changed)
    return false;
  const std::string name = Aname(path_script);
  const std::string text =
      ui_english ? "Please Push Save Button othewise Reload the Script"
                 : J("保存ボタンを押し、スクリプトを保存して下さい　又は ") + name +
                       J("  再読込を行って下さい(右パネル") + name + J("押す　又はメイン画面下 起動パネル") + name +
                       J("押す)");
  platform::message_box(platform::cp932_to_utf8(text));
  return true;
}

void TForm2::set_karix() {
  const int tens = box_number(quit_1kt.Text, 0);
  int units = box_number(quit_2kt.Text, 1);
  int limit = 10 * tens + units;
  if (tens == 0 && units == 0) limit = units = 1;
  scr_quit_count[1] = limit;
  quit_1kt.Text = std::to_string(tens);
  quit_2kt.Text = std::to_string(units);
}

void TForm2::Sakusei_StartClick() {
  if (Henka_keikoku()) return;
  Sakusei_Start.Caption = std::string(1, '_');  // not = "_": g++ 12 warns falsely (-Wrestrict)
  TForm4::statusbar3_top_set();
  TForm1::Edit11.Visible = false;
  ui_stop = 0;
  scr_save_run = 0;
  scr_provisional = quit_combo.ItemIndex == 1;
  if (scr_provisional) set_karix();
  clear_param_history();
  Macro_jikkou_0();
  TForm1::show_info_scrip();
  TForm4::statusbar3_end_set();
}

void TForm2::Macro_jikkou_0() {
  if (tandoku_post.Checked && Sakusei_Start.Caption == "_") TForm4::Define_Post_Name_k_mfile(0, path_script);
  if (!tandoku_post.Checked) drop_script_parameters();
  Macro_jikkou();
  if (!macrok6.Checked) {
    TForm1::kekka_hyouji();
    scr_slot_path[0] = scr_slot_path[1];
    TForm18::form18_idou();
  }
  TForm4::edit10check();
}

int TForm2::Macro_jikkou() {
  TForm4::Teisi_Push(false);
  ui_busy = 1;
  int lines = 0;
  scr_run_refused = scr_slot_path[1].size() <= 2;
  if (scr_run_refused) {
    Write_Message(0, J("エラー　1つ目に、スクリプトファイルを登録して下さい。"));
  } else {
    TForm1::pane_set();
    scr_file_count = 0;
    const int slots = registered(1) + registered(2) + registered(3) + registered(6);
    const bool continuous = renzoku.Checked && slots >= 2 && !tandoku_post.Checked;
    const std::string remembered = path_script;
    if (renzoku.Checked || tandoku.Checked) Trace_Shokica(true);
    clear_run_messages();
    List_Shori_File.Items.clear();
    TForm1::pal_visi(2);
    lines = run_scripts(continuous);
    relabel_elements();
    TForm1::show_whole_model();
    if (!scr_error_stop && !tandoku_post.Checked) {
      TForm5::koumoku_set();
      restore_editor(remembered);
    }
  }
  // Run end: in the light theme the main window's controls come back.
  const bool light = TForm1::kpanel2.Font.Color == platform::clBlack;
  if (light) TForm1::pal_visi(1);
  Trace_end();
  hx::show_companion_panels_after_run();
  ui_busy = 0;
  if (light) {
    // The view window and the selection strip, greyed while the script ran, take input again.
    TForm1::Form1_resize_je();
    TForm7::Form7_True(true);
    TForm4::Form4_True(1);
  }
  // The log of a command-line run stays open for the save that follows the run; the
  // command-line mode closes it when it ends.
  return lines;
}

}  // namespace rv
