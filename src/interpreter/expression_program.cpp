#include "interpreter/expression_program.h"

#include <cstddef>

#include "interpreter/expression.h"
#include "interpreter/expression_grouping.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"

namespace rv::expr {

namespace {

inline bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// For every "(" its closing ")" (where the depth counted from it first returns to 0), npos
// when it has none.
std::vector<std::size_t> bracket_matches(const std::string& t, const std::vector<bool>& trail) {
  std::vector<std::size_t> match(t.size(), std::string::npos);
  std::vector<std::size_t> open;
  for (std::size_t q = 0; q < t.size(); ++q) {
    if (trail[q]) continue;
    if (t[q] == '(') open.push_back(q);
    if (t[q] == ')' && !open.empty()) {
      match[open.back()] = q;
      open.pop_back();
    }
  }
  return match;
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
  const std::vector<bool> trail = trail_mask(t);
  // The text right of the scan, reversed: a "0" after a "(" or an index value is put in at its
  // end, so that the pass stays linear.
  std::string right;
  right.reserve(t.size() + t.size() / 4 + 4);
  int square_open = 0, square_close = 0, round_open = 0, round_close = 0;
  // Where the index after the scan position ends: the length of `right` up to its "]" (npos
  // when no "]" is waiting for its "[").
  std::size_t index_end = std::string::npos;
  for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(t.size()) - 1; k >= 0; --k) {
    if (!trail[k]) {
      switch (t[k]) {
        case ']':
          index_end = right.size() + 1;
          ++square_close;
          break;
        case '[':
          ++square_open;
          if (replace_indexes && index_end != std::string::npos && right.size() > index_end) {
            // The index with the "0" put in after any "(-" of it.
            const std::string index(right.rbegin(), right.rbegin() + static_cast<std::ptrdiff_t>(right.size() - index_end));
            if (!TForm2::Intcheck(index)) {
              right.resize(index_end);
              const std::string value = words::num(TForm2::Buf_to_Int(i, index));
              right.append(value.rbegin(), value.rend());
            }
          }
          index_end = std::string::npos;
          break;
        case '(':
          ++round_open;
          if (!right.empty() && right.back() == '-') right += '0';
          break;
        case ')': ++round_close; break;
        default: break;
      }
    }
    right += t[k];
  }
  t.assign(right.rbegin(), right.rend());
  return square_open == square_close && round_open == round_close;
}

std::string wrap_function_calls(std::string t) {
  const std::vector<bool> trail = trail_mask(t);
  const std::vector<std::size_t> match = bracket_matches(t, trail);
  // The text is copied into `out` with the wrapping brackets put in; `closes` holds the
  // positions (in t) after which a wrapping ")" still has to come, innermost last.
  std::string out;
  out.reserve(t.size() + t.size() / 2 + 8);
  std::vector<std::size_t> closes;
  std::size_t wrapped = 0;
  auto copy = [&](std::size_t q) {
    out += t[q];
    if (!closes.empty() && closes.back() == q) {
      out += ')';
      closes.pop_back();
    }
  };
  auto is_call = [&](std::size_t q) {
    if (trail[q] || q + 3 >= t.size() || trail[q + 1] || trail[q + 2] || t[q + 3] != '(') return false;
    return is_letter(t[q]) && function_named(std::string_view(t).substr(q, 3)) != Function::None;
  };
  std::size_t q = 0;
  // A call is looked for while at least six bytes remain from it in the growing text.
  while (q < t.size() && out.size() + 6 <= t.size() + 2 * wrapped) {
    if (!is_call(q)) {
      copy(q++);
      continue;
    }
    const std::size_t close = match[q + 3];
    if (close == std::string::npos) break;
    out += '(';
    closes.push_back(close);
    ++wrapped;
    // The name and its "(": calls in the argument are wrapped too.
    for (const std::size_t stop = q + 4; q < stop;) copy(q++);
  }
  for (; q < t.size(); ++q) copy(q);
  return out;
}

namespace {

// Takes the innermost bracket again and again, left to right: its content becomes the next
// step and the bracket (with a function name before it) a placeholder "0" for its value.
// One pass with a stack of the "(" still open.
void collapse_brackets(Program& program, const std::string& t) {
  const std::vector<bool> trail = trail_mask(t);
  std::string out;
  std::vector<int> slot_at;
  std::vector<bool> out_trail;
  std::vector<std::size_t> open;
  out.reserve(t.size());
  for (std::size_t q = 0; q < t.size(); ++q) {
    if (trail[q] || t[q] != ')') {
      if (!trail[q] && t[q] == '(') open.push_back(out.size());
      out += t[q];
      slot_at.push_back(-1);
      out_trail.push_back(trail[q]);
      continue;
    }
    const bool has_open = !open.empty();  // a ")" with no "(" before it: content from the start
    const std::size_t at = has_open ? open.back() : 0;
    if (has_open) open.pop_back();
    const std::size_t begin = has_open ? at + 1 : 0;
    Step step;
    step.part = make_part(out.substr(begin), std::vector<int>(slot_at.begin() + static_cast<std::ptrdiff_t>(begin), slot_at.end()));
    std::size_t cut = at;
    if (has_open && at >= 3 && !out_trail[at - 3] && !out_trail[at - 2] && !out_trail[at - 1]) {
      step.function = function_named(std::string_view(out).substr(at - 3, 3));
      if (step.function != Function::None) cut = at - 3;
    }
    const int slot = static_cast<int>(program.steps.size());
    program.steps.push_back(std::move(step));
    out.resize(cut);
    slot_at.resize(cut);
    out_trail.resize(cut);
    out += '0';
    slot_at.push_back(slot);
    out_trail.push_back(false);
  }
  program.last = make_part(out, slot_at);
}

}  // namespace

Program compile_expression(std::string t, bool scanned) {
  Program program;
  if (!scanned) program.balanced = rewrite_indexes_and_signs(-1, t, false);
  program.rewritten = t;
  if (!program.balanced) return program;
  t = wrap_function_calls(std::move(t));
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.insert(0, "0");
  collapse_brackets(program, group_operators(t));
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
