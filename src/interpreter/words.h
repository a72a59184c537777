// Byte-level word tests over program text (CP932).
//
// Command words and items are compared as CP932 byte strings: a prefix or suffix test counts
// bytes, a Japanese character being two. Source files hold UTF-8 literals, so J("節点")
// gives the CP932 bytes of a literal, converted once and kept.
#pragma once

#include <string>
#include <string_view>

namespace rv::words {

// The CP932 bytes of a UTF-8 literal, converted on first use and cached for the life of the
// program.
const std::string& J(const char* utf8);

// Prefix, suffix and whole-word tests on bytes.
inline bool begins(std::string_view word, std::string_view lit) {
  return word.size() >= lit.size() && word.compare(0, lit.size(), lit) == 0;
}
inline bool ends(std::string_view word, std::string_view lit) {
  return word.size() >= lit.size() && word.compare(word.size() - lit.size(), lit.size(), lit) == 0;
}

// Lower case of A-Z only; both bytes of a double-byte character stay as they are.
std::string lower(std::string_view text);

// lower(word) == lit for a lit of lower-case ASCII, without making the lower-case text.
inline bool lower_is(std::string_view word, std::string_view lit) {
  if (word.size() != lit.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    const char c = word[k];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lit[k]) return false;
  }
  return true;
}

// Decimal text of an integer.
std::string num(long long value);

}  // namespace rv::words
