/*
 * Routes a dispatched IF line by its fields and carries out the block test, the jump, the
 * file-read test and the assignments. Conditions stand in the odd fields, joiners between them,
 * and the action follows "then"; Set_If locates "then" first, because the condition count and the
 * place of the action both derive from it. Each handler evaluates the conditions, acts on whether
 * they hold, and then reports them with the current values. Results leave through shared run
 * state: the taken and open flags of a block level, skip_m with the goto label, and the variable
 * and array tables.
 */
#include "interpreter/conditional_statements.h"

#include <algorithm>
#include <vector>

#include "interpreter/array_elements.h"
#include "interpreter/command_routines.h"
#include "interpreter/condition_evaluation.h"
#include "interpreter/expression.h"
#include "interpreter/if_conditions.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using conditions::ConditionSet;
using conditions::Outcome;
using conditions::SignScan;
using words::J;


// ---- routing ----

// The number of conditions that "then" in field t gives (t = 2, 4, 6, 8), 0 otherwise.
int conditions_for_then(int t) { return t % 2 == 0 && t >= 2 && t <= 8 ? t / 2 : 0; }

// Combination mode of the joiners in fields 2, 4, ... before field t: 1 all "and", 0 all
// "or", -1 mixed or another word.
int joining_mode(int kx) {
  // A single condition has no joiner, so it counts as "and", which gives the same result as "or"
  // for one condition.
  if (kx <= 1) return 1;
  bool all_and = true, all_or = true;
  // Joiner j stands in field 2j: with kx = 3 the loop reads fields 2 and 4, and "and" followed by
  // "or" clears both flags and gives -1.
  for (int j = 1; j < kx; ++j) {
    const std::string w = field_lower(2 * j);
    all_and = all_and && w == "and";
    all_or = all_or && w == "or";
  }
  return all_and ? 1 : (all_or ? 0 : -1);
}

void refuse_mixed_block(int i) {
  TForm2::Write_Message(i, J("エラー and 　または　or　による記述のみ　可能です　（混在利用は不可）"));
}

void refuse_no_action(int i) {
  TForm2::Write_Message(i, "ERROR ERROR  begin goto otherwise equation is necessary",
          J("エラー　3番目には、begin goto または　等式　を入力して下さい。★"));
}

int count_of(const std::string& text, char ch) { return static_cast<int>(std::count(text.begin(), text.end(), ch)); }

// ---- assignment targets ----

struct Target {
  bool is_element = false;
  std::int32_t slot = 0;      // variable slot, or array number
  std::int32_t position = 0;  // flat position of an element
  std::string label;          // variable name as stored, or array name + index text
};

// The index texts of name[a][b][c] (bracket pairs matched with nesting); false when a
// bracket is not closed.
bool index_texts(const std::string& text, std::size_t from, std::vector<std::string>& out) {
  // Text outside the bracket pairs is skipped. For a[b[1]][2] the depth rises to 2 inside the
  // first pair, so its closing bracket is the one after b[1], and the results are "b[1]" and "2".
  std::size_t p = from;
  while (p < text.size()) {
    if (text[p] != '[') {
      ++p;
      continue;
    }
    int depth = 0;
    std::size_t q = p;
    for (; q < text.size(); ++q) {
      if (text[q] == '[') ++depth;
      if (text[q] == ']' && --depth == 0) break;
    }
    // An unclosed bracket runs q to the end of the text. Index texts found before it stay in out,
    // so the caller must drop out on false.
    if (q >= text.size()) return false;
    out.push_back(text.substr(p + 1, q - p - 1));
    p = q + 1;
  }
  return true;
}

void refuse_undefined_variable(int i, const std::string& target) {
  TForm2::Write_Message(i, "ERROR ERROR  " + target + " is not defined", J("エラー  変数 ") + target + J(" が定義されていません。"));
}

void refuse_undefined_array(int i, const std::string& target) {
  TForm2::Write_Message(i, "ERROR ERROR  Dimension  " + target + " is not defined",
          J("エラー  配列 ") + target + J(" が定義されていません。"));
}

