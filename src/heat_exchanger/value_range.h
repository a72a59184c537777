// The lowest and highest of a run of values, empty until the first value.
#pragma once

#include <algorithm>
#include <optional>

namespace rv::hx {

struct ValueRange {
  std::optional<double> lo, hi;
  void add(double v) {
    lo = lo ? std::min(*lo, v) : v;
    hi = hi ? std::max(*hi, v) : v;
  }
  bool empty() const { return !lo; }
  // Not empty and within a .. b, tol either side.
  bool inside(double a, double b, double tol) const { return lo && *lo >= a - tol && *hi <= b + tol; }
};

}  // namespace rv::hx
