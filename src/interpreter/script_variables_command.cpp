// The variable command: name=value and its special name forms.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "decks/view_run_commands.h"
#include "interpreter/builtin_values.h"
#include "interpreter/card_templates.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/name_checks.h"
#include "interpreter/quiet_messages.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/node_coordinate_assignments.h"
#include "selection/selection_strip.h"
#include "params/param_window.h"
#include "shell/capacities.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::J;
using words::num;


std::size_t char_count(const std::string& text, char c) {
  std::size_t n = 0;
  for (char x : text) n += x == c;
  return n;
}

}  // namespace

std::string script_file_name(std::int32_t file) {
  // Script files are numbered from 1. Number 0 or one past the end of Vname gives an empty name,
  // so messages can be built without a check beforehand.
  return file >= 1 && file < static_cast<std::int32_t>(TForm2::Vname.size()) ? TForm2::Aname(TForm2::Vname[file])
                                                                             : std::string();
}

bool value_text_broken(const std::string& text) {
  // The empty test must come first because back() needs at least one character. "5+" is refused
  // here, "2*(3" by the bracket count below. That count ignores order.
  if (!text.empty() && std::string_view("*/+-^>").find(text.back()) != std::string_view::npos) return true;
  return char_count(text, '(') != char_count(text, ')');
}

