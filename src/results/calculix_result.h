// Loading a CalculiX result: the deck beside the .frd gives the model's sets, the .frd its
// nodes, elements and the values of its load steps; a chosen step is read again from where
// the file's step table says it starts.
#pragma once

#include <string>

namespace rv::TForm3 {

// Loads path_data_file (kind 40) with its deck "<name>.inp". False when the deck is missing
// or the result file was refused (the message names file, line and value): the model and
// the result tables are then as they were.
bool Read_Result_CalculiX();

// iter_target -1: first full read (model, every step, step table, step list, result kind);
// 0: full read without recording; k >= 1: re-reads step k into the result tables only.
// False when the file was refused; nothing is changed then.
bool Read_Result_CalculiX_frd(int iter_target);

// The step-reading mode: always one step at a time (false); puts the mode controls of the
// main window in their fixed state.
bool read_all_step_cal();

}  // namespace rv::TForm3

namespace rv::results {

// Reports a reader refusal (both languages, UTF-8) and keeps it in res_last_error_*: in a
// message box on the desktop; as an error of the script line for a read a statement asked
// for, and as an error in the log of a command-line run (either ends the run). `refusal`
// false: a note on a read that was done, reported without stopping a run.
void report_result_error(const std::string& english, const std::string& japanese, bool refusal = true);

}  // namespace rv::results
