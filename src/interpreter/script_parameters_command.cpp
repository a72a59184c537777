// The parameter command: name==value, a default that an outside value overrides.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/name_checks.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/capacities.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using words::J;
using words::num;


// Checks while the script window is shown; false after the message of the first failure.
bool parameter_checks_pass(int i, const std::string& name, std::int32_t j, bool reset) {
  if (j >= 1 && !reset && param_def_at[j].line >= 1) {
    const std::string file = script_file_name(param_def_at[j].file);
    TForm2::Write_Message(i, english_ui() ? "Error " + name + " has defined doubly."
                                  : J("エラー ") + name + J(" 　は、  パラメータで既に定義されています。(ファイル名=") + file +
                                        ") " + num(param_def_at[j].line) + J(" 行目でも定義されてます。"));
    return false;
  }
  if (TForm2::Intcheck(name) || TForm2::Floatcheck(name)) {
    TForm2::Write_Message(i, english_ui() ? std::string("Error please do not set Number.")
                                  : J("エラー　パラメータ設定、数値でなく、適切な文字列を入力して下さい。"));
    return false;
  }
  // Here true from dame_name refuses, while false from bufcheck_e does.
  if (TForm2::dame_name(i) || !TForm2::bufcheck_e(name, i)) return false;
  // The second argument picks the table to search: 3 for variables, 4 for arrays, 5 for loop
  // names, as the messages show. For 3 the result is also the slot in var_def_at.
  if (const std::int32_t v = TForm2::jtarget_j(name, 3)) {
    const std::string line = num(var_def_at[v].line);
    const std::string file = script_file_name(var_def_at[v].file);
    TForm2::Write_Message(i, english_ui()
                                 ? "ERROR " + name + J(" has already defined as temporary.　Please Check line ") +
                                       line + "+at file=" + file
                                 : J("エラー パラメータ ") + name + J(" は、変数で既に定義済。(ファイル名=") + file +
                                       ") " + line + J(" 行目でも定義されてます"));
    return false;
  }
  if (TForm2::jtarget_j(name, 4)) {
    TForm2::Write_Message(i, english_ui() ? "ERROR ERROR " + name + " has already defined as ARRAY. "
                                  : J("エラー ") + name + J(" 　は、既に配列にて定義済です。"));
    return false;
  }
  if (TForm2::jtarget_j(name, 5)) {
    TForm2::Write_Message(i, english_ui() ? "ERROR ERROR " + name + " has already used at Loop. "
                                  : J("エラー ") + name + J(" 　は、既に繰り返しLoopで利用済です。"));
    return false;
  }
  if (value_text_broken(scr_field[2])) {
    TForm2::Write_Message(i, english_ui() ? "ERROR ERROR " + name + " is something wrong."
                                  : J("エラー　パラメータ設定　") + scr_field[2] + J(" に問題があります。"));
    return false;
  }
  return true;
}

// The value of a new or reset declaration: a parameter file's value wins over the script's.
double declared_value(int i, const std::string& name, std::int32_t file_slot) {
  // Tries the slot already found, then searches the file list by name. The script's own text is
  // evaluated just when both give nothing. The upper bound is also held to the size of the value
  // table, whose slot 0 is unused.
  if (param_file_count > 0) {
    const std::int32_t last = std::min<std::int32_t>(param_file_count, static_cast<std::int32_t>(param_file_value.size()) - 1);
    if (file_slot >= 1 && file_slot <= last) return param_file_value[file_slot];
    for (std::int32_t k = 1; k <= last; ++k)
      if (same_name(param_file_name[k], name)) return param_file_value[k];
  }
  return assignment_value(i, scr_field[2]);
}

// Appends a reset copy of a parameter; false (after an error) when all 20 are taken.
bool append_reset_copy(int i, const std::string& name, double value) {
  // Copies lie above the parameter slots: with cap_param = 100 the fifth goes to slot 105.
  // Searches by name stop at param_count, so they do not meet the copies; jyousuu_shokika_para
  // reads them back.
  if (param_reset_count >= kParamResetCopies) {
    TForm2::Write_Message(i, english_ui() ? "Error Error too many parameters with reset. Max=" + num(kParamResetCopies)
                                  : J("エラー　reset 指定のパラメータが多すぎます Max=") + num(kParamResetCopies));
    return false;
  }
  ++param_reset_count;
  const std::size_t slot = static_cast<std::size_t>(cap_param) + param_reset_count;
  param_name[slot] = name;
  param_value[slot] = value;
  return true;
}