namespace {

// Checks of the name and value text while the script window is shown; false after the
// message of the first failure.
bool variable_checks_pass(int i, const std::string& name, const std::string& value_text) {
  // The tests run from the name to the value, and the first failure ends them, so one statement
  // gives one reason for refusal.
  if (TForm2::Intcheck(name) || TForm2::Floatcheck(name)) {
    TForm2::Write_Message(std::abs(i), english_ui() ? std::string("Error please do not set Number.")
                                            : J("エラー　変数設定、数値でなく、適切な文字列を入力して下さい。"));
    return false;
  }
  if (TForm2::dame_name_buf(name, i) || !TForm2::bufcheck_e(name, i)) return false;
  // The slot returned for kind 0 also indexes param_def_at, which lets the message name the file
  // and line of the earlier definition. Kind 3, the variables, is not tested in this function,
  // because setting a variable again is allowed.
  if (const std::int32_t p = TForm2::jtarget_j(name, 0)) {
    const std::string line = num(param_def_at[p].line);
    const std::string file = script_file_name(param_def_at[p].file);
    TForm2::Write_Message(
        i, english_ui() ? "ERROR ERROR " + name + " has already defined .  See line " + line + "+at file=" + file
                        : J("エラー ") + name + J(" 　は、パラメータで既に定義済です。(ファイル名=") + file + ") " +
                              line + J(" 行目でも定義されてます。"));
    return false;
  }
  if (TForm2::jtarget_j(name, 4)) {
    TForm2::Write_Message(i, english_ui() ? "ERROR ERROR " + name + J(" has already defined at　ARRAY.  ")
                                  : J("エラー ") + name + J(" 　は、既に配列にて定義済です。"));
    return false;
  }
  // Kind 5 looks at open loops, so a counter's name is refused inside its loop and is free again
  // once the level is inactive. A variable that had the name before the loop opened is kept up to
  // date by store_loop_value instead.
  if (TForm2::jtarget_j(name, 5)) {
    TForm2::Write_Message(i, english_ui() ? "ERROR  " + name + " has already defined at loop sentence. "
                                  : J("エラー ") + name + J(" 　は、  繰り返しLoopで既に定義されています。"));
    return false;
  }
  if (value_text.empty()) {
    TForm2::Write_Message(i, english_ui() ? std::string("ERROR ERROR 2nd input is wrong.")
                                          : J("エラー 、２番目に数値を入れてください。"));
    return false;
  }
  if (value_text_broken(value_text)) {
    TForm2::Write_Message(i, english_ui() ? "ERROR ERROR temporary number" + value_text + " is wrong"
                                  : J("エラー　変数 ") + value_text + J(" に問題があります。"));
    return false;
  }
  return true;
}

// The special name forms; true when the name was one of them (the command ends).
bool special_name_form(int i, const std::string& name) {
  // The order of the tests decides mixed names. "a[1].x" has square brackets and no round ones, so
  // it goes to the array command despite its period. "f(1).x" goes to period_check_set, and "f(1)"
  // is left for xxn_set. Set_hensuu has already taken off a pair of brackets around the whole
  // name, so "(a)" arrives here as "a" and is an ordinary variable.
  const bool square = name.find_first_of("[]") != std::string::npos;
  const bool round = name.find_first_of("()") != std::string::npos;
  if (square && !round) {
    TForm2::Set_Hairetu(i);
    return true;
  }
  if (name.find('.') != std::string::npos) {
    TForm3::period_check_set(i, name);
    return true;
  }
  if (round) {
    if (!TForm3::xxn_set(i, name))
      TForm2::Write_Message(i, english_ui() ? "ERROR ERROR temporary " + name + " is wrong"
                                    : J("エラー　変数 ") + name + J(" に問題があります。"));
    return true;
  }
  return false;
}

// The window settings a real variable's name can carry; adds to the note.
void window_setting(int, const std::string& lower, double value, std::string& note) {
  if (lower == "window_x" || lower == "window_y") {
    (lower == "window_x" ? TForm1::Form.Width : TForm1::Form.Height) = TForm2::Roundoff(value);
    note += " ";
    TForm13::Edit32.Color = platform::clSilver;
  } else if (lower == "window_xp" || lower == "window_yp") {
    if (lower == "window_xp") {
      // The position is an offset from the main window: with its Left at 100, a value of 50 puts
      // the other window at 150.
      TForm17::Form.Left = TForm1::Form.Left + TForm2::Roundoff(value);
    } else {
      TForm17::Form.Top = TForm1::Form.Top + TForm2::Roundoff(value);
    }
    TForm13::Edit32.Color = platform::clSilver;
  } else if (lower == "window_quit") {
    // The whole part is the quit setting and the distance to it selects the mode. 3 gives k = 3
    // and d = 0, which takes effect while the script window is not shown. 3.1 gives k = 3 and d =
    // 0.1, which takes effect in either case. 3.05 matches neither and changes no quit setting.
    // The 0.0001 margin absorbs floating-point error, since 3.1 - 3 is not exactly 0.1.
    const double k = round_half_even(value);
    const double d = std::fabs(value - k);
    const bool always = std::fabs(d - 0.1) <= 0.0001;
    if ((d <= 0.0001 && !script_window_shown()) || always) {
      TForm2::Set_quit(static_cast<int>(k));
      note += always ? (english_ui() ? std::string("  Setting quit.(always) ") : J("   Quit 停止設定(常時)"))
                     : (english_ui() ? std::string("  Setting quit. ") : J("   Quit 停止設定"));
    }
  }
}

std::string real_text(double v) { return TForm1::henkan_xxx_keta_e2(v, 10, 2); }

// The slot of line i's variable (0 when it is new), remembered per line while the line
// names the same variable: a loop sets the same variables again and again.
std::int32_t line_variable(int i, const std::string& name) {
  constexpr int kLines = 100000;
  struct Target {
    std::string name;
    NameSlotMemo at;
  };
  static std::vector<Target> lines;
  // Negative indices cannot address the list and large ones would make it grow without bound, so
  // both use the plain lookup. The result is the same, just without the memo.
  if (i < 0 || i >= kLines) return find_variable(name);
  const auto k = static_cast<std::size_t>(i);
  if (lines.size() <= k) lines.resize(k + 1);
  Target& t = lines[k];
  // The memo belongs to the old name, so it is replaced together with it. Keeping it could answer
  // for another variable.
  if (t.name != name) t = Target{name, {}};
  return find_variable(name, t.at);
}

}  // namespace

