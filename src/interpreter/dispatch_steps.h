// Steps shared by the English and the Japanese dispatcher: the prologue, the command groups
// decided by an input item, the output records and the commands the dispatchers carry out
// themselves.
#pragma once

#include <string>

namespace rv::dispatch {

// The command word as written and in lower case.
struct Word {
  std::string w;
  std::string lw;
};
Word current_word();

// Lower case of cell c.
std::string cell_lower(int c);

// ---- prologue: each returns true when it has finished the line ----
// A "!" line: its text written after the label (a UTF-8 literal); true for such a line.
bool comment_line(int i, const char* label);
bool blank_word(int i);
void loop_counters();
bool capacity_refused(int i);
// The variable and node words straight to their routines; false for any other word.
bool plain_route(int i, const Word& word);
// One-line IF: true when the line is finished; otherwise `word` holds the command that
// followed "then" (or "else").
bool one_line_if(int i, Word& word);
bool loop_end(int i, const Word& word);

// ---- groups decided by an input item ----
void node_selection_group(int i, int kind, bool head_test);
void node_copy_group(int i, bool head_test);
void mirror_copy_group(int i);
void element_copy_group(int i);

// ---- output commands ----
// The element output kind of cell 1 (and cell 2, 3 for the Japanese variants); 0 when cell 1
// names no element type of that dispatcher.
int element_output_kind(bool japanese);
// Appends the element output record of `kind` and calls its routine.
void element_output(int i, int kind);
// Appends a record; false (after an error message) when the output list is full.
bool append_record(int i, int kind, bool with_place);
bool out_sets_full();

// ---- commands of the dispatchers themselves ----
void user_message(int i);
void output_menu(int i, bool english);
void script_version(int i);
void cylindrical_by_level(int i);
void heat_transfer_output(int i);
void marc_element_output(int i, int kind);
int unknown_word(int i);

}  // namespace rv::dispatch
