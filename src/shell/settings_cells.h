// The text forms of the cells of the settings file and the checked reading of a cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rv::settings {

// Three characters for 0..255: blanks before the digits; 100 and above their first three.
std::string r3(std::int32_t v);
// Four characters: the magnitude zero-padded, or its first four digits; "-" replaces the
// first character of a negative value.
std::string z4(std::int32_t v);
// n characters, zero-padded.
std::string pn(std::int32_t v, int n);
// Ten characters of scientific text.
std::string e10(double v);
// Decimal text without padding.
std::string num(std::int32_t v);
// The shortest decimal text of a real.
std::string real_text(double v);

// Characters from (1-based) to `to` of s; the part that lies inside s.
std::string_view chars(std::string_view s, std::size_t from, std::size_t to);

// The value of a cell that passes the signed-integer test (blanks around allowed).
std::optional<std::int32_t> signed_cell(std::string_view s);
// The value of a cell that passes the all-digits test (not empty).
std::optional<std::int32_t> digits_cell(std::string_view s);
// The value of a cell that passes the real test and converts.
std::optional<double> real_cell(std::string_view s);

}  // namespace rv::settings
