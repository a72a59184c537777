// Start values of the solver-deck state: program start and run start.
#pragma once

namespace rv {

// Everything of the solver decks back to its start value (program start, tests).
void reset_decks();
// What a run start resets: the output tables, the ranges and the deck stems.
void start_decks_run();

}  // namespace rv
