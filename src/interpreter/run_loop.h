// The run loop: walks the script in the editor line by line, handles the block words
// (IF blocks, jumps to labels, end, quit, loop words, reading another script file) and hands
// every other statement to the dispatcher of the current language.
#pragma once

#include <string>

namespace rv {

// True when the last call of the run loop ended at the script's "end" line (not by an error,
// a stop or a missing "end").
extern bool scr_end_reached;
// Puts the run loop's values back to their start values.
void reset_run_loop();

}  // namespace rv

namespace rv::TForm2 {

// Runs the editor's script; returns the number of script lines read (see the run totals).
int Trace_memo();
// Writes the jump message of the goto line i and returns its label (cell 1).
std::string set_jumpbuf(int i);

}  // namespace rv::TForm2

namespace rv::TForm4 {

// The run loop of the slot-6 pre/post script (the routine-processing strip).
void Trace_Memo_4(bool flag);

}  // namespace rv::TForm4
