/*
 * Reports a command that cannot run yet and ends the run: the message names the word in field 0
 * and the routine, then both stop flags are raised.
 */
#include "interpreter/pending_services.h"

#include "decks/deck_writers.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"

#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "shell/ui_flags.h"

namespace rv {

namespace pending {

int dispatch_line = 0;

void not_built(int i, const char* routine) {
  using words::J;
  const int line = i < 0 ? -i : i;
  const std::string& word = scr_field[0];
  const std::string text =
      ui_english ? "Error  " + word + "  not built yet (" + routine + ")"
                 : J("エラー　") + word + J("　は、まだ作られていません (not built yet: ") + routine + ")";
  TForm2::Write_Message(line, text);
  scr_error_stop = 1;
  ui_stop = 1;
}

}  // namespace pending

}  // namespace rv
