// Line and circle constructions: each crossing is checked to lie on the lines or circles it
// was built from, fillets to touch their line, feet to be perpendicular.
#include <cmath>

#include "model_values_test_support.h"

namespace rv {
namespace {

using PlaneConstructionsTest = ModelValuesTest;

// Distance of (u, v) from the line through (u0, v0) with slope m.
double off_line(double u, double v, double u0, double v0, double m) {
  // The line is m*(u-u0) - (v-v0) = 0 and its normal (m, -1) has length sqrt(m*m + 1), so the
  // division turns the residual into a true distance. For (0, 2) and the line v = u through the
  // origin this is |0 - 2| / sqrt(2) = 1.414. A vertical line has no finite m and cannot be
  // checked with it.
  return std::fabs(m * (u - u0) - (v - v0)) / std::sqrt(m * m + 1);
}

TEST_F(PlaneConstructionsTest, CrossingOfTwoLinesLiesOnBoth) {
  struct Case {
    const char* x;
    const char* y;
    // The expected lines are kept as point and slope in every row, whatever form the command
    // takes. The koutem rows give angles in degrees, so 45 and 135 stand here as slopes 1 and -1;
    // the sewsen rows mix an angle for the first line with a slope for the second.
    double u0, v0, m0, u1, v1, m1;
  } cases[] = {
      {"temp,v,kouten_x,0,0,1,0,2,-1", "temp,v,kouten_y,0,0,1,0,2,-1", 0, 0, 1, 0, 2, -1},
      {"temp,v,kouten_x,1,3,0.5,-2,0,4", "temp,v,kouteny,1,3,0.5,-2,0,4", 1, 3, 0.5, -2, 0, 4},
      {"temp,v,koutem_x,0,0,45,0,2,135", "temp,v,koutem_y,0,0,45,0,2,135", 0, 0, 1, 0, 2, -1},
      {"temp,v,sewsen_rx,0,0,45,0,2,-1", "temp,v,sewsen_ry,0,0,45,0,2,-1", 0, 0, 1, 0, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const double u = lookup(c.x), v = lookup(c.y);
    EXPECT_TRUE(hit());
    EXPECT_NEAR(off_line(u, v, c.u0, c.v0, c.m0), 0, 1e-9);
    EXPECT_NEAR(off_line(u, v, c.u1, c.v1, c.m1), 0, 1e-9);
  }
  // The distances alone would not show a mix-up common to all rows, so one crossing is fixed by
  // hand: v = u and v = 2 - u meet at u = 1.
  EXPECT_NEAR(lookup("temp,v,kouten_x,0,0,1,0,2,-1"), 1, 1e-12);
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(PlaneConstructionsTest, LinesThroughNodesAndVerticalLines) {
  // Nodes 1 and 2 span v = u, while nodes 3 and 4 share x = 3 and so give a line without a finite
  // slope. The two must still meet, at (3, 3).
  node(1, 0, 0, 0);
  node(2, 2, 2, 0);
  node(3, 3, -5, 0);
  node(4, 3, 7, 0);
  EXPECT_NEAR(lookup("temp,v,kouten_x,node,1,2,node,3,4"), 3, 1e-6);
  EXPECT_NEAR(lookup("temp,v,kouten_y,node,1,2,node,3,4"), 3, 1e-6);
  // Angle 0 gives the vertical line u = 1, and 180 gives the level line v = 4 through (0, 4).
  EXPECT_NEAR(lookup("temp,v,koutem_y,1,1,0,0,4,180"), 4, 1e-9) << "an angle of 0 is a vertical line";
  // A fixed coordinate may take the place of the second line: 1 + 2*3 = 7 here, and in the next
  // check 1 + 2*u = 9 gives u = 4.
  EXPECT_NEAR(lookup("temp,v,kouten_y,0,1,2,x=3"), 7, 1e-12);
  EXPECT_NEAR(lookup("temp,v,kouten_x,0,1,2,y=9"), 4, 1e-12);
  EXPECT_FALSE(scr_error_stop);
  // Node 9 is not defined. This comes last because the error it raises would fail the check for an
  // error-free run above.
  lookup("temp,v,kouten_x,node,1,9,node,3,4");
  EXPECT_TRUE(stopped_with("エラー　　節点9が存在しません"));
}

TEST_F(PlaneConstructionsTest, ParallelLinesAreAnErrorForBothCoordinates) {
  for (const char* s : {"temp,v,kouten_x,0,0,1,0,2,1", "temp,v,kouten_y,0,0,1,0,2,1"}) {
    SCOPED_TRACE(s);
    // Without this the error of the kouten_x pass would still stand, and the kouten_y pass could
    // succeed without raising one of its own.
    clear_error();
    EXPECT_EQ(lookup(s), kNotFound);
    EXPECT_FALSE(hit());
    EXPECT_TRUE(stopped_with("エラー　２直線の傾きが同じです"));
  }
}

TEST_F(PlaneConstructionsTest, FilletCentreAndTouchingPoint) {
  EXPECT_NEAR(lookup("temp,v,sessen_rx,1,0,0,0,1,1e20,1,cen"), 1, 1e-12);
  EXPECT_NE(tail_utf8().find("k1k2=(1,1)"), std::string::npos) << tail_utf8();
  EXPECT_NEAR(lookup("temp,v,sessen_ry,1,0,0,0,1,1e20,1,cen"), 1, 1e-12);
  EXPECT_NEAR(lookup("temp,v,sessen_rx,1,0,0,0,1,1e20,1"), 1, 1e-12);
  EXPECT_NEAR(lookup("temp,v,sessen_ry,1,0,0,0,1,1e20,1"), 0, 1e-12);
  // A slanted pair: the centre is 2 from both lines and the touching point lies on line I.
  const char* slanted = "temp,v,sessen_r%c,0,0,0.5,6,0,-2,2%s";
  char buf[80];
  // Fills in the coordinate letter and the optional last word, so at('x', ",cen") looks up
  // temp,v,sessen_rx,0,0,0.5,6,0,-2,2,cen. The buffer is shared by the calls, which is harmless
  // because only the number is kept.
  auto at = [&](char c, const char* tailword) {
    std::snprintf(buf, sizeof buf, slanted, c, tailword);
    return lookup(buf);
  };
  const double cu = at('x', ",cen"), cv = at('y', ",cen");
  EXPECT_NEAR(off_line(cu, cv, 0, 0, 0.5), 2, 1e-9);
  EXPECT_NEAR(off_line(cu, cv, 6, 0, -2), 2, 1e-9);
  const double tu = at('x', ""), tv = at('y', "");
  EXPECT_NEAR(off_line(tu, tv, 0, 0, 0.5), 0, 1e-9);
  EXPECT_NEAR(std::hypot(tu - cu, tv - cv), 2, 1e-9);
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(PlaneConstructionsTest, LineAndCircleCrossings) {
  EXPECT_NEAR(lookup("temp,v,kouten_rx,0,0,0,0,0,1,xmax"), 1, 1e-12);
  EXPECT_NEAR(lookup("temp,v,kouten_rx,0,0,0,0,0,1,min"), -1, 1e-12);
  // The named forms pick their crossing without a choosing word and without an error.
  EXPECT_NEAR(lookup("temp,v,kouten_rxp,0,0,0,0,0,1"), 1, 1e-12);
  // Both crossings have v = 0, so this shows only that the minus form runs without an error, not
  // which crossing it took.
  EXPECT_NEAR(lookup("temp,v,kouten_rym,0,0,0,0,0,1"), 0, 1e-12);
  EXPECT_FALSE(scr_error_stop);
  // A slanted line through a circle off the origin: both crossings lie on line and circle.
  const double cu = 2, cv = 1, R = 3;
  const double ua = lookup("temp,v,kouten_rx,0,0,0.5,2,1,3,xmin"), ub = lookup("temp,v,kouten_rx,0,0,0.5,2,1,3,xmax");
  const double va = lookup("temp,v,kouten_ry,0,0,0.5,2,1,3,xmin"), vb = lookup("temp,v,kouten_ry,0,0,0.5,2,1,3,xmax");
  // Fails if xmin and xmax return the same crossing. The line passes through the centre (2, 1), so
  // the crossings lie at u = 2 -+ 3/sqrt(1.25), about -0.683 and 4.683.
  EXPECT_LT(ua, ub);
  for (auto [u, v] : {std::pair{ua, va}, std::pair{ub, vb}}) {
    EXPECT_NEAR(off_line(u, v, 0, 0, 0.5), 0, 1e-9);
    EXPECT_NEAR(std::hypot(u - cu, v - cv), R, 1e-9);
  }
  EXPECT_NEAR(lookup("temp,v,kouten_ry,0,0,0.5,2,1,3,ymax"), std::max(va, vb), 1e-12);
  // The fields emptied by x=2 keep their commas, so the circle's centre and radius stay in their
  // usual places. The upper crossing is 1 + 3 = 4.
  EXPECT_NEAR(lookup("temp,v,kouten_ry,x=2,,,2,1,3,ymax"), cv + R, 1e-12) << "a vertical line through the centre";
  EXPECT_FALSE(scr_error_stop);
  lookup("temp,v,kouten_rx,0,0,0,0,5,1,xmax");
  EXPECT_TRUE(stopped_with("エラー　円に交差しません")) << "a line that misses the circle";
  clear_error();
  // The line cuts the circle twice and nothing says which crossing is wanted, so the lookup must
  // stop rather than choose one.
  lookup("temp,v,kouten_rx,0,0,0,0,0,1");
  EXPECT_TRUE(stopped_with("記述がない可能性があります")) << "no crossing picked";
}

TEST_F(PlaneConstructionsTest, FootOfThePerpendicular) {
  // The foot of (4, 0) on v = u is (2, 2), and hankei asks for the length of the perpendicular
  // instead, sqrt(4 + 4).
  const double fu = lookup("temp,v,sessen_px,0,0,1,4,0"), fv = lookup("temp,v,sessen_py,0,0,1,4,0");
  EXPECT_NEAR(fu, 2, 1e-12);
  EXPECT_NEAR(fv, 2, 1e-12);
  EXPECT_NEAR(lookup("temp,v,sessen_px,0,0,1,4,0,hankei"), std::sqrt(8.0), 1e-12);
  EXPECT_FALSE(scr_error_stop);
  // (3, 3) lies on v = u, so the perpendicular has no length and the construction is refused.
  lookup("temp,v,sessen_py,0,0,1,3,3");
  EXPECT_TRUE(stopped_with("エラー　円弧中心は直線Ⅰの線上にあり"));
  clear_error();
  lookup("temp,v,kouten_zz,0,0,1,3,3");
  EXPECT_TRUE(stopped_with("エラー　記述命令 kouten_zz が不適切です"));
}

}  // namespace
}  // namespace rv
