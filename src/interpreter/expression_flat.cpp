#include "heat_exchanger/companion_names.h"
#include "interpreter/expression_flat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <algorithm>
#include <limits>
#include <optional>

#include "interpreter/array_elements.h"
#include "interpreter/expression.h"
#include "interpreter/named_values.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/whole_numbers.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "platform/letter_case.h"

namespace rv::expr {

namespace {

using words::J;

using platform::is_ascii_digit;

// A "-" that belongs to the operand before it: after another operator sign, or the sign of
// an exponent (e or E with a digit, or nothing, before it).
bool minus_joins_operand(std::string_view text, const std::vector<bool>& trail, std::size_t k) {
  if (text[k] != '-' || k == 0 || trail[k - 1]) return false;
  const char prev = text[k - 1];
  if (is_operator_char(prev)) return true;
  if (prev != 'e' && prev != 'E') return false;
  return k < 2 || is_ascii_digit(text[k - 2]);
}

// The array name of an operand: the text before the last "[" at the third byte or later
// that does not follow a "]".
std::string array_name_of(const std::string& text, const std::vector<bool>& trail) {
  for (std::size_t k = text.size(); k-- > 2;) {
    if (text[k] == '[' && !trail[k] && !(text[k - 1] == ']' && !trail[k - 1])) return text.substr(0, k);
  }
  return {};
}

void classify(Operand& operand) {
  if (TForm2::Floatcheck(operand.text)) {
    operand.kind = convert_number(operand.text, operand.number) ? OperandKind::Number : OperandKind::Bad;
  } else if (is_named_value(operand.text)) {
    operand.kind = OperandKind::Named;
  } else {
    operand.kind = OperandKind::Name;
    operand.array_name = array_name_of(operand.text, trail_mask(operand.text));
  }
}

std::string statement_cells() {
  std::string cells;
  for (int c = 0; c <= 8; ++c) cells += "," + scr_field[c];
  return cells;
}

double undefined_operand(int i, const std::string& operand, int k, int n, const TextSource& source) {
  if (i >= 0) {
    const std::string cells = statement_cells();
    const std::string text = source.get();
    if (ui_english) {
      TForm2::Write_Message(i, "Error Error   Parametor or Temporary " + operand + J("　is not defined. ") +
                                   cells + " " + text);
    } else {
      TForm2::Write_Message(i, J("エラー   パラメータ　または　変数 ") + operand + J("　が未定義です。") + cells +
                                   " " + text + "  " + words::num(n) + "  " + cells + " " + words::num(k) +
                                   " " + words::num(n));
    }
  }
  scr_error_stop = 1;
  ui_stop = 1;
  return kNotFound;
}

std::optional<double> loop_counter_value(std::string_view name) {
  if (!any_loop_active()) return std::nullopt;
  for (int level = 1; level <= kLoopLevels; ++level) {
    if (scr_loop_active[level] && same_name(scr_loop_name[level], name)) {
      return static_cast<double>(static_cast<std::int64_t>(scr_loop_counter[level]) * scr_loop_step[level] +
                                 scr_loop_base[level]);
    }
  }
  return std::nullopt;
}

bool name_value(int i, const Operand& operand, double& v) {
  if (const std::int32_t k = find_variable(operand.text, operand.variable_at)) {
    v = var_value[k];
    return true;
  }
  if (const std::int32_t k = find_parameter(operand.text, operand.parameter_at)) {
    v = param_value[k];
    return true;
  }
  if (operand.array_name.empty()) return false;
  const std::int32_t jhh = find_array(operand.array_name, true);
  if (jhh == 0) return false;
  v = TForm2::Hai_to_Float(i, jhh, operand.text);
  return true;
}

// The value of one operand; false when it names nothing.
bool operand_value(int i, const Operand& operand, const double* slots, double& v) {
  if (operand.kind == OperandKind::Slot) {
    v = slots[operand.slot];
    return std::isfinite(v);
  }
  if (auto counter = loop_counter_value(operand.text)) {
    v = *counter;
    return true;
  }
  switch (operand.kind) {
    case OperandKind::Number: v = operand.number; return true;
    case OperandKind::Bad: return false;
    case OperandKind::Named:
      // A companion-data name without its data is the script's own name when it has one.
      if (hx::is_companion_name(operand.text) && !hx::companion_name_in_force(operand.text) && name_value(i, operand, v))
        return true;
      v = named_value(i, operand.text).value_or(kNotFound);
      return true;
    default: return name_value(i, operand, v);
  }
}

void divide_by_zero(int i) {
  TForm2::Write_Message(i, ui_english ? std::string("ERROR ERROR divide by 0   /0.") : J("エラー   ０で割られています"));
  scr_error_stop = 1;
}

void power_refused(int i, double acc) {
  const std::string a = general_real_text(acc);
  TForm2::Write_Message(i, ui_english ? "Error Error.  " + a + "is not integer." : J("エラー   ") + a + J("が正数でありません"));
  scr_error_stop = 1;
}

// Whole-number power by repeated squaring; a negative exponent gives the reciprocal.
double int_power(double base, double exponent) {
  if (std::fabs(exponent) > 9.0e15) return std::pow(base, exponent);
  auto e = static_cast<std::int64_t>(std::fabs(exponent));
  double result = 1.0, b = base;
  while (e > 0) {
    if (e & 1) result *= b;
    b *= b;
    e >>= 1;
  }
  return exponent < 0 ? 1.0 / result : result;
}

// acc ^ v; false (after its message) when the power cannot be taken.
bool power(int i, double& acc, double v) {
  const bool whole = v == std::floor(v);
  if (v < 1 || (!whole && acc < 0)) {
    if (acc < 0) power_refused(i, acc);
    acc = std::fabs(acc);
  }
  if (whole) {
    if (acc == 0 && v < 0) {  // 0 to a negative power: a division by 0
      divide_by_zero(i);
      return false;
    }
    acc = int_power(acc, v);
  } else {
    acc = acc == 0 ? 0.0 : std::exp(v * std::log(acc));
  }
  return true;
}

// Remainder of the whole-number division, the sign of the dividend; false for a divisor
// that rounds to 0 and for an operand outside 32 bits (refused naming the text).
bool remainder_of(int i, double& acc, double v, const TextSource& source) {
  for (const double operand : {acc, v}) {
    if (whole::fits(round_half_away(operand))) continue;
    whole::refuse(i, source.get(), operand);
    return false;
  }
  const std::int64_t a = TForm2::Roundoff(acc), b = TForm2::Roundoff(v);
  if (b == 0) {
    divide_by_zero(i);
    return false;
  }
  acc = static_cast<double>(a % b);
  return true;
}

}  // namespace

std::vector<bool> trail_mask(std::string_view text) {
  std::vector<bool> trail(text.size(), false);
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (platform::is_cp932_lead(static_cast<unsigned char>(text[k])) && k + 1 < text.size()) trail[++k] = true;
  }
  return trail;
}

