/*
 * Holds values that the settings reader fills and puts them back to their defaults in one call.
 * The reader mostly writes a value when its cell is readable, so a default survives a missing cell
 * if the reset ran before the reading.
 */
#include "shell/settings_values.h"

namespace rv {

std::array<std::int32_t, 4> ui_strip_size{};
std::array<std::array<double, 31>, 5> view_axis_marker{};
std::array<std::array<std::int32_t, 7>, 31> view_registered{};
std::array<std::string, 10> run_solver_other_path;
double hx_title_v5 = 0, hx_model_spare = 0, hx_ref_temp = 0, hx_heat_solver = 4.0, hx_heat_solver_ref = 4.0;
std::string path_picture_folder;
bool ui_param_window_on_top = false;
std::int32_t ui_font_size_applied = 10;

void reset_settings_values() {
  ui_strip_size = {90, 105, 90, 35};
  for (std::size_t k = 0; k < 31; ++k) {
    view_axis_marker[0][k] = 12;
    // The sizes derive from 12: this one is 4.5, and the next two are 6 and 2.4.
    view_axis_marker[1][k] = 0.375 * 12;
    view_axis_marker[2][k] = 0.5 * 12;
    view_axis_marker[3][k] = 0.2 * 12;
    view_axis_marker[4][k] = 60;
  }
  for (auto& v : view_registered) v.fill(0);
  for (auto& p : run_solver_other_path) p.clear();
  hx_title_v5 = 0;
  hx_model_spare = 0;
  hx_ref_temp = 0;
  hx_heat_solver = 4.0;
  hx_heat_solver_ref = 4.0;
  path_picture_folder.clear();
  ui_param_window_on_top = false;
  ui_font_size_applied = 10;
  TForm2::ivb = {0, 0, 0, 16, 70};
}

}  // namespace rv

namespace rv::TForm2 {
std::array<std::int32_t, 5> ivb{0, 0, 0, 16, 70};
}  // namespace rv::TForm2
