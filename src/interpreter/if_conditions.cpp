/*
 * Handles the IF forms that rewrite the statement cells in scr_field. set_if_sonota evaluates the
 * conditions, checks the layout, then shifts the chosen command to the front and returns whether
 * the caller should run it. set_if_temp_hensuu instead borrows cells 1 and 2 for a variable
 * command and restores them afterwards. Both report refusals through Write_Message before changing
 * any cell themselves.
 */
#include "interpreter/if_conditions.h"

#include <algorithm>
#include <cstdlib>

#include "interpreter/command_routines.h"
#include "interpreter/condition_evaluation.h"
#include "interpreter/run_messages.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using conditions::ConditionSet;
using conditions::Outcome;
using conditions::SignScan;
using words::J;


// Cells first..last (inclusive) move to cells 0 onwards; every cell after them is emptied.
void move_to_front(int first, int last) {
  // Building a separate set leaves the unused cells blank; an empty range, with last below first,
  // clears the whole statement.
  StatementFields moved;
  for (int c = first; c <= last && c < kFieldCells; ++c) moved[c - first] = scr_field[c];
  scr_field = moved;
}

// " ,cell" for every cell first..last.
std::string cell_list(const StatementFields& cells, int first, int last) {
  std::string list;
  for (int c = first; c <= last && c < kFieldCells; ++c) list += " ," + cells[c];
  return list;
}

}  // namespace

bool TForm3::set_if_sonota(int i, int kx, int andx) {
  ConditionSet set;
  const Outcome outcome = conditions::evaluate_conditions(i, kx, andx, SignScan::Every, set);
  if (outcome == Outcome::NoSign) {
    conditions::write_sign_message(i);
    return false;
  }
  // With kx = 2 the command begins at cell 5.
  const int first = 2 * kx + 1;
  // 20 stands for "no else", so the then range first to g - 1 ends at cell 19. With several else
  // cells the last one counts.
  int g = 20;
  for (int c = first; c <= 19; ++c) {
    if (field_lower(c) == "begin") {
      TForm2::Write_Message(i, "ERROR ERROR Use of begin is not acceptable ", J("エラ　begin　は、利用できません"));
      return false;
    }
    if (field_lower(c) == "else") g = c;
  }
  // An else statement written as an equation belongs to the assignment form, which has
  // its own route; here it would be dispatched as a command word.
  if (g <= 19 && scr_field[g + 1].find('=') != std::string::npos) {
    TForm2::Write_Message(i, "Error Error Use of else and equation is not acceptable ",
            J("エラー　else　以下の等式は、利用できません　"));
    return false;
  }
  // Tested after the layout checks, so a misplaced "begin" or else equation is reported even when
  // a condition could not be evaluated.
  if (outcome == Outcome::EvaluationError) return false;

  // The report below lists the cells as written, and move_to_front overwrites them.
  const StatementFields before = scr_field;
  const bool has_else = g <= 19;
  bool run = set.holds;
  if (set.holds) {
    move_to_front(first, g - 1);
  } else if (has_else) {
    move_to_front(g + 1, 20);
    // The else command runs although the conditions failed; without an else, run stays false and
    // the cells stay put.
    run = true;
  }

  std::string action;
  if (set.holds) {
    action = ui_english ? "Doing Macro  " : J("then 以下　");
  } else if (has_else) {
    action = ui_english ? "After else " : J("else 以下　");
  } else {
    action = ui_english ? "Doing Macro has omitted" : J("then 以下の処理を行いません");
  }
  std::string list = "  " + cell_list(before, first, g - 1);
  if (!set.holds && has_else) list += cell_list(before, g + 1, 20);
  std::string text = conditions::current_value_text(set) + action + list;
  if (run && !ui_english) text += J(" を実施　 入力項目最大 ") + words::num(20 - 2 * kx);
  TForm2::Write_Message(i, text);
  return run;
}

std::string TForm3::set_if_temp_hensuu(int i, int kj, int jeq3) {
  // The bounds make sure that both neighbours, kj - 1 and kj + 1, are real cells.
  if (kj < 1 || kj + 1 >= kFieldCells || field_lower(kj) != "else") return {};
  const std::string then_name = scr_field[kj - 1].substr(0, static_cast<std::size_t>(std::max(jeq3, 0)));
  const std::string& assignment = scr_field[kj + 1];
  // The else equation needs exactly one "=", at the same byte as in the then part. For "abc=1"
  // jeq3 is 3, so "abc=2" passes and "ab=2" is refused before the names are compared.
  const bool one_sign = std::count(assignment.begin(), assignment.end(), '=') == 1;
  if (!one_sign || static_cast<int>(assignment.find('=')) != jeq3) {
    TForm2::Write_Message(i, "ERROR ERROR Equation is not correct", J("エラー　 ") + then_name + J("　を設定する等式を記述願います "));
    return {};
  }
  const std::string else_name = assignment.substr(0, jeq3);
  const std::string value = assignment.substr(jeq3 + 1);
  if (!same_name(then_name, else_name)) {
    TForm2::Write_Message(i, "ERROR ERROR Equation is not correct",
            J("エラー　エラー　") + else_name + J(" 等式記述ミスです 変数文字列は ") + then_name + J(" でないと行けません  "));
    return {};
  }
  // The two cells carry the name and value into Set_hensuu and must be put back, as they belong to
  // the IF statement.
  const std::string cell1 = scr_field[1], cell2 = scr_field[2];
  scr_field[1] = else_name;
  scr_field[2] = value;
  // std::abs keeps the number from turning positive when i is already negative.
  TForm2::Set_hensuu(-std::abs(i));
  scr_field[1] = cell1;
  scr_field[2] = cell2;
  return J("　(当初一時的に ") + else_name + "=" + value + J(" 仮設定)");
}

}  // namespace rv
