// Principal and von Mises stresses of nodal stress states, and the step-marker test of .frd
// lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "import/calculix_stresses.h"

namespace rv {
namespace {

// Checks import::stress_item against hand-computable stress states and TForm4::define_step_cal
// against single .frd lines. The second argument of stress_item selects the result: 0 is von
// Mises, 1 to 3 are the principal stresses ordered by magnitude with their sign kept, so uniaxial
// -100 gives -100 first and 0 last.
struct StressCase {
  std::array<double, 6> s;  // σx, σy, σz, τxy, τyz, τzx
  double mises, largest, middle, smallest;
};

TEST(PrincipalStress, TableOfStates) {
  const StressCase cases[] = {
      {{100, 50, 0, 20, 0, 0}, 93.274, 107.016, 42.984, 0},
      {{100, 0, 0, 0, 0, 0}, 100, 100, 0, 0},
      {{-100, 0, 0, 0, 0, 0}, 100, -100, 0, 0},
      {{50, 50, 50, 0, 0, 0}, 0, 50, 50, 50},
      {{10, 20, 30, 0, 0, 0}, 17.321, 30, 20, 10},
  };
  for (const StressCase& c : cases) {
    EXPECT_NEAR(import::stress_item(c.s, 0), c.mises, 1e-3) << c.s[0] << "," << c.s[1];
    EXPECT_NEAR(import::stress_item(c.s, 1), c.largest, 1e-3) << c.s[0] << "," << c.s[1];
    // Only the magnitude of the middle stress is compared, so this table does not fix its sign.
    EXPECT_NEAR(std::fabs(import::stress_item(c.s, 2)), std::fabs(c.middle), 1e-3) << c.s[0] << "," << c.s[1];
    EXPECT_NEAR(import::stress_item(c.s, 3), c.smallest, 1e-3) << c.s[0] << "," << c.s[1];
  }
}

TEST(PrincipalStress, PureShearHasMisesOfRootThreeTau) {
  EXPECT_NEAR(import::stress_item({0, 0, 0, 30, 0, 0}, 0), 51.962, 1e-3);
  // The principal stresses are +30 and -30, a tie in magnitude, so either sign may come first.
  EXPECT_NEAR(std::fabs(import::stress_item({0, 0, 0, 30, 0, 0}, 1)), 30, 1e-9);
  EXPECT_NEAR(import::stress_item({0, 0, 0, 30, 0, 0}, 3), 0, 1e-9);
}

TEST(PrincipalStress, ZeroStateGivesTinyValuesNotNaN) {
  for (int kx = 0; kx <= 3; ++kx) {
    const double v = import::stress_item({0, 0, 0, 0, 0, 0}, kx);
    // A comparison with NaN is false, so this line also fails on NaN.
    EXPECT_LT(std::fabs(v), 1e-6) << kx;
  }
}

// The first number after the marker counts. Other lines and a marker without a number both give 0.
TEST(StepMarker, NumberOfPstepAndPmodeLines) {
  EXPECT_EQ(TForm4::define_step_cal("    1PSTEP                         7           1           1"), 7);
  EXPECT_EQ(TForm4::define_step_cal("    1PMODE                        12           1           1"), 12);
  EXPECT_EQ(TForm4::define_step_cal("  100CL  101 1.000000000           3                     0    1"), 0);
  EXPECT_EQ(TForm4::define_step_cal("    1PSTEP"), 0);
}

}  // namespace
}  // namespace rv
