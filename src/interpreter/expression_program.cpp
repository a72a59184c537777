#include "interpreter/expression_program.h"

#include <cstddef>

#include "interpreter/expression.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"

namespace rv::expr {

namespace {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The minus sign of a number's exponent (1e-3): part of the number, never an operator.
bool exponent_sign(const std::string& t, const std::vector<bool>& trail, std::size_t q) {
  if (t[q] != '-' || q == 0 || trail[q - 1] || (t[q - 1] != 'e' && t[q - 1] != 'E')) return false;
  return q < 2 || is_digit(t[q - 2]);
}

bool group_boundary(const std::string& t, const std::vector<bool>& trail, std::size_t q) {
  return !trail[q] && is_operator_char(t[q]) && !exponent_sign(t, trail, q);
}

// Index of the ")" that closes the "(" at `open`, or npos.
std::size_t closing_bracket(const std::string& t, const std::vector<bool>& trail, std::size_t open) {
  int depth = 0;
  for (std::size_t q = open; q < t.size(); ++q) {
    if (trail[q]) continue;
    if (t[q] == '(') ++depth;
    if (t[q] == ')' && --depth == 0) return q;
  }
  return std::string::npos;
}

// Right end (inclusive) of the group of the operator at p.
std::size_t group_right_end(const std::string& t, const std::vector<bool>& trail, std::size_t p) {
  const std::size_t last = t.size() - 1;
  if (p + 1 <= last && t[p + 1] == '(') {
    const std::size_t close = closing_bracket(t, trail, p + 1);
    return close == std::string::npos ? last : close - 1;
  }
  int depth = 0;
  for (std::size_t q = p + 1; q <= last; ++q) {
    if (trail[q]) continue;
    if (group_boundary(t, trail, q)) return q - 1;
    if (t[q] == '(') ++depth;
    if (t[q] == ')' && depth-- == 0) return q - 1;
  }
  return last;
}

// Left start of the group of the operator at p: after the nearest operator sign, or after a
// "(" left open before p (so that a group never reaches out of a function's argument).
std::size_t group_left_start(const std::string& t, const std::vector<bool>& trail, std::size_t p) {
  int depth = 0;
  for (std::size_t q = p; q-- > 0;) {
    if (trail[q]) continue;
    if (group_boundary(t, trail, q)) return q + 1;
    if (t[q] == ')') ++depth;
    if (t[q] == '(' && depth-- == 0) return q + 1;
  }
  return 0;
}

// Puts each operand pair of op in brackets of its own, left to right.
void group_operator(std::string& t, char op) {
  std::size_t pos = 0;
  while (pos < t.size()) {
    const std::vector<bool> trail = trail_mask(t);
    std::size_t p = pos;
    while (p < t.size() && (t[p] != op || trail[p])) ++p;
    if (p >= t.size()) return;
    const std::size_t r = group_right_end(t, trail, p);
    const std::size_t s = group_left_start(t, trail, p);
    t = t.substr(0, s) + "(" + t.substr(s, r - s + 1) + ")" + t.substr(r + 1);
    pos = p + 2;
  }
}

Part make_part(const std::string& text, const std::vector<int>& slot_at) {
  Part part;
  part.text = text;
  part.slot_at = slot_at;
  for (int s : slot_at) part.has_slots |= s >= 0;
  part.dynamic = !split_flat(part.text, part.form, part.has_slots ? &part.slot_at : nullptr);
  return part;
}

}  // namespace

bool rewrite_indexes_and_signs(int i, std::string& t, bool replace_indexes) {
  const std::vector<bool> trail = trail_mask(t);  // positions left of the scan stay valid
  int square_open = 0, square_close = 0, round_open = 0, round_close = 0;
  std::ptrdiff_t end = -1;
  for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(t.size()) - 1; k >= 0; --k) {
    if (trail[k]) continue;
    switch (t[k]) {
      case ']':
        end = k - 1;
        ++square_close;
        break;
      case '[':
        ++square_open;
        if (replace_indexes && end >= k + 1) {
          const std::string index = t.substr(k + 1, end - k);
          if (!TForm2::Intcheck(index)) t.replace(k + 1, end - k, words::num(TForm2::Buf_to_Int(i, index)));
        }
        end = -1;
        break;
      case '(':
        ++round_open;
        if (static_cast<std::size_t>(k) + 1 < t.size() && t[k + 1] == '-') t.insert(k + 1, "0");
        break;
      case ')': ++round_close; break;
      default: break;
    }
  }
  return square_open == square_close && round_open == round_close;
}

std::string wrap_function_calls(std::string t) {
  std::size_t pos = 0;
  while (true) {
    const std::vector<bool> trail = trail_mask(t);
    std::size_t p = pos;
    for (; p + 6 <= t.size(); ++p) {
      if (trail[p] || trail[p + 1] || trail[p + 2] || t[p + 3] != '(') continue;
      if (!is_letter(t[p]) || function_named(std::string_view(t).substr(p, 3)) == Function::None) continue;
      break;
    }
    if (p + 6 > t.size()) return t;
    const std::size_t close = closing_bracket(t, trail, p + 3);
    if (close == std::string::npos) return t;
    t = t.substr(0, p) + "(" + t.substr(p, close - p + 1) + ")" + t.substr(close + 1);
    pos = p + 5;  // inside the call: calls in its argument are wrapped too
  }
}

Program compile_expression(std::string t, bool scanned) {
  Program program;
  if (!scanned) program.balanced = rewrite_indexes_and_signs(-1, t, false);
  program.rewritten = t;
  if (!program.balanced) return program;
  t = wrap_function_calls(std::move(t));
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.insert(0, "0");
  for (char op : {'^', '/', '*'}) group_operator(t, op);

  std::vector<int> slot_at(t.size(), -1);
  while (true) {
    const std::vector<bool> trail = trail_mask(t);
    std::size_t close = 0;
    while (close < t.size() && (t[close] != ')' || trail[close])) ++close;
    if (close >= t.size()) break;
    std::size_t open = close;
    while (open-- > 0 && (t[open] != '(' || trail[open])) {
    }
    const bool has_open = open < close;  // a ")" with no "(" before it: content from the start
    const std::size_t begin = has_open ? open + 1 : 0;
    Step step;
    step.part = make_part(t.substr(begin, close - begin),
                          std::vector<int>(slot_at.begin() + begin, slot_at.begin() + close));
    std::size_t cut = has_open ? open : 0;
    if (has_open && open >= 3 && !trail[open - 3] && !trail[open - 2] && !trail[open - 1]) {
      step.function = function_named(std::string_view(t).substr(open - 3, 3));
      if (step.function != Function::None) cut = open - 3;
    }
    const int slot = static_cast<int>(program.steps.size());
    program.steps.push_back(std::move(step));
    t.replace(cut, close - cut + 1, "0");
    slot_at.erase(slot_at.begin() + cut, slot_at.begin() + close + 1);
    slot_at.insert(slot_at.begin() + cut, slot);
  }
  program.last = make_part(t, slot_at);
  return program;
}

std::string part_text(const Part& part, const double* slots) {
  if (!part.has_slots) return part.text;
  std::string text;
  for (std::size_t k = 0; k < part.text.size(); ++k) {
    if (part.slot_at[k] >= 0) {
      text += general_real_text(slots[part.slot_at[k]]);
    } else {
      text += part.text[k];
    }
  }
  return text;
}

}  // namespace rv::expr
