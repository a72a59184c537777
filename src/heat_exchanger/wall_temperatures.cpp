/*
 * Answers temperature lookups from two tabulated side-wall profiles and picks group temperatures
 * out of the design rows. The left and right lookups first use node 1's x to decide which side is
 * meant, then share one interpolation with the direct side lookups. Profiles and grids are globals
 * filled elsewhere, and a lookup does not test the usable flag, so ask wall_profiles_usable before
 * relying on a value.
 */
#include "heat_exchanger/wall_temperatures.h"

#include <algorithm>
#include <cmath>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_state.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"

namespace rv {

std::array<WallProfile, 2> hx_wall_profiles;
std::array<SideGrid, 2> hx_side_grid;

namespace {

const StartValues kWallTemperaturesStart(hx_wall_profiles, hx_side_grid);

}  // namespace

void reset_wall_temperatures() { kWallTemperaturesStart.restore(); }

bool hx::wall_profiles_usable(std::string* why) {
  for (const WallProfile& p : hx_wall_profiles)
    if (!p.usable) {
      if (why) *why = p.why;
      return false;
    }
  return true;
}

namespace {

double profile_at(std::size_t side, double y) {
  const WallProfile& p = hx_wall_profiles[side];
  const std::size_t n = static_cast<std::size_t>(std::clamp(p.count, 0, hx::kProfilePoints));
  if (n == 0) return 0;
  // Outside the tabulated heights the sign of y, not the nearer end, picks the last or the first
  // point.
  double result = y > 0 ? p.t[n] : p.t[1];
  for (std::size_t k = 1; k < n; ++k) {
    if (p.y[k] <= y && y <= p.y[k + 1]) {
      // Linear weights: between (10, 40) and (20, 60), y = 15 gives (40*5 + 60*5)/10 = 50.
      const double d = std::max(std::fabs(p.y[k + 1] - p.y[k]), 1e-5);
      result = (p.t[k] * (p.y[k + 1] - y) + p.t[k + 1] * (y - p.y[k])) / d;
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
  // Each pass finds the smallest value strictly above the last result, so duplicates count once:
  // 30, 20, 20 with kj = 2 gives 20, then 30. When values run out, the 1000 start value ends the
  // loop and the last result stands.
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
