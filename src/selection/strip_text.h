// Text tests of the selection strip. A column's criterion and mode are tested on their CP932
// form: prefixes count bytes (a Japanese character is two), suffixes and inner matches fall
// on whole characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/widgets.h"

namespace rv::strip {

// The text of a strip control in its CP932 form.
std::string text_of(const platform::Widget& w);

// `lit` ends `text` and starts on a character of it.
bool ends_with(std::string_view text, std::string_view lit);
// `lit` occurs in `text` starting on a character.
bool contains(std::string_view text, std::string_view lit);
// Bytes from position pos (counted from 1) on are `lit`.
bool bytes_at(std::string_view text, std::size_t pos, std::string_view lit);
// The last n characters of text (all of it when shorter).
std::string last_chars(std::string_view text, std::size_t n);

// The selection mode a mode-list text names: "全体" 0, "抜出し" 1, "追加" 2, "除外" -1,
// "全体除外" -2 as they stand; "whole"/"all", "sel.", "add", "del."/"del. ",
// "del. all"/"del. whole" in any case. False for any other text.
bool mode_of_text(const std::string& cp932, std::int32_t& mode);

// A shown flag combined with a test by the mode: 0 the match, 1 match and shown, 2 match or
// shown, -1 shown and not matched, -2 not matched. Other negative modes act as -2, other
// modes as 0.
constexpr bool combine_shown(std::int32_t mode, bool shown, bool match) {
  if (mode == 1) return match && shown;
  if (mode == 2) return match || shown;
  if (mode == -1) return shown && !match;
  if (mode < 0) return !match;
  return match;
}

}  // namespace rv::strip
