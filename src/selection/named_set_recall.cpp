/*
 * Recalls a named set into the node or element selection, whole or in part, optionally moved by a
 * shift in node numbers. Two commands share the work: Set_NEset_from replaces the selection of the
 * set's kind, and Set_NEset_from_2 takes a mode word and can also add, narrow or remove. Each
 * fills a Recall in a fixed order of name, kind, shift, repeat count, members and count, because
 * the later steps read what the earlier ones stored. Shifted nodes are found by label, and shifted
 * elements by looking for one whose corners carry the shifted labels.
 */
#include "selection/named_set_recall.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/named_set_store.h"
#include "selection/repeat_counts.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::say;
using words::J;

// ---- elements and their shifted copies ----

std::int32_t slot_of(std::int32_t e, int c) { return elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c)); }

// Corner count of element e: 2 bar, 4 four-slot element, 6 eight-slot wedge, 8 otherwise; 0
// for an element without its first two nodes (tested only when `first_two`).
int recall_corner_count(std::int32_t e, bool first_two) {
  if (first_two && (slot_of(e, 1) < 1 || slot_of(e, 2) < 1)) return 0;
  if (slot_of(e, 3) < 1 || slot_of(e, 4) < 1) return 2;
  if (slot_of(e, 5) < 1 || slot_of(e, 8) < 1) return 4;
  return slot_of(e, 4) == slot_of(e, 3) ? 6 : 8;
}

// Tests whether element j has the corners t in slots 1 to c, either in the same order or, for 4
// and 8 corners, with each group of four reversed. For t = 101, 102, 103, 104 an element 104, 103,
// 102, 101 also matches. Bars and wedges match in the same order only.
bool is_copy(std::int32_t j, int c, const std::array<std::int64_t, 9>& t) {
  if (recall_corner_count(j, false) != c || c < 2) return false;
  bool same = true;
  for (int k = 1; k <= c && same; ++k) same = slot_of(j, k) == t[k];
  if (same) return true;
  if (c != 4 && c != 8) return false;
  for (int k = 1; k <= 4; ++k)
    if (slot_of(j, k) != t[5 - k]) return false;
  if (c == 8)
    for (int k = 5; k <= 8; ++k)
      if (slot_of(j, k) != t[13 - k]) return false;
  return true;
}

}  // namespace

// Elements are filed in ascending order, which select_shifted relies on when it merges two lists.
// The index is a snapshot: it must be built again after the connectivity changes.
selection::ElementsByFirstNode::ElementsByFirstNode() {
  for (std::int32_t e = 1; e <= elem_count; ++e) by_first_[slot_of(e, 1)].push_back(e);
}

// Selects at most one element, the lowest-numbered unselected copy of e_num with every corner
// label moved by shift, and tells whether it found one. The sums are kept in 64 bits so that a
// large label plus the shift cannot wrap round to another node's label.
bool selection::ElementsByFirstNode::select_shifted(std::int32_t e_num, std::int32_t shift) const {
  const int c = recall_corner_count(e_num, true);
  if (c < 2) return false;
  std::array<std::int64_t, 9> t{};
  for (int k = 1; k <= c; ++k) t[k] = static_cast<std::int64_t>(slot_of(e_num, k)) + shift;
  // The lambda returns a reference, so the empty list has to outlive the call.
  static const std::vector<std::int32_t> none;
  auto list = [&](std::int64_t first) -> const std::vector<std::int32_t>& {
    if (first < INT32_MIN || first > INT32_MAX) return none;
    const auto it = by_first_.find(static_cast<std::int32_t>(first));
    return it == by_first_.end() ? none : it->second;
  };
  const auto& forward = list(t[1]);
  // A reversed copy has t[4] in its first slot and is therefore filed under that label. When t[4]
  // equals t[1] the forward list already holds it.
  const auto& reversed = (c == 4 || c == 8) && t[4] != t[1] ? list(t[4]) : none;
  // Both lists ascend: walk them together so the first match in index order wins.
  std::size_t a = 0, b = 0;
  while (a < forward.size() || b < reversed.size()) {
    std::int32_t j;
    if (b >= reversed.size() || (a < forward.size() && forward[a] < reversed[b])) j = forward[a++];
    else j = reversed[b++];
    // Skipping selected elements lets coinciding elements be recalled one by one: if two sources
    // lie on the same nodes and two copies exist, the second source takes the second copy.
    if (selection::elem_selected(j) || !is_copy(j, c, t)) continue;
    selection::set_elem_selected(j, true);
    return true;
  }
  return false;
}

