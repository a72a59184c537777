// CP932 <-> UTF-8 through iconv, with our own handling of bytes iconv refuses.
#include "platform/encoding.h"
#include "platform/letter_case.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace rv::platform {
namespace {

constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// One iconv conversion descriptor per thread and direction. Every conversion starts by
// resetting the shift state, so an error in one call never affects the next.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == invalid()) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`, appending to `out`. At each sequence iconv refuses, on_bad appends its
  // stand-in and returns how many input bytes to skip (at least one).
  template <typename OnBad>
  std::string convert(std::string_view in, OnBad on_bad) {
    reset();
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    char* inp = const_cast<char*>(in.data());  // iconv does not write through it
    std::size_t inleft = in.size();
    char buf[4096];
    while (inleft > 0) {
      char* outp = buf;
      std::size_t outleft = sizeof buf;
      const std::size_t r = iconv(cd_, &inp, &inleft, &outp, &outleft);
      const int err = errno;
      out.append(buf, static_cast<std::size_t>(outp - buf));
      if (r != static_cast<std::size_t>(-1) || err == E2BIG) continue;
      // EILSEQ (bad or unmappable sequence) or EINVAL (sequence cut off at the end).
      std::size_t skip = on_bad(std::string_view(inp, inleft), out);
      if (skip == 0 || skip > inleft) skip = 1;
      inp += skip;
      inleft -= skip;
      reset();
    }
    return out;
  }

 private:
  static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
  void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

  iconv_t cd_;
};

Converter& cp932_decoder() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

Converter& cp932_encoder() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// How the UTF-8 at the start of `s` begins: the length of its first sequence, and whether
// that sequence is well-formed. A broken one spans its longest well-formed beginning (at
// least one byte), so a character cut off counts once. Overlong forms, surrogates and
// values beyond U+10FFFF are not well-formed.
struct Utf8Sequence {
  std::size_t length;
  bool valid;
};

Utf8Sequence first_utf8_sequence(std::string_view s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return {1, true};
  std::size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;  // no overlong forms
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return {1, false};
  }
  for (std::size_t i = 1; i < len; ++i) {
    if (i >= s.size()) return {i, false};
    const auto b = static_cast<unsigned char>(s[i]);
    const bool fits = i == 1 ? (b >= lo && b <= hi) : is_continuation(b);
    if (!fits) return {i, false};
  }
  return {len, true};
}

// Both encodings spell the 128 ASCII characters alike, byte for byte: such a text needs no
// conversion.
bool all_ascii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::string cp932_to_utf8(std::string_view cp932) {
  if (all_ascii(cp932)) return std::string(cp932);
  return cp932_decoder().convert(cp932, [](std::string_view rest, std::string& out) -> std::size_t {
    out += kReplacementChar;
    // A lead byte takes its second byte with it unless that byte is ASCII, which then
    // stands on its own (so a broken pair never swallows a separator or quote).
    const auto lead = static_cast<unsigned char>(rest[0]);
    if (is_cp932_lead(lead) && rest.size() >= 2 && static_cast<unsigned char>(rest[1]) >= 0x80) return 2;
    return 1;
  });
}

std::string utf8_to_cp932(std::string_view utf8) {
  if (all_ascii(utf8)) return std::string(utf8);
  return cp932_encoder().convert(utf8, [](std::string_view rest, std::string& out) -> std::size_t {
    out += '?';
    return first_utf8_sequence(rest).length;
  });
}

namespace {

// The length of the run of ASCII bytes that starts `bytes`, looked at eight at a time: most
// of a deck is ASCII.
std::size_t ascii_run(std::string_view bytes) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  std::size_t i = 0;
  for (std::uint64_t word = 0; i + sizeof word <= bytes.size(); i += sizeof word) {
    std::memcpy(&word, bytes.data() + i, sizeof word);
    if (word & kHighBits) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  while (!bytes.empty()) {
    bytes.remove_prefix(ascii_run(bytes));
    if (bytes.empty()) break;
    const Utf8Sequence seq = first_utf8_sequence(bytes);
    if (!seq.valid) return false;
    bytes.remove_prefix(seq.length);
  }
  return true;
}

bool has_non_ascii(std::string_view bytes) { return ascii_run(bytes) < bytes.size(); }

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    if (is_cp932_lead(b)) {
      ++i;  // the second byte of a double-byte character may look like A-Z
    } else {
      out[i] = lower_letter(out[i]);
    }
  }
  return out;
}

}  // namespace rv::platform
