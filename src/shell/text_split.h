// A text cut at every separator character.
#pragma once

#include <string>
#include <vector>

namespace rv {

// The pieces of `text` between the separators, in order: n separators give n + 1 pieces,
// so a separator at the end gives an empty last piece and an empty text one empty piece.
std::vector<std::string> split_at(const std::string& text, char separator);

}  // namespace rv
