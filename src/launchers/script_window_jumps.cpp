/*
 * Brings the script window up from the main window and moves its caret to a chosen line. The menu
 * handler shows the window and goes to the number in its line field, while the message field's
 * handlers select the stopping message in the process list and go to its script line. A hidden
 * window is shown before its caret is moved.
 */
#include "launchers/script_window_jumps.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "mesh/element_shape_check.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "script_window/run_navigation.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm1 {

namespace {

// The whole number a field shows; 0 for anything else.
int jump_field_number(const std::string& text) {
  // At most nine characters keep std::stoi within 32 bits, so it cannot throw on overflow; "-"
  // alone, "+5" and " 12" all give 0.
  if (text.empty() || text.size() > 9) return 0;
  const bool negative = text[0] == '-';
  const auto digits = text.begin() + (negative ? 1 : 0);
  if (digits == text.end() || !std::all_of(digits, text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return 0;
  return std::stoi(text);
}

// The process-list message that stopped the run, its script file and its line.
void go_to_error_line() {
  TForm2::ListBox_Process.ItemIndex = scr_first_error_msg;
  TForm2::list_click();
  TForm2::memo_macro_focus(scr_last_msg_at.line);
}

}  // namespace

void Macro_hClick() {
  const int target = TForm2::Form.Visible ? jump_field_number(TForm2::Edit_Num.Text) : 1;
  const platform::ScreenSize screen = platform::screen_size();
  // Only the right and bottom are limited: on a screen 1920 wide, a Left of 1900 becomes 1720.
  TForm2::Form.Top = std::min(TForm2::Form.Top, screen.Height - 200);
  TForm2::Form.Left = std::min(TForm2::Form.Left, screen.Width - 200);
  TForm2::show_window();
  macro_h.Checked = true;
  scr_text_changed = 0;
  if (ui_edition_hx) {
    TForm2::shuryou.Caption = "Rastovin 終了   ";
    TForm2::Form.Caption = "Rastovin  スクリプト";
  }
  if (TForm2::macro1.Checked && TForm2::macrok1.Checked && TForm2::memo_macro.Lines.size() <= 1)
    TForm2::Kirikae_macro(1);
  // A field that gave 0 or a negative number, or a number not below the line count, causes no
  // jump.
  if (target > 0 && target < static_cast<int>(TForm2::memo_macro.Lines.size())) {
    TForm2::memo_macro_selset_form2();
    TForm2::memo_macro_focus(target);
  }
  TForm17::edit_click(TForm17::StringGrid2.Row, TForm17::StringGrid2.Col);
}

void Editt_click() {
  const bool ok = TForm2::List_to_Memo(scr_msg_count) >= 1;
  if (!ok) return;
  if (elem_check_failed && TForm2::Form.Visible) {
    go_to_error_line();
    return;
  }
  if (Edit11.Color == platform::clYellow) {
    TForm2::show_window();
    macro_h.Checked = true;
    go_to_error_line();
  }
}

void Edit11Click() {
  if (!Edit11.ReadOnly) Editt_click();
}

void wire_script_window_jumps() {
  macro_h.OnClick = [](platform::Widget&) { Macro_hClick(); };
  Edit11.OnClick = [](platform::Widget&) { Edit11Click(); };
  Edit11.OnDblClick = [](platform::Widget&) { Editt_click(); };
}

}  // namespace rv::TForm1
