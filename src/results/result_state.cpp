#include "results/result_state.h"

#include "results/openfoam_result.h"

namespace rv {

std::string path_result_folder;
std::uint8_t res_shell_layers = 0;
std::uint8_t res_has_principal = 0;
std::vector<std::uint8_t> res_node_family;
constexpr double kDeformScaleStart = 10.0;
double res_deform_scale = kDeformScaleStart;
bool res_deform_button_down = false;
bool res_contour_shown = false;
int res_rank_shown = 0;
std::string res_last_error_english, res_last_error_japanese;

void reset_result_state() {
  path_result_folder.clear();
  res_shell_layers = 0;
  res_has_principal = 0;
  res_node_family.clear();
  res_deform_scale = kDeformScaleStart;
  res_deform_button_down = false;
  res_contour_shown = false;
  res_rank_shown = 0;
  res_last_error_english.clear();
  res_last_error_japanese.clear();
  TForm11::data_iter.assign(1, 0);
  TForm11::step_start.assign(1, {});
  TForm11::iter_before = 0;
  TForm11::iter_current = -1;
  TForm11::iter_previous = -1;
  TForm6::reset_openfoam_result();
}

}  // namespace rv

namespace rv::TForm11 {

std::vector<std::int32_t> data_iter(1, 0);
std::vector<results::FrdStepStart> step_start(1);
std::int32_t iter_before = 0;
std::int32_t iter_current = -1;
std::int32_t iter_previous = -1;

}  // namespace rv::TForm11
