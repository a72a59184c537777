#include "heat_exchanger/wall_temperatures.h"

#include <algorithm>
#include <cmath>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_state.h"
#include "shell/model_tables.h"

namespace rv {

std::array<std::vector<double>, 2> hx_wall_profile_y, hx_wall_profile_t;

void reset_wall_temperatures() {
  for (auto& v : hx_wall_profile_y) v.clear();
  for (auto& v : hx_wall_profile_t) v.clear();
}

namespace {

double profile_at(std::size_t side, double y) {
  const std::vector<double>& ys = hx_wall_profile_y[side];
  const std::vector<double>& ts = hx_wall_profile_t[side];
  const std::size_t n = std::min(ys.size(), ts.size());
  if (n < 2) return 0;  // no points (index 0 is unused)
  const std::size_t last = n - 1;
  double result = y > 0 ? ts[last] : ts[1];
  for (std::size_t k = 1; k < last; ++k) {
    if (ys[k] <= y && y <= ys[k + 1]) {
      const double d = std::max(std::fabs(ys[k + 1] - ys[k]), 1e-5);
      result = (ts[k] * (ys[k + 1] - y) + ts[k + 1] * (y - ys[k])) / d;
    }
  }
  return result;
}

bool node_one_right() {
  double x = 0;
  if (node_index_of_label.size() > 1) {
    const std::int32_t slot = node_index_of_label[1];
    if (slot > 0 && static_cast<std::size_t>(slot) < node_xyz.rows()) x = node_xyz.at(static_cast<std::size_t>(slot), 1);
  }
  return x >= 0;
}

}  // namespace

}  // namespace rv

namespace rv::TForm1 {

double define_Kondo_hida_x(double y) { return profile_at(0, y); }
double define_Kondo_migi_x(double y) { return profile_at(1, y); }
double define_Kondo_hida(double y) { return node_one_right() ? define_Kondo_migi_x(y) : define_Kondo_hida_x(y); }
double define_Kondo_migi(double y) { return node_one_right() ? define_Kondo_hida_x(y) : define_Kondo_migi_x(y); }

}  // namespace rv::TForm1

namespace rv::TForm4 {

double set_qondo(std::int32_t kj, std::int32_t m) {
  const double rows_d = m == 3 ? hx_count_1 : hx_count_2;
  const std::size_t column = static_cast<std::size_t>(16 + m);
  const long rows = std::min<long>(std::lround(rows_d), static_cast<long>(hx_temp_rows.size()) - 1);
  double result = -200;
  if (m < 0 || column >= hx_temp_rows[0].size()) return result;
  for (std::int32_t pass = 0; pass < kj; ++pass) {
    double smallest = 1000;
    for (long r = 1; r <= rows; ++r) {
      const double v = hx_temp_rows[static_cast<std::size_t>(r)][column];
      if (v > result && v < smallest) smallest = v;
    }
    if (smallest > 100) break;
    result = smallest;
  }
  return result;
}

}  // namespace rv::TForm4
