/*
 * Defines the shared result variables with their starting values and can put them back. A snapshot
 * takes the variables at start-up; reset_result_state restores it and then resets the OpenFOAM
 * reader's own state.
 */
#include "results/result_state.h"

#include "results/openfoam_result.h"
#include "shell/start_values.h"

namespace rv {

std::string path_result_folder;
std::uint8_t res_shell_layers = 0;
std::uint8_t res_has_principal = 0;
std::vector<std::uint8_t> res_node_family;
double res_deform_scale = 10.0;
bool res_deform_button_down = false;
bool res_contour_shown = false;
int res_rank_shown = 0;
std::string res_last_error_english, res_last_error_japanese;

}  // namespace rv

namespace rv::TForm11 {

std::vector<std::int32_t> data_iter(1, 0);
std::vector<results::FrdStepStart> step_start(1);
std::int32_t iter_before = 0;
std::int32_t iter_current = -1;
std::int32_t iter_previous = -1;

}  // namespace rv::TForm11

namespace rv {

namespace {

// Must stay below the definitions above: objects in one source file are initialised in order, so
// here they already hold their starting values. A new variable has to be listed here to be reset.
const StartValues kResultStateStart(path_result_folder, res_shell_layers, res_has_principal,
                                    res_node_family, res_deform_scale, res_deform_button_down,
                                    res_contour_shown, res_rank_shown, res_last_error_english,
                                    res_last_error_japanese, TForm11::data_iter,
                                    TForm11::step_start, TForm11::iter_before,
                                    TForm11::iter_current, TForm11::iter_previous);

}  // namespace

void reset_result_state() {
  kResultStateStart.restore();
  TForm6::reset_openfoam_result();
}

}  // namespace rv
