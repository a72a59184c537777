// The help window following the script window: the command word the user picks, clicks or
// double-clicks there selects its entry and writes its explanation; the menu entries that
// open the help window.
#include <algorithm>

#include "help/help_link.h"
#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "platform/encoding.h"
#include "script_window/command_picker.h"
#include "script_window/run_navigation.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::THELP {

namespace {

std::string picker_word() { return platform::utf8_to_cp932(TForm2::script_combo.Text); }

bool first_input_white() { return TForm2::Edit1.Color == platform::clWhite; }

bool following() { return !ui_busy && TForm2::HELP1.Checked && linked(); }

// The command word of an editor line (CP932): its text up to the first comma or comment,
// without blanks; empty when the picker does not know it.
std::string command_word_of(const std::string& utf8_line) {
  std::string w = platform::utf8_to_cp932(utf8_line);
  w = w.substr(0, std::min(w.find(','), w.find('!')));
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!w.empty() && blank(w.front())) w.erase(w.begin());
  while (!w.empty() && blank(w.back())) w.pop_back();
  return !w.empty() && TForm2::Input_Check(w) ? w : std::string();
}

// Shows the script-command list without writing a page, then explains the word.
void explain(const std::string& word) {
  if (current_tab() != 1) {
    for (std::size_t k = 0; k < tab_lists().size(); ++k) tab_lists()[k]->Visible = k == 1;
    HELP_color_set(1);
  }
  show_setumei_text(word);
  List2_itemindex_set(word);
}

// Opens the window: the list colours back, the memo white and enabled, the window shown.
void open_window() {
  static const platform::TColor kListColours[] = {platform::rgb(255, 210, 210), platform::rgb(210, 210, 255),
                                                  platform::rgb(210, 255, 210), platform::rgb(215, 215, 215),
                                                  platform::rgb(255, 255, 215), platform::rgb(255, 225, 255)};
  for (std::size_t k = 0; k < tab_lists().size(); ++k) tab_lists()[k]->Color = kListColours[k];
  list_top.Color = platform::clWhite;
  list_top.Font.Color = platform::clBlack;
  list_top.Enabled = true;
  Form.Show();
}

}  // namespace

void script_picker_clicked() {
  if (following()) explain(picker_word());
}

void script_line_clicked(int line) {
  if (!following() || !first_input_white()) return;
  const auto& lines = TForm2::memo_macro.Lines;
  if (line < 0 || line >= static_cast<int>(lines.size())) return;
  const std::string word = command_word_of(lines[static_cast<std::size_t>(line)]);
  if (!word.empty()) explain(word);
}

void script_line_double_clicked() {
  if (following() && !first_input_white()) explain(picker_word());
}

void script_input_clicked() {
  if (!Form.Visible || !first_input_white()) return;
  List2_itemindex_set(picker_word());
  show_setumei_text(picker_word());
}

void HELP1Click() {
  std::string word = picker_word();
  if (ui_english)
    word = "node";
  else if (word.size() <= 1)
    word = platform::sjis("変数");
  open_window();
  List2_itemindex_set(word);
  if (current_tab() != 1) HELP_SET(1);
  show_setumei_text(word);
  TForm1::SHELP.Checked = true;
  TForm2::HELP1.Checked = true;
  TForm1::HELP_EX.Checked = false;
}

namespace {

// Keeps the window's place within 60 % of the screen.
void keep_on_screen() {
  Form.Left = std::clamp(Form.Left, 0, 1920 * 6 / 10);
  Form.Top = std::clamp(Form.Top, 0, 1080 * 6 / 10);
}

}  // namespace

void SHELPClick() {
  open_window();
  keep_on_screen();
  const std::string word = picker_word();
  List2_itemindex_set(word);
  HELP_SET(1);
  if (!word.empty()) show_setumei_text(word);
}

void HELP_EXClick() {
  open_window();
  keep_on_screen();
  HELP_SET(3);
}

}  // namespace rv::THELP
