// Lower case of the letters A-Z, one byte at a time: for texts in which every byte A-Z is a
// letter (UTF-8 texts, single bytes). A CP932 text takes ascii_lower (encoding.h), which keeps
// the second byte of a double-byte character as it is.
#pragma once

#include <string>
#include <string_view>

namespace rv::platform {

constexpr char lower_letter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr unsigned char lower_letter(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

inline std::string utf8_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower_letter(c);
  return out;
}

}  // namespace rv::platform
