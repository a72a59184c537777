/*
 * Leads from a run message to the script line behind it, and from a caret line back to its
 * message. A message click finds the file, loads that script if another is shown, and places the
 * caret through memo_macro_focus, which ends in Memo_pick; a mouse click in the editor gets its
 * line from caret_line and calls Memo_pick directly. Both ways read offsets from
 * scr_editor_line_start, which must be built for the current text first. jjfile carries the file
 * chosen in a list to Memo_pick, so it is set before the caret is placed.
 */
#include "script_window/run_navigation.h"

#include "help/help_link.h"

#include "script_window/command_picker.h"

#include <algorithm>
#include <cctype>

#include "interpreter/interpreter_services.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "script_window/field_view_row.h"
#include "script_window/script_files.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

std::vector<std::array<std::int32_t, 2>> scr_editor_line_start;

}  // namespace rv

namespace rv::TForm2 {

std::int32_t jjfile = 0;
std::int32_t jmemo = 0;

// Counts the bytes that are not continuation bytes, and a four-byte lead twice: "a" and "あ" give
// 1, an emoji beyond the basic plane gives 2.
std::int32_t utf16_length(const std::string& utf8) {
  std::int32_t n = 0;
  for (unsigned char b : utf8) {
    if ((b & 0xC0) != 0x80) ++n;  // a character starts here
    if ((b & 0xF8) == 0xF0) ++n;  // beyond the basic plane: a surrogate pair
  }
  return n;
}

namespace {

constexpr platform::TColor kNavigatedBack = platform::rgb(210, 210, 255);
constexpr platform::TColor kNavigatedText = platform::rgb(0, 0, 220);
// No line count reaches this value, so the first ensure_line_starts builds the table even for an
// empty editor.
constexpr std::size_t kNotBuilt = static_cast<std::size_t>(-1);

// Number of editor lines the first column was last built for.
std::size_t built_lines = kNotBuilt;

const StartValues kRunNavigationStart(scr_editor_line_start, built_lines, jjfile, jmemo);

int line_count() { return static_cast<int>(memo_macro.Lines.size()); }

// Compares line counts, not text. Code that loads another script must call memo_macro_selset_form2
// itself, because the new text may have the same number of lines.
void ensure_line_starts() {
  if (built_lines != memo_macro.Lines.size()) memo_macro_selset_form2();
}

// j must be a valid line index. A min_length of 1 lets the selection of an empty line reach into
// its line break instead of being empty.
void select_line(int j, std::int32_t min_length) {
  ensure_line_starts();
  memo_macro.SelStart = scr_editor_line_start[j][0];
  memo_macro.SelLength = std::max(utf16_length(memo_macro.Lines[j]), min_length);
  Edit_Num.Text = std::to_string(j);
}

void select_row(platform::ListBox& list, int row) {
  const int rows = static_cast<int>(list.Items.size());
  list.ItemIndex = rows == 0 ? -1 : std::min(row, rows - 1);
}

bool file_known(int f) { return f >= 1 && f < static_cast<int>(Vname.size()); }

// Colours of the line box after a jump from a message.
void edit9_blue() {
  Edit_Num.Color = kNavigatedBack;
  Edit_Num.Font.Color = kNavigatedText;
}

// While the main window lists the output cards, the card that a message names is selected.
void pick_output_card(const std::string& message) {
  auto& cards = TForm1::Combo_OUT;
  if (!TForm1::out_panel.Visible || cards.Font.Color != platform::clBlack) return;
  const int number = output_card_number(platform::utf8_to_cp932(message));
  if (number >= 1 && number <= static_cast<int>(cards.Items.size())) cards.ItemIndex = number - 1;
}

}  // namespace

bool same_script(const std::string& a, const std::string& b) { return words::lower(a) == words::lower(b); }

// Positions are CP932 bytes. For "【12】" the three bytes tested are "1", "2" and the first byte of
// "】", so k ends at 2 and the result is 12. At most three digits are read; a key with no digit
// behind it lets the search go on.
int output_card_number(const std::string& message) {
  static const std::string& key = words::J("力記述回数=");  // followed by "【" and the number
  const std::size_t digits_at = key.size() + 2;
  const auto digit = [&](std::size_t at) { return at < message.size() && std::isdigit(static_cast<unsigned char>(message[at])); };
  // The key starts at byte 10 (from 1) at the earliest, and three bytes follow the "【".
  for (std::size_t p = 9; p + digits_at + 3 <= message.size(); ++p) {
    if (message.compare(p, key.size(), key) != 0) continue;
    int k = 0;
    for (int n = 1; n <= 3; ++n)
      if (digit(p + digits_at + n - 1)) k = n;
    if (k == 0) continue;
    const std::string number = message.substr(p + digits_at, static_cast<std::size_t>(k));
    if (!std::all_of(number.begin(), number.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      return 0;  // a gap among the digits: no number
    return std::stoi(number);
  }
  return 0;
}

// A start is the previous start plus the line's length and 2 for the break: lines "ab" and "c"
// give 0, 4 and 7. The entry after the last line marks the end of the text.
void memo_macro_selset_form2() {
  const auto& lines = memo_macro.Lines;
  // The table only grows: its second column may hold the longer text of the editor panel.
  if (scr_editor_line_start.size() < lines.size() + 1) scr_editor_line_start.resize(lines.size() + 1, {0, 0});
  built_lines = lines.size();
  scr_editor_line_start[0][0] = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    scr_editor_line_start[i + 1][0] = scr_editor_line_start[i][0] + utf16_length(lines[i]) + 2;
}

// A negative jx stands for the first line that holds text and leaves jmemo alone; a jx past the
// end does nothing.
void memo_macro_focus(int jx) {
  if (jx >= line_count() || !memo_macro.Visible || !Form.Visible) return;
  if (jx >= 0) {
    select_line(jx, 1);
    jmemo = jx;
    Memo_pick(jx);
    return;
  }
  int first = -1;
  for (int k = 0; k < line_count() && first < 0; ++k)
    if (!memo_macro.Lines[k].empty()) first = k;
  if (first < 0) return;  // no line holds text: the caret stays where it is
  select_line(first, 0);
  Memo_pick(first);
}

void Memo_pick(int j) {
  if (shori_kekka_P.Font.Color == platform::clBlue || j < 0 || j >= line_count() - 1 || scr_file_count == 0) return;
  int b = 0, repeats = 0;
  // Counting down leaves b at the lowest file number with the current script. repeats stays 0 when
  // file 1 is that script. For files A, B, C, B with B in the editor, b ends at 2 and repeats at
  // 2, so a set jjfile decides between them.
  for (int f = std::min<int>(scr_file_count, static_cast<int>(Vname.size()) - 1); f >= 1; --f) {
    if (!same_script(Vname[f], path_script)) continue;
    b = f;
    if (!same_script(Vname[1], path_script)) ++repeats;
  }
  if (repeats >= 2 && jjfile >= 1) b = jjfile;
  if (b < 1 || b > scr_file_count) return;
  if (repeats == 1) select_row(List_Shori_File, b - 1);
  const std::int32_t m = memo_to_vlist(j, b);
  const int count = static_cast<int>(ListBox_Process.Items.size());
  // An m equal to the count clears the selection; an m outside 0 to count leaves it as it was.
  if (Form.Visible && m >= 0 && m <= count) ListBox_Process.ItemIndex = m < count ? m : -1;
  if (m >= 0 && m < count) pick_output_card(ListBox_Process.Items[m]);
}

void list_click() { list_click_i(ListBox_Process.ItemIndex); }

void list_click_i(int i) {
  const auto& items = ListBox_Process.Items;
  if (i < 0 || i >= static_cast<int>(items.size()) || utf16_length(items[i]) <= 1) return;
  ListBox_Process.ItemIndex = i;
  const ScriptPlace place = List_to_File(i);
  if (place.slot >= 1) {
    const bool has_row = place.slot - 1 < static_cast<int>(List_file.Items.size());
    List_file.ItemIndex = has_row ? place.slot - 1 : -1;
  }
  const int f = place.file;
  if (f >= 1 && file_known(f) && !same_script(Vname[f], path_script)) {
    // Asked before path_script changes, because a save made here writes to path_script.
    if (!may_replace_editor()) return;
    path_script = Vname[f];
    Read_macrof();
    select_row(List_Shori_File, f - 1);
    jjfile = f;
  }
  const int line = List_to_Memo(i);
  Edit_Num.Text = std::to_string(line);
  edit9_blue();
  memo_macro_selset_form2();
  memo_macro_focus(line);
  edit_sita_set(-line);
}

void ListBox_ProcessClick() {
  if (ui_busy) return;
  list_click();
  Full_path_Panel.Hide();
  Edit_check_sita.Hide();
}

void Trace_drawClick() {
  scr_save_run = 0;
  ui_stop = 0;
  scr_provisional = quit_combo.ItemIndex == 1;
  jjfile = 0;
  shori_kekka_P.Font.Color = platform::clRed;
  Macro_jikkou_0();
}

void start_run() {
  jjfile = 0;
  shori_kekka_P.Font.Color = platform::clRed;
  Sakusei_StartClick();
}

void quit_comboChange() {
  quit_1kt.Visible = quit_combo.ItemIndex == 1;
  F2_Resize(0);
  set_karix();
}

void quit_upClick() {
  // The first click opens the number field and selects the second entry; the number itself moves
  // from the next click on.
  if (quit_1kt.Visible) {
    TForm3::quit_up_doun(1);
    return;
  }
  quit_1kt.Show();
  quit_combo.ItemIndex = 1;
  if (quit_combo.Items.size() > 1) quit_combo.Text = quit_combo.Items[1];
  F2_Resize(0);
  set_karix();
}

void quit_downClick() { TForm3::quit_up_doun(-1); }

int caret_line() {
  ensure_line_starts();
  const auto& starts = scr_editor_line_start;
  // The table does not shrink, so entries past built_lines may belong to a longer text and must
  // stay out of the search.
  const auto end = starts.begin() + static_cast<std::ptrdiff_t>(built_lines + 1);
  auto it = std::upper_bound(starts.begin(), end, memo_macro.SelStart,
                             [](std::int32_t v, const std::array<std::int32_t, 2>& e) { return v < e[0]; });
  return std::min(static_cast<int>(it - starts.begin()) - 1, line_count() - 1);
}

void select_caret_line() {
  const int line = caret_line();
  if (line < 0) return;
  ensure_line_starts();
  memo_macro.SelStart = scr_editor_line_start[line][0];
  memo_macro.SelLength = utf16_length(memo_macro.Lines[line]);
}

// While ui_busy is set, the number box and the message selection still follow the click, but jmemo
// and the field row do not.
void memo_macroMouseDown() {
  const int line = caret_line();
  if (line < 0) return;
  Edit_Num.Text = std::to_string(line);
  ken_b1.Font.Color = ken_b2.Font.Color = platform::clBlack;
  if (!ui_busy) {
    // The main window's message field leads back here again; the field view row shows the
    // clicked line, and its command word picks the guide page.
    TForm1::Edit11.ReadOnly = false;
    jmemo = line;
    edit_sita_set(-line);
  }
  Memo_pick(line);
  // The write button comes back for a command the picker knows.
  if (!ui_busy && !memo_macro.ReadOnly && Input_Check(platform::utf8_to_cp932(script_combo.Text))) Button1.Show();
  THELP::script_line_clicked(line);
}

void reset_run_navigation() { kRunNavigationStart.restore(); }

}  // namespace rv::TForm2
