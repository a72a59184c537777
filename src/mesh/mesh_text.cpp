#include "mesh/mesh_text.h"

#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::mesh {

bool en() { return ui_english != 0; }

void say(int i, const std::string& english, const std::string& japanese) {
  TForm2::Write_Message(i, en() ? english : japanese);
}

std::string cell_lower(int c) { return words::lower(scr_field[c]); }
bool cell_empty(int c) { return scr_field[c].empty(); }

std::string real(double value) { return general_real_text(value); }
std::string num(long long value) { return words::num(value); }

bool run_stopped() { return scr_error_stop != 0 || TForm1::Edit11.Visible; }

}  // namespace rv::mesh
