// In-plane axes of four-node shells for the result readers.
#include "decks/decks_test_support.h"
#include "decks/element_axes.h"

namespace rv {
namespace {

// Builds one four-node shell through the elem statement and checks the six numbers left in
// res_elem_axes: the first axis in 0 to 2, the second in 3 to 5. The axes are global results,
// overwritten by each call, so they are compared right after it.
class ElementAxesTest : public DecksTest {
 protected:
  static void quad(std::array<std::array<double, 3>, 4> corners) {
    for (int k = 0; k < 4; ++k) node_at(k + 1, corners[k][0], corners[k][1], corners[k][2]);
    line("elem,1,2,3,4");
    ASSERT_EQ(elem_count, 1);
  }
  static void expect_axes(const std::array<double, 6>& want) {
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(res_elem_axes[k], want[k], 1e-12) << k;
  }
};

TEST_F(ElementAxesTest, UnitSquare) {
  quad({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  TForm2::define_f1_f9(1);
  expect_axes({1, 0, 0, 0, 1, 0});
  // Same square, axes turned by 90 degrees in the plane: the first now points along y and the
  // second along -x.
  TForm2::define_f1_f9_aba(1, 2);
  expect_axes({0, 1, 0, -1, 0, 0});
}

TEST_F(ElementAxesTest, SkewedQuadGivesPerpendicularAxes) {
  quad({{{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 1, 0}}});
  TForm2::define_f1_f9(1);
  const auto& a = res_elem_axes;
  // The side edges lean, (1, 1, 0) from corner 1, so the second axis cannot simply follow one; the
  // zero dot product shows it was made perpendicular.
  EXPECT_NEAR(a[0] * a[3] + a[1] * a[4] + a[2] * a[5], 0, 1e-12);
  EXPECT_GT(a[4], 0);  // towards the previous corner (1, 1, 0)
}

TEST_F(ElementAxesTest, CoincidentCornersGiveZeroInsteadOfADivision) {
  quad({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  // Moved in the node table after the element exists, so the elem statement sees four distinct
  // corners and only the axis computation meets the zero-length edge.
  node_xyz.at(static_cast<std::size_t>(slot(2)), 1) = 0;  // corner 2 onto corner 1
  TForm2::define_f1_f9(1);
  EXPECT_EQ(res_elem_axes[0], 0);
  EXPECT_EQ(res_elem_axes[1], 0);
  EXPECT_EQ(res_elem_axes[2], 0);
}

}  // namespace
}  // namespace rv
