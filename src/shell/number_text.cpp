#include "shell/number_text.h"
#include "shell/number_append.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "shell/text_checks.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

// A finite real as decimal digits: value = (neg ? -1 : 1) * 0.d1d2d3... * 10^(exp + 1),
// i.e. digits[0] is the digit before the point in scientific notation.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The value rounded to `significant` digits (at least 1), correctly rounded.
DecimalDigits decimal_digits(double value, int significant) {
  if (significant < 1) significant = 1;
  if (significant > 700) significant = 700;
  char buf[800];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                           significant - 1);
  std::string text(buf, res.ptr);
  DecimalDigits d;
  std::size_t pos = 0;
  if (!text.empty() && text[0] == '-') {
    d.negative = true;
    pos = 1;
  }
  const std::size_t e = text.find('e');
  for (std::size_t i = pos; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  d.exponent = std::atoi(text.c_str() + e + 1);
  return d;
}

double normalize_zero(double v) { return v == 0.0 ? 0.0 : v; }

std::string non_finite_text(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// Exponent notation: sign, one digit, the point, further digits, "E", the exponent's sign
// and at least min_exp_digits exponent digits.
// Up to 14 significant digits, a decimal of that many digits that reads back as a normal
// double is its correctly rounded form: the double lies within half a unit of its last bit
// of that decimal, far closer than to any other decimal of that many digits.
constexpr int kShortDigits = 14;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Room for any exponent form: at most 700 digits, sign, point, padding and exponent.
constexpr std::size_t kExponentRoom = 768;

// The value's `significant` digits (at most kShortDigits), correctly rounded, as a whole
// number `whole` and the decimal exponent of its first digit, for a magnitude, non-zero and
// finite, within the exact powers of ten. Two kinds of value pass:
// - a decimal of that many digits (a coordinate a script gave, a step times a count): every
//   power of ten used and every whole number of those digits is exact in a double, so the
//   test of reading back is exact, and a decimal that passes it is the only one of its digits;
// - any other value whose scaled digits lie clear of the halfway point between two whole
//   numbers (a coordinate such as 1/143): the scaling is one correctly rounded operation, so
//   `scaled` lies within 2^-53 of its size of the exact product, and a fraction farther than
//   2^-50 of that size from one half rounds as the exact digits do.
// False otherwise: the caller rounds by the exact conversion.
bool rounded_decimal(double magnitude, int significant, std::uint64_t& whole_out, int& exp10_out) {
  // floor(log2) from the bits; floor(log10) is that times log10(2) or one more: the steps
  // below move the estimate.
  // (b * 78913) >> 18 is floor(b * log10(2)) for every exponent a double has.
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
  int exp10 = (binary * 78913) >> 18;
  // Every rounding so far, the ones that moved the exponent included, lay clear of a half.
  bool clear_of_half = true;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = significant - 1 - exp10;
    if (k > 22 || k < -22) return false;
    // The scaled value is below 10^15 < 2^52: adding and taking away 2^52 rounds it to the
    // nearest whole number, ties to even, as nearbyint does.
    const double scaled = k >= 0 ? magnitude * kPowersOfTen[k] : magnitude / kPowersOfTen[-k];
    const double whole = (scaled + 0x1p52) - 0x1p52;
    if (std::fabs(scaled - std::floor(scaled) - 0.5) <= scaled * 0x1p-50) clear_of_half = false;
    if (whole >= kPowersOfTen[significant]) {
      ++exp10;
      continue;
    }
    if (whole < kPowersOfTen[significant - 1]) {
      --exp10;
      continue;
    }
    if (!clear_of_half && (k >= 0 ? whole / kPowersOfTen[k] : whole * kPowersOfTen[-k]) != magnitude) return false;
    whole_out = static_cast<std::uint64_t>(whole);
    exp10_out = exp10;
    return true;
  }
  return false;
}

