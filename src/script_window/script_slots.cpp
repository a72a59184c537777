/*
 * Keeps six script slots whose paths lie in scr_slot_path[1] to [6]; slot k shows in row k - 1 of
 * List_file and in two menu items. touroku_macro fills a slot from a file dialog, Kirikae_macro
 * makes a slot's script the current one, and Sakujyo_macro empties a slot and moves to a filled
 * one. Renzoku_c sets the run mode and may switch slots itself. Kirikae_macro replaces the editor
 * text without asking, so the click handlers here call may_replace_editor before it.
 */
#include "script_window/script_slots.h"

#include <algorithm>

#include "interpreter/run_state.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/current_file_field.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "script_window/guide_panel.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "selection/selection_strip.h"
#include "view/main_window.h"

namespace rv {

std::uint8_t scr_run_continuous = 0;
// Entries 1 to 30 can be the current one; Renzoku_c stores the path of slot 2 in the first string
// and that of slot 3 in the second.
std::array<std::array<std::string, 2>, 31> scr_launch_chain;
std::int32_t scr_launch_current = 1;

namespace {

const StartValues kScriptSlotsStart(scr_run_continuous, scr_launch_chain, scr_launch_current);

}  // namespace

}  // namespace rv

namespace rv::TForm2 {

namespace {

using platform::Bevel;
using platform::rgb;

constexpr platform::TColor kModeOffText = rgb(128, 128, 128);
constexpr platform::TColor kSlot6Editor = rgb(228, 255, 255);

// k must be 1 to 6; the index is not checked here, the callers keep it in range.
platform::MenuItem& register_item(int k) {
  platform::MenuItem* items[] = {&macro1, &macro2, &macro3, &macro4, &macro5, &macro6};
  return *items[k - 1];
}

platform::MenuItem& switch_item(int k) {
  platform::MenuItem* items[] = {&macrok1, &macrok2, &macrok3, &macrok4, &macrok5, &macrok6};
  return *items[k - 1];
}

// The limits differ: a path of two characters can be switched to but gets no row in the list.
bool filled_for_list(int k) { return scr_slot_path[k].size() >= 3; }
bool filled_for_switch(int k) { return scr_slot_path[k].size() >= 2; }

// Grows the list with empty rows, so that a row number stays the slot number minus one even when
// lower slots are empty.
void set_row(int row, const std::string& text) {
  auto& items = List_file.Items;
  if (items.size() <= static_cast<std::size_t>(row)) items.resize(row + 1);
  items[row] = text;
}

// Shows run mode m (1, 3 or 6) on the run menu and the run buttons.
void show_mode(int m) {
  tandoku.Checked = m == 1;
  renzoku.Checked = m == 3;
  tandoku_post.Checked = m == 6;
  for (auto [panel, mode] : {std::pair{&tan_rp, 1}, std::pair{&ren_RP, 3}, std::pair{&tan_r6, 6}}) {
    panel->BevelOuter = mode == m ? Bevel::Lowered : Bevel::None;
    panel->Font.Color = mode == m ? platform::clBlue : kModeOffText;
  }
}

void continuous_buttons(bool lowered) {
  TForm1::renzoku.BevelOuter = lowered ? Bevel::Lowered : Bevel::Raised;
  TForm1::renzoku.Font.Color = lowered ? platform::clBlue : kModeOffText;
}

void hide_continuous_buttons() {
  continuous_buttons(false);
  TForm1::renzoku.Hide();
}

bool launch_entry_current() { return scr_launch_current >= 1 && scr_launch_current <= 30; }

// The mark for a missing file goes into the caption alone; Script_Path_E gets the bare path.
void show_full_path(int k) {
  const std::string& path = scr_slot_path[k];
  std::string text = platform::cp932_to_utf8(path);
  if (!platform::file_exists(path)) text = (ui_english ? "File not Exist " : "★ ファイルが存在しません ★ ") + text;
  Full_path_Panel.Caption = text;
  Full_path_Panel.Show();
  TForm13::Script_Path_E.Text = platform::cp932_to_utf8(path);
}

int selected_caret_line() {
  try {
    return std::stoi(Edit_Num.Text);
  } catch (...) {
    return 0;
  }
}

}  // namespace

void register_slot(int k, const std::string& path) {
  if (k < 1 || k > 6) return;
  scr_slot_path[k] = path;
  register_item(k).Checked = true;
  switch_item(k).Enabled = true;
}

// Enables controls but disables none, and leaves the rows of empty slots as they are. Code that
// empties a slot must therefore clear its row itself.
void refresh_slot_list(int k) {
  int filled = 0;
  for (int j = 1; j <= 6; ++j) {
    if (!filled_for_list(j)) continue;
    ++filled;
    set_row(j - 1, platform::cp932_to_utf8(Aname_A(scr_slot_path[j])));
    if (j == k) List_file.ItemIndex = j - 1;
    if (j == 6) tan_r6.Enabled = true;
    if (j >= 2 && j <= 5) ren_RP.Enabled = true;
  }
  if (filled >= 2) m_saku.Enabled = m_sakua.Enabled = true;
  F2_Resize(0);
}

std::optional<std::string> choose_script_file() {
  platform::FileDialogRequest request{.title = ui_english ? "Read Script" : "スクリプト登録",
                                      .initial_dir = platform::dir_exists(path_script_folder) ? path_script_folder : "",
                                      .initial_name = path_script,
                                      .filters = {"Kivun DATA files (*.kva)|*.KVA"}};
  return platform::open_file_dialog(request);
}

void Edit_max_set() {
  struct Column {
    platform::ComboBox& box;
    platform::Edit& min;
    platform::Edit& max;
  };
  const Column columns[] = {{TForm4::ComboBox_1, TForm4::Edit_min_1, TForm4::Edit_max_1},
                            {TForm4::ComboBox_2, TForm4::Edit_min_2, TForm4::Edit_max_2},
                            {TForm4::ComboBox_3, TForm4::edit_min_3, TForm4::edit_max_3},
                            {TForm4::ComboBox_4, TForm4::Edit_min_4, TForm4::Edit_max_4},
                            {TForm4::ComboBox_5, TForm4::Edit_min_5, TForm4::Edit_max_5}};
  for (const Column& c : columns) {
    const std::string text = platform::utf8_to_cp932(c.box.Text);
    if (!text.starts_with(platform::sjis("節点番")) && !text.starts_with(platform::sjis("要素番"))) continue;
    c.min.Text = "0";
    c.max.Text = "0";
  }
}

// Unsaved edits are settled before the dialog opens; after a refusal it does not open. A cancelled
// dialog leaves the script and slot alone, but the list is still refreshed and Pre and Post are
// unchecked.
void touroku_macro(int k) {
  if (k < 1 || k > 6) return;
  const bool keep = may_replace_editor();
  const std::optional<std::string> chosen = keep ? choose_script_file() : std::nullopt;
  if (chosen) {
    register_slot(k, *chosen);
    path_script = *chosen;
    Read_macrof();
    SaveBtn.Enabled = true;
    Edit_max_set();
    for (int j = 1; j <= 6; ++j) switch_item(j).Checked = false;
    switch_item(k).Checked = true;
    scr_slot = k;
    path_script_folder = define_macro_path(*chosen);
    memo_macro_focus(0);
  }
  refresh_slot_list(k);
  Post.Checked = Pre.Checked = false;
  if (k == 4 || k == 5) memo_macro.Color = platform::clWhite;
}

// path_script takes the slot's path even when that is empty; the load and the change of scr_slot
// need at least two characters. Slot 6 does not move path_script_folder.
void Kirikae_macro(int k) {
  if (k < 1 || k > 6) return;
  path_script = scr_slot_path[k];
  if (k != 6) path_script_folder = define_macro_path(path_script);
  if (k == 1 && !TForm1::yusen_panel.Visible) TForm13::Script_Path_E.Text = platform::cp932_to_utf8(path_script);
  if (filled_for_switch(k)) {
    Read_macrof();
    for (int j = 1; j <= 6; ++j) switch_item(j).Checked = false;
    switch_item(k).Checked = true;
    switch_item(k).Enabled = true;
    scr_slot = k;
    Post.Checked = Pre.Checked = false;
  }
  // Switched off first because refresh_slot_list can only switch it on, which it does when slot 6
  // holds a path of three or more characters.
  tan_r6.Enabled = false;
  refresh_slot_list(k);
  Guido_ptn(0);
}

void macrokClick(int k) {
  if (ui_busy || !may_replace_editor()) return;
  Kirikae_macro(k);
}

void Sakujyo_macro(int k) {
  if (k >= 1 && k <= 6) {
    scr_slot_path[k].clear();
    register_item(k).Checked = false;
    switch_item(k).Enabled = false;
    switch_item(k).Checked = false;
    set_row(k - 1, "");
    int next = 0;
    // Finds the lowest slot still filled: with 1, 3 and 5 filled, removing 3 leads to slot 1 and
    // removing 1 leads to slot 3.
    for (int j = 1; j <= 6 && next == 0; ++j)
      if (filled_for_switch(j)) next = j;
    if (next != 0) {
      Kirikae_macro(next);
    } else {
      for (std::string& line : memo_macro.Lines) line.clear();
      scr_text_changed = 0;
      henkou_keikoku_panel.Hide();
    }
  }
  if (launch_entry_current()) {
    auto& chain = scr_launch_chain[scr_launch_current];
    // Without slot 2 both paths of the entry go; without slot 3 alone, just the second.
    if (!macro2.Checked) chain = {};
    if (!macro3.Checked) chain[1].clear();
  }
}

// Unlike Sakujyo_macro, leaves the editor text, scr_slot and the launch chain as they are.
void Sakujyo_macro_all() {
  for (int k = 1; k <= 6; ++k) {
    scr_slot_path[k].clear();
    register_item(k).Checked = false;
    switch_item(k).Enabled = false;
    switch_item(k).Checked = false;
    set_row(k - 1, "");
  }
  ren_RP.Enabled = false;
  hide_continuous_buttons();
}

// m is a mode (1, 3 or 6) or -1, which follows the slots: with slot 2 registered and
// scr_run_continuous set it becomes 3; without slot 2 it shows mode 1 and clears the flag; with
// slot 2 but the flag clear, the mode shown stays.
void Renzoku_c(int m) {
  memo_macro.Color = platform::clWhite;
  continuous_buttons(false);
  PrePost_Panel.Hide();
  if (m == -1 && macro2.Checked && scr_run_continuous) m = 3;
  if (macro2.Checked && !platform::ascii_lower(Aname_A(scr_slot_path[2])).starts_with("prepost")) TForm1::renzoku.Show();
  if (m == 3) {
    scr_run_continuous = 1;
    bool any = false;
    for (int j = 2; j <= 6; ++j) any = any || scr_slot_path[j].size() >= 2;
    if (any) {
      show_mode(3);
      continuous_buttons(true);
    }
    if (launch_entry_current()) {
      if (macro2.Checked) scr_launch_chain[scr_launch_current][0] = scr_slot_path[2];
      if (macro3.Checked) scr_launch_chain[scr_launch_current][1] = scr_slot_path[3];
    }
  }
  if (m == 1 || m == -1) {
    if (m == 1 || !macro2.Checked) {
      show_mode(1);
      scr_run_continuous = 0;
    }
    const std::string& first = scr_slot_path[1];
    if (m == 1 && first.size() >= 3 && first != path_script && platform::file_exists(first)) Kirikae_macro(1);
    // Modes 1 and -1 do not stay on the script of slot 6: if that is the current one and slot 1's
    // file exists, slot 1 is loaded.
    if (path_script == scr_slot_path[6] && platform::file_exists(first)) {
      Kirikae_macro(1);
      show_mode(1);
    }
  }
  if (m == 6 && scr_slot_path[6].size() >= 3) {
    show_mode(6);
    PrePost_Panel.Show();
    memo_macro.Color = kSlot6Editor;
  }
  form2color();
}

void List_fileClick() {
  if (ui_busy || !memo_macro.Visible) return;
  const int before = scr_slot;
  const int caret = selected_caret_line();
  const int row = List_file.ItemIndex;
  const int k = row + 1;
  if (k >= 1 && k <= 6 && row < static_cast<int>(List_file.Items.size()) && !List_file.Items[row].empty()) {
    if (!may_replace_editor()) {
      // After a refusal the row goes back to the slot whose script is still in the editor.
      List_file.ItemIndex = before - 1;
      return;
    }
    if (k == 6) {
      macro6.Checked = true;
      Renzoku_c(6);
    } else {
      // This call may load slot 1 when slot 6's script is current, so the clicked slot is loaded
      // after it.
      Renzoku_c(-1);
    }
    Kirikae_macro(k);
    show_full_path(k);
  }
  if (scr_slot == before) memo_macro_focus(caret);
  TForm4::edit10check();
}

void List_Shori_FileClick() {
  if (ui_busy) return;
  const std::string before = path_script;
  const int caret = selected_caret_line();
  const int row = List_Shori_File.ItemIndex;
  if (row < 0) return;
  const int f = row + 1;
  // The conditional yields a copy that the reference keeps alive, so path holds its text through
  // the load whatever happens to Vname.
  const std::string& path = f <= scr_file_count && f < static_cast<int>(Vname.size()) ? Vname[f] : std::string();
  if (!path.empty()) {
    if (!may_replace_editor()) return;
    jjfile = f;
    // line_numbers_shown tests this colour for red; with black, a save treats the newly loaded
    // lines as unnumbered.
    ghyouji.Font.Color = platform::clBlack;
    path_script = path;
    Read_macrof();
    memo_macro_selset_form2();
    Full_path_Panel.Caption = platform::cp932_to_utf8(path);
    Full_path_Panel.Show();
  }
  const int lines = static_cast<int>(memo_macro.Lines.size());
  memo_macro_focus(path_script != before ? 0 : std::clamp(caret, 0, std::max(lines - 1, 0)));
  TForm4::edit10check();
}

void reset_script_slots() { kScriptSlotsStart.restore(); }

}  // namespace rv::TForm2
