/*
 * Marks the node slots to remove in a byte vector, works out which elements use them, and then
 * compacts the tables so that the remaining rows keep their order. The command chooses nodes by
 * selection or by number range, and its refusals come before any row moves. Elements are dropped
 * ahead of nodes, and the named sets follow after each compaction, given the old row count. The
 * single-node removals share the same node compaction but refuse silently when an element uses the
 * node.
 */
#include "mesh/node_delete.h"

#include <algorithm>
#include <cstdlib>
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
#include "mesh/node_rows.h"
#include "mesh/node_table.h"
#include "mesh/progress.h"
#include "mesh/renumber_table.h"
#include "platform/widgets.h"
#include "selection/named_sets.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

// Matches by prefix and ignores case, so "Temperature" counts as well as "temp". Callers test this
// before evaluating a cell, because such a word stands where a number could be.
bool carry_word(const std::string& cell) {
  const std::string w = words::lower(cell);
  return words::begins(w, "temp") || words::begins(w, "disp") || words::begins(w, "data");
}

// The mode outlives the command: nothing here turns it off again, and drop_nodes reads it to
// decide whether result data moves with the nodes.
void switch_carry_mode_on() {
  res_carry_mode = true;
  TForm4::e_scale.Font.Color = platform::clRed;
}


// The nodes to delete, by slot; false when the command ends here (skip note or error).
bool choose_selected(int i, std::vector<std::uint8_t>& gone, std::int32_t& count) {
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 2)) gone[s] = 1, ++count;
  if (count > 0) return true;
  // With 1 in field 2 an empty selection is a note, otherwise an error; both end the command.
  if (mesh::cell_real(i, 2) == 1) {
    say(i, "Skip Delete Nodes because Number of sellected Node=0", J("節点削除処理は、行いません 　選択節点数=0"));
  } else if (!scr_error_stop) {
    say(i, "ERROR Number of sellected Node=0   2'nd setto 1 then quit Delete process",
        J("エラー　選択節点数=0 節点削除処理を実施できません   入力 2番目=1 にて 選択節点数 0 の時 処理を飛ばします"));
  }
  return false;
}

bool choose_range(int i, std::vector<std::uint8_t>& gone, std::int32_t& count) {
  const std::int64_t first = TForm2::Buf_to_Int(i, scr_field[1]);
  const std::int64_t last = TForm2::Buf_to_Int(i, scr_field[2]);
  std::int64_t step = carry_word(scr_field[3]) || scr_field[3].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[3]);
  if (scr_error_stop) return false;
  // An empty cell, a carry word or 0 means every number, and the sign is dropped: 10 to 20 with
  // step -5 marks 10, 15 and 20.
  step = step == 0 ? 1 : std::llabs(step);
  if (!(0 <= first && first <= last)) {
    say(i, "Skip delete Nodes " + num(first) + " to " + num(last),
        num(first) + J("～") + num(last) + J("　の節点除去で　指定の関係で、実行しません"));
    return false;
  }
  // Walking the slots rather than the numbers passes over gaps in the range. A range that matches
  // no node still returns true, and the command then reports 0 deleted.
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const std::int64_t label = node_label[s];
    if (label >= first && label <= last && (label - first) % step == 0) gone[s] = 1, ++count;
  }
  return true;
}

// Item 4 is 2: elements that use deleted nodes go with them.
bool elements_may_go(int i) {
  // The text tests come first so that a carry word or an empty cell is not evaluated as a number.
  return !carry_word(scr_field[4]) && !scr_field[4].empty() && TForm2::Buf_to_Int(i, scr_field[4]) == 2 && !scr_error_stop;
}

std::int32_t count_of(const std::vector<std::uint8_t>& marks) {
  return static_cast<std::int32_t>(std::count(marks.begin(), marks.end(), std::uint8_t{1}));
}

// Compacts the element table without the elements in `doomed` (indexed by element), filling
// renumber_table column 2 with the new indexes, then moves the element sets.
void drop_elements(const std::vector<std::uint8_t>& doomed) {
  const std::int32_t before = elem_count;
  std::vector<std::int32_t> kept;
  for (std::int32_t e = 1; e <= before; ++e) {
    if (doomed[e]) continue;
    kept.push_back(e);
    // With elements 2 and 4 of 5 doomed, rows 1, 3 and 5 receive 1, 2 and 3.
    renumber_table.at(e, 2) = static_cast<std::int32_t>(kept.size());
  }
  mesh::move_elem_rows(1, kept, before, {.label = false, .flags = true, .selection = true});
  TForm4::elem_sakujyo_fromset(before, 2);
}

