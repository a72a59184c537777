/*
 * Prepares the text of deck lines and converts their fields to numbers. compress_into lowers
 * letters and removes blanks without disturbing double-byte characters; the result is then cut at
 * commas or searched for keys. The number parsers try a quick path for plain fields first and fall
 * back to a strict one that throws FieldError unless the whole field is a number. The splitting
 * functions return views into the line, so its text has to outlive them.
 */
#include "import/deck_text.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "shell/file_names.h"
#include "platform/encoding.h"
#include "platform/letter_case.h"

namespace rv {

namespace {

using platform::is_ascii_digit;

// Lead bytes of Shift-JIS double-byte characters. The second byte can have the code of an ASCII
// letter, so lowering it by itself would change the character.
bool lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Eight plain ASCII bytes at once (p has eight to read): their letters lowered and their
// blanks left out, written at o; the number of bytes written, or -1 when a byte is not
// ASCII (a double-byte character may start there) and the bytes go one by one.
int compress_ascii_word(const char* p, char* o) {
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  if (w & highs) return -1;
  // Bytes 'A' .. 'Z' get their 0x20 bit: no byte carries into the next, all being below 0x80.
  const std::uint64_t upper = (w + (0x80 - 'A') * ones) & ~(w + (0x80 - 'Z' - 1) * ones) & highs;
  // The first sum sets the high bit from 'A' up, the second from '[' up, so only capitals keep it
  // in upper. For 'A' (0x41) the sums are 0x80 and 0x66. Shifting 0x80 right by two gives 0x20,
  // the difference between the cases.
  w |= upper >> 2;
  const std::uint64_t blanks = w ^ (' ' * ones);
  // A blank became a zero byte, which this test detects. A borrow can flag a further byte, but
  // only above a real zero, so the answer to whether the word has a blank is exact.
  if (((blanks - ones) & ~blanks & highs) == 0) {
    std::memcpy(o, &w, 8);
    return 8;
  }
  int n = 0;
  for (int k = 0; k < 8; ++k) {
    // Takes the lowest byte as the first character, which holds only on a little-endian machine;
    // the caller checks for that.
    const char c = static_cast<char>(w >> (8 * k));
    o[n] = c;
    n += c != ' ';
  }
  return n;
}

}  // namespace

void deck_text::compress_into(std::string_view raw, std::string& out) {
  // Written through a pointer into storage of the line's length: a million-line deck passes
  // here once a line.
  out.resize(raw.size());
  char* o = out.data();
  const char* p = raw.data();
  const char* const end = p + raw.size();
  // o never gets ahead of p's progress through the line, so storage of the raw length also covers
  // the eight-byte writes and a trailing blank that is written and then cut off.
  while (p < end) {
    if constexpr (std::endian::native == std::endian::little) {
      if (end - p >= 8) {
        if (const int n = compress_ascii_word(p, o); n >= 0) {
          p += 8;
          o += n;
          continue;
        }
      }
    }
    const char c = *p++;
    // Both bytes are consumed together, so the next eight-byte word cannot start in the middle of
    // a character. A lead byte that ends the line has no partner and is handled as a single byte.
    if (lead_byte(static_cast<unsigned char>(c)) && p < end) {
      *o++ = c;
      *o++ = *p++;
      continue;
    }
    // Every byte is written; a blank is written over by the next one.
    *o = platform::lower_letter(c);
    o += c != ' ';
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
}

std::string TForm3::compressx(std::string_view buf) {
  std::string out;
  deck_text::compress_into(buf, out);
  return out;
}

std::string TForm3::Input_file_front_check(const std::string& buf_file, std::string_view buf_line) {
  const std::string line = compressx(buf_line);
  // The last "input=" counts. The name comes from the compressed line, so "INPUT=Mesh 1.inp" gives
  // "mesh1.inp"; without the key the result is "*".
  const std::size_t at = line.rfind("input=");
  if (at == std::string::npos) return "*";
  std::string_view name = std::string_view(line).substr(at + 6);
  const std::size_t end = name.find_first_of(", ");
  if (end != std::string_view::npos) name = name.substr(0, end);
  return TForm2::Dname_path_ya(buf_file) + std::string(name);
}

// Starts at 1 so that a leading sign is not taken for an exponent. "1.5-3" gives 3, whereas "1e-5"
// gives npos because the sign follows a letter.
std::size_t deck_text::bare_exponent_sign(std::string_view field) {
  std::size_t found = std::string_view::npos;
  for (std::size_t p = 1; p + 1 < field.size(); ++p) {
    if (field[p] != '-' && field[p] != '+') continue;
    const char before = field[p - 1], after = field[p + 1];
    if ((is_ascii_digit(before) || before == '.') && (is_ascii_digit(after) || after == '.')) found = p;
  }
  return found;
}

std::string TForm4::buf_to_bufe(std::string_view buf) {
  const std::size_t p = deck_text::bare_exponent_sign(buf);
  if (p == std::string_view::npos) return std::string(buf);
  std::string out(buf.substr(0, p));
  out += 'E';
  out += buf.substr(p);
  return out;
}

std::string TForm4::buf_to_bufed(std::string_view buf) {
  std::string out(buf);
  // Runs backwards from the last character but one and stops before the first, so a 'd' at either
  // end is left alone. "1.5d-3" becomes "1.5E-3".
  for (std::size_t p = out.size() >= 2 ? out.size() - 2 : 0; p >= 1 && p + 1 < out.size(); --p) {
    if (out[p] == 'd' || out[p] == 'D') {
      out[p] = 'E';
      break;
    }
  }
  return out;
}

// The base class is built before the members, so field_text is still intact for both messages and
// is moved into field afterwards.
deck_text::FieldError::FieldError(std::string field_text, bool integer_expected)
    : LineError("'" + field_text + (integer_expected ? "' is not a valid integer value" : "' is not a valid floating point value"),
                "'" + field_text + platform::sjis(integer_expected ? "' は整数ではありません" : "' は数値ではありません")),
      field(std::move(field_text)),
      integer(integer_expected) {}

// Compared as unsigned, since bytes from 0x80 up are negative where char is signed and would be
// stripped as blanks.
std::string_view deck_text::trimmed(std::string_view field) {
  while (!field.empty() && static_cast<unsigned char>(field.front()) <= ' ') field.remove_prefix(1);
  while (!field.empty() && static_cast<unsigned char>(field.back()) <= ' ') field.remove_suffix(1);
  return field;
}

std::int64_t deck_text::parse_int(std::string_view field) {
  // The common field, plain digits that cannot overflow, without the general path.
  if (!field.empty() && field.size() <= 18) {
    std::int64_t value = 0;
    bool digits_only = true;
    for (const char c : field) {
      if (!is_ascii_digit(c)) {
        digits_only = false;
        break;
      }
      value = value * 10 + (c - '0');
    }
    if (digits_only) return value;
  }
  std::string_view digits = trimmed(field);
  // from_chars does not accept a leading plus sign, so it is removed here and in parse_real.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole field has to be used up: "12a", a blank field and a value beyond 64 bits throw. A
  // blank field is 0 in parse_real instead.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    throw FieldError(std::string(field), true);
  return value;
}

double deck_text::parse_real(std::string_view field) {
  {
    // The whole field a short decimal.
    const char* p = field.data();
    const char* const end = p + field.size();
    if (double value; deck_text::scan_short_decimal(p, end, value) && p == end) return value;
  }
  field = trimmed(field);
  if (field.empty()) return 0.0;
  // Restricting the characters keeps out "inf" and "nan", which from_chars would accept. A 'd'
  // exponent is refused too, so such text has to go through buf_to_bufed first.
  for (char c : field)
    if (!is_ascii_digit(c) && c != '.' && c != '+' && c != '-' && c != 'e' && c != 'E')
      throw FieldError(std::string(field), false);
  // "1.5-3" carries its exponent without the letter: put the letter in, in a local buffer.
  char text[72];
  std::string_view number = field;
  const std::size_t sign = bare_exponent_sign(field);
  if (sign != std::string_view::npos && field.find_first_of("eE") == std::string_view::npos) {
    // The inserted letter needs one more character, so a field of this form may have at most 71.
    if (field.size() + 1 > sizeof text) throw FieldError(std::string(field), false);
    field.substr(0, sign).copy(text, sign);
    text[sign] = 'e';
    field.substr(sign).copy(text + sign + 1, field.size() - sign);
    number = std::string_view(text, field.size() + 1);
  }
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || ec != std::errc() || end != number.data() + number.size())
    throw FieldError(std::string(field), false);
  return value;
}

// A sign makes the answer false, and the length is not limited, so callers check the size before
// they convert.
bool deck_text::all_digits(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return false;
  for (char c : text)
    if (!is_ascii_digit(c)) return false;
  return true;
}

// n counts from 0. A missing field and an empty one both come back empty.
std::string_view deck_text::field_at(std::string_view line, int n) {
  std::size_t start = 0;
  for (int k = 0; k < n; ++k) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  const std::size_t end = line.find(',', start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::int32_t deck_text::parse_int32(std::string_view field) {
  const std::int64_t v = parse_int(field);
  // The lower bound leaves out -2147483648, so an accepted value can be negated without overflow.
  if (v < -2147483647 || v > 2147483647) throw FieldError(std::string(trimmed(field)), true);
  return static_cast<std::int32_t>(v);
}

std::vector<std::string_view> deck_text::comma_fields(std::string_view line) {
  std::vector<std::string_view> f;
  // Removes one trailing comma: "1,2," gives two fields, "1,2,," three with the last empty, and an
  // empty line one empty field.
  if (!line.empty() && line.back() == ',') line.remove_suffix(1);
  for (std::size_t pos = 0;;) {
    const std::size_t comma = line.find(',', pos);
    f.push_back(line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  return f;
}

void deck_text::split_blanks(std::string_view line, std::vector<std::string_view>& out) {
  out.clear();
  // The carriage return counts as a blank, so a line from a CRLF file leaves none in its last
  // field.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  std::size_t p = 0;
  while (p < line.size()) {
    while (p < line.size() && blank(line[p])) ++p;
    const std::size_t a = p;
    while (p < line.size() && !blank(line[p])) ++p;
    if (p > a) out.push_back(line.substr(a, p - a));
  }
}

std::vector<std::string_view> deck_text::blank_fields(std::string_view line) {
  std::vector<std::string_view> out;
  split_blanks(line, out);
  return out;
}

}  // namespace rv
