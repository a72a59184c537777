/*
 * Defines the shared tables of the parameter studies, sized one row larger so that rows count from
 * 1, and returns them to their start values together with the window state and the file commands.
 */
#include "params/param_study_state.h"

#include "params/param_file_commands.h"
#include "params/param_window.h"
#include "shell/start_values.h"

namespace rv {

ParamCells<double> param_table_basic(kParamTableRows + 1);
ParamCells<std::uint8_t> param_table_flag(kParamTableRows + 1);
std::vector<ParamCells<RepeatSetting>> param_repeat(kRepeatPatterns + 1,
                                                    ParamCells<RepeatSetting>(kParamTableRows + 1));
ParamCells<ParamReference> param_ref_value(kParamTableRows + 1);
ParamCells<std::array<double, 6>> param_draw_csys(kParamTableRows + 1);
std::string param_data_file;
double param_file_version = 0;
std::int32_t param_name_choice = -1;
ParamReadMode param_read_mode = ParamReadMode::Normal;

namespace {

// Must stay below the variables it takes, as objects in one file are initialised in order of
// definition. A new state variable has to be listed here to be reset.
const StartValues kParamStudyStart(param_table_basic, param_table_flag, param_repeat,
                                   param_ref_value, param_draw_csys, param_data_file,
                                   param_file_version, param_name_choice, param_read_mode);

}  // namespace

void reset_param_study_state() {
  kParamStudyStart.restore();
  reset_param_window_state();
  TForm17::reset_param_file_commands();
}

}  // namespace rv
