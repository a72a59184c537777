// Searches of one program text for another.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "selection/text_search.h"

namespace rv {
namespace {

using namespace TForm4;

// Only single-byte letters are compared without regard to case. Full-width letters are double-byte
// characters in CP932, so they match neither their single-byte forms nor their own other case.
TEST(TextSearch, ContainsFoldsAsciiOnly) {
  EXPECT_TRUE(bufcheck_buf("NEI NASTRAN", "nei"));
  EXPECT_FALSE(bufcheck_buf(platform::sjis("ＮＥＩ"), "nei"));
  EXPECT_FALSE(bufcheck_buf(platform::sjis("ｎｅｉ"), platform::sjis("ＮＥＩ")));
  EXPECT_TRUE(bufcheck_buf("abc", ""));
  EXPECT_FALSE(bufcheck_buf("ab", "abc"));
}

TEST(TextSearch, CountsAndLastPositions) {
  struct Case {
    const char* buf;
    const char* bufs;
    int count, last;
  } cases[] = {
      {"a,b,,c", ",", 3, 5},
      {"aaaa", "aa", 2, 4},
      {"abcabc", "bc", 2, 6},
      {"abc", "abcd", 0, 0},
      {"abcd", "", 5, 4},
      {"xyz", "q", 0, 0},
  };
  for (const Case& c : cases) {
    // Matches do not overlap: aa is counted twice in aaaa, not three times.
    EXPECT_EQ(bufcheck_bufi(c.buf, c.bufs), c.count) << c.buf << " / " << c.bufs;
    // The position counts from 1 and is that of the last byte of the last match, so bc in abcabc
    // gives 6, not 5.
    EXPECT_EQ(bufcheck_bufje(c.buf, c.bufs), c.last) << c.buf << " / " << c.bufs;
  }
}

TEST(TextSearch, AxisWordCodes) {
  struct Case {
    const char* buf;
    int code;
    bool sel, mot;
  } cases[] = {
      {"XSEL_zmot", 3101, true, true},
      {"kais", -1000, false, false},
      {"ysel kais", -1010, true, false},
      {"zse", 0, false, false},
      {"a zsel b", 1100, true, false},
      {"ymot", 2010, false, true},
  };
  for (const Case& c : cases) {
    // The expected codes add up from 1000 for sel, 2000 for mot and 1, 10 or 100 for x, y or z:
    // XSEL_zmot is 1001 + 2100 = 3101. With kais the code is negative, as in -1010.
    EXPECT_EQ(spell_check_i(c.buf), c.code) << c.buf;
    EXPECT_EQ(spell_check(c.buf), c.sel) << c.buf;
    EXPECT_EQ(spell_check2(c.buf), c.mot) << c.buf;
  }
}

}  // namespace
}  // namespace rv
