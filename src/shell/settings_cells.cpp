/*
 * Turns numbers into the texts of settings cells and reads cells back as numbers. The writing side
 * pads or cuts to a fixed width, or gives plain decimal text. The reading side runs a text check
 * first and converts only what passes, so an empty, malformed or out-of-range cell comes back as
 * no value and the caller decides what happens then.
 */
#include "shell/settings_cells.h"

#include <charconv>
#include <limits>

#include "shell/number_text.h"
#include "shell/text_checks.h"

namespace rv::settings {

std::string num(std::int32_t v) { return std::to_string(v); }

std::string r3(std::int32_t v) {
  const std::string digits = std::to_string(v);
  if (v >= 0 && v <= 9) return "  " + digits;
  if (v >= 10 && v <= 99) return " " + digits;
  return digits.substr(0, 3);
}

std::string z4(std::int32_t v) {
  // Widened to 64 bits before the sign change, because the magnitude of the lowest 32-bit value
  // does not fit in 32 bits.
  const std::int64_t magnitude = v < 0 ? -static_cast<std::int64_t>(v) : v;
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  // Cut first, sign second, so the sign costs a digit: -5 goes from 0005 to -005, and -1234
  // becomes -234.
  digits.resize(4);
  if (v < 0) digits[0] = '-';
  return digits;
}

std::string pn(std::int32_t v, int n) { return TForm1::int_to_buf(v, n); }

std::string e10(double v) { return TForm1::henkan_xxx_k(v, 10); }

std::string real_text(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc{}) return general_real_text(v);
  return std::string(buf, end);
}

// Ends outside s are pulled in: characters 5 to 9 of a six-character text give its last two. The
// answer is a view into s and lives only as long as that text.
std::string_view chars(std::string_view s, std::size_t from, std::size_t to) {
  if (from < 1) from = 1;
  if (to > s.size()) to = s.size();
  if (from > to) return {};
  return s.substr(from - 1, to - from + 1);
}

namespace {
std::optional<std::int32_t> to_int32(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  s = s.substr(a, b - a);
  // std::from_chars accepts a minus but no leading plus, so the plus is dropped first.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(v);
}
}  // namespace

std::optional<std::int32_t> signed_cell(std::string_view s) {
  if (s.empty() || !TForm2::Intcheck(s)) return std::nullopt;
  return to_int32(s);
}

std::optional<std::int32_t> digits_cell(std::string_view s) {
  if (s.empty() || !TForm1::Intcheck_s(s)) return std::nullopt;
  return to_int32(s);
}

std::optional<double> real_cell(std::string_view s) {
  if (s.empty() || !TForm2::Floatcheck(s)) return std::nullopt;
  std::size_t a = 0, b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  s = s.substr(a, b - a);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace rv::settings
