#include "script_window/line_numbers.h"

#include <algorithm>
#include <vector>

#include "interpreter/run_state.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "script_window/editor_panel.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_window.h"
#include "shell/colour_set.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm2 {

namespace {

using platform::Bevel;
using platform::TColor;

constexpr int kEmptyScriptLast = 10;  // lines numbered when no line has text
constexpr int kProgressSteps = 8;
constexpr TColor kOffText = platform::rgb(100, 100, 100);

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Index of the last line with at least one character; 10 when none has.
int last_line_with_text(const std::vector<std::string>& lines) {
  for (int k = static_cast<int>(lines.size()) - 1; k >= 0; --k)
    if (!lines[static_cast<std::size_t>(k)].empty()) return k;
  return kEmptyScriptLast;
}

// The lowered panel of the pair shows the state; the other is flat with grey text.
void set_toggle(platform::Panel& on, platform::Panel& off) {
  on.Font.Color = platform::clRed;
  on.BevelOuter = Bevel::Lowered;
  on.BevelWidth = 2;
  off.BevelOuter = Bevel::None;
  off.BevelWidth = 1;
  off.Color = colour_item(5);
  on.Color = colour_item(7);
  off.Font.Color = kOffText;
}

// The line-start table and the selection of the line in the line box, after a rewrite.
void reselect_line_box(int last) {
  memo_macro_selset_form2();
  const std::string& n = Edit_Num.Text;
  if (n.empty() || n.size() > 6 || !TForm1::Intcheck_s1(n)) return;
  const int line = std::stoi(n);
  if (!memo_macro.Visible || line > last) return;
  memo_macro_focus(line);
}

}  // namespace

std::string numbered_line(int n, const std::string& cp932) {
  std::string text = cp932;
  // An old prefix is replaced; a numbered empty line ("0003| ") stays one numbered empty line.
  if (text.size() >= 6 && is_digit(text[0]) && text.compare(4, 2, "| ") == 0) text.erase(0, 6);
  return line_number_prefix(n) + text;
}

std::string unnumbered_line(const std::string& cp932) {
  if (cp932.size() < 6 || cp932[0] == ' ' || cp932.compare(4, 2, "| ") != 0) return cp932;
  if (!TForm1::Intcheck_s1(std::string_view(cp932).substr(0, 4))) return cp932;
  return cp932.substr(6);
}

void num_hyouji(bool shown) {
  if (shown) {
    set_toggle(ghyouji, hihyouji);
    trans_form1.Enabled = false;
  } else {
    set_toggle(hihyouji, ghyouji);
    trans_form1.Enabled = TForm1::macro_h2.Enabled;
  }
}

void Auto_Num(int first) {
  const bool shown = line_numbers_shown();
  memo_macro.Hide();
  Panel3.Show();
  memo_macro.ReadOnly = shown;
  TForm1::Memo_macro_2.ReadOnly = shown;
  auto& lines = memo_macro.Lines;
  const int last = std::min(last_line_with_text(lines), static_cast<int>(lines.size()) - 1);
  AutoIndent_Bar.Max = std::max(last, 1);
  const int step = std::max(last / kProgressSteps, 1);
  int counter = 0;
  for (int n = last; n >= std::max(first, 0); --n) {
    std::string& line = lines[static_cast<std::size_t>(n)];
    const std::string cp932 = platform::utf8_to_cp932(line);
    line = platform::cp932_to_utf8(shown ? numbered_line(n, cp932) : unnumbered_line(cp932));
    if (++counter % step == 1) AutoIndent_Bar.Position = counter;
  }
  if (Form.Visible) {
    memo_macro.Show();
    reselect_line_box(last);
  }
  Panel3.Hide();
}

namespace {

// Both toggles: numbering is a display state and never marks the script as changed.
void toggle_numbers(bool shown) {
  if (ui_busy) return;
  const std::int32_t changed = scr_text_changed;
  num_hyouji(shown);
  Auto_Num(0);
  TForm1::auto_num_2();
  scr_text_changed = changed;
  henkou_keikoku_panel.Visible = scr_text_changed != 0;
}

}  // namespace

void ghyoujiClick() { toggle_numbers(true); }
void hihyoujiClick() { toggle_numbers(false); }

}  // namespace rv::TForm2
