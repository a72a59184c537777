/*
 * Evaluates the conditions of an IF statement: each is split into left side, sign and right side,
 * both sides are computed as numbers, and the results are joined by "and" or "or". The two text
 * builders read the values stored in the condition set, so they need an evaluation that got past
 * the sign check.
 */
#include "interpreter/condition_evaluation.h"

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv::conditions {

using words::J;

bool split_condition(const std::string& text, SignScan scan, Condition& out) {
  // Without Every, the last character is not examined, so "a=" has no sign; the empty check keeps
  // size() - 1 from wrapping.
  const std::size_t end = scan == SignScan::Every ? text.size() : (text.empty() ? 0 : text.size() - 1);
  for (std::size_t p = 0; p < end; ++p) {
    const char ch = text[p];
    if (ch != '=' && ch != '<' && ch != '>') continue;
    const char next = p + 1 < text.size() ? text[p + 1] : '\0';
    // Two-character signs are taken whole: "a<=5" gives "a", "<=", "5", not "<" and "=5".
    std::size_t width = 1;
    if (ch == '<' && (next == '=' || next == '>')) width = 2;
    if (ch == '>' && next == '=') width = 2;
    out.left = text.substr(0, p);
    out.sign = text.substr(p, width);
    out.right = text.substr(p + width);
    return true;
  }
  return false;
}

// Equality is exact, so sides differing only by rounding are unequal.
bool compare(const std::string& sign, double left, double right) {
  if (sign == "=") return left == right;
  if (sign == "<>") return left != right;
  if (sign == "<") return left < right;
  if (sign == ">") return left > right;
  if (sign == "<=") return left <= right;
  if (sign == ">=") return left >= right;
  return false;
}

Outcome evaluate_conditions(int i, int kx, int andx, SignScan scan, ConditionSet& out) {
  out.kx = kx;
  out.andx = andx;
  // Conditions sit in the odd cells 1, 3, 5; all are split before any is computed, so a missing
  // sign returns with nothing evaluated.
  for (int j = 1; j <= kx; ++j)
    if (!split_condition(scr_field[2 * j - 1], scan, out.c[j])) return Outcome::NoSign;
  // Remembered so that a stop already set earlier is not reported as this evaluation's error.
  const bool stopped_before = scr_error_stop != 0;
  bool all = true, any = false;
  for (int j = 1; j <= kx; ++j) {
    Condition& c = out.c[j];
    c.left_value = TForm2::Buf_To_Float(i, c.left);
    c.right_value = TForm2::Buf_To_Float(i, c.right);
    c.holds = compare(c.sign, c.left_value, c.right_value);
    all = all && c.holds;
    any = any || c.holds;
  }
  // Any andx other than 1 means "or".
  out.holds = andx == 1 ? all : any;
  if (!stopped_before && scr_error_stop) return Outcome::EvaluationError;
  return Outcome::Evaluated;
}

std::string condition_text(const ConditionSet& set) {
  std::string text = "IF ";
  for (int j = 1; j <= set.kx; ++j) {
    const Condition& c = set.c[j];
    if (j > 1) text += set.andx == 1 ? " and " : " or ";
    // The left side appears as written, the right as its computed value.
    text += c.left + " " + c.sign + " " + general_real_text(c.right_value);
  }
  return text;
}

std::string current_value_text(const ConditionSet& set, int most) {
  std::string text;
  const int n = set.kx < most ? set.kx : most;
  for (int j = 1; j <= n; ++j) {
    const Condition& c = set.c[j];
    const std::string value = general_real_text(c.left_value);
    if (ui_english) {
      text += c.left + " is " + value + (j > 1 ? " " : "");
    } else {
      text += c.left + J(" は ") + value + J("です ");
    }
  }
  return text;
}

void write_sign_message(int i) {
  TForm2::Write_Message(i, ui_english ? J("Error Error　a>b , c=a would be required")
                                      : J("エラー　a>b　,　c=a　でないといけません"));
}

}  // namespace rv::conditions
