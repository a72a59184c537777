// The two command dispatchers: a tokenized statement reaches its command routine by its
// Japanese or English command word. Each dispatcher hands a word it does not know to the
// other one, so both languages' words work in either interface language.
#pragma once

namespace rv {

// Line index of the statement the dispatchers are running, for routines that get no line.
extern int scr_dispatch_line;
// Puts the dispatchers' values back to their start values.
void reset_dispatch();

}  // namespace rv

namespace rv::TForm16 {

// English words first. Returns the index of the last line the statement consumed.
int Baai_wake_eng(int i);
// Japanese words first; `first` is true when the run loop calls it. Returns -10 after the
// unknown-word error (first false).
int Baai_wake_jap(int i, bool first);
// After a run: true when the node and element counts are both below cap_count - 1;
// otherwise elem_count becomes 0 and the result is false.
bool elem_node_sakusei();

}  // namespace rv::TForm16
