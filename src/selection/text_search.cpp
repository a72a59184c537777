/*
 * Scans program text byte by byte for plain substrings and for four-letter words made of an axis
 * letter and "sel" or "mot". The substring searches first refuse a bufs longer than buf, which
 * keeps their unsigned size differences from wrapping. The word searches share axis_word_at on a
 * case-folded copy; spell_check and spell_check2 stop at the first hit, while spell_check_i reads
 * to the end and packs what it found into one number.
 */
#include "selection/text_search.h"

#include "interpreter/words.h"

namespace rv::TForm4 {
namespace {

bool matches_at(const std::string& buf, std::size_t p, const std::string& bufs) {
  return buf.compare(p, bufs.size(), bufs) == 0;
}

// True when the 4-byte window of `folded` at p is one of the three axis words ending in tail.
int axis_word_at(const std::string& folded, std::size_t p, const char* tail) {
  // Gives 1, 2 or 3 for x, y or z and 0 for no match. Callers keep p + 4 within folded, so w[0]
  // exists.
  const std::string w = folded.substr(p, 4);
  for (int a = 0; a < 3; ++a)
    if (w[0] == "xyz"[a] && w.compare(1, 3, tail) == 0) return a + 1;
  return 0;
}

bool holds_axis_word(const std::string& buf, const char* tail) {
  if (buf.size() < 4) return false;
  const std::string f = words::lower(buf);
  for (std::size_t p = 0; p + 4 <= f.size(); ++p)
    if (axis_word_at(f, p, tail)) return true;
  return false;
}

}  // namespace

bool bufcheck_buf(const std::string& buf, const std::string& bufs) {
  if (bufs.size() > buf.size()) return false;
  return words::lower(buf).find(words::lower(bufs)) != std::string::npos;
}

int bufcheck_bufi(const std::string& buf, const std::string& bufs) {
  if (bufs.size() > buf.size()) return 0;
  const std::size_t probes = buf.size() - bufs.size() + 1;
  int count = 0;
  std::size_t p = 0;
  // n only bounds the number of rounds; p moves by its own steps and skips a whole match, so
  // "aaaa" holds "aa" twice. An empty bufs matches in every round and gives buf.size() + 1.
  for (std::size_t n = 0; n < probes; ++n) {
    if (p + bufs.size() <= buf.size() && matches_at(buf, p, bufs)) {
      ++count;
      p += bufs.size();
    } else {
      ++p;
    }
  }
  return count;
}

int bufcheck_bufje(const std::string& buf, const std::string& bufs) {
  if (bufs.size() > buf.size()) return 0;
  // Runs from the last possible start downwards, so the first hit is the last occurrence: "bc" in
  // "abcabc" is found at p = 4 and gives 6.
  for (std::size_t p = buf.size() - bufs.size() + 1; p-- > 0;)
    if (matches_at(buf, p, bufs)) return static_cast<int>(p + bufs.size());
  return 0;
}

bool spell_check(const std::string& buf) { return holds_axis_word(buf, "sel"); }
bool spell_check2(const std::string& buf) { return holds_axis_word(buf, "mot"); }

int spell_check_i(const std::string& buf) {
  if (buf.size() < 4) return 0;
  const std::string f = words::lower(buf);
  int axis[4] = {0, 0, 0, 0};
  bool sel = false, mot = false;
  int sign = 1;
  for (std::size_t p = 0; p + 4 <= f.size(); ++p) {
    if (const int a = axis_word_at(f, p, "sel")) axis[a] = 1, sel = true;
    if (const int a = axis_word_at(f, p, "mot")) axis[a] = 1, mot = true;
    if (f.compare(p, 4, "kais") == 0) sign = -1;
  }
  const int kind = (sel ? 1 : 0) + (mot ? 2 : 0);
  // Both word kinds share the axis digits: "xsel" with "zmot" gives 3000 + 100 + 1 = 3101, which
  // does not tell which axis belongs to which word. "ymot" with "kais" gives -2010.
  const int code = 1000 * kind + 100 * axis[3] + 10 * axis[2] + axis[1];
  if (sign < 0 && code == 0) return -1000;
  return code * sign;
}

}  // namespace rv::TForm4
