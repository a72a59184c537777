/*
 * Keeps the script parameters in parallel tables and finds them by name through one shared index.
 * The main tables have no slots until reset_script_parameters sizes them from cap_param, so it
 * must run before a parameter is stored.
 */
#include "interpreter/script_parameters.h"

#include "interpreter/expression_name_index.h"
#include "interpreter/script_variables.h"
#include "shell/capacities.h"
#include "shell/refill.h"

namespace rv {

std::int32_t param_count = 0;
std::vector<std::string> param_name;
std::vector<double> param_value;
std::vector<ScriptPlace> param_def_at;
std::vector<std::uint8_t> param_changed;
std::vector<std::uint8_t> param_in_table;
std::vector<double> param_value_saved;
std::int32_t param_reset_count = 0;

std::int32_t param_file_count = 0;
std::vector<std::string> param_file_name(1);
std::vector<double> param_file_value(1);

std::int32_t param_table_rows = 0;
std::vector<std::array<std::string, 11>> param_table_name(kParamTableRows + 1);

namespace {
ScriptNameIndex param_index;
}  // namespace

std::int32_t find_parameter(std::string_view name) {
  // With no parameters the index is not consulted, which also covers tables not yet sized.
  if (param_count <= 0) return 0;
  return param_index.find(name, param_name, param_count);
}

std::int32_t find_parameter(std::string_view name, NameSlotMemo& memo) {
  if (param_count <= 0) return 0;
  return param_index.find(name, param_name, param_count, memo);
}

void param_names_changed() { param_index.invalidate(); }

void reset_script_parameters() {
  // With cap_param = 100 this makes 121 slots: 0 unused, 1 to 100 for parameters, 101 to 120 for
  // reset copies.
  const auto n = static_cast<std::size_t>(std::max<std::int32_t>(cap_param, 1)) + kParamResetCopies + 1;
  param_count = 0;
  param_reset_count = 0;
  refill(param_name, n, std::string());
  refill(param_value, n, 0.0);
  refill(param_def_at, n, ScriptPlace{});
  refill(param_changed, n, 0);
  refill(param_in_table, n, 0);
  refill(param_value_saved, n, 0.0);
  param_file_count = 0;
  refill(param_file_name, 1, std::string());
  refill(param_file_value, 1, 0.0);
  param_table_rows = 0;
  refill(param_table_name, kParamTableRows + 1, {});
  // The names were replaced behind the index, so it must be dropped.
  param_index.invalidate();
}

void TForm2::jyousuu_shokika_para() {
  for (std::int32_t k = 1; k <= param_count; ++k) {
    for (std::int32_t r = 1; r <= param_reset_count; ++r) {
      // Copies are compared in order of creation, so the last one with an equal name decides the
      // value.
      const std::size_t copy = static_cast<std::size_t>(cap_param) + r;
      if (copy < param_name.size() && param_name[k] == param_name[copy]) param_value[k] = param_value[copy];
    }
  }
}

}  // namespace rv