// Compacts the node table without the nodes in `gone`, keeping the order.
void drop_nodes(const std::vector<std::uint8_t>& gone, std::vector<std::int32_t>& old_labels) {
  const std::int32_t before = node_count;
  // Recorded before the rows move, because the index rebuild at the end needs the former numbers.
  old_labels = mesh::record_node_labels();
  std::vector<std::int32_t> kept;
  kept.reserve(static_cast<std::size_t>(before));
  for (std::int32_t s = 1; s <= before; ++s)
    if (!gone[s]) kept.push_back(s);
  mesh::NodeRowData data;
  data.result_col4 = data.result_values = res_carry_mode;
  mesh::move_node_rows(kept, before, data);
  mesh::rebuild_node_index(old_labels);
}

}  // namespace

std::vector<std::uint8_t> mesh::elements_using(const std::vector<std::uint8_t>& gone) {
  std::vector<std::uint8_t> uses(static_cast<std::size_t>(std::max(elem_count, 0)) + 1, 0);
  const std::int32_t width = conn_width();
  for (std::int32_t e = 1; e <= elem_count; ++e)
    for (std::int32_t c = 1; c <= width; ++c) {
      // Corners hold node numbers, so the answer depends on the number index agreeing with the
      // node table; the s >= 1 test leaves out corners without a node.
      const std::int32_t s = node_slot(elem_conn.at(e, c));
      if (s >= 1 && gone[s]) {
        uses[e] = 1;
        break;
      }
    }
  return uses;
}

void TForm2::Set_Node_Del(int i) {
  mesh::refresh_node_index();
  if (!res_carry_mode && (carry_word(scr_field[3]) || carry_word(scr_field[4]))) switch_carry_mode_on();
  const std::string f1 = words::lower(scr_field[1]);
  std::vector<std::uint8_t> gone(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  std::int32_t count = 0;
  const bool chosen = f1 == "sall" || f1 == "snall" ? choose_selected(i, gone, count) : choose_range(i, gone, count);
  if (!chosen || scr_error_stop) return;
  if (out_set_count >= 1) {
    say(i, "ERROR ERROR Node Delete must be done before output Nodes",
        J("エラー 節点削除処理は、節点・要素　出力処理前に実施してください 　出力数=") + num(out_set_count));
    return;
  }
  const std::vector<std::uint8_t> doomed = mesh::elements_using(gone);
  const std::int32_t elements_gone = count_of(doomed);
  // Field 4 is evaluated only when an element is affected; an expression error in it ends the
  // command without the message below.
  if (elements_gone > 0 && !elements_may_go(i)) {
    if (scr_error_stop) return;
    say(i,
        "ERROR Nodes cannot be removed because sume elements are using  deleted nodes. remove elements otherwise please set 2 "
        "to 3rd input",
        J("エラー　削除対象の節点を用いた要素があります　要素を消して下さい　または　入力④を2とすると、削除される節点を使った要素を削除します"));
    return;
  }
  mesh::progress_start(node_count);
  // One table serves both compactions, so it is sized for the longer.
  mesh::prepare_renumber_table(std::max(node_count, elem_count));
  // Elements go first, while doomed still matches their rows, so none left behind names a removed
  // node.
  if (elements_gone > 0) drop_elements(doomed);
  std::vector<std::int32_t> old_labels;
  // Taken before the compaction, since the set update needs the old count.
  const std::int32_t before = node_count;
  drop_nodes(gone, old_labels);
  TForm4::node_sakujyo_fromset(i, before, 1);
  say(i, "Node has been deleted. Number of nodes Deleted=" + num(count) + TForm4::buf_atai,
      J("節点を削除しました。　削除節点数＝") + num(count) + J("   伴って削除される要素数=") + num(elements_gone) + TForm4::buf_atai);
  mesh::progress_end();
}

namespace {

// Removes node slot s, the following slots moving one down with their sets; a node that an
// element uses stays (removing it would leave the element with a missing corner).
bool remove_node_slot(std::int32_t s) {
  if (s < 1 || s > node_count) return false;
  std::vector<std::uint8_t> gone(static_cast<std::size_t>(node_count) + 1, 0);
  gone[static_cast<std::size_t>(s)] = 1;
  // Checked before the renumber table is touched, so a refusal leaves the node and element tables
  // as they were.
  if (count_of(mesh::elements_using(gone)) > 0) return false;
  mesh::prepare_renumber_table(std::max(node_count, elem_count));
  std::vector<std::int32_t> old_labels;
  const std::int32_t before = node_count;
  drop_nodes(gone, old_labels);
  TForm4::node_sakujyo_fromset(0, before, 1);
  return true;
}

}  // namespace

bool TForm2::Node_Seiri_2(std::int32_t n) {
  mesh::refresh_node_index();
  return remove_node_slot(mesh::node_slot(n));
}

bool TForm2::Node_Seiri_1(std::int32_t n) {
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (node_label[s] == n) return remove_node_slot(s);
  return false;
}

}  // namespace rv
