// Commands that prepare a script for parameter studies: the parameter-file command (the
// suffix of the parameter file saved beside every deck), the parameter-change command (one
// row of the parameter table) and the parameter-warning command (a reference value per
// parameter). The parameter window, the saves and the legend read these tables after a run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rv {

// ---- parameter-file names ----
// Suffix of the parameter file of the current script ("_param.txt"); the parameter file of
// a deck is the deck name without its extension followed by it. Only bare file-name suffixes
// are ever stored.
extern std::string param_file_path;
// The previous suffix: an older parameter file of the same deck (extension letters in upper
// case when the save is to keep it).
extern std::string param_sub_file_path;
// Set by "値設定" (values pushed into the script without a rerun): filters that compute
// a range from script values take the initial-value forms ("..._shoki"); cleared by a run.
extern bool param_values_set;

// The parameter file belonging to deck `deck_path` for a stored suffix; empty when the
// suffix is not a bare file-name suffix (so nothing outside the deck's folder is named).
std::string parameter_file_of_deck(const std::string& deck_path, const std::string& suffix);

// True for a text that can only name a file beside the deck: no folder separators, drive
// colons, "..", control characters or characters a file name cannot hold.
bool is_bare_file_suffix(const std::string& text);

// ---- parameter table (rows 1 to param_table_rows; names in param_table_name) ----
constexpr int kParamTablePositions = 10;
constexpr int kParamDrawSettings = 8;
// Value of the parameter of each position when its row was defined: [row][1..10].
extern std::vector<std::array<double, kParamTablePositions + 1>> param_table_value;
// Item count of each row; slot 0 the largest item count of any row.
extern std::vector<double> param_table_items;
// The key texts of the rows are the items of the main window's key box TForm1::para_combo
// (item 0 a single blank, item r the key of row r).
// Drawing settings of the parameter-region drawing per row and position.
extern std::vector<std::array<std::array<double, kParamDrawSettings>, kParamTablePositions + 1>> param_draw_setting;
extern std::vector<std::array<std::string, kParamTablePositions + 1>> param_draw_text;

// ---- parameter warnings (entries 1 to param_subst_count) ----
constexpr int kParamWarnings = 110;
extern std::int32_t param_subst_count;
extern std::vector<std::string> param_subst_name;  // lower case
extern std::vector<double> param_subst_value;      // reference value

// Empties every table above (run start and program start).
void reset_parameter_commands();

}  // namespace rv

namespace rv::TForm2 {

// Declared with the other command routines:
//   void Define_param(int i);          parameter-file command
//   void Set_Combob(int i, int kx);    parameter-change command, item count kx
//   void Set_Combobx(int i);           parameter change with the item count in its word
//   void Set_Tikan(int i);             parameter-warning command

}  // namespace rv::TForm2