// Builds the whole index for a single element. A caller with many elements should keep one index
// and call select_shifted on it.
void TForm5::esel_shift(std::int32_t e_num, std::int32_t shift) {
  selection::ElementsByFirstNode().select_shifted(e_num, shift);
}

namespace {

// ---- one recall ----

struct Recall {
  int i = 0;
  int kind = 1;           // kind of the set: 1 nodes, 2 elements
  std::int32_t s = 0;     // set number
  std::string name;       // the evaluated name item
  std::vector<std::int32_t> members;  // ascending
  std::int32_t S = 0;     // shift
  std::int32_t R = 1;     // repeat count
  std::int64_t N = 0;     // count (times R)
  std::int64_t k = 0;     // reported count
};

bool selected(int kind, std::int32_t j) { return kind == 1 ? selection::node_selected(j) : selection::elem_selected(j); }
void set_selected(int kind, std::int32_t j, bool on) {
  if (kind == 1) selection::set_node_selected(j, on);
  else selection::set_elem_selected(j, on);
}
std::int32_t item_count(int kind) { return kind == 1 ? node_count : elem_count; }

// Members come out by rising table position, so the first N members are those lowest in the table,
// not those with the lowest labels.
std::vector<std::int32_t> members_of(std::int32_t s, int kind) {
  std::vector<std::int32_t> v;
  for (std::int32_t j = 1; j <= item_count(kind); ++j)
    if (selection::set_has(j, s)) v.push_back(j);
  return v;
}

// Slot of the node numbered d above node j's number; 0 when there is none.
std::int32_t partner(std::int32_t j, std::int64_t d) {
  // The shift applies to node labels, not to table positions: label 12 with d = 100 looks for
  // label 112. The index must be current, which is why both commands refresh it when there is a
  // shift.
  const std::int64_t label = static_cast<std::int64_t>(node_label[j]) + d;
  return label >= 1 ? mesh::node_slot(label) : 0;
}

// The shift of a "shift" or "nshift" keyword in cell c or c + 1 (the later wins); 0 without.
std::int32_t shift_value(int i, int c) {
  std::int32_t S = 0;
  // With c = 3, the items "shift, 100" in cells 3 and 4 and the items "5, shift, 100" in cells 3
  // to 5 both give 100.
  for (int cell : {c, c + 1}) {
    const std::string w = mesh::cell_lower(cell);
    if (w == "shift" || w == "nshift") S = TForm2::Buf_to_Int(i, scr_field[cell + 1]);
  }
  return S;
}

// The count value N of cell c over n members.
std::int64_t count_value(int i, int c, std::int64_t n) {
  const std::string w = mesh::cell_lower(c);
  if (w.empty() || w == "all" || w == "shift" || w == "nshift") return n;
  // With 10 members "all-3" gives 7. A plain number may be negative and then counts from the end
  // of the set.
  if (words::begins(w, "all-")) return n - TForm2::Buf_to_Int(i, scr_field[c].substr(4));
  return TForm2::Buf_to_Int(i, scr_field[c]);
}

// The set that cell c names, its kind checked against the command's; 0 after an error.
std::int32_t named_set(int i, int cell, bool mode_form, std::string& name) {
  // The evaluated name is written back into the field, so later readers of this cell see the
  // result and not the expression.
  scr_field[cell] = TForm5::set_buf_to_buf(i, scr_field[cell]);
  name = scr_field[cell];
  if (mesh::run_stopped()) return 0;
  const std::int32_t s = TForm4::NEset_to_n(name);
  if (s < 1) {
    say(i, "Error Please define Name", mode_form ? J("エラー　名称が不適切です") : J("エラー　名称が不適切です  ") + name);
    return 0;
  }
  return s;
}

// A node command refuses only kind 2, while an element command insists on it. Any other command
// kind accepts both, and the callers then take the kind from the set itself.
bool kinds_agree(int i, int command_kind, std::int32_t s, const std::string& name, bool mode_form) {
  const int kind = set_kind[static_cast<std::size_t>(s)];
  if (command_kind == 1 && kind == 2) {
    say(i, "Error Please define Correct Name",
        mode_form ? J("エラー　　要素セット") + name + J("が、設定されている可能性があります")
                  : J("エラー　　要素セットが、設定されている可能性があります"));
    return false;
  }
  if (command_kind == 2 && kind != 2) {
    say(i, "Error Please define Correct Name",
        mode_form ? J("エラー　　節点セット ") + name + J(" が、設定されている可能性があります")
                  : J("エラー　　節点セットが、設定されている可能性があります"));
    return false;
  }
  return true;
}

// The repeat count of item 6 (only with a shift) and the shift text of the report.
std::string read_repeat(Recall& r, bool mode_form) {
  r.R = 1;
  // Without a shift the repeat item is not read and R stays 1, so read_count leaves N
  // unmultiplied.
  if (r.S == 0) return {};
  if (!scr_field[6].empty()) r.R = selection::repeat_count_item(r.i, 6);
  sel_repeat_count = r.R;
  return mesh::en() ? " Sellect nodes Add " + mesh::num(r.S) + " at node number of nodeset " + r.name
                    : J(" 節点セット") + r.name + (mode_form ? J(" 節点に ") : J("　節点に ")) + mesh::num(r.S) +
                          J(" 加算した節点を選択　繰返数=") + mesh::num(r.R);
}

bool repeat_allowed(const Recall& r) {
  // Repeats work through node partners; elements are copied once only, so the message points to
  // selecting the nodes first.
  if (r.R >= 2 && r.kind == 2) {
    say(r.i, "ERROR Please do Nodesel,n,setfrom,shift,  after that Please do elemsel,salln ",
        J("エラー　節点選択,n,setfrom,shift, ⇒ 要素選択,salln　にて実施願います"));
    return false;
  }
  return true;
}

// Reads N from cell c, checks it against the members and multiplies it by R.
bool read_count(Recall& r, int c) {
  const std::int64_t n = static_cast<std::int64_t>(r.members.size());
  r.N = count_value(r.i, c, n);
  if (mesh::run_stopped()) return false;
  // The limit is tested before the repeats come in: 4 of 10 members with R = 3 is accepted and N
  // becomes 12, the number of partners wanted. The sign of N survives the product.
  if (std::llabs(r.N) > n) {
    say(r.i, J("ERROR　Exceed　sellected nodes or elements ") + mesh::num(n) + " .",
        J("エラー　指定値が、選択数") + mesh::num(n) + J("　を超過です"));
    return false;
  }
  r.N *= r.R;
  return true;
}

void flag(Recall& r, std::int32_t j) {
  // The count goes up per call, whether or not j was selected before.
  set_selected(r.kind, j, true);
  ++r.k;
}

// Partners at 0, S, ..., (R - 1) S of member m; `limit` >= 0 stops before a partner once k
// passes it.
void select_partners(Recall& r, std::int32_t m, std::int64_t limit) {
  for (std::int64_t q = 0; q < r.R; ++q) {
    if (limit >= 0 && r.k > limit) return;
    if (const std::int32_t p = partner(m, q * r.S)) flag(r, p);
  }
}

// The first N members (N >= 1), shifted; `per_partner` tests the limit before each partner
// instead of before each member.
void select_first(Recall& r, bool per_partner) {
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(r.N), r.members.size());
  if (r.kind == 2) {
    if (r.S == 0) {
      for (std::size_t q = 0; q < n; ++q) flag(r, r.members[q]);
      return;
    }
    // One index serves all members, as building it scans every element. The member list was fixed
    // beforehand, so newly selected copies are not copied again.
    const selection::ElementsByFirstNode index;
    for (std::int32_t m : r.members) index.select_shifted(m, r.S);
    r.k = selection::count_selected_elems();
    return;
  }
  if (r.S == 0) {
    for (std::size_t q = 0; q < n; ++q) flag(r, r.members[q]);
  } else if (r.R == 1) {
    // Without repeats only the shifted node is selected, not the member: label 5 with S = 100
    // gives 105. With R = 3 the offsets start at 0, so it gives 5, 105 and 205.
    for (std::size_t q = 0; q < n; ++q)
      if (const std::int32_t p = partner(r.members[q], r.S)) flag(r, p);
  } else {
    for (std::int32_t m : r.members) {
      if (r.k > r.N) break;
      select_partners(r, m, per_partner ? r.N : -1);
    }
  }
}

