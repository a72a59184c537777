#include "import/element_headers.h"

#include <initializer_list>

#include "import/deck_text.h"
#include "platform/encoding.h"

namespace rv {

namespace {

using platform::is_ascii_digit;

bool contains_any(std::string_view text, std::initializer_list<std::string_view> pieces) {
  for (std::string_view p : pieces)
    if (text.find(p) != std::string_view::npos) return true;
  return false;
}

// The type of an ABAQUS header: the text after "type=" up to the next comma. Names of sets
// elsewhere on the line (an "elset=s3parts") never change the count.
std::string_view abaqus_type(std::string_view buf) {
  const std::size_t at = buf.find("type=");
  if (at == std::string_view::npos) return buf;
  std::string_view type = buf.substr(at + 5);
  return type.substr(0, type.find(','));
}

// First guess from the digits of the type name.
int digit_guess(std::string_view t) {
  int count = 0;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    const char c = t[i], n = t[i + 1];
    if (n == 'd') continue;
    if (c == '2' || n == '2') {
      count = 2;
      continue;
    }
    if (is_ascii_digit(c) && is_ascii_digit(n)) {
      const int two = (c - '0') * 10 + (n - '0');
      if (two >= 10 && two <= 20) return two;
    }
    if (n >= '3' && n <= '9') return n - '0';
  }
  return count;
}

// A known piece of a type name and the node count it tells.
struct Piece {
  std::string_view key;
  int nodes;
};

// Known pieces of type names; the last one found wins.
int named_count(std::string_view t, int count) {
  static constexpr Piece kPieces[] = {
      {"s6", 6},  {"s8", 8},  {"s4", 4},  {"s3", 3},  {"4r", 4},    {"8r", 8},    {"d4r", 4},
      {"s4r", 4}, {"3d4", 4}, {"3d6", 6}, {"3d8", 8}, {"3d10", 10}, {"3d15", 15}, {"3d20", 20}};
  const Piece* piece = deck_text::rightmost_key(t, kPieces).first;
  return piece ? piece->nodes : count;
}

int frontistr_count(std::string_view buf) {
  static constexpr Piece kTypes[] = {{"641", 2}, {"341", 4},  {"741", 4}, {"761", 3},
                                     {"781", 4}, {"342", 10}, {"361", 8}, {"362", 20}};
  if (buf.empty()) return 0;
  const Piece* type = deck_text::rightmost_key(buf.substr(1), kTypes).first;
  return type ? type->nodes : 0;
}

int digits_after_d(std::string_view buf) {
  int count = 0;
  for (std::size_t i = 0; i + 2 < buf.size(); ++i) {
    if (buf[i] != 'd' || !is_ascii_digit(buf[i + 1])) continue;
    count = buf[i + 1] - '0';
    if (i + 2 < buf.size() && is_ascii_digit(buf[i + 2])) count = count * 10 + (buf[i + 2] - '0');
  }
  return count;
}

}  // namespace

int TForm3::youso_setten_checkx(std::string_view buf) {
  if (buf.empty()) return 0;
  if (buf.front() == '*') {
    const std::string_view type = abaqus_type(buf);
    return named_count(type, digit_guess(type));
  }
  if (buf.front() == '!') return frontistr_count(buf);
  return digits_after_d(buf);
}

bool TForm3::solid_check_cal(std::string_view buf) {
  if (buf.empty()) return false;
  return contains_any(buf.front() == '*' ? abaqus_type(buf) : buf, {"3d4", "3d6", "3d8", "3d10", "3d15", "3d20"});
}

bool TForm3::solid_check_adv(std::string_view buf) {
  return contains_any(buf, {"solid", "341", "342", "361", "362"});
}

}  // namespace rv
