// The grading rule of every fill: one-sided and two-sided ratios.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mesh/grading.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Fills a column of the grading table between two end values and compares the gaps between
// neighbouring rows. A positive ratio is the first gap over the last, while a negative one grades
// symmetrically from both ends towards the middle.
class GradingTest : public MeshTest {
 protected:
  // Gaps between x1, the graded rows and x2.
  static std::vector<double> gaps(int n, double x1, double x2, double rb) {
    TForm2::Fill_Node_Fill_KX(1, n, x1, x2, rb);
    std::vector<double> g;
    double last = x1;
    // The start value is not in the column, but row n + 1 holds the end value, so n intermediate
    // rows give n + 1 gaps.
    for (int r = 1; r <= n + 1; ++r) {
      g.push_back(mesh::graded(r, 1) - last);
      last = mesh::graded(r, 1);
    }
    return g;
  }
};

TEST_F(GradingTest, RatiosOfTheFirstToTheLastAndOfTheEndsToTheMiddle) {
  struct Case {
    int n;
    double rb;
    std::vector<double> proportions;  // gaps relative to the first
  };
  // Four gaps have three steps between them, so a ratio of 2 shrinks each gap by the cube root of
  // 2 and the last is half the first.
  const double q = std::pow(2.0, -1.0 / 3.0);
  const Case cases[] = {
      {3, 2, {1, q, q * q, q * q * q}},
      {3, 1, {1, 1, 1, 1}},
      {3, -1, {1, 1, 1, 1}},
      {3, 0.5, {1, 1 / q, 1 / (q * q), 2}},
      {2, -4, {1, 0.25, 1}},
      {3, -4, {1, 0.5, 0.5, 1}},
      {4, -4, {1, 0.5, 0.25, 0.5, 1}},
  };
  for (const Case& c : cases) {
    const std::vector<double> g = gaps(c.n, 0, 15, c.rb);
    double total = 0;
    for (double x : g) total += x;
    EXPECT_NEAR(total, 15, 1e-12) << c.n << " " << c.rb;
    for (std::size_t k = 0; k < g.size(); ++k) EXPECT_NEAR(g[k] / g[0], c.proportions[k], 1e-12) << c.n << " " << c.rb << " gap " << k;
  }
}

TEST_F(GradingTest, ZeroRatioAndZeroCountWriteOnlyTheEnd) {
  // Leaves 9 / 4 = 2.25 in row 1 of column 2; the later checks rely on this leftover to show which
  // rows stay untouched.
  TForm2::Fill_Node_Fill_KX(2, 3, 0, 9, 1);
  TForm2::Fill_Node_Fill_KX(2, 3, 100, 200, 0);
  EXPECT_EQ(mesh::graded(4, 2), 200);
  EXPECT_EQ(mesh::graded(1, 2), 2.25) << "rb = 0 leaves the intermediate rows";
  TForm2::Fill_Node_Fill_KX(2, 0, 500, 600, 1);
  EXPECT_EQ(mesh::graded(1, 2), 2.25) << "n = 0 writes nothing";
  TForm2::Fill_Node_Fill_KX(3, 2, 10, 0, 1);
  EXPECT_NEAR(mesh::graded(1, 3), 10.0 - 10.0 / 3.0, 1e-12) << "grades downwards too";
}

}  // namespace
}  // namespace rv
