// The edition's ways to read companion design data: the menu command "Quelbarn読み込み", the
// edition menu's "Quelbarnデータ読込" around it, the build that follows a read, and the script
// command "Quelbarn入力" that prepares the menus.
#include <cmath>
#include <string>

#include "decks/save_flows.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_messages.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/qui_reader.h"
#include "heat_exchanger/script_values.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_variables.h"
#include "mesh/mesh_text.h"
#include "params/param_comparison.h"
#include "params/param_push.h"
#include "params/param_study_state.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/letter_case.h"
#include "script_window/script_files.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_layout.h"

namespace rv {

namespace {

using mesh::real;
using hx::script_value;
using hx::show_message;

// The comparison ignores case, so "A.QUI" passes; the length test comes first because size() - 3
// would wrap on a shorter path.
bool ends_in_qui(const std::string& path) {
  return path.size() >= 3 && platform::ascii_lower(path.substr(path.size() - 3)) == "qui";
}

// With a body kept, the chosen design must have the kept length and combustion region.
bool fits_the_kept_body(const std::string& path) {
  // Taken before the length-only read, which zeroes hx_line_kind for rows 1 to 77. That read
  // leaves hx_head_values alone, so row 77 below still describes the design now in memory.
  const double current = hx_exch_length();
  const double read = TForm1::Read_Qb_data(path, true);
  // Filled by the call just above; all three values are 0 when the file gave no usable numbers.
  const double z1 = hx::last_length_read.region_1, z2 = hx::last_length_read.region_2;
  const bool length_ok = std::abs(current - read) <= 0.01;
  const double e = std::abs(hx_head_values[77][0]), g = std::abs(hx_head_values[77][4]);
  const bool region_ok = std::abs(e - z1) < 2 && std::abs(g - z2) < 2;
  std::string text = (length_ok ? platform::sjis("長さが合致しています　熱交長=") : platform::sjis("長さが合致しません　熱交長=")) + real(current) +
                     platform::sjis("　読込データ熱交長=") + real(read);
  text += region_ok ? platform::sjis(" 燃焼域が一致しています　(前後非)燃焼域=") + real(e) + "-" + real(g)
                    : platform::sjis(" 燃焼域が一致しません　現在の燃焼域=") + real(e) + "-" + real(g) + platform::sjis("　読込データ") + real(z1) + "-" +
                          real(z2);
  // Shown on a match as well as on a mismatch, so the user sees both lengths and regions either
  // way.
  show_message(text);
  return length_ok && region_ok;
}

// The model types a script states: 1 one burner one circuit, 2 one burner two circuits.
bool script_takes_the_design(int ktype) {
  // The line kinds are the leading digits of the file's table lines, so this must follow the full
  // read. Type 1 refuses a design with kind 20 or 55 set, type 2 refuses kind 55 alone, and
  // another value of Ktype accepts every design.
  if (ktype == 1 && (hx_line_kind[20] > 0 || hx_line_kind[55] > 0)) {
    show_message(platform::sjis("本スクリプトは、１缶２回路に対応しておりません"));
    return false;
  }
  if (ktype == 2 && hx_line_kind[55] > 0) {
    show_message(platform::sjis("本スクリプトは、変則１缶２回路に対応しておりません"));
    return false;
  }
  return true;
}

// The sign of the data version selects the text: below -1 the header read stopped at compressed
// data, and -2.9 is shown as 2.9.
void report_unusable_data() {
  const double v = hx_head_values[1][2];
  const std::string text =
      v < -1 ? platform::sjis(" 圧縮データで利用不可です。Quelbarn　最新版でデータ確認＆保存を行って下さい。データバージョン情報＝") + real(std::abs(v))
             : platform::sjis(" Quelbarn　最新版でデータ確認＆保存を行って下さい。データバージョン情報＝") + real(v);
  TForm1::StatusBar3.Panels[0].Text = platform::cp932_to_utf8(text);
  TForm1::Edit11.Text = platform::cp932_to_utf8(text);
  TForm1::Edit11.Color = platform::clAqua;
  TForm1::Edit11.Show();
}

}  // namespace

// Each check returns early, so the build at the end starts only for a design that was read, suits
// the script and has line kind 1.
void TForm1::Read_Quelbarn() {
  if (!ui_edition_hx) return;
  // Rounded before the cast, since a bare cast would turn 1.9999 into 1 instead of 2.
  const int ktype = static_cast<int>(std::nearbyint(script_value("Ktype")));
  platform::FileDialogRequest req;
  req.filters = {"Quelbarn DATA files (*.qui)|*.Qui"};
  if (platform::dir_exists(path_data_folder)) req.initial_dir = path_data_folder;
  const std::optional<std::string> chosen = platform::open_file_dialog(req);
  if (!chosen) return;
  const std::string path = *chosen;
  // Checked before param_data_file changes, so a design that does not fit leaves the stored path
  // and the table values in place.
  if (torikomi.Visible && CheckBox1.Checked && !fits_the_kept_body(path)) return;
  param_data_file = path;
  if (!ends_in_qui(path) || !platform::file_exists(path)) return;
  // Cleared here because Read_Qb_data can return before it touches the flag;
  // Read_Quelbarn_GUIClick tests it afterwards.
  hx_data_loaded = 0;
  qb_panel.Hide();
  Qb_panel_B.Hide();
  Read_Qb_data(path, false);
  Output.Enabled = true;
  if (!script_takes_the_design(ktype)) return;
  // A refused read resets this kind to 0, and the header sets it only from calculation version
  // 2.91425 on, so older files end here too.
  if (hx_line_kind[1] != 1) {
    report_unusable_data();
    return;
  }
  scr_provisional = qb_zentai.Checked ? 0 : 1;
  ui_stop = 0;
  scr_save_run = 0;
  Set_Click_Qb_read();
}

// Hides the batch panels, brings script slot 1 into line with slot 0, then runs the read. The
// saved panel visibility has to be restored on both ways out after this point.
void TForm1::Read_Quelbarn_GUIClick() {
  if (!ui_edition_hx || !TForm2::keikoku_jikkou_read_para()) return;
  const bool batch = Batch_Panel.Visible, batch2 = Batch_Panel2.Visible;
  Batch_Panel.Hide();
  Batch_Panel2.Hide();
  Form1_resize_je();
  for (platform::Panel* b : {&migi, &hida}) b->BevelOuter = platform::Bevel::Raised;
  CheckBox1.Enabled = true;
  const bool slot6 = TForm2::macrok6.Checked;
  // Slot 1 is reloaded when it differs from slot 0, or on every click while macrok6 is checked; in
  // that case the file test is skipped as well.
  if (slot6 || scr_slot_path[1] != scr_slot_path[0]) {
    if (!platform::file_exists(scr_slot_path[0]) && !slot6) {
      show_message(platform::sjis("スクリプトを起動してください"));
      Batch_Panel.Visible = batch;
      Batch_Panel2.Visible = batch2;
      return;
    }
    scr_slot_path[1] = scr_slot_path[0];
    TForm2::Renzoku_c(1);
  }
  path_script = scr_slot_path[1];
  Read_Quelbarn();
  Batch_Panel.Visible = batch;
  Batch_Panel2.Visible = batch2;
  Form1_resize_je();
  show_info_scrip();
  // rfind with position 0 is a prefix test: "12_a" passes and "a12" does not.
  const bool named_12 = TForm2::Aname_A(path_script).rfind("12", 0) == 0;
  // A cancelled file dialog leaves hx_data_loaded as it was, so a design from an earlier read
  // still counts here.
  if (!ui_stop && hx_data_loaded == 1 && qb_zentai.Checked && named_12) {
    migi.Show();
    hida.Show();
    CheckBox1.Show();
    torikomi.Enabled = true;
  }
  // Hiding torikomi also switches off the kept-body comparison in Read_Quelbarn, which requires it
  // to be visible.
  if (hx_data_loaded == 0) torikomi.Hide();
  TForm3::para_style_x();
}

void hx::show_edition_menus() {
  if (!ui_edition_hx) return;
  TForm1::RfVorel.Show();
  TForm1::Quelbarn_read.Show();
  TForm1::Quelbarn1.Show();
}

void hx::wire_edition_menus() {
  TForm1::Quelbarn1.OnClick = [](platform::Widget&) { TForm1::Read_Quelbarn(); };
  TForm1::Read_Quelbarn_GUI.OnClick = [](platform::Widget&) { TForm1::Read_Quelbarn_GUIClick(); };
  // Each of the two handlers sets both check marks, so exactly one is on after a click, even on
  // the item already chosen. Read_Quelbarn turns the choice into scr_provisional.
  TForm1::qb_kari.OnClick = [](platform::Widget&) {
    TForm1::qb_kari.Checked = true;
    TForm1::qb_zentai.Checked = false;
  };
  TForm1::qb_zentai.OnClick = [](platform::Widget&) {
    TForm1::qb_zentai.Checked = true;
    TForm1::qb_kari.Checked = false;
  };
}

void TForm2::input_quelbarn(int i) {
  if (!ui_edition_hx) return;
  // The start-up and the control lock hide the edition menu: the command brings it back.
  TForm1::RfVorel.Show();
  TForm1::RfVorel.Enabled = true;
  TForm1::Output.Enabled = true;
  // Output_2 needs a loaded design, while Output is enabled without one.
  TForm1::Output_2.Enabled = hx_data_loaded != 0;
  TForm1::Read_para_Kivun.Enabled = false;
  Write_Message(i, ui_english ? platform::sjis("　Set up doe Reading Quelbarn has completed.") : platform::sjis("　Quelbarn読み込みの準備設定を完了"));
}

}  // namespace rv
