// Plane geometry over nodes for the cover-making commands.
#include "selection/cover_geometry.h"
#include "selection_test_support.h"

namespace rv {
namespace {

class CoverGeometryTest : public SelectionTest {
 protected:
  // Node slots of points given as (x, y) pairs, labels 1, 2, ...
  void points(std::initializer_list<std::pair<double, double>> xy) {
    int k = 0;
    for (const auto& [x, y] : xy) node_at(++k, x, y, 0);
  }
};

TEST_F(CoverGeometryTest, DistanceAndIntersections) {
  points({{0, 0}, {2, 2}, {0, 2}, {2, 0}, {3, 0}, {3, 5}, {0, 1}, {6, 1}, {0, 3}, {2, 5}});
  const auto s = [](int label) { return slot(label); };
  EXPECT_DOUBLE_EQ(TForm5::kyori_k(s(1), s(1)), 0);
  EXPECT_DOUBLE_EQ(TForm5::kyori_k(s(1), s(2)), std::sqrt(8.0));
  struct Case {
    int a, b, c, d;
    double x, y;
  } cases[] = {
      {1, 2, 3, 4, 1, 1},  // crossing diagonals
      {5, 6, 7, 8, 3, 1},  // a vertical line crossing a horizontal one
      {7, 8, 5, 6, 3, 1},  // the same, lines swapped
      {1, 2, 9, 10, 0, 0}, // parallel lines
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TForm5::kouten_xy(s(c.a), s(c.b), s(c.c), s(c.d), 1), c.x, 1e-12) << c.a << "-" << c.b;
    EXPECT_NEAR(TForm5::kouten_xy(s(c.a), s(c.b), s(c.c), s(c.d), 2), c.y, 1e-12) << c.a << "-" << c.b;
  }
  EXPECT_EQ(TForm5::kouten_xy(s(1), s(2), s(3), s(4), 3), 0);
}

}  // namespace
}  // namespace rv
