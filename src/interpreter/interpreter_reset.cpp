/*
 * Returns the interpreter to its start values by calling the reset routines of its parts in
 * sequence, run state first and dispatch last.
 */
#include "interpreter/interpreter_reset.h"

#include "interpreter/command_line.h"
#include "interpreter/output_records.h"
#include "interpreter/dispatch.h"
#include "interpreter/run_loop.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"

namespace rv {

void reset_interpreter_state() {
  reset_run_state();
  reset_output_list();
  reset_statement_fields();
  reset_run_messages();
  reset_run_loop();
  reset_dispatch();
}

}  // namespace rv
