/*
 * Solves the cubic of a stress state in closed form and picks or combines its three roots into one
 * value. Mises_calculix() does this node by node, from res_node_stress into res_value, while
 * step_marker() stands apart and reads a step number from fixed columns of a line. The roots come
 * unsorted, so the selection compares magnitudes and keeps the sign.
 */
#include "import/calculix_stresses.h"

#include <cmath>
#include <cstdint>

#include "results/fixed_fields.h"
#include "shell/model_tables.h"

namespace rv::import {

std::array<double, 3> principal_stresses(const std::array<double, 6>& s) {
  const double sx = s[0], sy = s[1], sz = s[2], txy = s[3], tyz = s[4], tzx = s[5];
  const double i1 = sx + sy + sz;
  const double i2 = sx * sy + sy * sz + sz * sx - txy * txy - tyz * tyz - tzx * tzx;
  const double i3 = sx * sy * sz + 2 * txy * tyz * tzx - sx * tyz * tyz - sy * tzx * tzx - sz * txy * txy;
  const double a = -i1, b = i2, c = -i3;
  // The cubic is x³ + ax² + bx + c. Three real roots make q³ + r² zero or negative, so its
  // magnitude is taken before the square root.
  const double q = (3 * b - a * a) / 9;
  double r = -(2 * a * a * a - 9 * a * b + 27 * c) / 54;
  const double sq = std::sqrt(std::fabs(q * q * q + r * r));
  // Keeps the division below away from zero. Stresses 3, 2, 1 without shear give r = 0, which
  // becomes -1e-20, and the roots come out as 1, 2, 3.
  if (std::fabs(r) < 1e-20) r = r > 0 ? 1e-20 : -1e-20;
  const double theta = std::atan(sq / r);
  const double rho = std::sqrt(r * r + sq * sq);
  const double m = std::cbrt(rho);
  double big_a = m * std::cos(theta / 3), big_b = m * std::sin(theta / 3);
  // The quadrant comes from R: with S exactly 0 the arc tangent is -0 for a negative R.
  if (theta < 0 || (theta == 0 && r < 0)) {
    // This half turn leaves a third of the true angle plus 120 degrees, which gives the same three
    // roots in another order.
    big_a = -big_a;
    big_b = -big_b;
  }
  const double root3 = std::sqrt(3.0);
  return {2 * big_a - a / 3, -big_a - root3 * big_b - a / 3, root3 * big_b - big_a - a / 3};
}

namespace {

double largest(double s1, double s2, double s3) {
  double v = std::fabs(s1) > std::fabs(s2) ? s1 : s2;
  if (std::fabs(s3) > std::fabs(v)) v = s3;
  return v;
}

double smallest(double s1, double s2, double s3) {
  double v = std::fabs(s1) >= std::fabs(s2) ? s2 : s1;
  if (std::fabs(s3) < std::fabs(v)) v = s3;
  return v;
}

// The value whose magnitude lies between the other two; with equal magnitudes the last rule
// that holds wins.
double middle(double s1, double s2, double s3) {
  const double a1 = std::fabs(s1), a2 = std::fabs(s2), a3 = std::fabs(s3);
  double v = s2;
  if (a1 <= a2 && a2 <= a3) v = s2;
  if (a1 <= a3 && a3 <= a2) v = s3;
  if (a2 <= a1 && a1 <= a3) v = s1;
  if (a2 <= a3 && a3 <= a1) v = s3;
  if (a3 <= a1 && a1 <= a2) v = s1;
  if (a3 <= a2 && a2 <= a1) v = s2;
  return v;
}

}  // namespace

double stress_item(const std::array<double, 6>& s, int kx) {
  const auto [s1, s2, s3] = principal_stresses(s);
  switch (kx) {
    case 0: return std::sqrt(((s1 - s2) * (s1 - s2) + (s1 - s3) * (s1 - s3) + (s2 - s3) * (s2 - s3)) / 2);
    case 1: return largest(s1, s2, s3);
    case 2: return middle(s1, s2, s3);
    default: return smallest(s1, s2, s3);
  }
}

int step_marker(std::string_view line) {
  const std::string_view kind = results::cols(line, 6, 10);
  if (kind != "PSTEP" && kind != "PMODE") return 0;
  std::int32_t n = 0;
  return results::parse_int(results::cols(line, 34, 36), n) ? n : 0;
}

}  // namespace rv::import

namespace rv::TForm5 {

void Mises_calculix(int kx) {
  const std::size_t layers = res_node_stress.width() / 10;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    std::array<double, 6> s{};
    // Component c at layer 1 is in column c * layers + 1: a width of 30 gives 3 layers and puts
    // component 2 in column 7.
    for (std::size_t c = 1; c <= 6; ++c) s[c - 1] = res_node_stress.at(static_cast<std::size_t>(i), c * layers + 1);
    res_value.at(static_cast<std::size_t>(i)) = static_cast<float>(import::stress_item(s, kx));
  }
}

}  // namespace rv::TForm5

namespace rv::TForm4 {

int define_step_cal(const std::string& buf) { return import::step_marker(buf); }

}  // namespace rv::TForm4
