// The fin wall command: the left and right vertical edges of the companion fin mesh.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/fin_block.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/dispatch.h"
#include "interpreter/run_messages.h"
#include "interpreter/script_arrays.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/start_values.h"

namespace rv {

// Row r of 1 to 48 pairs the r-th left point (columns 1 and 2) with the r-th right point (columns
// 3 and 4). Define_fin_kabe leaves column 5 as it finds it.
std::array<std::array<double, 6>, 51> hx_fin_wall{};
std::array<double, 51> hx_wall_left_x{}, hx_wall_left_y{}, hx_wall_right_x{}, hx_wall_right_y{};

namespace {

const StartValues kFinWallStart(hx_fin_wall, hx_wall_left_x, hx_wall_left_y, hx_wall_right_x, hx_wall_right_y);

constexpr std::size_t kEdgeLimit = 48;  // rows 49 and 50 hold the wall lines

struct EdgePoint {
  double x, y;
};

// Moves the height of the first point to the end when that point lies at the top.
void top_point_last(std::vector<EdgePoint>& edge, double y_high) {
  // Only the heights rotate; the x values keep their places. Heights 10, 0, 5 with the top at 10
  // become 0, 5, 10, and the last one is set to y_high itself, which removes a deviation below
  // 0.01.
  if (edge.empty() || std::abs(edge.front().y - y_high) >= 0.01) return;
  for (std::size_t k = 1; k < edge.size(); ++k) edge[k - 1].y = edge[k].y;
  edge.back().y = y_high;
}

void copy_to_script_arrays() {
  const std::pair<const char*, const std::array<double, 51>*> lists[] = {
      {"kabe_x1", &hx_wall_left_x}, {"kabe_x2", &hx_wall_right_x}, {"kabe_y1", &hx_wall_left_y}, {"kabe_y2", &hx_wall_right_y}};
  // Script arrays are matched by lowercased name, so the script may write the names in any case.
  // All 50 slots are copied, which carries the point count in slot 50 of the y lists along.
  for (std::int32_t a = 1; a <= var_array_count; ++a) {
    const std::string name = words::lower(var_array_name[static_cast<std::size_t>(a)]);
    for (const auto& [wanted, list] : lists)
      if (name == wanted)
        for (int k = 1; k <= 50; ++k) set_array_element(a, k, (*list)[static_cast<std::size_t>(k)]);
  }
}

}  // namespace

void clear_fin_wall_table() {
  for (auto& row : hx_fin_wall)
    for (int c = 1; c <= 4; ++c) row[static_cast<std::size_t>(c)] = 0;
}

void reset_fin_wall() { kFinWallStart.restore(); }

void TForm2::Define_fin_kabe() {
  if (hx_data_loaded != 1) return;
  const double y_low = hx::sv(24);
  const double y_high = hx::sv(37) <= 0.001 ? hx::sv(38) : hx::sv(25);
  const int points = static_cast<int>(std::llround(hx_node_base));
  // The extent starts from the first qualifying point, so that no bound is assumed.
  bool any = false;
  double x_min = 0, x_max = 0;
  for (int j = 1; j <= points; ++j) {
    if (hx_point_flags[static_cast<std::size_t>(j)]) continue;
    const auto& p = hx_point_rows[static_cast<std::size_t>(j)];
    // The top row is kept out of the extent, though the second pass takes it in up to y_high +
    // 0.01. With y_high = 100, a point at 100 can join an edge but cannot widen x_min to x_max.
    if (p[1] < y_low - 0.01 || p[1] > y_high - 0.01) continue;
    x_min = any ? std::min<double>(x_min, p[0]) : p[0];
    x_max = any ? std::max<double>(x_max, p[0]) : p[0];
    any = true;
  }
  // Rows 49 and 50 are the bottom and top lines from x_min to x_max. Both x values are 0 when no
  // point qualified.
  hx_fin_wall[49] = {0, x_min, y_low, x_max, y_low, hx_fin_wall[49][5]};
  hx_fin_wall[50] = {0, x_min, y_high, x_max, y_high, hx_fin_wall[50][5]};
  std::vector<EdgePoint> left, right;
  // Without an extent nothing is gathered; both edges stay empty, so the lists go out as zeros
  // with a count of 0.
  for (int j = 1; j <= points && any; ++j) {
    if (hx_point_flags[static_cast<std::size_t>(j)]) continue;
    const auto& p = hx_point_rows[static_cast<std::size_t>(j)];
    if (p[1] < y_low - 0.01 || p[1] > y_high + 0.01) continue;
    if (std::abs(p[0] - x_min) < 0.1) left.push_back({p[0], p[1]});
    if (std::abs(p[0] - x_max) < 0.1) right.push_back({p[0], p[1]});
  }
  // Past 48 points an edge would run into rows 49 and 50 and the count slot. Rows 49 and 50 are
  // already rewritten here; rows 1 to 48, the lists and the script arrays keep their previous
  // content.
  if (left.size() > kEdgeLimit || right.size() > kEdgeLimit) {
    Write_Message(scr_dispatch_line,
                  platform::sjis("エラー　フィン壁の節点が多過ぎます（48点まで）　左=") + std::to_string(left.size()) +
                      platform::sjis("　右=") + std::to_string(right.size()));
    return;
  }
  top_point_last(left, y_high);
  top_point_last(right, y_high);
  std::stable_sort(left.begin(), left.end(), [](const EdgePoint& a, const EdgePoint& b) { return a.y < b.y; });
  // The left edge runs upwards and the right edge downwards. Reversing before the stable sort
  // makes right points of equal height come out in reverse mesh order, while equal left points
  // keep mesh order.
  std::reverse(right.begin(), right.end());
  std::stable_sort(right.begin(), right.end(), [](const EdgePoint& a, const EdgePoint& b) { return a.y > b.y; });
  for (std::size_t r = 1; r <= 48; ++r) {
    hx_fin_wall[r][1] = r <= left.size() ? left[r - 1].x : 0;
    hx_fin_wall[r][2] = r <= left.size() ? left[r - 1].y : 0;
    hx_fin_wall[r][3] = r <= right.size() ? right[r - 1].x : 0;
    hx_fin_wall[r][4] = r <= right.size() ? right[r - 1].y : 0;
  }
  hx_wall_left_x = hx_wall_left_y = hx_wall_right_x = hx_wall_right_y = {};
  for (std::size_t k = 1; k <= left.size(); ++k) {
    hx_wall_left_x[k] = left[k - 1].x;
    hx_wall_left_y[k] = left[k - 1].y;
  }
  for (std::size_t k = 1; k <= right.size(); ++k) {
    hx_wall_right_x[k] = right[k - 1].x;
    hx_wall_right_y[k] = right[k - 1].y;
  }
  // Slot 50 is free for the count because the limit above keeps the points within slots 1 to 48.
  hx_wall_left_y[50] = static_cast<double>(left.size());
  hx_wall_right_y[50] = static_cast<double>(right.size());
  copy_to_script_arrays();
}

}  // namespace rv
