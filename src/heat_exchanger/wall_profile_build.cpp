// The side-wall temperature profiles of the heat-exchanger model (TForm1::Define_kabe_ondo_r):
// a structured grid over each side block, the profile taken across the side block where the
// wall stands in it, else across the wall grid, then tidied at both ends.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/wall_temperatures.h"
#include "interpreter/expression.h"
#include "interpreter/words.h"

namespace rv {

namespace {

using words::J;

// The side's index in the tables: 0 for side 8, 1 for side 9.
std::size_t side_index(int s) { return s == 9 ? 1 : 0; }

bool grid_point(int a, int b) { return a >= 1 && a <= hx::kProfilePoints && b >= 1 && b <= hx::kSideGridCols; }

std::array<double, 2>& point(int s, int a, int b) {
  return hx_side_grid[side_index(s)][static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

struct Side {
  int s = 8;
  int rows = 0;     // I: height rows
  int columns = 0;  // m: columns across the wall
  double wall = 0;  // x of the wall
};

void build_grid(const Side& d, double xl, double xr) {
  const bool left = d.s == 8;
  const double x_inner = left ? xl + 4.2 : xr - 4.2, x_outer = left ? xl : xr;
  const double bottom = -hx_head_values[1][3], top = left ? hx_wall_value_1 : hx_wall_value_2;
  point(d.s, 1, 1) = {x_inner, bottom};
  point(d.s, 1, d.columns) = {x_outer, bottom};
  point(d.s, d.rows, 1) = {x_inner, top};
  point(d.s, d.rows, d.columns) = {x_outer, top};
  TForm1::Grid_fill(1, 1, 1.0, d.s, 1, d.rows);
  TForm1::Grid_fill(1, d.columns, 1.0, d.s, d.columns, d.rows);
  for (int a = 1; a <= d.rows; ++a) TForm1::Grid_fill(a, 1, 0.5, d.s, d.columns, a);
}

// The profile across the side block where the wall lies between two columns of row 1.
bool near_pass(const Side& d, WallProfile& p) {
  bool found = false;
  for (int u = 1; u <= d.columns - 1; ++u) {
    const double x1 = point(d.s, 1, u)[0], x2 = point(d.s, 1, u + 1)[0];
    if (!(std::min(x1, x2) <= d.wall && d.wall <= std::max(x1, x2))) continue;
    const double gap = std::fabs(x1 - x2);
    const double w = gap > 0 ? std::fabs(x2 - d.wall) / gap : 1.0;
    found = true;
    for (int a = 1; a <= d.rows; ++a) {
      const hx::WallRecord& r1 = hx_side_blocks(d.s, u, a);
      const hx::WallRecord& r2 = hx_side_blocks(d.s, u + 1, a);
      p.t[static_cast<std::size_t>(a)] = static_cast<float>(w * r1[0] + (1 - w) * r2[0]);
      p.c[static_cast<std::size_t>(a)] = static_cast<float>(w * r1[2] + (1 - w) * r2[2]);
      p.y[static_cast<std::size_t>(a)] = point(d.s, a, 1)[1];
    }
    p.count = d.rows;
  }
  return found;
}

// The profile across the wall grid where the wall lies between two of its rows.
bool far_pass(const Side& d, WallProfile& p, double sigma) {
  const double f = hx_wall_factor;
  const int cols = hx_wall_grid_cols;
  if (!(f > 0) || cols < 1 || cols > hx::kProfilePoints) return false;
  bool found = false;
  for (int i = 1; i <= hx_wall_grid_rows - 1; ++i) {
    const double xi = hx_wall_origin_1 + (i - 1) * f, xn = xi + f;
    if (!(xi <= d.wall && d.wall <= xn)) continue;
    const double w1 = (xn - d.wall) / f, w2 = (d.wall - xi) / f;
    found = true;
    for (int j = 1; j <= cols; ++j) {
      const hx::WallRecord& r1 = hx_wall_grid(i, j);
      const hx::WallRecord& r2 = hx_wall_grid(i + 1, j);
      p.t[static_cast<std::size_t>(j)] = static_cast<float>(w1 * r1[0] + w2 * r2[0]);
      p.c[static_cast<std::size_t>(j)] = static_cast<float>((w1 * r1[2] + w2 * r2[2]) * sigma);
      p.y[static_cast<std::size_t>(j)] = hx_wall_origin_2 + (j - 1) * f;
    }
    p.count = cols;
  }
  return found;
}

// Point 1 takes the values of point 2; from the last point of 10 degrees or more on, every
// point takes its values.
void tidy(WallProfile& p, int rows) {
  const int n = p.count;
  if (n >= 2) {
    p.t[1] = p.t[2];
    p.c[1] = p.c[2];
  }
  int last = std::clamp(rows, 1, std::max(n, 1));
  for (int k = n; k >= 1; --k)
    if (p.t[static_cast<std::size_t>(k)] >= 10) {
      last = k;
      break;
    }
  for (int k = last + 1; k <= n; ++k) {
    p.t[static_cast<std::size_t>(k)] = p.t[static_cast<std::size_t>(last)];
    p.c[static_cast<std::size_t>(k)] = p.c[static_cast<std::size_t>(last)];
  }
}

std::string side_name(int s) { return s == 8 ? J("左側壁(8)") : J("右側壁(9)"); }

void build_side(const Side& d, double xl, double xr, double sigma) {
  WallProfile& p = hx_wall_profiles[side_index(d.s)];
  p.usable = true;
  p.why.clear();
  for (int k = 1; k <= std::min(hx_wall_grid_cols, hx::kProfilePoints); ++k)
    p.t[static_cast<std::size_t>(k)] = hx_wall_grid(d.s == 8 ? 1 : std::max(hx_wall_grid_rows, 1), k)[0];
  if (d.rows > hx::kProfilePoints || d.columns > hx::kSideGridCols) {
    p.usable = false;
    p.why = side_name(d.s) + J("の壁面格子が大き過ぎます　高さ方向=") + std::to_string(d.rows) + J("　幅方向=") +
            std::to_string(d.columns);
    return;
  }
  // A side without a block (no rows or fewer than two columns) is looked up in the wall grid.
  const bool block = d.rows >= 1 && d.columns >= 2;
  if (block) build_grid(d, xl, xr);
  if (!(block && near_pass(d, p)) && !far_pass(d, p, sigma)) {
    p.usable = false;
    p.why = side_name(d.s) + J("の壁位置 x=") + std::to_string(d.wall) + J(" が側面ブロックにも壁面格子にもありません");
    return;
  }
  tidy(p, d.rows);
}

}  // namespace

}  // namespace rv

namespace rv::TForm1 {

void Grid_fill(int a1, int b1, double r, int s, int b2, int a2) {
  if (!grid_point(a1, b1) || !grid_point(a2, b2)) return;
  const std::array<double, 2> p1 = point(s, a1, b1), p2 = point(s, a2, b2);
  const double len = std::hypot(p2[0] - p1[0], p2[1] - p1[1]) + 1e-10;
  const auto fill = [&](int from, int to, auto place) {
    if (std::abs(to - from) < 2) return;
    const int gaps = to - from - 1;
    if (gaps < 1) return;
    const double g = std::pow(r, 1.0 / gaps);
    double sum = 0;
    for (int i = 0; i <= gaps; ++i) sum += std::pow(g, i);
    double t = sum != 0 ? len / sum : 0, run = 0;
    for (int k = from + 1; k <= to - 1; ++k) {
      run += t;
      t *= g;
      place(k, std::array<double, 2>{p1[0] + (p2[0] - p1[0]) * run / len, p1[1] + (p2[1] - p1[1]) * run / len});
    }
  };
  fill(b1, b2, [&](int b, const std::array<double, 2>& v) { point(s, a1, b) = v; });
  fill(a1, a2, [&](int a, const std::array<double, 2>& v) { point(s, a, b1) = v; });
}

void Define_kabe_ondo_r(double kyori) {
  const double xl = ((hx::sv(0) - 1) * hx::sv(1) - hx_head_values[1][0]) / 2;
  const double xr = xl + hx_head_values[1][0];
  const double sigma = hx_mesh_c38 / (0.05 * std::sqrt(1.4));
  build_side({8, hx_wall_index_1, hx_wall_rows[8][2], xl + kyori}, xl, xr, sigma);
  build_side({9, hx_wall_index_2, hx_wall_rows[9][2], xr - kyori}, xl, xr, sigma);
}

}  // namespace rv::TForm1

namespace rv::hx {

void define_wall_temperatures_after_run() {
  if (hx_data_loaded == 1) TForm1::Define_kabe_ondo_r(TForm2::Buf_To_Float(0, "sk_kyori"));
}

}  // namespace rv::hx
