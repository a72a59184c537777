#include "platform/put_back.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace rv::platform {
namespace {

// Texts long enough to live outside the string object, so that a text left alone keeps its
// buffer and one written anew (most often) does not.
const std::string kLongA(40, 'a');
const std::string kLongB(40, 'b');

TEST(PutBack, EveryKindOfValueEndsEqualToItsKeptCopy) {
  struct Plain {
    int n;
    double x;
  };
  std::vector<std::string> texts{kLongA, "x", ""};
  put_back(texts, {kLongA, "y", kLongB});
  EXPECT_EQ(texts, (std::vector<std::string>{kLongA, "y", kLongB}));

  std::vector<std::string> shorter{kLongA};
  put_back(shorter, {kLongA, "two", "three"});
  EXPECT_EQ(shorter, (std::vector<std::string>{kLongA, "two", "three"}));

  std::vector<std::vector<std::string>> grid{{"a", "b"}, {"c"}};
  put_back(grid, {{"a", "B"}, {"c", "d"}});
  EXPECT_EQ(grid, (std::vector<std::vector<std::string>>{{"a", "B"}, {"c", "d"}}));

  std::array<std::array<std::string, 2>, 2> table{{{"p", "q"}, {"r", kLongA}}};
  put_back(table, {{{"p", ""}, {"r", kLongB}}});
  EXPECT_EQ(table[0][1], "");
  EXPECT_EQ(table[1][1], kLongB);

  std::vector<Plain> rows{{1, 1.5}, {2, 2.5}};
  put_back(rows, {{3, 0.5}});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].n, 3);

  double minus_zero = -0.0;
  put_back(minus_zero, 0.0);
  EXPECT_FALSE(std::signbit(minus_zero)) << "plain data is copied, not compared";

  // Tables of a page or more are compared byte by byte before they are copied: a difference
  // in the last byte, or one only in the bits (-0.0 against 0.0), is put back.
  std::array<double, 1024> big_array{};
  std::array<double, 1024> kept_array{};
  kept_array.back() = 7.0;
  kept_array.front() = -0.0;
  put_back(big_array, kept_array);
  EXPECT_EQ(big_array.back(), 7.0);
  EXPECT_TRUE(std::signbit(big_array.front()));

  std::vector<std::uint8_t> big_rows(5000, 1);
  std::vector<std::uint8_t> kept_rows(5000, 1);
  kept_rows.back() = 2;
  put_back(big_rows, kept_rows);
  EXPECT_EQ(big_rows, kept_rows);
  std::vector<std::uint8_t> longer(5001, 1);
  put_back(longer, kept_rows);
  EXPECT_EQ(longer, kept_rows);
}

TEST(PutBack, AnEntryThatIsAsKeptIsNotWrittenAgain) {
  std::vector<std::string> texts{kLongA, kLongA};
  const char* untouched = texts[0].data();
  put_back(texts, {kLongA, kLongB});
  EXPECT_EQ(texts[0].data(), untouched);
  EXPECT_EQ(texts[1], kLongB);

  std::array<std::string, 1> one{kLongA};
  const char* kept_buffer = one[0].data();
  put_back(one, {kLongA});
  EXPECT_EQ(one[0].data(), kept_buffer);
}

}  // namespace
}  // namespace rv::platform
