#include "interpreter/pending_services.h"

#include "decks/deck_writers.h"
#include "heat_exchanger/import_panel.h"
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




// The join of two exchanger halves in one body is not built yet: the placement is refused and
// the current half stays as it was.
bool TForm4::Buffa_out_ittai(bool, int) {
  platform::message_box(platform::cp932_to_utf8(words::J("一体結合（取込パネル「一体」）は、まだ作られていません。「分離」を選んで下さい")));
  return false;
}


}  // namespace rv