// Writes the exponent form of a finite value into `out` (kExponentRoom characters) and
// returns its end; the count of exponent digits the value needs goes to exp_digits_needed.
// Decks write millions of these: no text is built on the way.
char* exponent_chars(char* out, double value, int significant, int min_exp_digits, int& exp_digits_needed) {
  value = normalize_zero(value);
  significant = std::clamp(significant, 1, 700);
  // The digits of the mantissa, zeros after them, and the exponent's sign and digits.
  char digits[720];
  char* digits_end = digits;
  std::size_t zeros = 0;
  bool exp_negative = false;
  char exp_digits[8];
  char* exp_end = exp_digits;
  std::uint64_t whole = 0;
  int exp10 = 0;
  // Digits rounded by scaling first; then the shortest digits that read back as the value,
  // when there are no more than wanted (zeros after them: a short decimal beyond the exact
  // powers of ten); otherwise the exact rounding.
  if (value != 0.0 && significant <= kShortDigits && rounded_decimal(std::fabs(value), significant, whole, exp10)) {
    digits_end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    exp_negative = exp10 < 0;
    exp_end = std::to_chars(exp_digits, exp_digits + sizeof exp_digits, std::abs(exp10)).ptr;
  } else {
    char buf[800];
    std::to_chars_result res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const auto shortest_digits = static_cast<int>(std::count_if(buf, res.ptr, [](char c) { return c >= '0' && c <= '9'; })) -
                                 static_cast<int>(res.ptr - std::find(buf, res.ptr, 'e')) + 2;
    const bool normal = value == 0.0 || std::fabs(value) >= std::numeric_limits<double>::min();
    if (normal && significant <= kShortDigits && shortest_digits <= significant)
      zeros = static_cast<std::size_t>(significant - shortest_digits);
    else
      res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    const char* e = std::find(buf, res.ptr, 'e');
    for (const char* c = buf; c < e; ++c)
      if (*c >= '0' && *c <= '9') *digits_end++ = *c;
    exp_negative = e[1] == '-';
    const char* exp = e + 2;
    while (res.ptr - exp > 1 && *exp == '0') ++exp;
    exp_end = std::copy(exp, static_cast<const char*>(res.ptr), exp_digits);
  }
  exp_digits_needed = static_cast<int>(exp_end - exp_digits);
  const std::size_t pad = min_exp_digits > exp_digits_needed ? static_cast<std::size_t>(min_exp_digits - exp_digits_needed) : 0;
  if (value < 0) *out++ = '-';
  *out++ = digits[0];
  *out++ = '.';
  out = std::copy(digits + 1, digits_end, out);
  out = std::fill_n(out, zeros, '0');
  *out++ = 'E';
  *out++ = exp_negative ? '-' : '+';
  out = std::fill_n(out, pad, '0');
  return std::copy(exp_digits, exp_end, out);
}

std::string exponent_notation(double value, int significant, int min_exp_digits, int& exp_digits_needed) {
  char text[kExponentRoom];
  return std::string(text, exponent_chars(text, value, significant, min_exp_digits, exp_digits_needed));
}

// The digit pairs "00" to "99".
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int k = 0; k < 100; ++k) {
    pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
    pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
  }
  return pairs;
}();

// Writes the last n decimal digits of v so that they end just before `end`.
void put_digits_before(char* end, std::uint64_t v, int n) {
  for (; n >= 2; n -= 2) {
    const std::size_t pair = static_cast<std::size_t>(v % 100) * 2;
    v /= 100;
    end -= 2;
    end[0] = kDigitPairs[pair];
    end[1] = kDigitPairs[pair + 1];
  }
  if (n == 1) end[-1] = static_cast<char>('0' + v % 10);
}

// The same for a value of 32 bits (node and element numbers): the divisions are cheaper.
void put_digits_before(char* end, std::uint32_t v, int n) {
  for (; n >= 2; n -= 2) {
    const std::uint32_t rest = v / 100;
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * static_cast<std::size_t>(v - 100 * rest)], 2);
    v = rest;
  }
  if (n == 1) end[-1] = static_cast<char>('0' + v % 10);
}

