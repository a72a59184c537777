// Temperatures of the heat-exchanger model that the heat-transfer writers read: the wall
// temperature at a height on either side wall, and the group temperatures of the design rows.
// The profiles themselves are built by TForm1::Define_kabe_ondo_r (wall_profile_build.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

namespace hx {
constexpr int kProfilePoints = 300;  // points of a wall profile, rows of a side grid
constexpr int kSideGridCols = 11;    // columns of a side grid
}  // namespace hx

// The temperature profile of one side wall: points 1 .. count of a height, a temperature and
// the interpolated scaled coordinate. `usable` is false after a build that found the wall
// neither in the side block nor in the wall grid (or in tables too large for a profile):
// such a profile must not feed a heat-transfer deck.
struct WallProfile {
  std::int32_t count = 0;
  std::array<double, hx::kProfilePoints + 1> y{};
  std::array<float, hx::kProfilePoints + 1> t{}, c{};
  bool usable = true;
  std::string why;  // what made it unusable
};

// Side 8 ([0], smaller x) and side 9 ([1]); empty until the profiles are built.
extern std::array<WallProfile, 2> hx_wall_profiles;
// The structured point grid of each side: rows a = 1 .. 300, columns b = 1 .. 11, (x, y).
using SideGrid = std::array<std::array<std::array<double, 2>, hx::kSideGridCols + 1>, hx::kProfilePoints + 1>;
extern std::array<SideGrid, 2> hx_side_grid;

void reset_wall_temperatures();

namespace hx {
// True when neither profile is marked unusable; otherwise `why` says which and why.
bool wall_profiles_usable(std::string* why = nullptr);
// After a parameter-study run: with companion data loaded, rebuilds the wall profiles for the
// script value "sk_kyori".
void define_wall_temperatures_after_run();
}  // namespace hx

}  // namespace rv

namespace rv::TForm1 {

// The profile lookup of side 8 (hida_x) and side 9 (migi_x) at height y.
double define_Kondo_hida_x(double y);
double define_Kondo_migi_x(double y);
// The left and the right wall temperature at height y: when node 1 lies at x >= 0 (an absent
// node counts as x = 0) the left wall reads side 9 and the right wall side 8, else the reverse.
double define_Kondo_hida(double y);
double define_Kondo_migi(double y);

// Rebuilds the side grids and both wall profiles for walls at distance kyori inside the
// exchanger's outer edges.
void Define_kabe_ondo_r(double kyori);
// Places the points strictly between point (a1, b1) and point (a2, b2) of side s's grid (8 or
// 9) on the segment joining them, the last gap r times the first.
void Grid_fill(int a1, int b1, double r, int s, int b2, int a2);

}  // namespace rv::TForm1

namespace rv::TForm4 {

// The kj-th smallest distinct temperature of group kind m (3 or 4) over the group's design
// rows (hx_count_1 rows for 3, hx_count_2 for 4), taken only while it is not above 100;
// -200 when there is none.
double set_qondo(std::int32_t kj, std::int32_t m);

}  // namespace rv::TForm4
