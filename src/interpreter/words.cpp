#include "interpreter/words.h"

#include <unordered_map>

#include "platform/encoding.h"

namespace rv::words {

const std::string& J(const char* utf8) {
  // Keyed by the literal's address: the same literal always gives the same text.
  static std::unordered_map<const char*, std::string> cache;
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(utf8, platform::utf8_to_cp932(utf8)).first;
  return it->second;
}

std::string lower(std::string_view text) { return platform::ascii_lower(text); }

std::string num(long long value) { return std::to_string(value); }

}  // namespace rv::words