// The exponent form of digits rounded by scaling (rounded_decimal) when the exponent fits in
// exp_digits digits, written straight into `out`; nullptr when it does not fit. The same
// characters as exponent_chars.
char* short_exponent_chars(char* out, bool negative, std::uint64_t whole, int significant, int exp10, int exp_digits) {
  const int magnitude = exp10 < 0 ? -exp10 : exp10;
  const int needed = magnitude < 10 ? 1 : magnitude < 100 ? 2 : 3;
  if (needed > exp_digits) return nullptr;
  if (negative) *out++ = '-';
  // The digits one place to the right, then the first moved before the point.
  put_digits_before(out + 1 + significant, whole, significant);
  out[0] = out[1];
  out[1] = '.';
  out += significant + 1;
  *out++ = 'E';
  *out++ = exp10 < 0 ? '-' : '+';
  out = std::fill_n(out, exp_digits - needed, '0');
  put_digits_before(out + needed, static_cast<std::uint64_t>(magnitude), needed);
  return out + needed;
}

// Exponent notation filling exactly `width` characters, written into `out` (kExponentRoom
// characters) for a finite value: the mantissa gives up digits when the exponent needs more
// than min_exp_digits (a carry such as 9.99E+9 -> 1.0E+10 included).
char* exponent_field_chars(char* out, double value, int width, int min_exp_digits) {
  value = normalize_zero(value);
  // A double's exponent has at most three digits; more only pads with zeros.
  int exp_digits = std::clamp(min_exp_digits, 1, 9);
  // Zero, or digits rounded by scaling whose exponent fits (nearly every coordinate a model
  // has), directly.
  const bool negative = value < 0;
  const std::int64_t digits = static_cast<std::int64_t>(width) - exp_digits - 3 - (negative ? 1 : 0);
  std::uint64_t whole = 0;
  int exp10 = 0;
  if (digits >= 1 && digits <= kShortDigits &&
      (value == 0.0 || rounded_decimal(std::fabs(value), static_cast<int>(digits), whole, exp10)))
    if (char* end = short_exponent_chars(out, negative, whole, static_cast<int>(digits), exp10, exp_digits)) return end;
  char* end = out;
  for (int attempt = 0; attempt < 4; ++attempt) {
    // Any width a script sets: the difference is taken in 64 bits, exponent_chars caps it.
    const std::int64_t significant = static_cast<std::int64_t>(width) - exp_digits - 3 - (value < 0 ? 1 : 0);
    int needed = 0;
    end = exponent_chars(out, value, static_cast<int>(std::clamp<std::int64_t>(significant, 1, 1000)), exp_digits, needed);
    if (needed <= exp_digits) break;
    exp_digits = needed;
  }
  return end;
}

// The fixed form of henkan_xxx_keta_e2 (e2 < 1) of a finite value.
std::string fixed_real_field(double xxx, std::int32_t keta) {
  const std::size_t width = keta > 0 ? static_cast<std::size_t>(keta) : 0;
  // Ten significant digits first, then ten decimals of that value.
  const DecimalDigits d = decimal_digits(normalize_zero(xxx), 10);
  std::string text;
  if (d.exponent >= 10) {
    int needed = 0;
    text = exponent_notation(xxx, 10, 2, needed);
  } else {
    const double rounded = normalize_zero(std::strtod(
        ((d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.exponent + 1)).c_str(),
        nullptr));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 10);
    text.assign(buf, res.ptr);
    if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos)
      text.erase(0, 1);  // a value rounded to zero has no sign
  }
  return text.substr(0, std::min(width, text.size()));
}

int integer_digit_count(double magnitude) {
  int count = 1;
  double limit = 10.0;
  while (magnitude >= limit && count < 400) {
    limit *= 10.0;
    ++count;
  }
  return count;
}

}  // namespace