// Finds the variable or array element the text names; false after a refusal.
bool resolve_target(int i, const std::string& target, Target& out) {
  // The whole text is tried as a variable before any bracket is looked for, so a match here takes
  // precedence over reading it as an array element.
  if (const std::int32_t slot = TForm2::jtarget_j(target, 3); slot > 0) {
    out.slot = slot;
    out.label = var_name[slot];
    return true;
  }
  const std::size_t open = target.find('[');
  if (open == std::string::npos) {
    refuse_undefined_variable(i, target);
    return false;
  }
  std::vector<std::string> indexes;
  if (!index_texts(target, open, indexes)) {
    refuse_undefined_array(i, target);
    return false;
  }
  if (indexes.size() > 3) {
    TForm2::Write_Message(i, "Error Error. Dimension exceed 4 is not acceptable", J("エラー  配列の次元は３までです。"));
    return false;
  }
  std::string index_text;
  // The index values computed here serve only the label shown in the message; the position itself
  // comes from Hai_to_Floatj, which gets the whole target text again.
  for (const std::string& index : indexes) index_text += "[ " + words::num(TForm2::Buf_to_Int(i, index)) + " ]";
  // Checked once after all the indexes, before the array is looked up, so that no position is
  // derived while the stop flag is set.
  if (scr_error_stop) return false;
  const std::string name = target.substr(0, open);
  const std::int32_t jhh = TForm2::jtarget_j(name, 4);
  if (jhh <= 0) {
    refuse_undefined_array(i, target);
    return false;
  }
  const std::int32_t position = TForm2::Hai_to_Floatj(i, jhh, target);
  // A position of 0 or below must not reach array_element or set_array_element, so out is filled
  // only after this check.
  if (position <= 0) return false;  // refused with its own message
  out.is_element = true;
  out.slot = jhh;
  out.position = position;
  out.label = var_array_name[jhh] + index_text;
  return true;
}

// The handlers call this after assign_if, so the message shows the new value when the condition
// holds and the untouched one when it does not.
double target_value(const Target& t) {
  return t.is_element ? array_element(t.slot, t.position) : var_value[t.slot];
}

// Stores the value of `expression` when `holds`; names beginning with n, k, i, j or m
// (of the assignment text) take whole numbers, halves to even.
void assign_if(int i, const Target& t, const std::string& assignment, const std::string& expression, bool holds) {
  // The expression is not even evaluated when the condition fails, so it can neither raise an
  // error nor have another effect then.
  if (!holds) return;
  double value = TForm2::Buf_To_Float(i, expression);
  // The whole assignment text is tested, not just the target, because only its beginning matters.
  // For n=2.5 the value stored is 2, and for n=3.5 it is 4.
  if (is_integer_name(assignment)) value = round_half_even(value);
  if (t.is_element) {
    set_array_element(t.slot, t.position, value);
  } else {
    var_value[t.slot] = value;
  }
}

std::string changed_text(bool holds) { return holds ? (ui_english ? " Changed" : J(" 変化あり")) : "  "; }

}  // namespace

// ---- routing of a dispatched IF line ----

