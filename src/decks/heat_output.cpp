// The heat-transfer condition command: an output set of the selected nodes (an empty
// selection is accepted) that the save writes as the heat-transfer conditions of the solver.
#include <cmath>

#include "decks/output_list.h"
#include "decks/solver_code.h"
#include "interpreter/command_routines.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/capacities.h"

namespace rv {

void TForm2::Set_Dennetu_Out(int i) {
  using words::J;
  using words::num;
  if (no_output_file(i)) return;
  move_output_range();
  if (!record_output_set(i, OutputSetOf::Nodes, J("節点_"), scr_field[1])) return;
  Write_Message(i, J("フィン伝熱領域を設定します   出力タイプ= ") + num(current_record_kind()) + J("　　計算ソフトID=") +
                       num(std::lround(res_kind)) + J("    出力記述回数=【") + num(out_set_count) + J("】 上限=【") +
                       num(cap_out_set) + J("】"));
}

}  // namespace rv