namespace {

// 10^0 to 10^22: each exact as a real and as a 128-bit whole number.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

struct WholePowers {
  unsigned __int128 p[23];
  constexpr WholePowers() : p() {
    p[0] = 1;
    for (int k = 1; k < 23; ++k) p[k] = p[k - 1] * 10;
  }
};
constexpr WholePowers kWhole10;

// The 15 significant digits of |v| worked out exactly in whole numbers: |v| = m * 2^-s, so
// |v| * 10^p = m * 10^p / 2^s, rounded half to even as the decimal text would be; the
// digits over 10^p is then one correctly rounded division (both exact reals). Covers
// 10^-8 <= |v| < 10^15; false elsewhere.
bool round15_exact(double v, double& out) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0) return false;  // below the normal range
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int e2 = biased - 1022;  // 2^(e2-1) <= |v| < 2^e2
  const int s = 53 - e2;         // |v| = m / 2^s
  if (s <= 0 || s >= 127) return false;
  // 10^14 <= |v| * 10^p < 10^15 for p = 14 - floor(log10 |v|): estimated from the binary
  // exponent (2^(e2-1) <= |v| < 2^e2), then checked.
  int p = 14 - static_cast<int>(std::floor((e2 - 1) * 0.30102999566398120));
  const unsigned __int128 lo = kWhole10.p[14], hi = kWhole10.p[15];
  for (int tries = 0; tries < 3; ++tries) {
    if (p < 0 || p > 22) return false;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kWhole10.p[p];
    unsigned __int128 digits = scaled >> s;
    if (digits < lo) {
      ++p;
      continue;
    }
    if (digits >= hi) {
      --p;
      continue;
    }
    const unsigned __int128 rest = scaled - (digits << s);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (s - 1);
    if (rest > half || (rest == half && (digits & 1))) ++digits;
    const double r = static_cast<double>(static_cast<std::uint64_t>(digits)) / kPow10[p];
    out = v < 0 ? -r : r;
    return true;
  }
  return false;
}

}  // namespace

