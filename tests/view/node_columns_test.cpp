// The extent of a node column taken with four running extremes is the one a pass in order
// takes: the same values, and for an extreme of zero the sign of the first zero.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "view/node_columns.h"

namespace rv {
namespace {

std::pair<double, double> in_order(const std::vector<double>& v) {
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (std::size_t i = 1; i < v.size(); ++i) {
    lo = v[i] < lo ? v[i] : lo;
    hi = v[i] > hi ? v[i] : hi;
  }
  return {lo, hi};
}

TEST(NodeColumns, TheExtentIsThatOfAPassInOrderSignOfZeroIncluded) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Entry 0 is no node.
  const std::vector<std::vector<double>> columns = {
      {0, 3, 1, 2, 5, 4},
      {0, 0.0, -0.0, 1, 2, 3, 4, 5},
      {0, 2, 3, 4, 5, -0.0, 0.0, 7},
      {0, 5, 4, 3, 2, 1, 0.0, -0.0, 6, 0.0},
      {0, 5, 4, 3, 2, 1, -0.0, 0.0, 6, 0.0},
      {0, -3, -1, -2, 0.0, -0.0, -5},
      {0, -3, -1, -2, -4, -0.0, 0.0, -5, 0.0},
      {0, nan, 1, nan, -1, 2},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
      {0, 7},
      {0},
  };
  for (const auto& v : columns) {
    const auto [lo, hi] = column_extent(v.data(), static_cast<std::int32_t>(v.size()) - 1);
    const auto [lo0, hi0] = in_order(v);
    SCOPED_TRACE("column of " + std::to_string(v.size() - 1));
    EXPECT_EQ(lo, lo0);
    EXPECT_EQ(hi, hi0);
    EXPECT_EQ(std::signbit(lo), std::signbit(lo0));
    EXPECT_EQ(std::signbit(hi), std::signbit(hi0));
  }
}

}  // namespace
}  // namespace rv
