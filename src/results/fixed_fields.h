// Fixed columns of solver result lines: the text between two 1-based columns, and numbers
// read from such fields the way the solvers write them (blanks around, Fortran exponents).
#pragma once

#include <cstdint>
#include <string_view>

namespace rv::results {

// Columns a to b (1-based, both included) of the line; shorter when the line ends first.
inline std::string_view cols(std::string_view line, std::size_t a, std::size_t b) {
  if (a < 1 || a > line.size() || b < a) return {};
  return line.substr(a - 1, std::min(b, line.size()) - (a - 1));
}

// The digit tests of the listings: the character at column c is a digit 0-9 (digit_at), or
// is one or the line ends before c (digit_or_end_at).
inline bool digit_at(std::string_view line, std::size_t c) {
  return c >= 1 && c <= line.size() && line[c - 1] >= '0' && line[c - 1] <= '9';
}
inline bool digit_or_end_at(std::string_view line, std::size_t c) { return c > line.size() || digit_at(line, c); }
// The character at column c is there and not a blank.
inline bool filled_at(std::string_view line, std::size_t c) { return c >= 1 && c <= line.size() && line[c - 1] != ' '; }

// A real written with or without exponent ("1.0E+00", "-7.45058E-09", "3", "1.5D-3");
// surrounding blanks allowed. False for anything else, an empty field and NaN or infinity.
bool parse_real(std::string_view field, double& value);

// A whole number with surrounding blanks and an optional sign. False for anything else,
// an empty field and a value outside 32 bits.
bool parse_int(std::string_view field, std::int32_t& value);

}  // namespace rv::results
