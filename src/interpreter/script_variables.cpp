/*
 * Keeps the script variables in three parallel tables that share one 1-based slot number, so 0 can
 * mean "not found" in the lookups. add_variable fills the next slot, and both find_variable forms
 * search through var_index, which has to be invalidated when names are replaced or the count goes
 * back to zero. jtarget_j puts one lookup in front of the parameter, table-cell, variable, array
 * and loop-counter names. An open loop writes its present value into variables of the same name
 * through store_loop_value. The reset functions differ in how much they empty, from the variables
 * alone to all script values.
 */
#include "interpreter/script_variables.h"

#include "interpreter/builtin_values.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "interpreter/builtin_values.h"
#include "interpreter/expression.h"
#include "interpreter/expression_name_index.h"
#include "interpreter/named_values.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "platform/encoding.h"
#include "shell/capacities.h"
#include "platform/letter_case.h"
#include "shell/refill.h"

namespace rv {

std::int32_t var_count = 0;
std::vector<std::string> var_name;
std::vector<double> var_value;
std::vector<ScriptPlace> var_def_at;

namespace TForm2 {
bool table_read = false;
}

namespace {

ScriptNameIndex var_index;

void size_variable_tables() {
  // A cap_var below 1 counts as 1. With cap_var 200 the tables get 201 elements, so index 200 is
  // still valid.
  const auto n = static_cast<std::size_t>(std::max<std::int32_t>(cap_var, 1)) + 1;
  // The size of var_name stands for all three tables, so they must be resized together.
  if (var_name.size() == n) return;
  var_name.resize(n);
  var_value.resize(n);
  var_def_at.resize(n);
}

}  // namespace

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    const auto ca = static_cast<unsigned char>(a[k]);
    const auto cb = static_cast<unsigned char>(b[k]);
    // The second byte of a double-byte character can have the value of an ASCII letter. Bytes 83
    // 41 and 83 61 are two different characters, and folding the case of 41 and 61 would make them
    // equal.
    if (platform::is_cp932_lead(ca) && k + 1 < a.size()) {  // double-byte characters: exact
      if (ca != cb || a[k + 1] != b[k + 1]) return false;
      ++k;
      continue;
    }
    if (platform::lower_letter(ca) != platform::lower_letter(cb)) return false;
  }
  return true;
}

bool is_integer_name(std::string_view name) {
  if (name.empty()) return false;
  const char c = static_cast<char>(platform::lower_letter(static_cast<unsigned char>(name[0])));
  return c == 'n' || c == 'k' || c == 'i' || c == 'j' || c == 'm';
}

std::int32_t find_variable(std::string_view name) {
  if (var_count <= 0) return 0;
  return var_index.find(name, var_name, var_count);
}

std::int32_t find_variable(std::string_view name, NameSlotMemo& memo) {
  if (var_count <= 0) return 0;
  return var_index.find(name, var_name, var_count, memo);
}

std::int32_t add_variable(const std::string& name, double value, ScriptPlace at) {
  size_variable_tables();
  // With cap_var 10, a count of 8 still gives slot 9, while a count of 9 is refused because 9 + 1
  // reaches the limit.
  if (var_count + 1 >= cap_var) return 0;
  ++var_count;
  var_name[var_count] = name;
  var_value[var_count] = value;
  var_def_at[var_count] = at;
  return var_count;
}

void var_names_changed() { var_index.invalidate(); }

ScriptPlace place_of_line(int i) { return ScriptPlace{std::abs(i), scr_slot, scr_file_count}; }

// A built-in value named by item 2 first (its note waits in TForm4::buf_atai while
// scr_value_fn_hit is set); otherwise the value text is an expression.
double assignment_value(int i, const std::string& text) {
  const double value = TForm4::define_atai(i);
  return scr_value_fn_hit ? value : TForm2::Buf_To_Float(i, text);
}

void reset_script_variables() {
  var_count = 0;
  refill(var_name, static_cast<std::size_t>(std::max<std::int32_t>(cap_var, 1)) + 1, std::string());
  refill(var_value, var_name.size(), 0.0);
  refill(var_def_at, var_name.size(), ScriptPlace{});
  var_index.invalidate();
  TForm2::table_read = false;
}

