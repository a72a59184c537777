#include "interpreter/words.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/encoding.h"

namespace rv::words {

const std::string& J(const char* utf8) {
  // Keyed by the literal's address: the same literal always gives the same text. The
  // dispatchers look up a hundred literals per statement, so a small table of recent
  // addresses answers before the hash map does.
  static std::unordered_map<const char*, std::string> cache;
  struct Recent {
    const char* literal = nullptr;
    const std::string* text = nullptr;
  };
  static std::array<Recent, 1024> recent;
  Recent& r = recent[(reinterpret_cast<std::uint64_t>(utf8) * 0x9E3779B97F4A7C15ull) >> 54];
  if (r.literal == utf8) return *r.text;
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(utf8, platform::utf8_to_cp932(utf8)).first;
  r = {utf8, &it->second};
  return it->second;
}

std::string lower(std::string_view text) { return platform::ascii_lower(text); }

std::string num(long long value) { return std::to_string(value); }

}  // namespace rv::words
