/*
 * Deletes the selected elements and closes the gaps. set_elem_del is the command: it runs its
 * refusals in turn (empty selection, output already written, element sets in the way, wrong first
 * field) and changes the model only after all have passed. set_elem_del_eokf does the work,
 * filling renumber_table with old to new indices, then moving the rows, then updating the named
 * sets, in that order. It makes none of the command's checks, so another caller must make its own.
 */
#include "mesh/element_delete.h"

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/output_records.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/elem_rows.h"
#include "mesh/mesh_text.h"
#include "mesh/renumber_table.h"
#include "selection/named_sets.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;


// Count and index range of the selection; first and last mean something only when count is above
// 0.
struct Selected {
  std::int32_t count = 0, first = 0, last = 0;
};

Selected selected_elements() {
  Selected s;
  // Elements below the floor are not counted even if flagged, which matches the range that
  // set_elem_del_eokf deletes from.
  for (std::int32_t e = std::max(sel_elem_floor, 1); e <= elem_count; ++e) {
    if (!elem_flag.at(e, 2)) continue;
    if (s.count++ == 0) s.first = e;
    s.last = e;
  }
  return s;
}

// The note (or, returned false, the error) when elements at or below the highest index a set
// command stored would move.
bool sets_allow(int i, const Selected& sel, std::string& note) {
  // With no set defined nothing can be disturbed. Otherwise indices below the first deleted
  // element do not move, so a highest set index of 20 is no obstacle when the deletion starts at
  // 21, and the note just reports it.
  if (set_count <= 0) return true;
  const std::int32_t top = TForm4::set_max[2];
  const std::string range = J("  消去する要素の最小要素番号") + num(sel.first) + J("  消去する要素の最大要素番号") + num(sel.last);
  if (top < sel.first) {
    note = J("　　要素セットで使用された最大要素番号=") + num(top) + range;
    return true;
  }
  // Any non-zero third field accepts the change to the sets; a field that fails to evaluate still
  // stops the command.
  if (mesh::cell_real(i, 3) != 0) return !scr_error_stop;
  say(i, "ERROR ERROR Node Delete must be done befor output Nodes irElements",
      J("エラー 要素セットで使用された要素の削除（入力③が1でエラー回避）　要素セットで使用された最大要素番号=") + num(top) +
          J("  消去要素の最小要素番号") + num(sel.first) + J("  消去要素の最大要素番号") + num(sel.last) + J(" 削除要素数=") +
          num(sel.count));
  return false;
}

}  // namespace

int TForm2::set_elem_del_eokf(int column) {
  const std::int32_t before = elem_count, first = std::max(sel_elem_floor, 1);
  mesh::prepare_renumber_table(before);
  std::vector<std::int32_t> kept;
  for (std::int32_t e = 1; e < first && e <= before; ++e) {
    // Elements below the floor keep their index but lose their selection flag.
    renumber_table.at(e, 2) = e;
    elem_flag.at(e, 2) = 0;
  }
  for (std::int32_t e = first; e <= before; ++e) {
    if (elem_flag.at(e, column)) continue;
    kept.push_back(e);
    // Kept elements close up from first on. With first 3, seven elements and 4 and 6 flagged, 3, 5
    // and 7 become 3, 4 and 5.
    renumber_table.at(e, 2) = first + static_cast<std::int32_t>(kept.size()) - 1;
  }
  // In that example 7 - 2 - 3 gives 2 deleted. When the floor lies beyond the last element the
  // figure goes negative, hence the max on return.
  const auto deleted = static_cast<int>(before - (first - 1) - static_cast<std::int32_t>(kept.size()));
  if (first <= before) mesh::move_elem_rows(first, kept, before, {.label = false, .flags = true, .selection = false});
  // Takes the element count from before the deletion, which elem_count may no longer hold after
  // the rows have moved.
  TForm4::elem_sakujyo_fromset(before, 2);
  return std::max(deleted, 0);
}

void TForm2::set_elem_del(int i) {
  const Selected sel = selected_elements();
  if (sel.count == 0) {
    // A second field of 1 turns an empty selection from an error into a reported skip, so a script
    // can delete whatever happens to be selected.
    if (mesh::cell_real(i, 2) == 1) {
      say(i, "Skip Delete Elements because Number of sellected element=0", J("要素削除処理は、行いません 　選択要素数=0"));
    } else if (!scr_error_stop) {
      say(i, "Error Cannot Delete Elements because Number of sellected element=0   quit delete process require 2'nd input setto 1",
          J("エラー　選択要素数=0　要素削除処理が　実行できません 　　　　入力 2番目=1　にて　 選択要素数0の時 処理を飛ばします"));
    }
    return;
  }
  // Once output has been written the deletion is refused, because the indices would change
  // afterwards.
  if (out_set_count >= 1) {
    say(i, "ERROR ERROR Elemment Delete must be done befor output Nodes irElements",
        J("エラー 要素削除処理は、節点・要素　出力処理前に実施してください 　出力数=") + num(out_set_count));
    return;
  }
  std::string note;
  if (!sets_allow(i, sel, note)) return;
  if (words::lower(scr_field[1]) != "sall") {
    say(i, "ERROR ERROR 1st Input must be sall", J("エラー、１番目の項目が誤りです。「sall」と入力が必要です。"));
    return;
  }
  const int deleted = set_elem_del_eokf(2);
  say(i, "Selected elements has deleted. " + num(deleted) + " of element has deleted     Number of element=" + num(elem_count),
      J("選択要素を削除しました。　削除要素数＝") + num(deleted) + note + TForm4::buf_atai + J("  処理後の要素数=") + num(elem_count));
}

}  // namespace rv