std::string general_real_text(double value) {
  if (!std::isfinite(value)) return non_finite_text(value);
  if (value == 0.0) return "0";
  DecimalDigits d = decimal_digits(value, 15);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string text = d.negative ? "-" : "";
  const int e = d.exponent;
  if (e >= -5 && e < 15) {
    if (e >= 0) {
      std::string int_part = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), e + 1));
      int_part.append(static_cast<std::size_t>(e + 1) - int_part.size(), '0');
      text += int_part;
      if (d.digits.size() > static_cast<std::size_t>(e + 1))
        text += "." + d.digits.substr(static_cast<std::size_t>(e + 1));
    } else {
      text += "0.";
      text.append(static_cast<std::size_t>(-e - 1), '0');
      text += d.digits;
    }
    return text;
  }
  text += d.digits[0];
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  text += "E" + std::to_string(e);
  return text;
}

double round_half_away(double x) { return std::round(x); }

double round_half_even(double x) {
  if (!std::isfinite(x)) return x;
  const double f = std::floor(x);
  const double diff = x - f;  // exact
  if (diff < 0.5) return f;
  if (diff > 0.5) return f + 1.0;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

}  // namespace rv

namespace rv::TForm1 {

std::string Num_keta(std::int32_t n, std::int32_t k) {
  std::string text;
  append_num_keta(text, n, k);
  return text;
}

}  // namespace rv::TForm1

namespace rv {

void append_real_field(std::string& text, double xxx, std::int32_t keta, std::int32_t e2) {
  if (!std::isfinite(xxx)) {
    text += non_finite_text(xxx);
    return;
  }
  if (e2 < 1) {
    text += fixed_real_field(xxx, keta);
    return;
  }
  const double magnitude = std::fabs(xxx);
  const double zero_limit = e2 == 1 ? 1e-9 : e2 == 2 ? 1e-99 : 0.0;
  if (magnitude <= zero_limit) xxx = 0.0;
  // Larger exponents take more digits: exponent_field_chars widens the exponent as needed.
  char field[kExponentRoom];
  text.append(field, static_cast<std::size_t>(exponent_field_chars(field, xxx, keta, e2) - field));
}

void append_henkan_nnn(std::string& text, std::int32_t nnn) {
  char field[16];
  char* end = std::to_chars(field, field + sizeof field, nnn).ptr;
  const std::size_t length = static_cast<std::size_t>(end - field);
  if (length < 8) text.append(8 - length, ' ');
  text.append(field, length);
}

char* put_num_keta(char* out, std::int32_t n, std::int32_t k) {
  std::int64_t width = k;
  const bool negative = n < 0;
  if (negative) {
    if (width >= 2) --width;
    else if (width <= -2) ++width;
  }
  // At most 15 padding characters, the sign and 10 digits.
  const std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  const int count = magnitude >= 1'000'000'000u ? 10 : magnitude >= 100'000'000u ? 9 : magnitude >= 10'000'000u ? 8
                  : magnitude >= 1'000'000u ? 7 : magnitude >= 100'000u ? 6 : magnitude >= 10'000u ? 5
                  : magnitude >= 1'000u ? 4 : magnitude >= 100u ? 3 : magnitude >= 10u ? 2 : 1;
  const std::int64_t pad = std::llabs(width) - count;
  const bool padded = pad >= 1 && pad <= 15;
  if (padded && width <= -1) out = std::fill_n(out, pad, ' ');
  if (negative) *out++ = '-';
  if (padded && width >= 1) out = std::fill_n(out, pad, '0');
  put_digits_before(out + count, magnitude, count);
  return out + count;
}

void append_num_keta(std::string& text, std::int32_t n, std::int32_t k) {
  char field[kNumKetaRoom];
  text.append(field, static_cast<std::size_t>(put_num_keta(field, n, k) - field));
}

}  // namespace rv

