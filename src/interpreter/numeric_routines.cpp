/*
 * Solves small closed-form problems for the built-in values and starts the nearest-element search.
 * Both quadratic routines obtain the same pair from roots and differ in which one they return,
 * while quadratic_has_root tells whether that pair is genuine. The circle and nearest-element
 * routines work under a statement index: the first reports a radius that is too small, the second
 * reads its input from the statement fields.
 */
#include "interpreter/numeric_routines.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "interpreter/expression.h"
#include "mesh/nearest_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv::TForm10 {

namespace {

// The root of larger size (m) and the other one (l).
void roots(double a, double b, double c, double& m, double& l) {
  if (a == 0) {
    m = l = b == 0 ? 1.0 : -c / b;
    return;
  }
  const double d = std::max(0.0, b * b - 4 * a * c);
  // Both terms of the numerator have the same sign, which avoids the loss of digits from
  // subtracting nearly equal numbers. For x² - 3x + 2 this gives m = (1 + 3) / 2 = 2.
  m = b > 0 ? (-b - std::sqrt(d)) / (2 * a) : (std::sqrt(d) - b) / (2 * a);
  // The product of the roots is c / a, so the example gives l = 2 / 2 = 1. The test for 0 prevents
  // a division by zero, as when b and c are both 0.
  l = m == 0 ? 0.0 : (c / a) / m;
}

}  // namespace

double Eqa2am(double a, double b, double c) {
  double m, l;
  roots(a, b, c, m, l);
  return m < l ? m : l;
}

double Eqa2ap(double a, double b, double c) {
  double m, l;
  roots(a, b, c, m, l);
  return m > l ? m : l;
}

double Sgn(double x1) { return x1 >= 0 ? 1.0 : -1.0; }

bool quadratic_has_root(double a, double b, double c) {
  if (a == 0) return b != 0;
  return b * b - 4 * a * c >= 0;
}

}  // namespace rv::TForm10

namespace rv::TForm3 {

double chusin_rxy(int i, int kx, double r, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double h = std::sqrt(dx * dx + dy * dy) / 2;
  if (r < h) {
    TForm2::Write_Message(i, ui_english ? "Error too small R.  R must me greater than " + general_real_text(h)
                                        : words::J("エラー　Rが小さ過ぎます。   ") + general_real_text(h) +
                                              words::J("　より大きくないといけません"));
    return kNotFound;
  }
  // Distance from the chord's midpoint to the centre. Points (0, 0) and (6, 0) with r = 5 give h =
  // 3 and s = 4; with kx = 102 the centre is (3, 4) and the result 4.
  double s = std::sqrt(r * r - h * h);
  // Direction of the perpendicular to the chord. A chord with |dy| below 0.001 is taken as
  // horizontal, which keeps dy out of the division.
  const double phi = std::fabs(dy) < 0.001 ? M_PI / 2 : std::atan(-dx / dy);
  int k = std::abs(kx);
  if (k <= 3) {
    if (std::cos(phi) < 0) s = -s;
  } else if (k >= 100) {
    if (std::sin(phi) < 0) s = -s;
    k -= 100;
  }
  const double side = kx < 0 ? -1.0 : 1.0;
  const double cx = (x1 + x2) / 2 + side * s * std::cos(phi);
  const double cy = (y1 + y2) / 2 + side * s * std::sin(phi);
  if (k == 1) return cx;
  if (k == 2) return cy;
  return kNotFound;
}

}  // namespace rv::TForm3

namespace rv::TForm2 {

double define_atai_e(int i) {
  static constexpr struct {
    const char* name;
    int code;
  } kCodes[] = {{"nearx", 101},  {"neary", 102},  {"nearz", 103},  {"near", 104},
                {"snearx", 111}, {"sneary", 112}, {"snearz", 113}, {"snear", 114}};
  const std::string name = words::lower(scr_field[2]);
  // A name outside the table leaves code 0, and the search is still called with it.
  int code = 0;
  for (const auto& c : kCodes)
    if (name == c.name) code = c.code;
  const double x = Buf_To_Float(i, scr_field[3]), y = Buf_To_Float(i, scr_field[4]), z = Buf_To_Float(i, scr_field[5]);
  TForm4::elem_sel_near(i, code, 1, x, y, z);
  return 0;
}

}  // namespace rv::TForm2
