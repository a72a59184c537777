#include "params/param_study_state.h"

#include "params/param_file_commands.h"
#include "params/param_window.h"

namespace rv {

ParamCells<double> param_table_basic;
ParamCells<std::uint8_t> param_table_flag;
std::vector<ParamCells<RepeatSetting>> param_repeat;
ParamCells<ParamReference> param_ref_value;
ParamCells<std::array<double, 6>> param_draw_csys;
std::string param_data_file;
double param_file_version = 0;
std::int32_t param_name_choice = -1;
ParamReadMode param_read_mode = ParamReadMode::Normal;

void reset_param_study_state() {
  ui_param_window_on_top = false;
  param_table_basic.assign(kParamTableRows + 1, {});
  param_table_flag.assign(kParamTableRows + 1, {});
  param_repeat.assign(kRepeatPatterns + 1, ParamCells<RepeatSetting>(kParamTableRows + 1));
  param_ref_value.assign(kParamTableRows + 1, {});
  param_draw_csys.assign(kParamTableRows + 1, {});
  param_data_file.clear();
  param_file_version = 0;
  param_name_choice = -1;
  param_read_mode = ParamReadMode::Normal;
  TForm17::kai.fill(0);
  TForm17::kihon_name.clear();
}

}  // namespace rv
