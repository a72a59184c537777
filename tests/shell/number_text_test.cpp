/*
 * Pins down the exact text and rounding that the number functions produce, mostly through tables
 * of inputs and expected results. The fixed-width writers are tested where a sign, a carry or a
 * longer exponent competes for room, and the exponent form is also compared with snprintf over
 * thousands of generated values. Rounding is checked at halves and at the 32-bit limits. The
 * elapsed-time text depends on shared interface flags, so its tests reset them first.
 */
#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "shell/ui_flags.h"

namespace rv {
namespace {

using namespace rv::TForm1;

TEST(NumKeta, PadsZerosAfterSignOrBlanksBeforeIt) {
  struct Case {
    std::int32_t n, k;
    const char* expected;
  };
  // The size of k is the whole width, sign included, and its own sign picks zeros or blanks. A
  // number wider than the field stays whole, as -12345 does in 5. Width 20 would need 19 padding
  // characters for 7 and gets none, while 15 are still written. The smallest 32-bit value is
  // listed because its magnitude does not fit in the same type.
  const Case cases[] = {
      {42, 5, "00042"},     {42, -5, "   42"},    {-42, 5, "-0042"},    {-42, -5, "  -42"},
      {-1234, 5, "-1234"},  {-12345, 5, "-12345"}, {7, 0, "7"},         {7, 20, "7"},
      {7, 16, "000000000000000" "7"},  // 15 padding characters: still padded
      {7, 1, "7"},          {-7, 1, "-7"},         {-7, -1, "-7"},       {0, 3, "000"},
      {std::numeric_limits<std::int32_t>::min(), 12, "-02147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(Num_keta(c.n, c.k), c.expected) << c.n << "," << c.k;
}

TEST(IntToBuf, ZeroPadsWithSignCounted) {
  EXPECT_EQ(int_to_buf(0, 4), "0000");
  EXPECT_EQ(int_to_buf(-5, 4), "-005");
  EXPECT_EQ(int_to_buf(12345, 2), "12345");
  // The cap on zeros wins over the requested width: nine zeros and one digit make 10 characters,
  // not 20.
  EXPECT_EQ(int_to_buf(1, 20), "0000000001");  // at most nine zeros
}

TEST(HenkanNnn, RightAlignsInExactlyEightCharacters) {
  struct Case {
    std::int32_t n;
    const char* expected;
  };
  const Case cases[] = {
      {0, "       0"},        {5, "       5"},        {10, "      10"},
      {999, "     999"},      {1000000, " 1000000"},  {9999999, " 9999999"},
      {12345678, "12345678"}, {10000000, "10000000"}, {99999999, "99999999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(henkan_nnn(c.n), c.expected) << c.n;
    EXPECT_TRUE(henkan_nnn_fits(c.n)) << c.n;
  }
}

TEST(HenkanNnn, ValueThatCannotBeWrittenIsNeitherCutNorEmpty) {
  // Nine digits are the first count too long for the field. Negative numbers are reported as not
  // fitting too, although -5 still comes out right-aligned in eight characters.
  EXPECT_FALSE(henkan_nnn_fits(100000000));
  EXPECT_EQ(henkan_nnn(123456789), "123456789");
  EXPECT_FALSE(henkan_nnn_fits(-1));
  EXPECT_EQ(henkan_nnn(-5), "      -5");
}

TEST(HenkanXxxKetaE2, FillsTheFieldExactly) {
  struct Case {
    double x;
    std::int32_t keta, e2;
    const char* expected;
  };
  // The second number is the field width and the third the least count of exponent digits. With
  // one exponent digit, values down from 1e-9 become zero, and with two the limit is 1e-99. A
  // longer exponent takes its room from the mantissa: 2e10 in 10 characters keeps five digits,
  // where 2e-9 keeps six.
  const Case cases[] = {
      {1.5, 10, 2, "1.5000E+00"},
      {-1.5, 10, 2, "-1.500E+00"},
      {1e-12, 10, 1, "0.00000E+0"},
      {2e10, 10, 1, "2.0000E+10"},
      {-2e10, 10, 1, "-2.000E+10"},
      {1.5, 8, 0, "1.500000"},
      {-1.5, 8, 0, "-1.50000"},
      {123.456789012345, 20, 0, "123.4567890000"},
      {0.0, 8, 0, "0.000000"},
      {1e-9, 10, 1, "0.00000E+0"},        // at the zero limit
      {2e-9, 10, 1, "2.00000E-9"},
      {1e-99, 12, 2, "0.000000E+00"},
      {1.5e-98, 12, 2, "1.500000E-98"},
      {1.5e100, 12, 2, "1.50000E+100"},   // three exponent digits from 1e100
      {9.9999999e9, 10, 1, "1.0000E+10"}, // the carry widens the exponent, not the field
      {12345.678, 16, 3, "1.234567800E+004"},
      {-0.0, 10, 2, "0.0000E+00"},
  };
  for (const auto& c : cases) {
    const std::string text = henkan_xxx_keta_e2(c.x, c.keta, c.e2);
    EXPECT_EQ(text, c.expected) << c.x << "," << c.keta << "," << c.e2;
    // The fixed form, chosen by e2 = 0, may be shorter than the field: 123.456789012345 in a width
    // of 20 gives 14 characters.
    if (c.e2 >= 1) {
      EXPECT_EQ(text.size(), static_cast<std::size_t>(c.keta));
    }
  }
}

// The exponent form agrees with C's correctly rounded "%#.*E" (point always written) over
// values of every size, both signs and all the widths decks use, with the exponent written in
// e2 digits (three hold every double's exponent, two every one below 1E+100).
TEST(HenkanXxxKetaE2, ExponentFormAgreesWithPrintf) {
  std::vector<double> values = {1.0, -1.0, 0.5, 9.5, 9.95, 9.999999999, 0.1, 1.0 / 3.0, -2.0 / 3.0,
                                123456789.0, 1e-5, 5e-324, -2.2250738585072014e-308, 1.7976931348623157e308,
                                99999.5, 0.000123456789, 1e22, 1e23, 0.01};
  std::uint64_t state = 88172645463325252u;  // xorshift: values of every size and sign
  for (int k = 0; k < 3000; ++k) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    double v = 0;
    // Reading the raw bits as a double spreads the values over the whole exponent range;
    // infinities, NaN and zero are dropped on the next line.
    std::memcpy(&v, &state, sizeof v);
    if (std::isfinite(v) && v != 0.0) values.push_back(v);
    // and a decimal of 1 to 16 digits, as scripts write them
    std::uint64_t cut = 1;
    for (std::uint64_t d = 1 + state % 16; d > 0; --d) cut *= 10;
    // The power of ten runs from -40 to 39, and bit 62 of the state then chooses the sign.
    const double decimal = static_cast<double>(state % cut) * std::pow(10.0, static_cast<int>((state >> 40) % 80) - 40);
    if (std::isfinite(decimal) && decimal != 0.0) values.push_back((state >> 62) & 1 ? -decimal : decimal);
  }
  for (int k = 1; k <= 1000; ++k) values.push_back(k * 0.01);
  // Grid coordinates that are no short decimal (a box of 143 or 7 divisions), and values
  // next to the halfway point between two last digits, on both sides.
  for (int k = 1; k <= 1000; ++k) {
    values.push_back(k / 143.0);
    values.push_back(-k * 1000.0 / 7.0);
  }
  for (int k = 0; k < 2000; ++k) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const int digits = 1 + static_cast<int>(state % 14);
    // The sum is exact, as a 44-bit integer plus a half fits a double, but the product is rounded.
    // The neighbours on both sides are therefore added, so that a wrong decision near a tie shows
    // up.
    const double halfway = (static_cast<double>(state >> 20) + 0.5) * std::pow(10.0, -digits);
    values.insert(values.end(), {halfway, std::nextafter(halfway, 0.0), std::nextafter(halfway, 1e300)});
  }
  int checked = 0;
  for (const double v : values) {
    for (const int e2 : {2, 3}) {
      // With two exponent digits the function writes zero up to 1e-99, which printf does not. From
      // 9.5e99 a single-digit mantissa can round up to 1E+100, which needs a third digit.
      if (e2 == 2 && (std::fabs(v) <= 1e-99 || std::fabs(v) >= 9.5e99)) continue;
      for (int keta = 6; keta <= 26; ++keta) {
        // The 3 stands for the point, the E and the exponent's sign. For width 10 and e2 = 2, 1.5
        // gets five digits (1.5000E+00) and -1.5 gets four (-1.500E+00).
        const int significant = keta - e2 - 3 - (v < 0 ? 1 : 0);
        if (significant < 1) continue;
        char buf[128];
        std::snprintf(buf, sizeof buf, "%#.*E", significant - 1, v);
        std::string expected = buf;
        // This is the position just after the exponent's sign. printf writes at least two exponent
        // digits, so for e2 = 3 a zero goes in here and E+05 becomes E+005.
        const std::size_t at = expected.find('E') + 2;
        while (expected.size() - at < static_cast<std::size_t>(e2)) expected.insert(at, "0");
        ASSERT_EQ(henkan_xxx_keta_e2(v, keta, e2), expected) << v << "," << keta << "," << e2;
        ++checked;
      }
    }
  }
  // Guards against the skips above leaving the loop with almost nothing to compare.
  EXPECT_GT(checked, 100000);
}

TEST(HenkanXxxKetaE2, FixedFormIsCutNotRounded) {
  // Rounding would give 2.00 here and 0.6667 below.
  EXPECT_EQ(henkan_xxx_keta_e2(1.99999, 4, 0), "1.99");
  EXPECT_EQ(henkan_xxx_keta_e2(2.0 / 3.0, 6, 0), "0.6666");
  // Just the presence of an E is checked: an 11-digit whole part leaves the fixed form even though
  // the field has room for 30 characters.
  EXPECT_EQ(henkan_xxx_keta_e2(12345678901.0, 30, 0).find('E') != std::string::npos, true);
}

// Exactly keta characters while the exponent has two digits; a three-digit exponent keeps the
// mantissa's digits and makes the field one character longer.
TEST(HenkanXxxK, TwoExponentDigitsExactWidthAndMoreDigitsOneLonger) {
  EXPECT_EQ(henkan_xxx_k(1.5, 10), "1.5000E+00");
  EXPECT_EQ(henkan_xxx_k(-1.5, 10), "-1.500E+00");
  // The two ends differ: a value too small for two exponent digits turns into zero, while one too
  // large keeps its digits and lengthens the field.
  EXPECT_EQ(henkan_xxx_k(1e-101, 10), "0.0000E+00");
  EXPECT_EQ(henkan_xxx_k(2.5e-50, 10), "2.5000E-50");
  EXPECT_EQ(henkan_xxx_k(1.5e200, 10), "1.5000E+200");
  EXPECT_EQ(henkan_xxx_k(1e100, 12), "1.000000E+100");
  EXPECT_EQ(henkan_xxx_k(-1e100, 12), "-1.00000E+100");
  EXPECT_EQ(henkan_xxx_k(123.4567, 12), "1.234567E+02");
  EXPECT_EQ(henkan_xxx_k(-123.4567, 12), "-1.23457E+02");
  EXPECT_EQ(henkan_xxx_k(9.9999999e99, 12), "1.000000E+100");  // the rounding carries into the third digit
}

TEST(Sishago, RoundsToDecimalsAndPads) {
  struct Case {
    double x;
    std::int32_t k;
    const char* expected;
  };
  // A minus sign costs one decimal, so -2.5 with k = 3 gives -2.50 and -1.25 with k = 2 gives
  // -1.3, the half going away from zero. The value 3e6 scaled by 1000 is 3e9, past the 32-bit
  // maximum, and must still print in full.
  const Case cases[] = {
      {2.5, 3, "2.500"},       {-2.5, 3, "-2.50"},     {3, 3, "3.000"},
      {-3, 3, "-3.00"},        {0, 3, "0.000"},        {0.05, 3, "0.050"},
      {1.23456, 2, "1.23"},    {1.235, 2, "1.24"},     {-1.25, 2, "-1.3"},
      {12.5, 0, "13"},         {0, 0, "0.0"},          {123.4, 1, "123.4"},
      {3e6, 3, "3000000.000"},          // beyond 32 bits once scaled
      {-3e6, 3, "-3000000.00"},
      {9.9996, 3, "10.000"},            // the carry widens the field
      {-0.001, 2, "0.00"},  // rounds to zero: no sign
  };
  for (const auto& c : cases) EXPECT_EQ(Sishago(c.x, c.k), c.expected) << c.x << "," << c.k;
}

TEST(Roun2, HalfAwayFromZero) {
  struct Case {
    double x;
    std::int32_t expected;
  };
  const Case cases[] = {{2.5, 3}, {-2.5, -3}, {-2.4, -2}, {0.5, 1}, {-0.5, -1},
                        {1.4999, 1}, {0.0, 0}, {2147483647.0, 2147483647}};
  for (const auto& c : cases) {
    EXPECT_EQ(Roun2(c.x), c.expected) << c.x;
    EXPECT_TRUE(roun2_fits(c.x)) << c.x;
  }
}

TEST(Roun2, OutOfRangeIsClampedAndReported) {
  EXPECT_FALSE(roun2_fits(3e9));
  EXPECT_EQ(Roun2(3e9), std::numeric_limits<std::int32_t>::max());
  EXPECT_FALSE(roun2_fits(-3e9));
  EXPECT_EQ(Roun2(-3e9), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Roun2(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int32_t>::max());
  // NaN yields 0, the same as a true zero, so roun2_fits is what tells the two apart.
  EXPECT_EQ(Roun2(std::nan("")), 0);
  EXPECT_FALSE(roun2_fits(std::nan("")));
}

TEST(Rounding, HalfToEvenAndHalfAway) {
  struct Case {
    double x, even, away;
  };
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of a zero result is not checked. The 1e300
  // row needs rounding that stays in double, since no integer type could hold it.
  const Case cases[] = {{0.5, 0, 1},   {1.5, 2, 2},    {2.5, 2, 3},    {-0.5, -0.0, -1},
                        {-1.5, -2, -2}, {-2.5, -2, -3}, {2.4, 2, 2},    {2.6, 3, 3},
                        {1e300, 1e300, 1e300}};
  for (const auto& c : cases) {
    EXPECT_EQ(round_half_even(c.x), c.even) << c.x;
    EXPECT_EQ(round_half_away(c.x), c.away) << c.x;
  }
}

TEST(Sgn, ZeroCountsAsPositive) {
  EXPECT_EQ(Sgn(0.0), 1.0);
  EXPECT_EQ(Sgn(-0.0), 1.0);
  EXPECT_EQ(Sgn(3.0), 1.0);
  EXPECT_EQ(Sgn(-1e-300), -1.0);
}

TEST(GeneralRealText, FifteenDigitsFixedUnlessTinyOrHuge) {
  struct Case {
    double x;
    const char* expected;
  };
  // Fifteen significant digits hide the binary error of 0.1 + 0.2. The fixed form holds up to 15
  // digits before the point, so 1e15 is the first power of ten written with an exponent; at the
  // small end 0.00001 is still fixed and 0.0000099 is not.
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},
      {1e15, "1E15"},
      {0.00001, "0.00001"},
      {0.000012345, "0.000012345"},
      {0.0000099, "9.9E-6"},
      {-1.5e-7, "-1.5E-7"},
      {1e20, "1E20"},
      {1e-300, "1E-300"},
      {100.0, "100"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::nan(""), "NAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(general_real_text(c.x), c.expected) << c.x;
}

TEST(GeneralRealText, IgnoresTheLocale) {
  // The call returns null where this locale is not installed, and the checks then run under the
  // current one. German writes a decimal comma, which must not reach the text.
  const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_EQ(general_real_text(2.5), "2.5");
  EXPECT_EQ(TForm1::Sishago(2.5, 3), "2.500");
  EXPECT_EQ(TForm1::henkan_xxx_keta_e2(1.5, 8, 0), "1.500000");
  if (set) std::setlocale(LC_ALL, "C");
}

TEST(TimeTime, ElapsedMinutesAndSeconds) {
  reset_ui_flags();
  struct Case {
    const char *end, *start, *expected;
  };
  // Hours are dropped, so 1:02:03 shows as 02:03, and an end earlier than the start counts as the
  // next day: 23:59:50 to 0:00:10 is 20 seconds. For the unreadable end, 123456 s is 34 hours and
  // 1056 s, which is 17:36.
  const Case cases[] = {
      {"10:05:30", "9:59:00", " 06:30"},
      {"0:00:10", "23:59:50", " 00:20"},
      {"11:02:03", "10:00:00", " 02:03"},
      {"1:x0:00", "0:00:00", " 17:36"},  // an unreadable end counts as 123456 s
      {"0:01:00", "0:x0:00", " 01:00"},  // an unreadable start counts as 0
  };
  for (const auto& c : cases) EXPECT_EQ(Time_Time(c.end, c.start), c.expected) << c.end;
}

TEST(TimeTime, EnglishInterfaceShowsStars) {
  reset_ui_flags();
  ui_english = 1;
  EXPECT_EQ(Time_Time("10:05:30", "9:59:00"), "***");
  // The flag is shared by the whole test program, so it is put back for whatever runs next.
  reset_ui_flags();
}

}  // namespace
}  // namespace rv
