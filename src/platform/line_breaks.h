// Where the lines of a text end: at CR LF, LF or a lone CR, as every reader of text files here
// takes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rv::platform {

// The position of the first CR or LF in data[from, to), or `to`. Eight bytes are looked at a
// step (most bytes of a text are neither), and the search never passes the first break: a
// file whose lines end in a lone CR is read in one pass, as one with LF ends is.
inline std::size_t next_line_break(const char* data, std::size_t from, std::size_t to) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighBits = 0x8080808080808080ull;
  constexpr std::uint64_t kCr = kOnes * '\r', kLf = kOnes * '\n';
  std::size_t i = from;
  for (; i + sizeof(std::uint64_t) <= to; i += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, data + i, sizeof word);
    // A byte of a (or b) is zero where the word holds a CR (an LF).
    const std::uint64_t a = word ^ kCr, b = word ^ kLf;
    if ((((a - kOnes) & ~a) | ((b - kOnes) & ~b)) & kHighBits) break;
  }
  while (i < to && data[i] != '\r' && data[i] != '\n') ++i;
  return i;
}

}  // namespace rv::platform