// The last |N| members (N <= -1); nodes shifted when S != 0, with repeats when `repeat`.
void select_last(Recall& r, bool repeat) {
  const std::int64_t want = -r.N;
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(want), r.members.size());
  // Counts back from the end: for members 3, 8, 9 and N = -2 it yields 9, then 8.
  const auto last = [&](std::size_t q) { return r.members[r.members.size() - 1 - q]; };
  if (r.kind == 2 || r.S == 0) {
    for (std::size_t q = 0; q < n; ++q) flag(r, last(q));
  } else if (r.R == 1 || !repeat) {
    for (std::size_t q = 0; q < n; ++q)
      if (const std::int32_t p = partner(last(q), r.S)) flag(r, p);
  } else {
    for (std::size_t q = 0; q < r.members.size() && r.k <= want; ++q) select_partners(r, last(q), -1);
  }
}

// Items of the set's kind that are among the chosen members: the first N or the last |N|.
std::vector<std::uint8_t> chosen_members(const Recall& r) {
  std::vector<std::uint8_t> chosen(static_cast<std::size_t>(item_count(r.kind)) + 1, 0);
  const std::size_t size = r.members.size();
  // N may have been multiplied by R and exceed the set, so it is cut to the set's size. N = 0
  // chooses nothing.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::llabs(r.N)), size);
  for (std::size_t q = 0; q < n; ++q) chosen[static_cast<std::size_t>(r.N > 0 ? r.members[q] : r.members[size - 1 - q])] = 1;
  return chosen;
}

