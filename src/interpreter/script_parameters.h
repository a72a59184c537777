// Script parameters: named values a script declares with a default that an outside value
// (parameter window, parameter file) overrides; the parameter-file list and the parameter
// table that the lookups read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/expression_name_index.h"
#include "interpreter/run_messages.h"

namespace rv {

constexpr int kParamResetCopies = 20;

// Parameters 1 to param_count; slots cap_param + 1 .. cap_param + param_reset_count hold
// the reset copies. Tables of cap_param + kParamResetCopies + 1 slots (slot 0 unused).
extern std::int32_t param_count;
extern std::vector<std::string> param_name;
extern std::vector<double> param_value;
extern std::vector<ScriptPlace> param_def_at;       // line 0: put in from outside
extern std::vector<std::uint8_t> param_changed;     // changed from the parameter table
extern std::vector<std::uint8_t> param_in_table;    // key of the parameter table
// The values at the end of the previous run (held by a repeated-run series while it runs):
// a value pushed from the parameter table is marked changed when it differs from its copy.
extern std::vector<double> param_value_saved;
extern std::int32_t param_reset_count;

// Names and values read from a parameter file, 1 to param_file_count (slot 0 unused).
extern std::int32_t param_file_count;
extern std::vector<std::string> param_file_name;
extern std::vector<double> param_file_value;

// The parameter table: rows 1 to param_table_rows (at most 100), cells 0 to 10 (0: the
// row's occupancy pattern, 1 to 10: parameter names; a single blank is an empty cell).
constexpr int kParamTableRows = 100;
extern std::int32_t param_table_rows;
extern std::vector<std::array<std::string, 11>> param_table_name;

// Slot of parameter `name` among 1..param_count (first match), 0 for none.
std::int32_t find_parameter(std::string_view name);
// The same, answered from the caller's memo while it holds (see ScriptNameIndex).
std::int32_t find_parameter(std::string_view name, NameSlotMemo& memo);
// Code that writes param_name or param_count directly calls this afterwards.
void param_names_changed();

// Empty parameter tables (program start; the run entry clears param_count itself).
void reset_script_parameters();

}  // namespace rv

namespace rv::TForm2 {

// Puts the script's values back into the parameters declared with a reset mark.
void jyousuu_shokika_para();

}  // namespace rv::TForm2
