// The input coordinate system of script commands: Cartesian, or a cylindrical system (r, θ in
// degrees, z) with its own origin and rotations; the numbered table of every cylindrical or
// spherical definition; the conversions between the current system and global coordinates;
// and the two switches that steer the node fills (interpolated components, shortest way).
#pragma once

#include <array>
#include <cstdint>

namespace rv {

// The input coordinate system: kind 0 Cartesian, 11 cylindrical, 12 spherical; origin and
// rotation angles about x, y and z in degrees. The coordinate-system commands set it; a run
// starts Cartesian.
struct InputSystem {
  double kind = 0;
  std::array<double, 3> origin{};
  std::array<double, 3> angle{};
};
extern InputSystem scr_csys;

// Result of the last conversion between global and current-system coordinates: entries 1
// to 3 (entry 0 unused).
extern std::array<double, 9> scr_csys_out;

// Numbered definitions: rows 1 to kCsysRows of scr_csys_table hold a copy of scr_csys at
// each definition; scr_csys_count counts the definitions, also those past the last row.
constexpr std::int32_t kCsysRows = 3200;
extern std::int32_t scr_csys_count;
extern std::array<InputSystem, kCsysRows + 1> scr_csys_table;
// Range of numbered systems the main window draws.
extern std::int32_t view_csys_first, view_csys_last;

// Components x, y, z (entries 1 to 3) that the next node fill interpolates.
extern std::array<std::int32_t, 4> scr_fill_axis;

// Start values of a run: Cartesian, no numbered system, range 1 to 1, all fill components.
void reset_input_systems();

}  // namespace rv

namespace rv::TForm2 {

// Global coordinates of the point (r, θ in degrees, z) of the current system, into
// scr_csys_out, whatever the kind of the system.
void Define_xyz(double r, double the, double z);
// In a cylindrical system: r, θ (degrees, -180 to 180) and z of the global point, into
// scr_csys_out; in any other system the global point unchanged. Always true.
bool Define_r_the(double x, double y, double z);

// The coordinate-system commands (declared with the command routines): Set_Entou_2,
// Set_Entou, Set_kyuu, Set_Tuujyou, Define_short, Set_Hokan_Z.

}  // namespace rv::TForm2