// Marks the members whose partners exist (shifted within and remove modes, nodes only);
// k counts the partners found.
std::vector<std::uint8_t> marked_members(Recall& r) {
  std::vector<std::uint8_t> marked(static_cast<std::size_t>(node_count) + 1, 0);
  for (std::int32_t m : r.members) {
    if (r.k > r.N) break;
    // These are the offsets select_first uses: S alone without repeats, otherwise 0 up to (R - 1)
    // S. The mark goes on the member, not on its partner.
    const std::int64_t from = r.R == 1 ? 1 : 0;
    const std::int64_t to = r.R == 1 ? 1 : r.R - 1;
    for (std::int64_t q = from; q <= to; ++q) {
      if (!partner(m, q * r.S)) continue;
      ++r.k;
      marked[static_cast<std::size_t>(m)] = 1;
    }
  }
  return marked;
}

std::int64_t count_of_kind(int kind) {
  std::int64_t n = 0;
  for (std::int32_t j = 1; j <= item_count(kind); ++j) n += selected(kind, j) ? 1 : 0;
  return n;
}

// Only ever deselects, so the result is the overlap of the old selection and the chosen members;
// with nothing chosen, all of this kind is cleared. When marking, k stays the number of partners
// found, otherwise the remaining selection is counted.
void keep_within(Recall& r) {
  const bool marking = r.kind == 1 && r.S != 0 && r.N >= 1;
  const std::vector<std::uint8_t> keep = marking ? marked_members(r) : chosen_members(r);
  for (std::int32_t j = 1; j <= item_count(r.kind); ++j)
    if (!keep[static_cast<std::size_t>(j)]) set_selected(r.kind, j, false);
  if (!marking) r.k = count_of_kind(r.kind);
}

// Serves both remove and outside. For outside the caller has selected everything first, so what
// remains is the complement of the chosen members.
void remove_members(Recall& r) {
  const bool marking = r.kind == 1 && r.S != 0 && r.N >= 1;
  const std::vector<std::uint8_t> drop = marking ? marked_members(r) : chosen_members(r);
  for (std::int32_t j = 1; j <= item_count(r.kind); ++j)
    if (drop[static_cast<std::size_t>(j)]) set_selected(r.kind, j, false);
  if (!marking) r.k = count_of_kind(r.kind);
}

void report(const Recall& r, const std::string& shift_text, bool mode_form) {
  const std::string& stored = set_name[static_cast<std::size_t>(r.s)];
  if (r.kind == 1) {
    say(r.i, "Node Set has set from " + stored + "  Number of Nodes sellected =" + mesh::num(r.k) + shift_text,
        J("節点を選択しました　　節点セット  ") + stored + J("より選択  選択数=") + mesh::num(r.k) + shift_text);
    return;
  }
  const std::string english = "Element Set has set from " + stored + "  Number of elements sellected =" + mesh::num(r.k);
  const std::string japanese = J("要素を選択しました　　要素セット ") + stored + J("より選択  選択数=") + mesh::num(r.k);
  if (mode_form) say(r.i, english + shift_text, japanese + J("  シフト値=") + mesh::num(r.S) + shift_text);
  else say(r.i, english, japanese + J("  シフト値= ") + mesh::num(r.S));
}

