// Helpers of the tests of loops, IF statements, text items and the parameter commands:
// script values put straight into their tables, statements put straight into the fields,
// and scripts run with values prepared after the run reset.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "interpreter/run_loop.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter_test_support.h"
#include "platform/encoding.h"

namespace rv {

class ValuesTest : public InterpreterTest {
 protected:
  // Writes the script and resets the run, so that values can be put in before it runs.
  void prepare(const std::vector<std::string>& utf8_lines) { prepare_run(utf8_lines); }
  int run_prepared() { return TForm2::Trace_memo(); }

  static std::int32_t var(const std::string& name, double value) {
    if (const std::int32_t k = find_variable(name); k > 0) {
      var_value[k] = value;
      return k;
    }
    return add_variable(name, value, ScriptPlace{1, 1, 1});
  }
  static double value_of(const std::string& name) {
    const std::int32_t k = find_variable(name);
    EXPECT_GT(k, 0) << name;
    return k > 0 ? var_value[k] : 0.0;
  }
  static void param(const std::string& name, double value, int line = 3) {
    if (param_name.size() <= static_cast<std::size_t>(param_count) + 1) reset_script_parameters();
    ++param_count;
    param_name[param_count] = name;
    param_value[param_count] = value;
    param_def_at[param_count] = ScriptPlace{line, 1, 1};
    param_names_changed();
  }
  static std::int32_t array(const std::string& name, std::initializer_list<std::int32_t> sizes) {
    const std::int32_t k = ++var_array_count;
    var_array_name[k] = name;
    ScriptArrayDims dims;
    int d = 0;
    for (const std::int32_t s : sizes) dims.size[++d] = s;
    dims.dims = d;
    var_array_dims[k] = dims;
    var_array_value[k].assign(kArrayLastPosition + 1, 0.0);
    return k;
  }
  // Cells of the current statement from UTF-8 texts, the rest emptied.
  static void fields(std::initializer_list<std::string> cells) {
    for (auto& cell : scr_field) cell.clear();
    int c = 0;
    for (const std::string& cell : cells) scr_field[c++] = platform::sjis(cell);
  }
  static bool has_message(const std::string& utf8) { return find_message(utf8) >= 0; }
};

}  // namespace rv
