// State of the parameter studies beside the parameter table of the interpreter: the basic
// values and change flags of the table cells, the repeat settings, the reference values of the
// comparison, the undo history of pushes and the parameter-file bookkeeping.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/parameter_commands.h"  // kParamTablePositions
#include "interpreter/script_parameters.h"   // kParamTableRows

namespace rv {

constexpr int kRepeatPatterns = 5;

// Per table cell: [row 1..100][column 1..10].
template <typename T>
using ParamCells = std::vector<std::array<T, kParamTablePositions + 1>>;

extern ParamCells<double> param_table_basic;        // basic (start) values of repeated runs
extern ParamCells<std::uint8_t> param_table_flag;   // pushed value differs from the last run's

// One repeat setting of a cell and pattern: count plus mode / 10, entered value, order.
struct RepeatSetting {
  double count_mode = 0;
  double value = 0;
  double order = 0;
};
// [pattern 1..5][row 1..100][column 1..10]
extern std::vector<ParamCells<RepeatSetting>> param_repeat;

// Reference values of the comparison: basis (snapshot of the current settings) and the value
// every check compares with.
struct ParamReference {
  double basis = 0;
  double compare = 0;
};
extern ParamCells<ParamReference> param_ref_value;

// The input coordinate system (origin x, y, z, rotations about x, y, z) kept with a
// cylindrical drawing setting of a cell.
extern ParamCells<std::array<double, 6>> param_draw_csys;

// The data file of the study, written into the parameter file (never set by this version).
extern std::string param_data_file;
// Version number of the parameter file read last (its absolute value after the read).
extern double param_file_version;
// Derived-name choice of the repeated runs (-1: none chosen).
extern std::int32_t param_name_choice;

// How a parameter file is read: normal, keeping the current script, or as a reference of the
// comparison (its values go to the reference values only).
enum class ParamReadMode { Normal, KeepScript, Comparison };
extern ParamReadMode param_read_mode;

// Program start: everything empty.
void reset_param_study_state();

}  // namespace rv