// Appends a parameter at the next slot. The loop and capacity tests come before param_count is
// raised, so a refusal adds nothing.
void new_parameter(int i, const std::string& name, double value, const std::string& label, const std::string& trailer) {
  if (any_loop_active()) {
    TForm2::Write_Message(i, english_ui() ? std::string("Error using at loop is not acceptable.")
                                  : J("エラー 　パラメータを、繰返し文の中で定義することはできません。"));
    return;
  }
  // The slot after cap_param belongs to the reset copies, so a parameter must not spill into it.
  if (param_count + 1 > cap_param) {
    TForm2::Write_Message(i, english_ui() ? "Error Error Exceed limitation =" + num(param_count)
                                  : J("エラー　パラメータ設定数が上限を超えています。上限=") + num(param_count));
    return;
  }
  const std::int32_t k = ++param_count;
  param_name[k] = name;
  param_value[k] = value;
  param_changed[k] = 0;
  param_in_table[k] = 0;
  // A negative line number is stored as 0, the same mark as for a value from outside.
  param_def_at[k] = ScriptPlace{i < 0 ? 0 : i, scr_slot, scr_file_count};
  std::string start;
  const std::string mark = words::lower(scr_field[3]);
  // A third field beginning with re, with or without a leading quote, asks for a copy of the start
  // value.
  if (words::begins(mark, "re") || words::begins(mark, "\"re")) {
    if (!append_reset_copy(i, name, value)) return;
    start = "Reset to " + general_real_text(value) + ". ";
  }
  const std::string v = general_real_text(value);
  TForm2::Write_Message(i, english_ui() ? start + "Parametor " + label + name + " has been set to " + v + " .    [" +
                                      num(param_count) + "]" + trailer
                                : start + J("パラメータ設定　 ") + label + name + J(" を ") + v + J(" に設定しました。") +
                                      J(" 【") + num(param_count) + J("】個目") + num(i) + trailer);
}

}  // namespace

// Three outcomes: an unknown name is added, a known one marked reset gets its declared value
// again, and any other known one keeps the value it has.
void TForm2::Set_jyousuu(int i) {
  const std::string& name = scr_field[1];
  const bool reset = words::lower(scr_field[3]) == "reset";
  std::int32_t j = jtarget_j(name, -1);
  std::int32_t file_slot = 0;
  std::string trailer;
  // Results from 10000 up carry a parameter-file slot: 10003 means slot 3. The name is then not
  // yet a parameter, so j becomes 0 and it is added as a new one.
  if (j >= 10000) {
    file_slot = j - 10000;
    trailer = J(" 読込デ-タ値に設定　Rj=") + num(file_slot) + " Njyou=" + num(param_count);
    j = 0;
  } else {
    trailer = " Jtarg=" + num(j);
  }
  if (script_window_shown() && !parameter_checks_pass(i, name, j, reset)) return;

  double value = 0;
  std::string label;
  // For a known parameter without reset the script's value is not evaluated at all, since it would
  // not be used.
  if (j == 0 || reset) {
    value = declared_value(i, name, file_slot);
    if (is_integer_name(name)) {
      // Applies to a value from the parameter file as well, so an integer name gets a rounded
      // value from either source.
      value = Roundoff(i, scr_field[2], value);
      label = english_ui() ? "(Integer) " : J("(整数) ");
    } else {
      label = english_ui() ? "(Real) " : J("(実数) ");
    }
  }
  if (j == 0) {
    new_parameter(i, name, value, label, trailer);
    return;
  }
  // Recording the script's place turns a value from outside into a declared parameter, so the next
  // declaration without reset counts as a double definition.
  param_def_at[j] = ScriptPlace{i < 0 ? 0 : i, scr_slot, scr_file_count};
  if (reset) {
    param_value[j] = value;
    // The value comes from the declaration again, so the mark for a change from the parameter
    // table is cleared.
    param_changed[j] = 0;
    const std::string v = general_real_text(value);
    Write_Message(i, english_ui() ? "Parametor " + label + name + J(" 　may Reset. ") + v
                          : J("パラメータ　") + label + name + J(" 　は、リセットされます。") + v);
    return;
  }
  // Reports the value already held, which overrides the default in the script.
  const std::string kept = general_real_text(param_value[j]);
  Write_Message(i, english_ui() ? "Parametor " + name + J(" 　may set by Keyboard input on main Window. ") + kept
                        : J("パラメータ　") + name + J(" 　は、パラメータ変更　で設定された値を使用します。") + kept + trailer);
}

}  // namespace rv
