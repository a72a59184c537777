// Text encodings at the program's edges.
//
// Program text (scripts, decks, settings, paths) is CP932 (Shift-JIS) bytes held in
// std::string; widgets, dialogs and the desktop hold UTF-8. These routines convert between
// the two and answer the byte-level questions that CP932-aware scans need.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rv::platform {

// CP932 bytes to UTF-8. Bytes that are not valid CP932 become U+FFFD.
std::string cp932_to_utf8(std::string_view cp932);

// UTF-8 to CP932 bytes. Characters CP932 cannot hold become "?".
std::string utf8_to_cp932(std::string_view utf8);

// Shorthand for program-text literals written in UTF-8 source: sjis("節点") is the CP932 text.
inline std::string sjis(std::string_view utf8) { return utf8_to_cp932(utf8); }

// True when the bytes are well-formed UTF-8.
bool is_valid_utf8(std::string_view bytes);

// True when the bytes hold at least one byte above 0x7F.
bool has_non_ascii(std::string_view bytes);

// True when b is the first byte of a CP932 double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool is_cp932_lead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// True when b can be the second byte of a CP932 double-byte character.
constexpr bool is_cp932_trail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Byte length of the character that starts at text[k]: 2 for a lead byte followed by a trail
// byte, 1 otherwise.
constexpr std::size_t cp932_char_length(std::string_view text, std::size_t k) {
  return is_cp932_lead(static_cast<unsigned char>(text[k])) && k + 1 < text.size() &&
                 is_cp932_trail(static_cast<unsigned char>(text[k + 1]))
             ? 2
             : 1;
}

// True when c is one of the digits 0-9.
constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Lower-cases A-Z only, leaving every other byte (and both bytes of a double-byte
// character) as it is.
std::string ascii_lower(std::string_view text);

}  // namespace rv::platform
