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
  for (auto& cell : scr_field) cell.clear();
  TForm2::use_p = false;
  TForm2::len_buf.fill(0);
  TForm2::clear_run_messages();
  clear_memo_to_vlist(0, kXrefLines, 1, kScriptFiles);
  TForm2::FF.close();
  TForm2::L_OUT.clear();
  cli_end_requested = false;
  scr_log_error.clear();
  scr_end_reached = false;
  scr_dispatch_line = 0;
}

}  // namespace rv
