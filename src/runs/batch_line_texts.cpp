/*
 * Checks and quotes the texts that go into batch lines. Writers call batch_texts_fit() first,
 * because bare_arg() adds quotes without looking for a quote already inside.
 */
#include "runs/batch_line_texts.h"

#include <algorithm>

#include "interpreter/words.h"
#include "runs/run_texts.h"

namespace rv::runs {

namespace {

bool plain_byte(unsigned char c) {
  // The second byte of a double-byte character can lie below 0x80 and is then judged as ASCII:
  // 0x7C gets the path quoted.
  if (c >= 0x80) return true;  // CP932 double-byte characters and half-width kana
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("\\:._-+@#~/").find(static_cast<char>(c)) != std::string_view::npos;
}

bool fits_in_quotes(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char ch) {
    // Without the cast, a signed char would make bytes from 0x80 on negative and reject them as
    // control characters.
    const auto c = static_cast<unsigned char>(ch);
    return c == '"' || c < 0x20 || c == 0x7F;
  });
}

}  // namespace

std::string bare_arg(const std::string& path) {
  const bool plain = !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
    return plain_byte(static_cast<unsigned char>(c));
  });
  return plain ? path : "\"" + path + "\"";
}

bool batch_texts_fit(std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts) {
    if (fits_in_quotes(t)) continue;
    const std::string shown(t);
    show_message("The batch file is not written: a double quote or a control character cannot stand in its lines: " +
                     shown,
                 words::J("バッチファイルを書きません。次のパスの \" や制御文字はバッチの行に書けません: ") + shown);
    return false;
  }
  return true;
}

std::string drop_tail(const std::string& s, std::size_t n) {
  // For "abc" and 4 the unsigned subtraction would wrap and return the whole text.
  return s.size() > n ? s.substr(0, s.size() - n) : std::string();
}

}  // namespace rv::runs