void clear_kind(int kind) {
  for (std::int32_t j = 1; j <= item_count(kind); ++j) set_selected(kind, j, false);
}

// The selection mode of a mode word, or false for a word that is none.
bool mode_of(const std::string& w, std::int32_t& mode) {
  // The letters n, a and r are also accepted in full width. For an unknown word mode is left as it
  // was, and the caller stops before touching sel_mode.
  if (w == "n" || w == J("ｎ")) mode = kSelNew;
  else if (w == "a" || w == J("ａ")) mode = kSelAdd;
  else if (w == "r" || w == J("ｒ")) mode = kSelWithin;
  else if (w == "rej" || w == "d") mode = kSelRemove;
  else if (w == "alld") mode = kSelOutside;
  else return false;
  return true;
}

}  // namespace

// Name, shift and kind are checked before clear_kind, so an error in one of them leaves the
// selection as it was. Only the set's own kind is cleared; selected items of the other kind stay.
void TForm4::Set_NEset_from(int i, int kind) {
  Recall r;
  r.i = i;
  r.s = named_set(i, 2, false, r.name);
  if (r.s < 1) return;
  r.S = shift_value(i, 3);
  if (mesh::run_stopped()) return;
  if (r.S != 0) mesh::refresh_node_index();
  if (!kinds_agree(i, kind, r.s, r.name, false)) return;
  r.kind = set_kind[static_cast<std::size_t>(r.s)] == 2 ? 2 : 1;
  clear_kind(r.kind);
  r.members = members_of(r.s, r.kind);
  sel_repeat_count = 1;
  sel_repeat_step = r.S;
  const std::string shift_text = read_repeat(r, false);
  if (mesh::run_stopped() || !repeat_allowed(r) || !read_count(r, 3)) return;
  // N = 0 runs neither branch: the selection stays cleared and the report gives 0.
  if (r.N >= 1) select_first(r, false);
  else if (r.N <= -1) select_last(r, true);
  report(r, shift_text, false);
}

void TForm5::Set_NEset_from_2(int i, int kind) {
  Recall r;
  r.i = i;
  std::int32_t mode = 0;
  if (!mode_of(mesh::cell_lower(1), mode)) {
    say(i, J("Error 1st Item must be ｎ or a"), J("エラー　一番目は　n または　a　を指定願います"));
    return;
  }
  sel_mode = mode;
  r.s = named_set(i, 3, true, r.name);
  if (r.s < 1 || !kinds_agree(i, kind, r.s, r.name, true)) return;
  r.kind = set_kind[static_cast<std::size_t>(r.s)] == 2 ? 2 : 1;
  r.S = shift_value(i, 4);
  if (mesh::run_stopped()) return;
  const bool new_or_add = mode == kSelNew || mode == kSelAdd;
  // Narrowing and removing by shift go through marked_members, which follows node labels only, so
  // shifted elements are limited to the new and add modes.
  if (r.S != 0 && !new_or_add && r.kind == 2) {
    say(i, "Error first input item must be n", J("エラー　　全体からの選択にてのみ利用可能です 入力１番目　n として下さい"));
    return;
  }
  if (r.S != 0) mesh::refresh_node_index();
  sel_repeat_count = 1;
  const std::string shift_text = read_repeat(r, true);
  if (mesh::run_stopped() || !repeat_allowed(r)) return;
  if (mode == kSelNew) clear_kind(r.kind);
  // With 10 nodes and a set of 2, all 10 are selected here and remove_members then leaves 8.
  // Membership is read from the set and not from the selection, so this step does not disturb
  // members_of.
  if (mode == kSelOutside)
    for (std::int32_t j = 1; j <= item_count(r.kind); ++j) set_selected(r.kind, j, true);
  r.members = members_of(r.s, r.kind);
  if (!read_count(r, 4)) return;
  if (new_or_add) {
    if (r.N >= 1) select_first(r, true);
    else if (r.N <= -1) select_last(r, false);
  } else if (mode == kSelWithin) {
    keep_within(r);
  } else {
    remove_members(r);
  }
  report(r, shift_text, true);
}

}  // namespace rv
