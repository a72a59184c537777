// Reset and end of a script run.
#pragma once

namespace rv::TForm2 {

// Full reset before a run (or before a result or deck is loaded): empties the model tables
// and puts the run state back to its start values. set_combo also stamps the start time.
void Trace_Shokica(bool set_combo);
// Light reset before the routine pre/post script runs on the model already there.
void Trace_Shokica_prepost();
// Closes every run: releases the block and loop state.
void Trace_end();

}  // namespace rv::TForm2
