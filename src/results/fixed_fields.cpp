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

bool parse_real(std::string_view field, double& value) {
  std::string_view f = trimmed(field);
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
  if (!f.empty() && f.front() == '+') f.remove_prefix(1);
  if (f.empty()) return false;
  const char* end = f.data() + f.size();
  auto [ptr, ec] = std::from_chars(f.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace rv::results
