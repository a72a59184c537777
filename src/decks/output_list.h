// Output list state beyond the records themselves (interpreter/output_records.h): the output
// files and their record ranges, the output texts, the output sets, the card tables, the digit
// settings, the values of the node or element whose card is being written and the constraint
// list. Output commands fill it while a script runs; saving replays it into the decks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/command_line.h"    // out_file_name: deck path per output file
#include "interpreter/output_records.h"  // out_list, out_count, the counters, digit triples

namespace rv {

// ---- output files ----
// First and last record of the output list per output file 1 and 2 (entry 3 takes the
// "next file begins" mark of file 2 and is never replayed).
struct OutputFileRange {
  std::int32_t first = 1;
  std::int32_t last = 0;
};
extern std::array<OutputFileRange, 4> out_file_range;
// The deck file name of output file i ends with run_deck_stem[i] + run_deck_ext.
extern std::array<std::string, 3> run_deck_stem;
extern std::string run_deck_ext;  // with its period: ".nas", ".inp" ...

// ---- output texts ----
constexpr std::int32_t cap_out_text = 25000;
extern std::vector<std::string> out_text;  // entries 1 to cap_out_text, made up to the highest one stored

// ---- output sets ----
// Column s of out_member (shell/model_tables.h) is the member byte of output set s.
struct OutputSetInfo {
  std::int32_t msg_count = 0;  // scr_msg_count when the set was defined
  std::int32_t kind = 0;       // kind of its record
  std::int32_t line = 0;       // script line
  bool of_nodes = false;       // members are node slots (else element slots)
};
extern std::vector<OutputSetInfo> out_set_info;  // rows 1 to cap_out_set
// Node output format: piece 0 before the number, 1 number-x, 2 x-y, 3 y-z, 4 after z.
using NodeFormat = std::array<std::string, 5>;
extern std::vector<NodeFormat> out_user_format;  // rows 1 to cap_out_set

// ---- card tables ----
// Template text of every card statement, entries 1 to out_card_text_limit(), indexed by
// out_card_line_count. Room for 8,000 entries, or for six cards of every output set when
// the output-set capacity asks for more.
extern std::vector<std::string> out_card_text;
std::int32_t out_card_text_limit();
extern std::int32_t out_card_group_count;  // card groups (card-1 statements) so far
// Byte c (1 to 6) of row g is 1 when card c of group g was accepted. Rows 1 to cap_out_set.
using CardFlags = std::array<std::uint8_t, 7>;
extern std::vector<CardFlags> out_card_flags;
extern std::int32_t out_node_card_last;  // last card number of the current node card group
extern std::int32_t out_elem_card_last;  // ... of the current element card group
extern std::int32_t out_after_boundary;  // 1 after a "*bound..." keyword line, 0 after another

// ---- digit settings (out_real_digits, out_exp_digits, out_int_digits: output_records.h) ----
extern double out_zero_below;  // node coordinates below it are written as 0 (0: off)

// ---- the node or element whose card is being written ----
// out_card_node, out_card_elem, out_card_prop, out_card_mat, out_card_type, out_card_nodes
// live in interpreter/text_items.h; the node's coordinates in scr_csys_out [1..3].
extern double out_card_temp;                           // its temperature
extern std::array<double, 4> out_card_disp;            // [1..3] its displacement
extern std::array<std::int32_t, 11> out_card_elem_nodes;  // [1..10] node numbers of the element

// ---- constraint list ----
// Kept in a table of its own, so that reading results never overwrites it.
struct NodeConstraint {
  std::int32_t node = 0;  // node number
  std::int32_t code = 0;  // decimal digits 1 to 6: constrained degrees of freedom
};
extern std::vector<NodeConstraint> node_constraint;  // entries 1 to node_constraint_count
extern std::int32_t node_constraint_count;
std::int32_t node_constraint_limit();  // one entry per node slot

// Kind of the record just accepted (record out_count); 0 when there is none.
std::int32_t current_record_kind();

// ---- what a record kind does at save ----
// True when a record of the kind writes lines into the deck (so the replay opens the deck
// first). Heat-transfer conditions write into the deck for the NISA, NEi Nastran and ANSYS
// codes only (code: the solver code at save).
bool kind_writes_lines(std::int32_t kind, double code);
// True for the kinds that define an output set (advance out_set_count at save).
bool kind_defines_set(std::int32_t kind);

// ---- rules shared by the output commands ----
// Without a solver command (out_file_count 0) writes "Solver is not defined yet" against line
// i and returns true: the command then does nothing more.
bool no_output_file(int i);
// The accepted statement (record out_count) ends the current output file's range; the next
// file begins after it.
void move_output_range();
// Output set out_set_count: copies byte [2] of node_flag (node set) or elem_flag (element
// set) of every slot into its out_member column, adds the list entry "<set> <prefix><word>
// <item without quotes and blanks>" to TForm1::Combo_OUT and writes its out_set_info row.
// False after an error message when the set number is outside 1 .. cap_out_set.
enum class OutputSetOf { Nodes, Elements };
bool record_output_set(int i, OutputSetOf of, const std::string& word_prefix,
                       const std::string& item);
// Start values at run start (the parts the interpreter's run start resets) and at program
// start (everything).
void start_output_tables_for_run();
void reset_output_tables();

}  // namespace rv

namespace rv::TForm2 {
// Appends every selected node (byte [2] of node_flag), in slot order, to the constraint list
// with the code (the constraint command's step, shared with the node card command). False
// after an error message against line i when the list is full.
bool set_kousoku_xyz(int i, std::int32_t code);
}  // namespace rv::TForm2
