/*
 * Resets the deck state through each owner's own function; the full reset also abandons pending
 * deck files, by way of begin_save().
 */
#include "decks/decks_reset.h"

#include "decks/deck_file.h"
#include "decks/output_list.h"
#include "decks/batch_slots.h"
#include "decks/solver_code.h"
#include "decks/solver_command.h"
#include "decks/view_run_commands.h"

namespace rv {

void reset_decks() {
  reset_output_tables();
  out_text_file.begin_save();
  reset_solver_code();
  reset_batch_slots();
  reset_solver_command();
  reset_view_run_commands();
}

void start_decks_run() { start_output_tables_for_run(); }

}  // namespace rv