void start_run_script_values() {
  // Setting the count to zero is enough here: old names and values stay in their slots until
  // add_variable overwrites them. The index must be invalidated along with it, as the same slots
  // will soon hold other names.
  var_count = 0;
  var_index.invalidate();
  reset_script_arrays();
  param_reset_count = 0;
  TForm2::table_read = false;
  scr_n_tempj = 1;
}

void reset_script_values() {
  reset_script_variables();
  reset_script_arrays();
  reset_script_parameters();
  scr_n_tempj = 1;
}

void drop_script_parameters() {
  param_count = 0;
  param_file_count = 0;
  param_names_changed();
}

std::int32_t TForm2::jtarget_j(const std::string& buf, int kx) {
  switch (kx) {
    case 0: return find_parameter(buf);
    case -1: {
      if (const std::int32_t k = find_parameter(buf)) return k;
      // The 10000 offset lets the caller tell a parameter-file name from a parameter slot: file
      // name 3 comes back as 10003. Script parameters win when both tables hold the name.
      for (std::int32_t k = 1; k <= param_file_count && k < static_cast<std::int32_t>(param_file_name.size()); ++k)
        if (same_name(param_file_name[k], buf)) return 10000 + k;
      return 0;
    }
    case 1:
    case 2:
      // The search goes down column 1 before it starts column 2, so a name found twice gives the
      // leftmost column, then the topmost row. Empty cells and single blanks are passed over.
      for (int column = 1; column <= 10; ++column) {
        for (std::int32_t row = 1; row <= param_table_rows && row < static_cast<std::int32_t>(param_table_name.size());
             ++row) {
          const std::string& cell = param_table_name[row][column];
          if (cell.empty() || cell == " ") continue;
          if (same_name(cell, buf)) return kx == 1 ? column : row;
        }
      }
      return 0;
    case 3: return find_variable(buf);
    case 4: return find_array(buf, true);
    case 5:
      for (int level = 1; level <= kLoopLevels; ++level)
        if (scr_loop_active[level] && same_name(scr_loop_name[level], buf)) return level;
      return 0;
    default: return 0;
  }
}

namespace {

double loop_variable_value(int level) {
  // The counter is widened to 64 bits before it is multiplied. Counter 3, step 2 and base 10 give
  // 16.
  return static_cast<double>(static_cast<std::int64_t>(scr_loop_counter[level]) * scr_loop_step[level] +
                             scr_loop_base[level]);
}

// Stores the loop level's value into every variable named like its counter; true when
// there was one.
bool store_loop_value(int level) {
  if (level < 1 || level > kLoopLevels) return false;
  bool found = false;
  // The scan goes on after a match, so duplicates of the name in the table all get the value.
  for (std::int32_t k = 1; k <= var_count; ++k) {
    if (same_name(var_name[k], scr_loop_name[level])) {
      var_value[k] = loop_variable_value(level);
      found = true;
    }
  }
  return found;
}

}  // namespace

void TForm3::set_hensuu_to_futeisuu_c(int level) {
  if (level < 1 || level > kLoopLevels) return;
  scr_loop_var_flag[level] = store_loop_value(level);
}

void TForm3::set_hensuu_to_futeisuu_k(int level) { store_loop_value(level); }

std::int32_t TForm5::tid12_to_k(int i, double id1, double id2) {
  // The row count is itself read as a script expression. For k = 3 the two ids compared are
  // table_x[3][1] and table_x[3][2], and they must match exactly, without a tolerance.
  const std::int32_t m = TForm2::Buf_to_Int(i, "table_y[1][2]");
  for (std::int32_t k = 1; k <= m; ++k) {
    const std::string row = "table_x[" + std::to_string(k) + "]";
    if (TForm2::Buf_To_Float(i, row + "[1]") == id1 && TForm2::Buf_To_Float(i, row + "[2]") == id2) return k;
    // An expression error ends the search at once, so the remaining rows are not evaluated after
    // the script has been told to stop.
    if (scr_error_stop) return 0;
  }
  return 0;
}

}  // namespace rv
