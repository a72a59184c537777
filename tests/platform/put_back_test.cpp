#include "platform/put_back.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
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