bool TForm2::Set_If(int i) {
  // Works by elimination: the checks on "then" come first, followed by block, jump and assignment,
  // and whatever is left goes to set_if_sonota. True can come only from that last call; the other
  // routes finish the line here and return false.
  const std::string second = field_lower(2);
  if (second != "then" && second != "and" && second != "or") {
    TForm2::Write_Message(i, "ERROR ERROR  then is necessary",
            J("エラー　２番目には、then　または and  または　or　を入力して下さい。"));
    return false;
  }
  int thens = 0, t = 0;
  for (int c = 2; c <= 12; ++c) {
    // Only the first four characters are compared, so a longer word beginning with "then" is
    // counted too. The block branch below therefore tests the full spelling again.
    if (words::lower(scr_field[c].substr(0, 4)) != "then") continue;
    ++thens;
    t = c;
  }
  if (thens != 1) {
    TForm2::Write_Message(i, "ERROR ERROR Duplicate use of then ", J("エラー　then　が 2度利用されています "));
    return false;
  }
  // With "then" in field 4 there are two conditions, in fields 1 and 3. An odd position or one
  // beyond field 8 gives 0 and is refused.
  const int kx = conditions_for_then(t);
  if (kx == 0) {
    refuse_no_action(i);
    return false;
  }
  // This can be -1 for mixed joiners. It is not refused at once, because each route below words
  // its own refusal; no handler may be called with a negative andx.
  const int andx = joining_mode(kx);
  const std::string action = field_lower(t + 1);
  if (action == "begin") {
    // The run loop opens a level only for an exact "then": any other spelling would test
    // the flags of an enclosing level.
    if (field_lower(t) != "then") {
      refuse_no_action(i);
    } else if (andx < 0) {
      refuse_mixed_block(i);
    } else {
      Set_If_begin_and(i, scr_if_depth, kx, andx);
    }
    return false;
  }
  // The label stands in field t + 2, so the field after it must be empty. A goto with further text
  // is not taken as a jump and falls through to the tests below.
  if (action == "goto" && scr_field[t + 3].empty()) {
    if (andx < 0) {
      refuse_mixed_block(i);
    } else {
      Set_If_goto_and(i, kx, andx);
    }
    return false;
  }
  for (int tt = 2; tt <= 8; tt += 2) {
    const std::string& assignment = scr_field[tt + 1];
    // Exactly one equals sign marks an assignment. A field with none or several, such as a
    // command, is passed over and reaches the last route.
    if (field_lower(tt) != "then" || count_of(assignment, '=') != 1) continue;
    // After the assignment only an "else" or the end of the line is accepted.
    if (field_lower(tt + 2) != "else" && !scr_field[tt + 2].empty()) continue;
    if (andx < 0) {
      Write_Message(i, J("エラー and 　または　or　による記述のみ　可能です　（混在不可）"));
      return false;
    }
    // The else part is handled before the conditional assignment, and the note it returns is
    // appended to that assignment's message. If it raises the stop flag, the then part is not
    // carried out.
    const std::string note = TForm3::set_if_temp_hensuu(i, tt + 2, static_cast<int>(assignment.find('=')));
    if (scr_error_stop) return false;  // the else part was refused
    Set_If_then_and(i, kx, andx, note);
    return false;
  }
  // Keeps the precondition of set_if_sonota: it receives only 1 or 0 as the combination mode.
  if (andx < 0) {
    refuse_no_action(i);
    return false;
  }
  return TForm3::set_if_sonota(i, kx, andx);
}

// ---- block tests ----

void TForm2::Set_If_begin_and(int i, int kif, int kx, int andx) {
  ConditionSet set;
  const Outcome outcome = conditions::evaluate_conditions(i, kx, andx, SignScan::BeforeLast, set);
  if (outcome == Outcome::NoSign) {
    TForm2::Write_Message(i, "ERROR ERROR. Wrong if sentence line.", J("エラー　ＩＦ文の記述が、不適切です。"));
    return;
  }
  // kif indexes the level flags, so it must lie within 1 to kIfLevels. Every early return up to
  // here leaves both flags of the level as they were.
  if (outcome == Outcome::EvaluationError || kif < 1 || kif > kIfLevels) return;
  scr_if_taken[kif] = set.holds ? 1 : 0;
  const std::string C = conditions::condition_text(set);
  // At most three values are shown. A fourth condition still takes part in the decision and
  // appears in the condition text, but its current value is left out.
  const std::string N = conditions::current_value_text(set, 3);
  const std::string D = words::num(scr_if_depth);
  if (set.holds) {
    TForm2::Write_Message(i, "** " + C + " Now  " + N + "  So processing script until endif  (" + D + ") **",
            J("★ ") + C + J("  現在  ") + N + J("　　Begin～EndIf までの処理を行います。   【") + D + J("】　★"));
  } else {
    TForm2::Write_Message(i, "** " + C + " Now  " + N + "  So omit processing script until endif  (" + D + ") **",
            J("★ ") + C + J(" 　現在  ") + N + J("　　Begin～EndIf までの処理は行いません。   【") + D + J("】　★"));
  }
  // The level is opened whether or not the conditions hold, because a skipped block also needs its
  // endif; scr_if_taken alone tells the two cases apart.
  scr_if_open[kif] = 1;
}

