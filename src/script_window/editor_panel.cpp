/*
 * Moves text between files and the main window's second editor, Memo_macro_2, and renumbers, saves
 * or hides it. The shared state is path_editor_file: trans_form1Click and Read_s_set set it once a
 * load has succeeded, Save_macro_2 writes to it and auto_num_2 looks at its extension. The
 * controlDict writer takes its own path and leaves that variable alone. auto_num_2 also refills
 * the second column of scr_editor_line_start, from which it then places the caret.
 */
#include "script_window/editor_panel.h"

#include <algorithm>

#include "interpreter/run_state.h"
#include "interpreter/waits.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_window.h"
#include "script_window/script_window_style.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_window.h"

namespace rv {

std::string path_editor_file;

namespace {

// Stands below path_editor_file because variables of one source file are initialised in order of
// definition, and this constructor takes that string.
const StartValues kEditorPanelStart(path_editor_file);

constexpr int kNoLines = 10;  // the last line looked at when the panel holds no text
// Compared with the index reported by control_dict_lines: a switch at index 10 or later reloads
// the panel, one at 0 to 9 does not.
constexpr int kReloadFrom = 10;
constexpr char kStartTimeLine[] = "startFrom       startTime;";
constexpr char kLatestTimeLine[] = "startFrom       latestTime;";

bool contains_any_case(const std::string& line, const char* word) {
  return platform::ascii_lower(line).find(platform::ascii_lower(word)) != std::string::npos;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A line that carries a number prefix: four digits and "| ".
bool has_number_prefix(const std::string& line) {
  // The size test comes first, so positions 4 and 5 exist: "0012| x" passes, "12| x" does not.
  return line.size() >= 6 && std::all_of(line.begin(), line.begin() + 4, is_digit) && line[4] == '|' &&
         line[5] == ' ';
}

// Index of the last panel line with at least one character; 10 when there is none.
int last_line_with_text(const std::vector<std::string>& lines) {
  for (int k = static_cast<int>(lines.size()) - 1; k >= 0; --k)
    if (!lines[k].empty()) return k;
  return kNoLines;
}

// Lines 0 .. last of `lines`, a line that does not exist written empty.
std::vector<std::string> first_lines(const std::vector<std::string>& lines, int last) {
  // A `last` of -1 gives an empty result. It may also lie past the end: 4 with three lines gives
  // five entries, the final two empty.
  std::vector<std::string> out(static_cast<std::size_t>(last) + 1);
  for (int k = 0; k <= last && k < static_cast<int>(lines.size()); ++k) out[k] = lines[k];
  return out;
}

// Loads the file at `path` into the panel editor; false when it cannot be read.
bool load_panel(const std::string& path) {
  platform::TextReadResult read = platform::read_text_lines(path);
  // The old text is cleared only after a successful read, so a failed one leaves the panel as it
  // was.
  if (!read.ok) {
    platform::message_box(platform::cp932_to_utf8(read.error), {}, platform::MsgKind::Error);
    return false;
  }
  auto& lines = TForm1::Memo_macro_2.Lines;
  lines.clear();
  for (const std::string& l : read.lines) lines.push_back(platform::cp932_to_utf8(l));
  return true;
}

// Second column of the line-start table: the panel's lines, the first starting at 1.
void panel_line_starts() {
  const auto& lines = TForm1::Memo_macro_2.Lines;
  // The table only grows here, and its first column is left alone. It needs one row more than
  // there are lines, for the position after the last line.
  if (scr_editor_line_start.size() < lines.size() + 1) scr_editor_line_start.resize(lines.size() + 1, {0, 0});
  // Each line adds its UTF-16 length plus 2 for the line break: the lines "ab" and "c" give 1, 5
  // and 8.
  scr_editor_line_start[0][1] = 1;
  for (std::size_t i = 0; i < lines.size(); ++i)
    scr_editor_line_start[i + 1][1] = scr_editor_line_start[i][1] + TForm2::utf16_length(lines[i]) + 2;
}

// The font colour of Retry is itself the stored setting, so recolouring that button changes what
// Save_macro_2Con writes.
bool whole_calculation() { return TForm1::Retry.Font.Color == platform::clWhite; }

}  // namespace

std::vector<std::string> control_dict_lines(const std::vector<std::string>& lines, bool whole, int* replaced) {
  std::vector<std::string> out = first_lines(lines, TForm2::last_saved_line(lines));
  *replaced = -1;
  for (int k = 0; k < static_cast<int>(out.size()); ++k) {
    std::string& line = out[k];
    // The word has to start in the first column; an indented entry is passed over. substr accepts
    // lines shorter than nine characters.
    if (platform::ascii_lower(line.substr(0, 9)) != "startfrom") continue;
    // Only a line naming the opposite start is replaced. With `whole` set, "startFrom latestTime;"
    // is rewritten, while "startFrom startTime;" or "startFrom firstTime;" stays as it is and does
    // not touch `replaced`.
    if (whole && contains_any_case(line, "latestTime")) {
      line = kStartTimeLine;
      *replaced = k;
    } else if (!whole && contains_any_case(line, "startTime")) {
      line = kLatestTimeLine;
      *replaced = k;
    }
  }
  return out;
}

}  // namespace rv

namespace rv::TForm1 {

void auto_num_2() {
  if (!e_panel.Visible || platform::ascii_lower(path_editor_file).ends_with(".ini")) return;
  auto& lines = Memo_macro_2.Lines;
  // In a panel without text the helper answers 10, so the limit by size matters: three empty lines
  // give 2, and no lines give -1, which skips the loop.
  const int last = std::min(last_line_with_text(lines), static_cast<int>(lines.size()) - 1);
  const bool shown = TForm2::line_numbers_shown();
  for (int k = last; k >= 0; --k) {
    std::string& line = lines[k];
    // Only a real number prefix goes; a line that merely starts with a digit keeps its text.
    if (has_number_prefix(line)) line.erase(0, 6);
    // Any old prefix has gone by now, so repeated calls renumber the lines and do not stack
    // prefixes.
    if (shown) line = TForm2::line_number_prefix(k) + line;
  }
  // Prefixes change the line lengths, so the starts are measured only after the loop.
  panel_line_starts();
  const std::string& n = Edit17.Text;
  // At most six digits keep std::stoi in range, and the digits-only test rules out a sign, so the
  // line index cannot be negative.
  if (!Memo_macro_2.Visible || n.empty() || n.size() > 6 || !std::all_of(n.begin(), n.end(), is_digit)) return;
  const int line = std::stoi(n);
  if (line > last) return;
  Memo_macro_2.SelStart = scr_editor_line_start[line][1] - 1;  // the table counts from 1
  Memo_macro_2.SelLength = 0;
}

void Save_macro_2() {
  if (path_editor_file.empty()) return;  // the panel shows no file
  const bool shown = TForm2::line_numbers_shown();
  std::vector<std::string> out = first_lines(Memo_macro_2.Lines, TForm2::last_saved_line(Memo_macro_2.Lines));
  // The numbers come off the copy only; the panel goes on showing them.
  if (shown)
    for (std::string& line : out) line = TForm2::without_number_prefix(line);
  if (TForm2::write_script_lines(path_editor_file, out)) scr_text_changed = 0;
}

void Save_macro_2Con(const std::string& path) {
  std::string target = path;
  if (target.ends_with('*')) target.pop_back();
  int replaced = -1;
  const std::vector<std::string> out = control_dict_lines(Memo_macro_2.Lines, whole_calculation(), &replaced);
  if (replaced >= 0) {
    const char* note = ui_english ? " ControlDict startFrom has changed.   " : " ControlDict startFrom を変更しました    ";
    if (StatusBar3.Panels.size() > 1) StatusBar3.Panels[1].Text = note + out[replaced];
  }
  if (!TForm2::write_script_lines(target, out)) return;
  // An index of -1, meaning nothing was switched, ends here as well. After a switch at index 12
  // the panel is loaded again from the file just written.
  if (replaced < kReloadFrom) return;
  TForm4::WaitTime_2(-0.1);
  // Tested after the first wait, so a panel hidden by then is not reloaded.
  if (!e_panel.Visible) return;
  TForm4::WaitTime_2(-0.2);
  load_panel(target);
}

}  // namespace rv::TForm1

namespace rv::TForm2 {

void trans_form1Click() {
  const auto& lines = memo_macro.Lines;
  // Anything but spaces from the second line on counts as text. The std::min keeps the start of
  // the range valid when there are no lines.
  const bool text_after_first =
      std::any_of(lines.begin() + std::min<std::size_t>(1, lines.size()), lines.end(),
                  [](const std::string& l) { return l.find_first_not_of(' ') != std::string::npos; });
  if (!text_after_first) return;
  // Reads the file and not memo_macro, so unsaved edits do not come along. The path is taken over
  // only after the load, which keeps path_editor_file matched to the text shown.
  if (!load_panel(path_script)) return;
  path_editor_file = path_script;
  TForm1::e_panel.Show();
  TForm1::macro_h2.Checked = true;
  TForm1::read_mac_2.Enabled = true;
  TForm1::font_size_set(memo_macro.Font.Size);
  TForm1::StatusBar4.Panels.at(0).Text = platform::cp932_to_utf8(path_script);
  TForm1::BitBtn3.Enabled = true;
}

void reset_editor_panel() { kEditorPanelStart.restore(); }

}  // namespace rv::TForm2

namespace rv::TForm1 {

void Read_s_set() {
  // Testing for the file first lets a missing start-up file pass silently; load_panel would report
  // the failed read in a message box.
  if (!platform::file_exists(path_startup_ini) || !load_panel(path_startup_ini)) return;
  path_editor_file = path_startup_ini;
  read_mac_2.Enabled = false;
  StatusBar4.Panels.at(0).Text = platform::cp932_to_utf8(path_startup_ini);
}

}  // namespace rv::TForm1

namespace rv::TForm4 {

void List_renzoku_show(bool show) {
  TForm1::list_renzoku.Visible = show;
  // The casts give the braced list a single element type, which the loop needs when the controls
  // differ in class.
  for (platform::Widget* w : {static_cast<platform::Widget*>(&TForm1::Memo_macro_2),
                              static_cast<platform::Widget*>(&TForm1::read_mac_2),
                              static_cast<platform::Widget*>(&TForm1::BitBtn3),
                              static_cast<platform::Widget*>(&TForm1::BitBtn8)})
    w->Visible = !show;
  TForm1::StatusBar4.Panels.at(0).Text.clear();
  TForm1::Edit44.Visible = show;
  if (show) {
    TForm1::list_renzoku.Height = TForm1::e_panel.Height - TForm1::StatusBar4.Height - 32;
    TForm1::macro_h2.Checked = false;
    TForm1::Button5.Enabled = false;
    return;
  }
  TForm1::e_panel.Color = TForm7::Form.Color;
  TForm1::Button5.Enabled = true;
}

}  // namespace rv::TForm4
