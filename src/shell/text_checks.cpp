/*
 * Screens texts character by character and answers only yes or no. The TForm1 checks build on
 * is_digit through all_of and is_single; since all_of is true for an empty text, a check that
 * needs at least one character tests for that itself. Intcheck_0_9_PB and the two TForm2 checks
 * walk the text by position, because a sign or a blank is judged there by where it stands. Nothing
 * is kept between calls.
 */
#include "shell/text_checks.h"
#include "platform/letter_case.h"

#include <algorithm>
#include <string>

namespace rv {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_of(std::string_view text, bool (*pred)(char)) {
  return std::all_of(text.begin(), text.end(), pred);
}

bool is_single(std::string_view text, std::string_view allowed_marks) {
  return text.size() == 1 && (is_digit(text[0]) || allowed_marks.find(text[0]) != std::string_view::npos);
}

// A blank is allowed at either end, or next to another blank.
bool blank_allowed(std::string_view text, std::size_t i) {
  const std::size_t n = text.size();
  // The two end tests come first, so the neighbours are read only where both exist.
  return i == 0 || i + 1 == n || text[i - 1] == ' ' || text[i + 1] == ' ';
}

}  // namespace

namespace TForm1 {

bool Intcheck_s(std::string_view Buf) { return all_of(Buf, is_digit); }

bool Intcheck_s1(std::string_view Buf) { return !Buf.empty() && all_of(Buf, is_digit); }

bool Intcheck_0_9(std::string_view Buf) { return Intcheck_s1(Buf); }

bool Intcheck_1_9(std::string_view Buf) {
  return !Buf.empty() && all_of(Buf, [](char c) { return c >= '1' && c <= '9'; });
}

bool Intcheck1_0_9(std::string_view Buf) { return is_single(Buf, ""); }

bool Intcheck1_0_9_P(std::string_view Buf) { return is_single(Buf, "."); }

bool Intcheck1_0_9_PM(std::string_view Buf) { return is_single(Buf, ".-"); }

bool Intcheck_0_9_M(std::string_view Buf) {
  return all_of(Buf, [](char c) { return is_digit(c) || c == '-'; });
}

bool Intcheck_0_9_PB(std::string_view Buf) {
  std::size_t blanks = 0;
  for (std::size_t i = 0; i < Buf.size(); ++i) {
    const char c = Buf[i];
    if (c == ' ') {
      if (!blank_allowed(Buf, i)) return false;
      ++blanks;
    } else if (c == '+' || c == '-') {
      // The count equals i only while everything before i was a blank: "  +5" passes, "5+" fails.
      if (blanks != i) return false;  // a sign only after leading blanks
    } else if (!is_digit(c)) {
      return false;
    }
  }
  // Equal counts mean an empty text or blanks only.
  return blanks != Buf.size();
}

}  // namespace TForm1

namespace TForm2 {

bool Intcheck(std::string_view Buf) {
  const std::size_t f = Buf.find_first_not_of(' ');
  if (f == std::string_view::npos) return false;  // empty or blanks only
  const std::size_t l = Buf.find_last_not_of(' ');
  for (std::size_t p = f; p <= l; ++p) {
    const char c = Buf[p];
    if (is_digit(c)) continue;
    // A sign counts only as the first non-blank character and with something after it, so " -12 "
    // passes and "-" alone fails.
    if (p == f && l > f && (c == '+' || c == '-')) continue;
    return false;
  }
  return true;
}

bool Floatcheck(std::string_view Buf) {
  const std::size_t n = Buf.size();
  if (n == 0 || std::count(Buf.begin(), Buf.end(), '.') >= 2) return false;
  // Lowering the letters first lets one test serve both "E" and "e".
  const std::string text = platform::utf8_lower(Buf);
  // Set by the signs judged by their neighbours; once both are set, no sign may stand
  // before a digit for the rest of the text.
  bool digit_before_sign = false;
  bool digit_after_sign = false;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    const char prev = i > 0 ? text[i - 1] : '\0';
    const char next = i + 1 < n ? text[i + 1] : '\0';
    if (is_digit(c) || c == '.') continue;
    if (c == 'e') {
      if (i + 1 < n && (is_digit(next) || next == '-' || next == '+')) continue;
      return false;
    }
    if (c == '+' || c == '-') {
      // A leading sign or one after "e" skips the flags, so "-1e-5" passes.
      if (i == 0 || prev == 'e') continue;
      if (is_digit(prev)) digit_before_sign = true;
      if (is_digit(next)) digit_after_sign = true;
      if (next == '.') continue;
      // In "1-2" the sign has digits on both sides, which sets both flags and fails the text.
      if (is_digit(next) && !(digit_before_sign && digit_after_sign)) continue;
      return false;
    }
    if (c == ' ') {
      if (blank_allowed(text, i)) continue;
      return false;
    }
    return false;
  }
  return true;
}

}  // namespace TForm2

}  // namespace rv