void TForm2::Set_If_begin(int i, int kif) {
  // Runs the common evaluation with one condition and mode 1, so the set holds exactly when
  // condition 1 does. It differs from Set_If_begin_and only in its messages.
  ConditionSet set;
  const Outcome outcome = conditions::evaluate_conditions(i, 1, 1, SignScan::BeforeLast, set);
  if (outcome == Outcome::NoSign) {
    TForm2::Write_Message(i, "ERROR ERROR. Wrong if sentence line.", J("エラー　ＩＦ文の記述が、不適切です。"));
    return;
  }
  if (outcome == Outcome::EvaluationError || kif < 1 || kif > kIfLevels) return;
  const conditions::Condition& c = set.c[1];
  scr_if_taken[kif] = set.holds ? 1 : 0;
  // The left side is quoted as written and its value follows separately, while the right side
  // appears as its value: x>n+1 with n = 2 is shown as x > 3.
  const std::string head = "IF " + c.left + " " + c.sign + " " + general_real_text(c.right_value) + " then  begin";
  const std::string V = general_real_text(c.left_value);
  const std::string D = words::num(scr_if_depth);
  if (set.holds) {
    TForm2::Write_Message(i, "** " + head + "     " + c.left + " is now " + V + "  So processing script until endif  (" + D + ") **",
            J("★　") + head + J("  　　　") + c.left + J(" は、") + V +
                J("です。　　ＥＮＤＩＦ文までの処理を、行います。   【") + D + J("】　★"));
  } else {
    TForm2::Write_Message(i, "** " + head + "     " + c.left + " is " + V + " So omit processing script until endif  (" + D + ") **",
            J("★　") + head + J("  　　　") + c.left + J(" は、") + V +
                J("です。　　ＥＮＤＩＦ文までの処理は、行いません。   【") + D + J("】　★"));
  }
  scr_if_open[kif] = 1;
}

// ---- jump ----

void TForm2::Set_If_goto_and(int i, int kx, int andx) {
  ConditionSet set;
  if (conditions::evaluate_conditions(i, kx, andx, SignScan::Every, set) == Outcome::NoSign) {
    conditions::write_sign_message(i);
    return;
  }
  // "then" is in field 2kx and "goto" in the field after it. With two conditions these are fields
  // 4 and 5, so the label is read from field 6.
  const std::string& label = scr_field[2 * kx + 2];
  std::string tail;
  if (set.holds) {
    // The skip flag and the label belong together: the flag starts the skipping and the label says
    // where it ends. The label is stored in lower case, while the message keeps it as written.
    skip_m = true;
    scr_goto_label = words::lower(label);
    tail = ui_english ? J("　Skip processing macro and goto =") + label : J("　goto 文 実行　処理を飛ばします　行先=") + label;
  } else {
    tail = ui_english ? " Doing goto " + label + "  has omitted" : J("　goto 文は、実行しません");
  }
  const std::string C = conditions::condition_text(set);
  const std::string N = conditions::current_value_text(set);
  TForm2::Write_Message(i, "** IF " + C + " Now " + N + "  " + tail, J("★　IF ") + C + J("　現在 ") + N + J(" です。") + tail);
}

// ---- file read ----

bool TForm2::Set_If_fread_and(int i, int kx, int andx) {
  // Only decides and reports; the reading itself is left to the caller, which acts on the returned
  // value. False covers both conditions that do not hold and a condition without a sign.
  ConditionSet set;
  if (conditions::evaluate_conditions(i, kx, andx, SignScan::Every, set) == Outcome::NoSign) {
    conditions::write_sign_message(i);
    return false;
  }
  const std::string& name = scr_field[2 * kx + 2];
  std::string tail;
  if (set.holds) {
    tail = ui_english ? J("　Input Script File  File=") + name : J("　スクリプトファイル ") + name + J(" 読込を行います　");
  } else {
    tail = ui_english ? " Doing Input Script File " + name + "  has omitted"
                      : J("　スクリプトファイル ") + name + J(" 読込は、行いません");
  }
  const std::string C = conditions::condition_text(set);
  const std::string N = conditions::current_value_text(set);
  TForm2::Write_Message(i, "**  " + C + " Now " + N + "  " + tail, J("★　 ") + C + J("　現在 ") + N + J(" です。") + tail);
  return set.holds;
}

