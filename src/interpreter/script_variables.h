// Script variables: named reals a script sets and every expression reads back by name,
// the variable command and the shared name lookup over every name table of the interpreter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/expression_name_index.h"
#include "interpreter/run_messages.h"

namespace rv {

// Variables 1 to var_count; the tables hold cap_var + 1 slots (slot 0 unused). A new
// variable is accepted only while var_count + 1 stays below cap_var.
extern std::int32_t var_count;
extern std::vector<std::string> var_name;      // as written
extern std::vector<double> var_value;
extern std::vector<ScriptPlace> var_def_at;    // line and file of the last store

// Names compare without regard to the case of A to Z.
bool same_name(std::string_view a, std::string_view b);
// A name beginning with n, k, i, j or m (either case) names a whole number.
bool is_integer_name(std::string_view name);

// Slot of the variable `name` (first match in table order), 0 when there is none.
std::int32_t find_variable(std::string_view name);
// The same, answered from the caller's memo while it holds (see ScriptNameIndex).
std::int32_t find_variable(std::string_view name, NameSlotMemo& memo);
// Appends a variable; its slot, or 0 when the table is full (nothing changed).
std::int32_t add_variable(const std::string& name, double value, ScriptPlace at);
// Code that writes var_name or var_count other than through add_variable (a parameter file
// that replaces the table) calls this afterwards.
void var_names_changed();

// The place a store at line index i records: |i|, the current slot and script file.
ScriptPlace place_of_line(int i);

// The value of an assignment's value text (field 2 of the statement).
double assignment_value(int i, const std::string& text);

// A value text that ends in one of * / + - ^ > or whose round brackets do not balance in
// number: refused by the variable, parameter and array-element commands.
bool value_text_broken(const std::string& text);

// The file name (no folder, no extension) of script file number `file` of the run.
std::string script_file_name(std::int32_t file);

// Empty table (run start and program start).
void reset_script_variables();

// The script values a run starts without: variables, arrays, reset copies of parameters,
// the table-file flag; n_tempj back to 1.
void start_run_script_values();
// Every table of script values empty (program start).
void reset_script_values();
// Script parameters and parameter-file values dropped before a run (all run modes but the
// routine-processing script of slot 6).
void drop_script_parameters();

}  // namespace rv

namespace rv::TForm2 {

// Index of buf in the table of kind kx, 0 when absent:
//  0 parameters; -1 parameters, then the parameter-file names (10000 + index there);
//  1 / 2 parameter-table cells (column / row); 3 variables; 4 arrays; 5 open loop counters.
std::int32_t jtarget_j(const std::string& buf, int kx);

// A table file was read in this run (cleared by the run reset).
extern bool table_read;

}  // namespace rv::TForm2

namespace rv::TForm3 {

// Give the variables named like the counter of loop level `level` its present value: _c
// when the level opens (also sets or clears scr_loop_var_flag), _k on each further pass.
void set_hensuu_to_futeisuu_c(int level);
void set_hensuu_to_futeisuu_k(int level);

}  // namespace rv::TForm3

namespace rv::TForm4 {

// Sets the variable "kais" to kai (pass number of a repeated node copy).
void Set_hensuu_kai(int i, int kai);

}  // namespace rv::TForm4

namespace rv::TForm5 {

// Row k of the tables read from a table file whose two ids are id1 and id2; 0 for none.
std::int32_t tid12_to_k(int i, double id1, double id2);

}  // namespace rv::TForm5
