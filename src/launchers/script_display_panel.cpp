/*
 * Drives the movable panel that shows a script, a start-up settings file, an OpenFOAM controlDict
 * or a list of decks, with search, selection, saving, dragging and resizing. Text goes from disk
 * into Memo_macro_2, converted from code page 932 to UTF-8, and path_editor_file remembers which
 * file the save buttons mean. Both save buttons first pass through saved_as_special, which handles
 * the cases that are not ordinary scripts. Caret positions count UTF-16 units, so searching and
 * selecting go through panel_line_starts_from_zero. While list_renzoku is visible, the read button
 * loads a deck instead of a script.
 */
#include "launchers/script_display_panel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "import/import_entry.h"
#include "import/openfoam_case.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/editor_panel.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_window.h"
#include "shell/control_lock.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "interpreter/run_state.h"
#include "view/main_window.h"
#include "view/view_layout.h"
#include "view/view_state.h"
#include "view/model_counts.h"
#include "platform/letter_case.h"

namespace rv {

// These hold the panel's position, except during a resize, when e_panelMouseDown puts the starting
// width and height here; e_panelMouseUp stores the position again.
int ui_epanel_left = 10, ui_epanel_top = 45;

}  // namespace rv

namespace rv::TForm1 {

namespace {

using platform::Widget;

constexpr int kHistory = 12;
// The search box's resting text; both search buttons ignore it, as they do an empty box.
constexpr const char* kNoSearch = "検索";
int drag_x = 0, drag_y = 0;  // drag anchor: negative a move, positive a resize, 0 none

const StartValues kScriptDisplayStart(drag_x, drag_y, ui_epanel_left, ui_epanel_top);

// A whole number of at most six digits in a field, else `otherwise`.
int field_number(const Widget& field, int otherwise) {
  // Six digits always fit an int, so std::stoi cannot overflow. A sign or a blank is no digit, so
  // "-5" gives `otherwise`.
  const std::string& t = field.Text;
  if (t.empty() || t.size() > 6 || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
    return otherwise;
  return std::stoi(t);
}

bool ask(const std::string& text) {
  return platform::message_box(text, {}, platform::MsgKind::Confirmation, platform::MsgButtons::YesNo) ==
         platform::MsgResult::Yes;
}

// The line that holds the caret.
int caret_line() {
  const std::vector<int> starts = panel_line_starts_from_zero();
  int line = 0;
  for (std::size_t k = 0; k < starts.size() && k < Memo_macro_2.Lines.size(); ++k)
    if (starts[k] <= Memo_macro_2.SelStart) line = static_cast<int>(k);
  return line;
}

// Whether line k holds the search text past the line-number column.
bool line_holds(std::size_t k, const std::string& text) {
  const std::string& line = Memo_macro_2.Lines[k];
  const std::size_t from = TForm2::line_numbers_shown() ? 6 : 0;
  // Keeps substr within the line: a line shorter than the number column would make it throw.
  if (line.size() < from + text.size()) return false;
  return platform::utf8_lower(line.substr(from)).find(platform::utf8_lower(text)) != std::string::npos;
}

void select_line(int i, Widget& hit, Widget& other) {
  hit.Font.Color = platform::clRed;
  other.Font.Color = platform::clBlack;
  const std::vector<int> starts = panel_line_starts_from_zero();
  // `i` must be a valid line index, counted from 0; the callers check it or take it from a loop
  // over the lines. Edit17 then shows the same index.
  Memo_macro_2.SelStart = starts[static_cast<std::size_t>(i)];
  Memo_macro_2.SelLength = TForm2::utf16_length(Memo_macro_2.Lines[static_cast<std::size_t>(i)]);
  Edit17.Text = std::to_string(i);
}

void keep_in_history() {
  const std::string text = kensaku_combo.Text;
  auto& items = kensaku_combo.Items;
  // Padding to twelve entries first means that pop_back below has something to remove even on a
  // fresh list, and that the length stays twelve after the insert.
  items.resize(kHistory);
  // A text already in the list keeps its place and is not moved to the front.
  if (std::find(items.begin(), items.end(), text) != items.end()) return;
  items.pop_back();
  items.insert(items.begin(), text);
  kensaku_combo.Text = text;
}

void lay_out_editor() {
  // The button is placed first because the editor's width and vssz are measured from it. In a
  // panel 400 wide the button ends at 392 and the editor at 393; the strip that remains on the
  // right is where e_panelMouseDown begins a resize.
  Button5.Left = e_panel.Width - Button5.Width - 8;
  Memo_macro_2.Width = Button5.Left + Button5.Width + 1 - Memo_macro_2.Left;
  Memo_macro_2.Height = e_panel.Height - StatusBar4.Height - 32;
  vssz.Left = Button5.Left - 20 - vssz.Width;
  vssz.Color = platform::rgb(255, 255, 200);
}

// None of the 2nd to 21st lines holds more than two characters.
bool holds_no_script() {
  const auto& lines = Memo_macro_2.Lines;
  // Starts at 1, so text on the first line alone does not count as a script.
  for (std::size_t k = 1; k <= 20 && k < lines.size(); ++k)
    if (TForm2::utf16_length(lines[k]) > 2) return false;
  return true;
}

// The controlDict of the OpenFOAM panel's case, as the panel's "ControlDict" button shows it.
std::string control_dict_path() { return openfoam::case_folder() + "\\system\\controlDict"; }

// Steps 1 and 3 of both save buttons; true when the save was done or refused here.
bool saved_as_special(bool& ini_declined) {
  // Comes before the other cases: with VTK_PANEL visible and the file present, both save buttons
  // write the controlDict, whatever path_editor_file holds.
  if (VTK_PANEL.Visible && platform::file_exists(control_dict_path())) {
    Save_macro_2Con(control_dict_path() + "*");
    return true;
  }
  // Reporting the save as done makes the caller return, so nothing is written while the deck list
  // covers the editor.
  if (list_renzoku.Visible) return true;
  if (!path_editor_file.empty() && path_editor_file == path_startup_ini) {
    if (ask(ui_english ? "You want to change setting ? " : "起動設定を、変更して良いですか？。　")) {
      Save_macro_2();
      platform::message_box(ui_english ? "Restart then setting will be  changed" : "設定変更には　RodarUvur　再起動が必要です");
      return true;
    }
    ini_declined = true;
  }
  return false;
}

void not_script() { platform::message_box(ui_english ? "Not Script " : "スクリプトが、記載されていません"); }

std::string overwrite_question(const std::string& file) {
  const std::string shown = platform::cp932_to_utf8(file);
  return ui_english ? "Overwrite " + shown + "  ?  " : shown + "　　に、上書きしてよいですか？。　";
}

void read_listed_deck(int n) {
  const auto& items = list_renzoku.Items;
  // `n` counts from 1. An unreadable number in Edit17 arrives as 0 and a list without a selection
  // as -1 + 1 = 0, so both end here.
  if (n < 1 || n > static_cast<int>(items.size())) return;
  list_renzoku.ItemIndex = n - 1;
  const std::string path = platform::utf8_to_cp932(items[static_cast<std::size_t>(n - 1)]);
  if (!platform::file_exists(path)) {
    StatusBar4.Panels.at(0).Text = items[static_cast<std::size_t>(n - 1)] + " が存在しません";
    return;
  }
  // The last four characters serve as the ending; a shorter path is taken whole, which keeps the
  // start index from wrapping below zero.
  const std::string ext = platform::ascii_lower(path.substr(path.size() >= 4 ? path.size() - 4 : 0));
  if (ext == ".nis" || ext == ".inp") Read_aba_Draw(path);
  else if (ext == ".nas") Read_Nei_Draw(path);
  else if (ext == ".dat") Read_Marc_Draw(path);
  Define_EPmax();
  bpal_visi(1);
  StatusBar4.Panels.at(0).Text = items[static_cast<std::size_t>(n - 1)];
}

}  // namespace

std::vector<int> panel_line_starts_from_zero() {
  const auto& lines = Memo_macro_2.Lines;
  std::vector<int> starts(lines.size() + 1, 0);
  // The 2 stands for the line break after each line. "ab" and "cde" give 0, 4 and 9; the last
  // entry is the position after the whole text, so the result has one entry more than there are
  // lines.
  for (std::size_t k = 0; k < lines.size(); ++k) starts[k + 1] = starts[k] + TForm2::utf16_length(lines[k]) + 2;
  return starts;
}

void macro_h2Click() {
  vssz.Hide();
  if (platform::ascii_lower(path_editor_file).ends_with(".ini"))
    for (std::string& line : Memo_macro_2.Lines) line = " ";
  // With the deck list showing, the click turns the panel over to the script instead of closing
  // it. The list must therefore be tested here, before the last line of this method hides it.
  if ((e_panel.Visible || macro_h2.Checked) && !list_renzoku.Visible) {
    e_panel.Hide();
  } else {
    read_mac_2.Enabled = true;
    e_panel.Show();
  }
  // The check mark follows what the panel really did, so the menu and the panel agree before the
  // next click.
  macro_h2.Checked = e_panel.Visible;
  BitBtn8.Show();
  lay_out_editor();
  e_panel.Top = i_Panel.Top + i_Panel.Height + 5;
  TForm4::List_renzoku_show(false);
}

void Button5Click() {
  e_panel.Hide();
  BitBtn3.Enabled = false;
  macro_h2.Checked = false;
}

void read_mac_2Click() {
  if (list_renzoku.Visible) {
    // Edit17 holds the number that list_renzokuClick wrote, or one typed by hand.
    read_listed_deck(field_number(Edit17, 0));
    return;
  }
  vssz.Hide();
  const std::optional<std::string> chosen = platform::open_file_dialog({});
  if (!chosen) return;
  const platform::TextReadResult read = platform::read_text_lines(*chosen);
  if (!read.ok) {
    platform::message_box(platform::cp932_to_utf8(read.error), {}, platform::MsgKind::Error);
    return;
  }
  // Set only after a successful read, so a cancelled dialog or a failed read leaves the text and
  // its file as they were.
  path_editor_file = *chosen;
  StatusBar4.Panels.at(0).Text = platform::cp932_to_utf8(*chosen);
  Memo_macro_2.Lines.clear();
  for (const std::string& l : read.lines) Memo_macro_2.Lines.push_back(platform::cp932_to_utf8(l));
  if (platform::ascii_lower(*chosen).ends_with(".ini")) vssz.Show();
}

void ControlDict_BClick() {
  if (Teisi.Visible) return;
  const std::string path = control_dict_path();
  const platform::TextReadResult read = platform::read_text_lines(path);
  if (!read.ok) return;
  // The panel shows the case's file and saves it only through the overwrite button; the
  // file the panel was showing stays its own file.
  e_panel.Show();
  // Only overwriting is offered. path_editor_file is left alone, and saved_as_special finds the
  // controlDict by its own path.
  BitBtn3.Enabled = true;
  BitBtn8.Enabled = false;
  Memo_macro_2.Lines.clear();
  for (const std::string& l : read.lines) Memo_macro_2.Lines.push_back(platform::cp932_to_utf8(l));
  StatusBar4.Panels.at(0).Text = platform::cp932_to_utf8(path);
  macro_h2.Checked = true;
}

bool Search_down() {
  const std::string text = kensaku_combo.Text;
  const int last = static_cast<int>(Memo_macro_2.Lines.size()) - 1;
  // Begins below the caret's line and does not wrap round. select_line moves the caret to the hit,
  // so the next click goes on from there.
  for (int i = caret_line() + 1; i <= last; ++i) {
    if (!line_holds(static_cast<std::size_t>(i), text)) continue;
    select_line(i, ken_b2, ken_b1);
    return true;
  }
  return false;
}

bool Search_UP() {
  const std::string text = kensaku_combo.Text;
  for (int i = caret_line() - 1; i >= 0; --i) {
    // Lines of at most one UTF-16 unit are passed over on the way up.
    if (TForm2::utf16_length(Memo_macro_2.Lines[static_cast<std::size_t>(i)]) <= 1) continue;
    if (!line_holds(static_cast<std::size_t>(i), text)) continue;
    select_line(i, ken_b1, ken_b2);
    return true;
  }
  return false;
}

void ken_b2Click() {
  if (kensaku_combo.Text == kNoSearch || kensaku_combo.Text.empty()) return;
  Search_down();
  // The text enters the history whether or not it was found.
  keep_in_history();
}

void ken_b1Click() {
  if (kensaku_combo.Text == kNoSearch || kensaku_combo.Text.empty()) return;
  Search_UP();
  keep_in_history();
}

void Panel24Click() {
  // -1 marks a missing or unreadable line number and makes the click do nothing, whereas column
  // and length fall back to 1.
  const int a = field_number(Edit17, -1);
  const int b = field_number(Edit18, 1), n = field_number(Edit19, 1);
  if (a < 0 || a >= static_cast<int>(Memo_macro_2.Lines.size())) return;
  ken_b1.Font.Color = platform::clBlack;
  ken_b2.Font.Color = platform::clRed;
  const std::vector<int> starts = panel_line_starts_from_zero();
  Memo_macro_2.SelStart = starts[static_cast<std::size_t>(a)] + std::max(b, 1) - 1;
  Memo_macro_2.SelLength = n;
  Edit17.Text = std::to_string(a);
}

void Memo_macro_2MouseDown() { Edit17.Text = std::to_string(caret_line()); }

void BitBtn8Click() {
  bool ini_declined = false;
  if (saved_as_special(ini_declined)) return;
  if (holds_no_script()) return not_script();
  platform::FileDialogRequest request;
  request.filters = {"Kva|*.kva"};
  if (platform::dir_exists(path_script_folder)) request.initial_dir = path_script_folder;
  std::optional<std::string> chosen = platform::save_file_dialog(request);
  if (!chosen) return;
  // The ending is added before the existence test, so the overwrite question concerns the file
  // that will really be written.
  if (!platform::ascii_lower(*chosen).ends_with(".kva")) *chosen += ".kva";
  path_editor_file = *chosen;
  if (!platform::file_exists(*chosen) || ask(overwrite_question(*chosen))) Save_macro_2();
}

void BitBtn3Click() {
  if (list_renzoku.Visible) return;
  bool ini_declined = false;
  if (saved_as_special(ini_declined)) return;
  if (path_editor_file.empty()) return;
  if (holds_no_script()) return not_script();
  if (ask(overwrite_question(path_editor_file))) Save_macro_2();
}

void e_panelMouseDown(int x, int y) {
  if (drag_x != 0 || drag_y != 0) return;
  const int editor_right = Memo_macro_2.Left + Memo_macro_2.Width;
  const int editor_bottom = Memo_macro_2.Top + Memo_macro_2.Height;
  // The top 25 pixels and the strip below the editor move the panel; the right strip's last 40
  // pixels resize it. The corner is tested before the bottom strip because the two overlap.
  if (y <= 25) {
    drag_x = -x;
    drag_y = -y;
  } else if (x > editor_right && y >= e_panel.Height - 40) {
    drag_x = x;
    drag_y = y;
    // The starting size is kept because the resize is worked out from it and from the press point,
    // not from the previous step.
    ui_epanel_left = e_panel.Width;
    ui_epanel_top = e_panel.Height;
  } else if (y > editor_bottom) {
    drag_x = -x;
    drag_y = -y;
  }
}

void e_panelMouseMove(int x, int y) {
  if (drag_x + drag_y < 0) {
    // A press at 100 stores -100; with the pointer at 130 and the panel at 10 this gives 40. As
    // the panel follows, the pointer's place inside it returns to about 100, so each step adds
    // only the new movement.
    const int left = std::min(drag_x + x + e_panel.Left, client_width() - e_panel.Width - 2);
    const int top = std::min(drag_y + y + e_panel.Top, Macro_Panel.Top - e_panel.Height - 6);
    // The lower limits come last and win when the window is too small for both.
    e_panel.Left = std::max(left, 2);
    e_panel.Top = std::max(top, 26);
  } else if (drag_x + drag_y >= 10) {
    // From a width of 500, pressed at 490 and dragged to 520, this gives 530. The upper limit is
    // applied last, so in a narrow window it overrides the minimum of 400.
    e_panel.Width = std::min(std::max(x + ui_epanel_left - drag_x, 400), static_cast<int>(Form.Width) - e_panel.Left - 50);
    e_panel.Height = std::min(std::max(y + ui_epanel_top - drag_y, 200), Macro_Panel.Top - e_panel.Top - 10);
    lay_out_editor();
    // Copied after lay_out_editor, so that the deck list covers the same area as the resized
    // editor.
    list_renzoku.Width = Memo_macro_2.Width;
    list_renzoku.Height = Memo_macro_2.Height;
  }
}

void e_panelMouseUp() {
  drag_x = drag_y = 0;
  ui_epanel_left = e_panel.Left;
  ui_epanel_top = e_panel.Top;
}

// Deck numbers count from 1, while for the editor the same field holds a line index from 0.
void list_renzokuClick() { Edit17.Text = std::to_string(list_renzoku.ItemIndex + 1); }

void list_renzokuDblClick() { read_listed_deck(list_renzoku.ItemIndex + 1); }

void wire_script_display_panel() {
  macro_h2.OnClick = [](Widget&) { macro_h2Click(); };
  Button5.OnClick = [](Widget&) { Button5Click(); };
  read_mac_2.OnClick = [](Widget&) { read_mac_2Click(); };
  ken_b2.OnClick = [](Widget&) { ken_b2Click(); };
  ken_b1.OnClick = [](Widget&) { ken_b1Click(); };
  Panel24.OnClick = [](Widget&) { Panel24Click(); };
  Memo_macro_2.OnMouseDown = [](Widget&, platform::MouseButton, platform::ShiftState, int, int) { Memo_macro_2MouseDown(); };
  BitBtn8.OnClick = [](Widget&) { BitBtn8Click(); };
  BitBtn3.OnClick = [](Widget&) { BitBtn3Click(); };
  e_panel.OnMouseDown = [](Widget&, platform::MouseButton, platform::ShiftState, int x, int y) { e_panelMouseDown(x, y); };
  e_panel.OnMouseMove = [](Widget&, platform::ShiftState, int x, int y) { e_panelMouseMove(x, y); };
  e_panel.OnMouseUp = [](Widget&, platform::MouseButton, platform::ShiftState, int, int) { e_panelMouseUp(); };
  list_renzoku.OnClick = [](Widget&) { list_renzokuClick(); };
  list_renzoku.OnDblClick = [](Widget&) { list_renzokuDblClick(); };
  ControlDict_B.OnClick = [](Widget&) { ControlDict_BClick(); };
}

// Puts the drag anchor and the two panel values back to their start values; the panel itself is
// not moved here.
void reset_script_display_panel() { kScriptDisplayStart.restore(); }

}  // namespace rv::TForm1
