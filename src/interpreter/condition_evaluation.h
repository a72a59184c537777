// Conditions of IF lines: a condition such as x>3 or n+1<>m is split at its comparison
// sign, both sides are evaluated as reals and compared exactly; up to four conditions are
// combined by "and" (all hold) or "or" (one holds). Also builds the two texts every IF
// message is made of: the condition text and the current-value text.
#pragma once

#include <array>
#include <string>

namespace rv::conditions {

// Where the sign search looks: block and assignment tests skip the last character (a
// condition whose only sign stands last has none); jump, file-read and then-command tests
// look at every character.
enum class SignScan { BeforeLast, Every };

struct Condition {
  std::string left;   // text before the sign, as written
  std::string sign;   // "=", "<>", "<", ">", "<=" or ">="
  std::string right;  // text after the sign, as written
  double left_value = 0;
  double right_value = 0;
  bool holds = false;
};

// Splits a condition text at its first comparison sign; false when it has none.
bool split_condition(const std::string& text, SignScan scan, Condition& out);

// Exact comparison of the two values by the sign.
bool compare(const std::string& sign, double left, double right);

// The conditions of one IF line: kx (1 to 4) conditions from fields 1, 3, 5, 7 of the
// statement; andx 1 all must hold, 0 one must hold.
struct ConditionSet {
  int kx = 0;
  int andx = 1;
  std::array<Condition, 5> c;  // 1 to kx
  bool holds = false;
};

enum class Outcome { Evaluated, NoSign, EvaluationError };

// Splits and evaluates the kx conditions of the current statement for line i (negative:
// silent evaluation). NoSign when a condition has no sign (nothing is evaluated then);
// EvaluationError when the evaluator reported an error.
Outcome evaluate_conditions(int i, int kx, int andx, SignScan scan, ConditionSet& out);

// "IF x > 3 and y < 2": left texts, signs and right values.
std::string condition_text(const ConditionSet& set);
// English "x is 5y is 3 " / Japanese "x は 5です y は 3です ", for the first `most`
// conditions.
std::string current_value_text(const ConditionSet& set, int most = 4);

// Writes the sign message of the jump, file-read, assignment and then-command tests.
void write_sign_message(int i);

}  // namespace rv::conditions
