// Run entries: the Start button and the other entries that run the registered scripts
// (one script, the scripts of slots 1 to 3 in a row, or the slot-6 pre/post script).
#pragma once

namespace rv::TForm2 {

// The Start button.
void Sakusei_StartClick();
// True, after telling the user, when the edited script must be saved before it runs.
bool Henka_keikoku();
// The quit limit of a provisional run from the two digit boxes.
void set_karix();
// The outer run entry.
void Macro_jikkou_0();
// The run: reset, the scripts, run end and totals. Returns the number of script lines read.
int Macro_jikkou();

}  // namespace rv::TForm2
