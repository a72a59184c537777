/*
 * Compares CP932 text without mistaking the second byte of a two-byte character for a letter.
 * text_of converts a control's UTF-8 text; the character tests then walk from the first byte,
 * since a byte seen alone does not tell whether it leads or trails. bytes_at skips that walk and
 * compares raw bytes.
 */
#include "selection/strip_text.h"

#include "interpreter/words.h"
#include "platform/encoding.h"

namespace rv::strip {

namespace {

bool lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Whether byte position p of text starts a character.
bool char_start(std::string_view text, std::size_t p) {
  // The walk lands on p or jumps past it: for bytes 83 41 and p = 1, i goes from 0 to 2, so the 41
  // is not taken for an A.
  std::size_t i = 0;
  while (i < p) i += lead_byte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  return i == p;
}

}  // namespace

std::string text_of(const platform::Widget& w) { return platform::utf8_to_cp932(w.Text); }

bool ends_with(std::string_view text, std::string_view lit) {
  return words::ends(text, lit) && char_start(text, text.size() - lit.size());
}

bool contains(std::string_view text, std::string_view lit) {
  for (std::size_t p = text.find(lit); p != std::string_view::npos; p = text.find(lit, p + 1))
    if (char_start(text, p)) return true;
  return false;
}

bool bytes_at(std::string_view text, std::size_t pos, std::string_view lit) {
  return pos >= 1 && text.size() >= pos - 1 + lit.size() && text.compare(pos - 1, lit.size(), lit) == 0;
}

std::string last_chars(std::string_view text, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += lead_byte(static_cast<unsigned char>(text[i])) ? 2 : 1) ++count;
  std::size_t skip = count > n ? count - n : 0, i = 0;
  while (skip-- > 0) i += lead_byte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  // With n = 0 and a lead byte cut off at the end, i stands one past the text, where substr would
  // throw.
  return std::string(text.substr(std::min(i, text.size())));
}

// mode is left untouched when the result is false.
bool mode_of_text(const std::string& cp932, std::int32_t& mode) {
  using words::J;
  const std::string l = words::lower(cp932);
  if (cp932 == J("全体") || l == "whole" || l == "all") mode = 0;
  else if (cp932 == J("抜出し") || l == "sel.") mode = 1;
  else if (cp932 == J("追加") || l == "add") mode = 2;
  else if (cp932 == J("除外") || l == "del." || l == "del. ") mode = -1;
  else if (cp932 == J("全体除外") || l == "del. all" || l == "del. whole") mode = -2;
  else return false;
  return true;
}

}  // namespace rv::strip
