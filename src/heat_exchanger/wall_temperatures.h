// Temperatures of the heat-exchanger model that the heat-transfer writers read: the wall
// temperature at a height on either side wall, and the group temperatures of the design rows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rv {

// Wall temperature profiles of side 8 ([0], smaller x) and side 9 ([1]): points 1 .. n of
// heights and temperatures at [1 .. n]; empty until the profiles are built.
extern std::array<std::vector<double>, 2> hx_wall_profile_y, hx_wall_profile_t;
void reset_wall_temperatures();

}  // namespace rv

namespace rv::TForm1 {

// The profile lookup of side 8 (hida_x) and side 9 (migi_x) at height y.
double define_Kondo_hida_x(double y);
double define_Kondo_migi_x(double y);
// The left and the right wall temperature at height y: when node 1 lies at x >= 0 (an absent
// node counts as x = 0) the left wall reads side 9 and the right wall side 8, else the reverse.
double define_Kondo_hida(double y);
double define_Kondo_migi(double y);

}  // namespace rv::TForm1

namespace rv::TForm4 {

// The kj-th smallest distinct temperature of group kind m (3 or 4) over the group's design
// rows (hx_count_1 rows for 3, hx_count_2 for 4), taken only while it is not above 100;
// -200 when there is none.
double set_qondo(std::int32_t kj, std::int32_t m);

}  // namespace rv::TForm4