double round15(double v) {
  if (!std::isfinite(v) || v == 0) return v == 0 ? 0.0 : v;
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return v;
  if (double r = 0; round15_exact(v, r)) return r;
  return round15_by_text(v);
}

double round15_by_text(double v) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  double r = v;
  std::from_chars(buf, res.ptr, r);
  return r;
}

bool convert_number(std::string_view text, double& value) {
  std::size_t f = text.find_first_not_of(' ');
  if (f == std::string_view::npos) return false;
  const std::size_t l = text.find_last_not_of(' ');
  text = text.substr(f, l - f + 1);
  if (text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ptr != text.data() + text.size()) return false;
  if (res.ec == std::errc::result_out_of_range) {  // beyond the range of a real: its limit
    value = std::strtod(std::string(text).c_str(), nullptr);
    return true;
  }
  return res.ec == std::errc();
}

bool split_flat(std::string_view text, FlatForm& form, const std::vector<int>* slot_at) {
  form = FlatForm{};
  if (text.empty()) {
    form.whole_number = true;
    return true;
  }
  if (!slot_at && TForm2::Floatcheck(text)) {
    form.whole_number = convert_number(text, form.number);
    form.whole_bad = !form.whole_number;
    if (form.whole_bad) form.operands.push_back(Operand{'*', OperandKind::Bad, words::lower(text)});
    return true;
  }
  const std::vector<bool> trail = trail_mask(text);
  Operand current;
  int slot = -1;
  bool other = false;
  auto finish = [&]() -> bool {
    if (slot >= 0) {
      if (other) return false;  // a bracket value joined to further characters
      current.kind = OperandKind::Slot;
      current.slot = slot;
    } else {
      classify(current);
    }
    form.operands.push_back(std::move(current));
    current = Operand{};
    slot = -1;
    other = false;
    return true;
  };
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (k > 0 && !trail[k] && is_operator_char(c) && !minus_joins_operand(text, trail, k)) {
      if (!finish()) return false;
      current.op = c;
      continue;
    }
    const int at = slot_at ? (*slot_at)[k] : -1;
    if (at >= 0) {
      if (slot >= 0 && slot != at) other = true;
      slot = at;
    } else {
      other = true;
    }
    current.text += trail[k] ? c : platform::lower_letter(c);
  }
  return finish();
}

double eval_flat(int i, const FlatForm& form, const double* slots, const TextSource& source) {
  if (form.whole_number) return form.number;
  const int n = static_cast<int>(form.operands.size());
  double small[16];
  std::vector<double> large;
  double* values = small;
  if (n > 16) {
    large.resize(n);
    values = large.data();
  }
  for (int k = 0; k < n; ++k) {
    const Operand& operand = form.operands[k];
    if (!operand_value(i, operand, slots, values[k])) {
      const std::string text =
          operand.kind == OperandKind::Slot ? words::lower(general_real_text(values[k])) : operand.text;
      return undefined_operand(i, text, k + 1, n, source);
    }
  }
  double acc = 1.0;
  for (int k = 0; k < n; ++k) {
    const double v = values[k];
    switch (form.operands[k].op) {
      case '+': acc += v; break;
      case '-': acc -= v; break;
      case '*': acc *= v; break;
      case '/':
        if (v == 0) {
          divide_by_zero(i);
          return 0.0;
        }
        acc /= v;
        break;
      case '\\':
        if (!remainder_of(i, acc, v, source)) return 0.0;
        break;
      case '>': acc = std::max(acc, v); break;
      case '<': acc = std::min(acc, v); break;
      case '^':
        if (!power(i, acc, v)) return 0.0;
        break;
    }
  }
  return acc;
}

}  // namespace rv::expr