// ---- assignments ----

void TForm2::Set_If_then_and(int i, int kx, int andx, const std::string& buf) {
  ConditionSet set;
  if (conditions::evaluate_conditions(i, kx, andx, SignScan::BeforeLast, set) == Outcome::NoSign) {
    conditions::write_sign_message(i);
    return;
  }
  const std::string assignment = scr_field[2 * kx + 1];
  const std::size_t eq = assignment.find('=');
  // For y=x+1 the target is "y" and the expression "x+1". Without an equals sign the whole text
  // becomes the target and the expression is empty.
  const std::string target_text = assignment.substr(0, eq);
  const std::string expression = eq == std::string::npos ? std::string() : assignment.substr(eq + 1);
  Target target;
  // The target is resolved even when the conditions do not hold, because the message below names
  // it and shows its value. An undefined target is therefore refused in both cases.
  if (!resolve_target(i, target_text, target)) return;
  assign_if(i, target, assignment, expression, set.holds);
  const std::string C = conditions::condition_text(set);
  const std::string N = conditions::current_value_text(set);
  const std::string V = general_real_text(target_value(target));
  const std::string T = changed_text(set.holds);
  if (!target.is_element) {
    TForm2::Write_Message(i, "** If " + C + " Now " + N + "  so " + target.label + " is set to" + V + T + " " + buf,
            J("★　IF ") + C + J(" 　現在　") + N + J(" 処理後の変数 ") + target.label + J("は、") + V + J("です。") + T +
                " " + buf);
  } else {
    TForm2::Write_Message(i, "** If " + C + "  Now  " + N + "   So " + target.label + " is set to" + V + T + " " + buf,
            J("★　IF ") + C + J("  現在  ") + N + J("  処理後の ") + target.label + J("は、") + V + J("です。") + T +
                " jnum=" + words::num(target.position) + " " + buf);
  }
}

void TForm2::Set_If_then(int i) {
  // Splits and compares directly instead of using evaluate_conditions, so there is no ConditionSet
  // and the fields of c have to be filled here before the message uses them.
  conditions::Condition c;
  if (!conditions::split_condition(scr_field[1], SignScan::BeforeLast, c)) {
    conditions::write_sign_message(i);
    return;
  }
  c.left_value = Buf_To_Float(i, c.left);
  c.right_value = Buf_To_Float(i, c.right);
  c.holds = conditions::compare(c.sign, c.left_value, c.right_value);
  // The place is fixed, as this form has one condition in field 1 and "then" in field 2.
  const std::string assignment = scr_field[3];
  const std::size_t eq = assignment.find('=');
  const std::string target_text = assignment.substr(0, eq);
  const std::string expression = eq == std::string::npos ? std::string() : assignment.substr(eq + 1);
  Target target;
  if (!resolve_target(i, target_text, target)) return;
  // Both condition values were taken before this store. If the assignment changes a variable used
  // in the condition, the message still shows the value that was tested.
  assign_if(i, target, assignment, expression, c.holds);
  const std::string R = general_real_text(c.right_value);
  const std::string V1 = general_real_text(c.left_value);
  const std::string V = general_real_text(target_value(target));
  const std::string head = "IF " + c.left + " " + c.sign + " " + R + " then  " + target.label + " = " + expression;
  const std::string T = changed_text(c.holds);
  TForm2::Write_Message(i, "** If " + c.left + " " + c.sign + " " + R + " then  " + target.label + " = " + expression + J(" 　　　") +
                 c.left + " is now " + V1 + "  so " + target.label + " is set to" + V + T,
          J("★　") + head + J(" 　　　") + c.left + J(" は、") + V1 +
              (target.is_element ? J("です。 処理後の ") : J("です。 処理後の変数 ")) + target.label + J("は、") + V +
              J("です。") + T);
}

}  // namespace rv
