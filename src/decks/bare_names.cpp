/*
 * Checks a name byte by byte, taking a CP932 lead and its trail as one character.
 */
#include "decks/bare_names.h"

#include <cctype>

#include "platform/encoding.h"

namespace rv {

namespace {
constexpr std::size_t kMaxNameBytes = 200;
}  // namespace

bool is_bare_file_name(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameBytes || name.find("..") != std::string::npos) return false;
  for (std::size_t k = 0; k < name.size(); ++k) {
    const unsigned char b = static_cast<unsigned char>(name[k]);
    if (platform::is_cp932_lead(b)) {
      if (k + 1 >= name.size()) return false;
      // A trail byte can equal an ASCII one, as 0x5C in 表 (0x95 0x5C), so it is passed over with
      // its lead.
      ++k;
      continue;
    }
    if (std::isalnum(b) || b == '_' || b == '-' || b == '+' || b == '.') continue;
    return false;
  }
  return true;
}

}  // namespace rv
