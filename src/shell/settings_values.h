// Program-wide values the settings file keeps whose windows are not built yet; the subsystem
// that builds one takes it over.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

// Widths of the launch buttons, the selected launch button, the routine-processing buttons
// and the item column of the parameter table.
extern std::array<std::int32_t, 4> ui_strip_size;
// Axis-marker sizes: rows 0..4 (arrow length, two arc radii, head length, head angle);
// column 0 the current setting, column k the one kept for launch entry k.
extern std::array<std::array<double, 31>, 5> view_axis_marker;
// Registered views 1..30: three angles, focus x, focus y, scale (each x 1000), spare.
extern std::array<std::array<std::int32_t, 7>, 31> view_registered;
// Executable typed for solver family 1..9.
extern std::array<std::string, 10> run_solver_other_path;
// Model values of the heat-exchanger chain.
extern double hx_title_v5, hx_model_spare, hx_ref_temp, hx_heat_solver, hx_heat_solver_ref;
// Folder of the pictures last saved.
extern std::string path_picture_folder;
// The parameter window stays in front of the other windows.
extern bool ui_param_window_on_top;
// The font size last applied (9..14, 10 at start).
extern std::int32_t ui_font_size_applied;

void reset_settings_values();

}  // namespace rv

namespace rv::TForm2 {
// Axis and marker sizes of the script window: the fourth and fifth are the constraint-marker
// width and angle.
extern std::array<std::int32_t, 5> ivb;
}  // namespace rv::TForm2
