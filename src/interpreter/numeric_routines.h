// Arithmetic of the built-in values: real roots of a quadratic, the sign of a number, one
// coordinate of the centre of a circle of given radius through two points, and the element
// form of the nearest-point values.
#pragma once

namespace rv::TForm10 {

// Smaller and larger real root of a·x² + b·x + c = 0. A negative discriminant is taken as 0;
// with a = 0 the root of the linear equation, and 1 when b = 0 too. Callers that must not
// accept these stand-in roots ask quadratic_has_root first.
double Eqa2am(double a, double b, double c);
double Eqa2ap(double a, double b, double c);
// 1 for x1 >= 0, else -1.
double Sgn(double x1);

// True when a·x² + b·x + c = 0 has a real root (a and b not both 0, discriminant not negative).
bool quadratic_has_root(double a, double b, double c);

}  // namespace rv::TForm10

namespace rv::TForm3 {

// Coordinate of the centre of the circle of radius r through (x1, y1) and (x2, y2): kx 1 or 2
// the first or second coordinate with the centre on the side of the larger first coordinate,
// kx 101 or 102 on the side of the larger second coordinate, a negative kx the other side.
// A radius below half the chord is an error and gives kNotFound.
double chusin_rxy(int i, int kx, double r, double x1, double y1, double x2, double y2);

}  // namespace rv::TForm3

namespace rv::TForm2 {

// Element form of the nearest-point values: runs the nearest-element search for the point of
// items 3 to 5 and gives 0.
double define_atai_e(int i);

}  // namespace rv::TForm2
