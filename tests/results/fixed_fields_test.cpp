// Numbers of fixed result fields: the quick reading of the common forms gives exactly what
// the general conversion gives, and what is no number stays refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "results/fixed_fields.h"

namespace rv::results {
namespace {

// Holds two number readers for fixed fields to their contract. Reals are compared with strtod by
// exact equality, first on picked texts and then on 20000 random ones, while whole numbers are
// compared with values written in a table. Both tests also feed texts that must be refused, since
// a field counts only when all of it is a number.
double strtod_of(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

TEST(FixedFields, RealsEqualTheGeneralConversion) {
  const char* cases[] = {" 1.00000E+00", "-7.45058E-09", "0.5", "12", "-0", "  3.", ".25", "1e22",
                         "123456789012345", "1234567890123456789", "9.99999E+22", "1.23456E-23",
                         "0.000000000000000000000000123", "4.9E-324", "1.7976931348623157E308", "+2.5E+01",
                         " 1.5D-03", "0.1", "0.3", "2.2250738585072014E-308"};
  for (const char* c : cases) {
    double v = -1;
    ASSERT_TRUE(parse_real(c, v)) << c;
    std::string s = c;
    // strtod knows no D exponent: it would stop at the D of " 1.5D-03" and give 1.5 instead of
    // 0.0015.
    for (char& ch : s)
      if (ch == 'D') ch = 'E';
    EXPECT_EQ(v, strtod_of(s)) << c;
  }
  // The solvers' own form, many values: bit for bit what strtod gives.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  char text[40];
  for (int k = 0; k < 20000; ++k) {
    // Odd k prints the solvers' 12-column form, even k up to 15 significant digits, with or
    // without an exponent.
    std::snprintf(text, sizeof text, k % 2 ? "%12.5E" : "%.15g", mantissa(random) * std::pow(10.0, exponent(random)));
    double v = 0;
    ASSERT_TRUE(parse_real(text, v)) << text;
    ASSERT_EQ(v, strtod_of(text)) << text;
  }
  // strtod alone would take "NaN", "inf" and the leading 1 of "1E".
  for (const char* bad : {"", "  ", "-", ".", "1E", "1.2.3", "1e5x", "abc", "NaN", "inf", "1-2", "- 1"}) {
    double v = 0;
    EXPECT_FALSE(parse_real(bad, v)) << bad;
  }
}

TEST(FixedFields, WholeNumbers) {
  std::int32_t v = 0;
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  } cases[] = {{"  12", true, 12}, {"-7", true, -7}, {"+5", true, 5}, {"2147483647", true, 2147483647},
               {"-2147483648", true, -2147483647 - 1}, {"2147483648", false, 0}, {"-", false, 0},
               {"1 2", false, 0}, {"1.0", false, 0}, {"", false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(parse_int(c.text, v), c.ok) << c.text;
    // v is shared by the cases, so it is compared only after a success.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace rv::results
