/*
 * Carries set memberships over to new row numbers after nodes or elements were deleted, merged or
 * reordered. Both upkeep commands pass move_members a function that turns an old row into a new
 * one, and leave a report in buf_atai. They read renumber_table, so it must be filled beforehand;
 * the node command also looks up slots by node number, so the node table must already be in its
 * new order.
 */
#include "selection/named_sets.h"

#include <algorithm>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "mesh/renumber_table.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {

std::int32_t face_set_count = 0;

}  // namespace rv

namespace rv::TForm4 {

std::array<std::int32_t, 3> set_max{};

}  // namespace rv::TForm4

namespace rv {

namespace {

using words::J;

// Sets 1 .. set_count that the membership table has a column for.
std::int32_t last_set() {
  // Column 0 holds no set, hence one less than the width.
  const auto columns = static_cast<std::int32_t>(set_member.width());
  return std::min(set_count, columns - 1);
}

std::int32_t last_member_row(std::int64_t n) {
  const auto rows = static_cast<std::int64_t>(set_member.rows());
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, rows - 1));
}

std::int32_t set_kind_of(std::int32_t s) {
  return static_cast<std::size_t>(s) < set_kind.size() ? set_kind[static_cast<std::size_t>(s)] : 0;
}

std::string name_of(std::int32_t s) {
  return static_cast<std::size_t>(s) < set_name.size() ? set_name[static_cast<std::size_t>(s)] : std::string();
}

// Clears the members of set s among rows first .. last and sets those of `targets`.
// Returns true when some member had no target.
template <class Target>
bool move_members(std::int32_t s, std::int32_t first, std::int32_t last, Target target_of) {
  // Targets are collected first and set only after the sweep. Setting them at once would move a
  // member twice: with rows 1 and 2 exchanged and only row 1 a member, row 2 would be set, then
  // met by the sweep and sent back to row 1. Two members merged into one target do not count as a
  // loss.
  std::vector<std::int32_t> targets;
  bool lost = false;
  for (std::int32_t row = first; row <= last; ++row) {
    if (!set_member.at(row, s)) continue;
    set_member.at(row, s) = 0;
    const std::int32_t to = target_of(row);
    if (to >= 1 && static_cast<std::size_t>(to) < set_member.rows()) targets.push_back(to);
    else lost = true;
  }
  for (std::int32_t to : targets) set_member.at(to, s) = 1;
  return lost;
}

// Exemption of the node-set error from statement item 3: 2 exempts.
std::int32_t item3_exemption() {
  const std::string w = words::lower(scr_field[3]);
  // These words and an empty item give no exemption and are kept from the numeric evaluator.
  if (words::begins(w, "temp") || words::begins(w, "disp") || scr_field[3].empty()) return 0;
  return TForm2::Buf_to_Int(-1, scr_field[3]);
}

}  // namespace

std::string selection::move_element_sets(std::int32_t first, std::int32_t last,
                                         const std::function<std::int32_t(std::int32_t)>& new_index) {
  std::string changed;
  last = last_member_row(last);
  for (std::int32_t s = 1; s <= last_set(); ++s) {
    if (set_kind_of(s) != 2) continue;
    // Only a lost member puts the name into the report; a set whose members all found new rows
    // counts as unchanged.
    if (move_members(s, std::max(first, 1), last, new_index)) changed += " " + name_of(s);
  }
  return changed;
}

void TForm4::elem_sakujyo_fromset(std::int32_t nelemb, int km) {
  const std::string changed = selection::move_element_sets(std::max(sel_elem_floor, 1), nelemb, [km](std::int32_t a) {
    return mesh::renumber_entry(a, km);
  });
  std::string text;
  if (changed.empty()) text = mesh::en() ? " Nochange at Element set" : J(" 要素セット変化なし");
  else text = mesh::en() ? " Element set " + changed + " has changed" : J("要素セット") + changed + J(" 変化あり");
  buf_atai = "  " + text;
}

void TForm4::node_sakujyo_fromset(int i, std::int32_t nodesb, int km) {
  if (set_count <= 0) {
    buf_atai.clear();
    return;
  }
  std::int32_t exemption = item3_exemption();
  std::string changed;
  const std::int32_t last = last_member_row(nodesb);
  for (std::int32_t s = 1; s <= last_set(); ++s) {
    if (set_kind_of(s) != 1) continue;
    // One such node set exempts the whole call, whatever its place in the order and even if it
    // lost nothing itself.
    if (selection::temp_at_either_end(name_of(s))) exemption = 2;
    const bool lost = move_members(s, 1, last, [km](std::int32_t m) {
      // The table gives a node number, not a row, so it still has to be turned into a slot. The
      // sign is dropped in 64 bits, where negating the lowest 32-bit value cannot overflow.
      const std::int32_t number = mesh::renumber_entry(m, km);
      return mesh::node_slot(number < 0 ? -static_cast<std::int64_t>(number) : number);
    });
    if (lost) changed += " " + name_of(s);
  }
  if (changed.empty()) buf_atai = mesh::en() ? "  Nochange at Node set" : J("  節点セット変化なし");
  else buf_atai = mesh::en() ? " Node set" + changed + " has changed" : J(" 節点セット") + changed + J(" 変化あり");
  // The memberships have already been moved when this error is raised; nothing is put back.
  if (!changed.empty() && exemption != 2)
    mesh::say(i, "ERROR ERROR Node Delete of node set is not adomitted" + buf_atai,
              J("エラー 節点セットで指定された節点を削除しようとしています。　 セット名を　temp（最初か最後4文字）　とする　または　入力③を２として回避可能です ") +
                  buf_atai);
}

// Names and member columns stay in the tables. The loops here stop at set_count, and a new store
// rewrites its column from row 1 on.
void selection::reset_named_sets() {
  set_count = 0;
  face_set_count = 0;
  TForm4::set_max = {};
  TForm1::NodeElem_setp.Visible = false;
}

// Differs from is_temporary_set_name: "temp123" passes here but not there, and "xtempab" the other
// way round.
bool selection::temp_at_either_end(const std::string& name) {
  const std::string w = words::lower(name);
  return words::begins(w, "temp") || words::ends(w, "temp");
}

}  // namespace rv
