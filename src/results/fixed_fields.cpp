#include "results/fixed_fields.h"

#include <charconv>
#include <cmath>
#include <string>

namespace rv::results {

namespace {
std::string_view trimmed(std::string_view f) {
  while (!f.empty() && (f.front() == ' ' || f.front() == '\t')) f.remove_prefix(1);
  while (!f.empty() && (f.back() == ' ' || f.back() == '\t' || f.back() == '\r')) f.remove_suffix(1);
  return f;
}
}  // namespace

namespace {

// Exact powers of ten as doubles (10^22 is the last one a double holds exactly).
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common form of solver output ("-1.23456E-03", "0.5", "12"), read where the result is
// exact: at most 15 significant digits (the mantissa is a whole double) and a power of ten
// that a double holds exactly, so one multiplication or division rounds correctly, giving
// what the general conversion gives. False (nothing decided) for anything else.
bool quick_real(std::string_view f, double& value) {
  std::size_t i = 0;
  const std::size_t n = f.size();
  bool negative = false;
  if (i < n && (f[i] == '-' || f[i] == '+')) negative = f[i++] == '-';
  std::uint64_t mantissa = 0;
  int digits = 0, scale = 0;
  bool any = false;
  while (i < n && f[i] == '0') ++i, any = true;  // leading zeros are no significant digits
  for (; i < n && f[i] >= '0' && f[i] <= '9'; ++i, any = true) {
    mantissa = mantissa * 10 + static_cast<unsigned>(f[i] - '0');
    if (++digits > 15) return false;
  }
  if (i < n && f[i] == '.') {
    ++i;
    for (; i < n && f[i] >= '0' && f[i] <= '9'; ++i, any = true) {
      if (mantissa == 0 && f[i] == '0') {
        --scale;
        continue;
      }
      mantissa = mantissa * 10 + static_cast<unsigned>(f[i] - '0');
      --scale;
      if (++digits > 15) return false;
    }
  }
  if (!any) return false;
  if (i < n && (f[i] == 'E' || f[i] == 'e')) {
    ++i;
    bool exp_negative = false;
    if (i < n && (f[i] == '-' || f[i] == '+')) exp_negative = f[i++] == '-';
    if (i == n) return false;
    int e = 0;
    for (; i < n && f[i] >= '0' && f[i] <= '9'; ++i) {
      e = e * 10 + (f[i] - '0');
      if (e > 999) return false;
    }
    scale += exp_negative ? -e : e;
  }
  if (i != n) return false;
  double v = static_cast<double>(mantissa);
  if (mantissa != 0) {
    if (scale > 22 || scale < -22) return false;
    v = scale >= 0 ? v * kPow10[scale] : v / kPow10[-scale];
  }
  value = negative ? -v : v;
  return true;
}

}  // namespace

bool parse_real(std::string_view field, double& value) {
  std::string_view f = trimmed(field);
  if (quick_real(f, value)) return true;
  if (!f.empty() && f.front() == '+') f.remove_prefix(1);
  if (f.empty()) return false;
  const char* end = f.data() + f.size();
  auto [ptr, ec] = std::from_chars(f.data(), end, value, std::chars_format::general);
  if (ec == std::errc() && ptr == end) return std::isfinite(value);
  // Fortran double-precision exponents ("1.5D-03").
  const auto d = f.find_first_of("dD");
  if (d == std::string_view::npos) return false;
  std::string copy(f);
  copy[d] = 'E';
  auto [p2, ec2] = std::from_chars(copy.data(), copy.data() + copy.size(), value, std::chars_format::general);
  return ec2 == std::errc() && p2 == copy.data() + copy.size() && std::isfinite(value);
}

bool parse_int(std::string_view field, std::int32_t& value) {
  std::string_view f = trimmed(field);
  // The common form: a few digits, perhaps a minus sign.
  if (!f.empty() && f.size() <= 9) {
    std::size_t i = f[0] == '-' ? 1 : 0;
    std::int32_t v = 0;
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) v = v * 10 + (f[i] - '0');
    if (i == f.size() && i > (f[0] == '-' ? 1u : 0u)) {
      value = f[0] == '-' ? -v : v;
      return true;
    }
  }
  if (!f.empty() && f.front() == '+') f.remove_prefix(1);
  if (f.empty()) return false;
  const char* end = f.data() + f.size();
  auto [ptr, ec] = std::from_chars(f.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace rv::results
