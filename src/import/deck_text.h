// Text operations of the keyword-deck readers: the compressed form of a deck line, Fortran-style
// exponents, the file named by an include line, and the number fields of data lines.
//
// The readers work on one line at a time; the *_into and parse functions write into buffers
// the caller keeps, so a deck of a million lines is read without an allocation per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rv::TForm3 {

// The line with every blank (" ") removed and the letters A to Z lowered; tabs and other
// characters stay, and both bytes of a double-byte character stay as they are.
// " *Node , NSET=Top " gives "*node,nset=top".
std::string compressx(std::string_view buf);

// The file named by "input=" on an include line, in the folder of the deck buf_file; "*" when
// the line names none. The name is taken from the compressed line (so in lower case) up to its
// first comma.
std::string Input_file_front_check(const std::string& buf_file, std::string_view buf_line);

}  // namespace rv::TForm3

namespace rv::TForm4 {

// An exponent written without its letter made explicit: "1.5-3" gives "1.5E-3", "-2.+1"
// gives "-2.E+1"; "1.5E-3" and "-7" come back unchanged.
std::string buf_to_bufe(std::string_view buf);

// A Fortran "D" exponent turned into "E": "1.0D+03" gives "1.0E+03".
std::string buf_to_bufed(std::string_view buf);

}  // namespace rv::TForm4

namespace rv::deck_text {

// compressx into `out` (its storage is reused).
void compress_into(std::string_view raw, std::string& out);

// The position of the sign that buf_to_bufe puts an "E" before, or npos.
std::size_t bare_exponent_sign(std::string_view field);

// A data line the reader cannot take: the read ends there with this text, in English (what())
// and in Japanese (in the program's encoding), shown in the language of the windows.
struct LineError : std::runtime_error {
  LineError(const std::string& english, std::string japanese_text)
      : std::runtime_error(english), japanese(std::move(japanese_text)) {}
  std::string japanese;
};

// A number field that is not a number: the field as it stood and what was expected.
struct FieldError : LineError {
  FieldError(std::string field_text, bool integer_expected);
  std::string field;
  bool integer = false;
};

// The field without the tabs, carriage returns and other control characters around it (a
// compressed line has no blanks but keeps tabs).
std::string_view trimmed(std::string_view field);

// The whole field (trimmed) as an integer (an optional sign, then digits); throws FieldError
// otherwise.
std::int64_t parse_int(std::string_view field);
// The whole field as a real, after buf_to_bufe ("1.5-3" is 0.0015); an empty field is 0.
// Throws FieldError when it is not a number.
double parse_real(std::string_view field);

// The digits 0-9 at p, as many as stand there: p moves past them, m becomes m * 10^count
// plus their value (wrapping past 2^64, as with more than nineteen digits; the callers refuse
// such counts), and their count is returned.
inline int scan_digits(const char*& p, const char* end, std::uint64_t& m) {
  const char* const first = p;
  for (; p < end && static_cast<unsigned>(*p - '0') <= 9u; ++p) m = m * 10 + static_cast<std::uint64_t>(*p - '0');
  return static_cast<int>(p - first);
}

// A short decimal at p, [sign] digits [. digits] [e|E [sign] digits], of at most fifteen
// digits from its first one other than 0 (as gmsh's "0.0099999999999811") and nineteen in
// all, at most three digits of exponent and a power of ten within 22 of them: the digits make
// a whole number held exactly, and one multiplication or division by an exact power of ten
// rounds it correctly, as from_chars does. On true p has moved past it (the caller sees
// whether the field ends there); false for any other text (the general reading then takes the
// field). parse_real reads a field this way when the whole field is such a decimal.
inline bool scan_short_decimal(const char*& p, const char* end, double& out) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* q = p;
  const bool negative = q < end && *q == '-';
  if (q < end && (*q == '-' || *q == '+')) ++q;
  std::uint64_t m = 0;
  int digits = scan_digits(q, end, m), fraction = 0;
  if (q < end && *q == '.') {
    ++q;
    fraction = scan_digits(q, end, m);
    digits += fraction;
  }
  // Nineteen digits cannot overflow m; zeros before the first other digit add nothing to it.
  if (digits == 0 || digits > 19 || m >= 1'000'000'000'000'000ull) return false;
  int exponent = 0;
  if (q < end && (*q == 'e' || *q == 'E')) {
    ++q;
    const bool down = q < end && *q == '-';
    if (q < end && (*q == '-' || *q == '+')) ++q;
    const char* const first = q;
    for (; q < end && static_cast<unsigned>(*q - '0') <= 9u && q - first < 3; ++q) exponent = exponent * 10 + (*q - '0');
    if (q == first) return false;
    if (down) exponent = -exponent;
  }
  const int scale = exponent - fraction;
  if (scale < -22 || scale > 22) return false;
  double x = static_cast<double>(m);
  x = scale >= 0 ? x * kPow10[scale] : x / kPow10[-scale];
  out = negative ? -x : x;
  p = q;
  return true;
}

// parse_int for a field that must fit a 32-bit integer (of either sign).
std::int32_t parse_int32(std::string_view field);

// True when the text is not empty and every character is a digit 0-9.
bool all_digits(std::string_view text);

// Of `entries` (each with its text in `key`), the one whose key starts rightmost in `text` (of
// two starting at one place, the one listed later), and where it starts; {nullptr, npos} when
// no key is in the text.
template <class Entry, std::size_t N>
std::pair<const Entry*, std::size_t> rightmost_key(std::string_view text, const Entry (&entries)[N]) {
  const Entry* found = nullptr;
  std::size_t last = std::string_view::npos;
  for (const Entry& e : entries) {
    const std::size_t at = text.rfind(e.key);
    if (at == std::string_view::npos || (found && at < last)) continue;
    found = &e;
    last = at;
  }
  return {found, last};
}

// The n-th comma-separated field (from 0) of a line; an empty view past the last field.
std::string_view field_at(std::string_view line, int n);

// The comma-separated fields of a line, in order (a comma after the last is not a further
// field; a line without commas is one field).
std::vector<std::string_view> comma_fields(std::string_view line);

// The blank-, tab- and CR-separated values of a line, in order.
void split_blanks(std::string_view line, std::vector<std::string_view>& out);
std::vector<std::string_view> blank_fields(std::string_view line);

}  // namespace rv::deck_text
