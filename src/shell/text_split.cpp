/*
 * Cuts a text from left to right, each search starting just past the separator found before, until
 * none is left.
 */
#include "shell/text_split.h"

namespace rv {

std::vector<std::string> split_at(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace rv