namespace rv::TForm1 {

std::string int_to_buf(std::int32_t i, std::int32_t keta) {
  const bool negative = i < 0;
  const std::string digits = std::to_string(std::llabs(static_cast<std::int64_t>(i)));
  std::int64_t pad = static_cast<std::int64_t>(keta) - static_cast<std::int64_t>(digits.size());
  if (negative) --pad;
  pad = std::clamp<std::int64_t>(pad, 0, 9);
  return (negative ? "-" : "") + std::string(static_cast<std::size_t>(pad), '0') + digits;
}

bool henkan_nnn_fits(std::int32_t nnn) { return nnn >= 0 && nnn <= 99'999'999; }

std::string henkan_nnn(std::int32_t nnn) {
  std::string text;
  append_henkan_nnn(text, nnn);
  return text;
}

std::string henkan_xxx_keta_e2(double xxx, std::int32_t keta, std::int32_t e2) {
  std::string text;
  append_real_field(text, xxx, keta, e2);
  return text;
}

std::string henkan_xxx_k(double xxx, std::int32_t keta) {
  if (!std::isfinite(xxx)) return non_finite_text(xxx);
  if (std::fabs(xxx) <= 1e-100) xxx = 0.0;
  // The mantissa keeps its digits: a three-digit exponent makes the text one longer.
  const std::int64_t significant = static_cast<std::int64_t>(keta) - 5 - (xxx < 0 ? 1 : 0);
  int needed = 0;
  return exponent_notation(xxx, static_cast<int>(std::clamp<std::int64_t>(significant, 1, 1000)), 2, needed);
}

std::string Sishago(double x1, std::int32_t k) {
  const std::int64_t d = x1 >= 0 ? k : static_cast<std::int64_t>(k) - 1;
  const double scale = std::pow(10.0, d);
  const double v = normalize_zero(round_half_away(x1 * scale) / scale);
  std::string t = general_real_text(v);
  if (!std::isfinite(v) || t.find('E') != std::string::npos) return t;
  // The width counts the integer digits of the rounded value, so a carry (9.9996 -> 10.000)
  // widens the field instead of cutting digits.
  const std::int64_t c = integer_digit_count(std::fabs(v));
  std::int64_t b = k != 0 ? static_cast<std::int64_t>(k) + c + 1 : c;
  if (x1 == 0.0) b = static_cast<std::int64_t>(k) + 2;
  if (b < 0) b = 0;
  if (static_cast<std::int64_t>(t.size()) > b) t.resize(static_cast<std::size_t>(b));
  while (static_cast<std::int64_t>(t.size()) < b)
    t += t.find('.') == std::string::npos ? ".0" : "0";
  return t;
}

bool roun2_fits(double X) {
  const double r = round_half_away(X);
  return r >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
         r <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
}

std::int32_t Roun2(double X) {
  if (std::isnan(X)) return 0;
  const double r = round_half_away(X);
  if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

double Sgn(double x1) { return x1 >= 0 ? 1.0 : -1.0; }

namespace {

// Seconds of a time text h:mm:ss / hh:mm:ss, or `fallback` when a part is not all digits.
std::int64_t time_seconds(const std::string& text, std::int64_t fallback) {
  const std::size_t n = text.size();
  const std::string hours = n > 6 ? text.substr(0, n - 6) : "";
  const std::string minutes = n >= 5 ? text.substr(n - 5, 2) : "";
  const std::string seconds = n >= 2 ? text.substr(n - 2) : text;
  std::int64_t total = 0;
  for (const auto& [part, factor] :
       {std::pair{hours, 3600}, std::pair{minutes, 60}, std::pair{seconds, 1}}) {
    if (!Intcheck_s(part)) return fallback;
    std::int64_t value = 0;
    if (!part.empty()) {
      auto res = std::from_chars(part.data(), part.data() + part.size(), value);
      if (res.ec != std::errc{} || value > 1'000'000) return fallback;
    }
    total += value * factor;
  }
  return total;
}

std::string two_digits(std::int64_t v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::string Time_Time(const std::string& Time1, const std::string& Time0) {
  if (ui_english) return "***";
  std::int64_t diff = time_seconds(Time1, 123456) - time_seconds(Time0, 0);
  if (diff < 0) diff += 86400;  // a run across midnight
  if (diff < 0) diff = (diff % 86400 + 86400) % 86400;  // malformed start time
  const std::string hhmmss =
      two_digits(diff / 3600) + ":" + two_digits(diff / 60 % 60) + ":" + two_digits(diff % 60);
  return " " + hhmmss.substr(hhmmss.size() - 5);
}

}  // namespace rv::TForm1