// Resolves the name to a slot, runs the checks if the script window is shown, works out the value,
// then stores it and builds the message. A name written in brackets, as in "(a)", is a default: it
// creates the variable when it is new and leaves an existing value alone.
void TForm2::Set_hensuu(int i) {
  std::string name = scr_field[1];
  const std::string& value_text = scr_field[2];
  const bool as_default = name.size() >= 2 && name.front() == '(' && name.back() == ')';
  if (as_default) name = name.substr(1, name.size() - 2);
  const std::int32_t existing = line_variable(i, name);
  if (script_window_shown() && !variable_checks_pass(i, name, value_text)) return;

  double value = 0;
  bool integer = false;
  std::string note;
  const bool from_table = words::lower_is(value_text, "tid_to_k");  // such a value carries no kind label
  if (from_table) {
    // Without a table file in this run the result is 0 and cells 3 and 4 are not evaluated.
    // Otherwise the value is the matching row number, or 0 for no match.
    value = table_read ? TForm5::tid12_to_k(i, Buf_To_Float(i, scr_field[3]), Buf_To_Float(i, scr_field[4])) : 0.0;
  } else {
    // Special names must be handed over before the value is evaluated and before add_variable, or
    // "a[1]" would end up as a variable of that name.
    if (special_name_form(i, name)) return;
    value = assignment_value(i, value_text);
    if (scr_value_fn_hit) note = TForm4::buf_atai;
    integer = is_integer_name(name);
    // Names with an integer initial hold the rounded value, so the rounding has to happen before
    // the store. Window names start with w, which is not such an initial, and are therefore
    // handled in the other branch.
    if (integer) {
      value = Roundoff(i, value_text, value);
    } else {
      if (!name.empty() && (name[0] == 'w' || name[0] == 'W')) window_setting(i, words::lower(name), value, note);
    }
  }

  // The message reports what the variable holds afterwards, which for a refused default is the old
  // value and not the one just computed.
  double shown = value;
  // In rapid mode the message below would be dropped unseen: it is not made.
  const auto message_dropped = [i] { return card_check_count <= 0 && TForm2::drop_plain_message(i); };
  if (existing > 0) {
    const double old = var_value[existing];
    if (as_default) {
      shown = old;
    } else {
      var_value[existing] = value;
      var_def_at[existing] = ScriptPlace{i, scr_slot, scr_file_count};
    }
    // The store is finished at this point, so leaving early skips nothing but the text. A card
    // check in progress keeps the message, because its result is appended at the end.
    if (message_dropped()) return;
    // A tid_to_k value leaves integer false even for a name like k1, so its old and new values are
    // both written as reals.
    const std::string old_text = integer ? general_real_text(old) : real_text(old);
    if (as_default)
      note = english_ui() ? " Replace to " + general_real_text(value) + " is quitted.  Set to " + old_text + "  " + note
                  : J("値 ") + general_real_text(value) + J(" の代入は行いません。 ( 設定値=") + old_text + J(" )　変更なし");
    else
      note = english_ui() ? " reset  from " + old_text + J(".　") + note
                          : J("再設定  ( 以前の値=") + old_text + " ) " + note;
  } else {
    // A new variable is stored whether or not the name was bracketed. Slot 0 means the table is
    // full and nothing was added.
    if (add_variable(name, value, place_of_line(i)) == 0) {
      Write_Message(i, J("エラー 変数設定数が多すぎます Max=") + num(cap_var));
      return;
    }
    if (message_dropped()) return;
    note += english_ui() ? "  [" + num(var_count - 1) + "]" : J(" 【") + num(var_count - 1) + J("】個目");
  }

  const std::string v = integer ? num(Roundoff(shown)) : real_text(shown);
  const std::string label = from_table ? std::string()
                            : integer ? (english_ui() ? std::string("(Integer) ") : J("(整数) "))
                                      : (english_ui() ? std::string("(Real) ") : J("(実数) "));
  std::string message = english_ui() ? "Temporary " + label + name + " has been set to " + v + " .  " + note
                             : J("変数 ") + label + name + J(" を ") + v + J(" に設定しました。 ") + note;
  if (card_check_count > 0) message += " " + TForm3::check_NE_CARD_ALL(i);
  Write_Message(i, message);
}

namespace {

// Sets a variable that a node routine publishes; false when the table is full.
bool publish_variable(const std::string& name, double value, ScriptPlace at) {
  // An existing variable is overwritten in place, so repeated passes of a node copy reuse one slot
  // and cannot fill the table.
  if (const std::int32_t k = find_variable(name)) {
    var_value[k] = value;
    var_def_at[k] = at;
    return true;
  }
  return add_variable(name, value, at) != 0;
}

}  // namespace

void TForm4::Set_hensuu_kai(int i, int kai) {
  // Bypasses the name checks and the confirmation message of Set_hensuu; the one thing reported is
  // a full table.
  if (!publish_variable("kais", kai, ScriptPlace{i, scr_slot, scr_file_count}))
    TForm2::Write_Message(i, J("エラー 変数設定数が多すぎます Max=") + num(cap_var));
}

}  // namespace rv
