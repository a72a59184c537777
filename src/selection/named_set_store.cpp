/*
 * Stores the current selection as a named set and finds sets again by name, number or row.
 * Set_NEset_to branches on item 2 of the statement: to the evaluation region, to the frame box, or
 * to a named store, which evaluates the name, finds or appends a set number and copies the
 * selection flags into that column of set_member. The text functions turn memberships into digit
 * strings and back. All of them work on the shared set tables, so set numbers are held within both
 * set_count and the table sizes.
 */
#include "selection/named_set_store.h"

#include <algorithm>
#include <cstdlib>

#include "decks/card_template_checks.h"
#include "import/deck_sets.h"
#include "interpreter/card_templates.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/text_items.h"
#include "interpreter/words.h"
#include "launchers/prepost_strip.h"
#include "mesh/mesh_text.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "selection/frame_boxes.h"
#include "selection/named_sets.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/main_window.h"
#include "view/panel_layout.h"
#include "view/view_state.h"

namespace rv {

namespace {

using mesh::say;
using words::J;

bool is_blank(char c) { return c == ' '; }

// Left and right bounds of a name found inside a longer text.
bool left_bound(const std::string& t, std::size_t p) {
  return p == 0 || t[p - 1] == ' ' || t[p - 1] == ',' || t[p - 1] == '=';
}
bool right_bound(const std::string& t, std::size_t end) { return end == t.size() || t[end] == ' ' || t[end] == ','; }

// Expects both texts lower-cased and m not empty. The search resumes one character after a hit, so
// a bad hit does not hide a later good one: in "set10,set1" the name "set1" fails at offset 0,
// where "0" follows it, and matches at offset 6.
bool names_set(const std::string& t, const std::string& m) {
  for (std::size_t p = t.find(m); p != std::string::npos; p = t.find(m, p + 1)) {
    if (m.size() == t.size()) return true;
    if (left_bound(t, p) && right_bound(t, p + m.size())) return true;
  }
  return false;
}

// The statement's set-name item after its evaluation, written back into the statement so that
// later readers of the line see the name.
std::string evaluated_name(int i, int cell) {
  scr_field[cell] = TForm5::set_buf_to_buf(i, scr_field[cell]);
  return scr_field[cell];
}

// Step 1 of the store command: "all" hands the selection to the routine-processing strip as its
// evaluation region.
void store_all(int i) {
  if (TForm2::tan_r6.BevelOuter == platform::Bevel::Lowered) {
    for (std::int32_t j = 1; j <= node_count && static_cast<std::size_t>(j) < sel_region.rows(); ++j)
      sel_region.at(j, 1) = node_flag.at(j, 2);
    for (std::int32_t j = 1; j <= elem_count && static_cast<std::size_t>(j) < sel_region.rows(); ++j)
      sel_region.at(j, 2) = elem_flag.at(j, 2);
    say(i, "Sellected elements regards as all elements. but this process is acceptable only at Prepost Auto Process.",
        J("All の場合　選択要素を全要素とみなします。 本処理はプリポスト定型処理で利用可。"));
  } else {
    say(i, "ERROR Sellected elements regards as all elements. but this process is acceptable only at Prepost Auto Process.",
        J("エラー　All の場合　選択要素を全要素とみなします。 本処理はプリポスト定型処理で利用可。モデル作成では利用できません"));
  }
  TForm18::label10.Top = 100;
  TForm18::Checkbox10.Top = TForm18::label10.Top - TForm18::Checkbox10.Height - 1;
}

// Step 2: "frame" makes or removes the frame box of the selection.
void store_set_frame(int i, int kind) {
  const std::string c3 = mesh::cell_lower(3);
  if (c3 == "cancel" || c3 == "cansel" || c3 == "-2") {
    say(i, "Main Frame is canceled", J("全要素の描画フレームは作成しません"));
    // The absolute value keeps the magnitude, and a second cancel leaves the state negative
    // instead of flipping its sign back.
    view_frame_state = -std::abs(view_frame_state);
    return;
  }
  const std::int32_t a = scr_field[3].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[3]);
  if (mesh::run_stopped()) return;
  const int m = a == -1 ? -1 : 1;
  if (kind == 2) {
    TForm3::make_waku_e(i, m);
    say(i, "Sellected elements has set to Frame", J("選択要素を　描画フレームに設定しました ") + mesh::num(a));
  } else {
    TForm3::make_waku(i, m);
    say(i, "Sellected Nodes has set to Frame", J("選択節点を　描画フレームに設定しました ") + mesh::num(a));
  }
}

// Step 4: the element-type check of item 5.
bool element_types_accepted(int i) {
  // Three letters decide, so "shell" gives 2. Other text is evaluated as a number, and an empty
  // item leaves 0.
  const std::string w = mesh::cell_lower(5).substr(0, 3);
  int t = 0;
  if (w == "bar") t = 1;
  else if (w == "she") t = 2;
  else if (w == "sol") t = 3;
  else if (!scr_field[5].empty()) t = TForm2::Buf_to_Int(i, scr_field[5]);
  if (mesh::run_stopped()) return false;
  if (t == 100 && !TForm2::Form.Visible) t = -100;
  return TForm3::shell_solid_check(i, t);
}

// Step 6: the number of set `name`, a new one appended when no set has it; -1 when the tables
// are full.
std::int32_t set_for_name(int i, const std::string& name, bool& reset) {
  const std::int32_t n = TForm4::NEset_to_n(name);
  reset = n >= 1;
  if (reset) return n;
  // Tested before the count is raised, because store_named writes the name, kind, post flag and
  // member column at the returned number without a check of its own.
  if (set_count >= selection::set_capacity()) {
    say(i, "ERROR Exceed limitation of " + mesh::num(cap_set),
        J("エラー、要素・節点セット　は、利用制限回数の上限があります。上限=") + mesh::num(cap_set));
    return -1;
  }
  TForm1::Combo_NE.Add(platform::cp932_to_utf8(name));
  return ++set_count;
}

// Step 10: column n takes the selected flags from the floors; returns the member count.
std::int32_t store_members(std::int32_t n, int kind, bool temporary) {
  const std::int32_t last = std::min<std::int64_t>(kind == 1 ? node_count : elem_count,
                                                   static_cast<std::int64_t>(set_member.rows()) - 1);
  std::int32_t count = 0;
  for (std::int32_t j = 1; j <= last; ++j) {
    // Nodes are held against their floor by node number, elements by index. With a node floor of
    // 1000, a selected node numbered 999 stays out wherever it stands in the table.
    const bool member = kind == 1 ? node_label[j] >= sel_node_label_floor && node_flag.at(j, 2) != 0
                                  : j >= sel_elem_index_floor && elem_flag.at(j, 2) != 0;
    // Writing 0 as well as 1 makes a repeated store replace the old members instead of adding to
    // them.
    set_member.at(j, n) = member ? 1 : 0;
    if (!member) continue;
    ++count;
    if (!temporary) TForm4::set_max[kind] = std::max(TForm4::set_max[kind], j);
  }
  // Rows past the present model are cleared too, so members from a larger earlier model cannot
  // reappear when the counts grow.
  for (std::size_t j = static_cast<std::size_t>(std::max(last, 0)) + 1; j < set_member.rows(); ++j) set_member.at(j, n) = 0;
  return count;
}

void store_named(int i, int kind) {
  // The set tables stay untouched until the element types, the name and the set number are
  // accepted, so a store refused before that leaves an existing set as it was.
  if (kind == 2 && !element_types_accepted(i)) return;
  const std::string name = evaluated_name(i, 2);
  if (mesh::run_stopped()) return;
  if (name.empty()) {
    say(i, "Error Please define Name", J("エラー　名称を指定して下さい"));
    return;
  }
  bool reset = false;
  const std::int32_t n = set_for_name(i, name, reset);
  if (n < 1) return;
  set_name[n] = name;
  set_kind[n] = kind;
  // Cleared on each store, so a reset without a 1 in item 3 withdraws the set from
  // post-processing.
  set_in_post[n] = 0;
  std::string post;
  const std::string c3 = mesh::cell_lower(3);
  if (!c3.empty() && c3 != "sall" && TForm2::Buf_to_Int(i, scr_field[3]) == 1) {
    set_in_post[n] = 1;
    post = J("ポストで参照可能に設定 J=") + mesh::num(n);
  }
  const bool temporary = selection::is_temporary_set_name(name);
  const std::string reset_mark = reset ? (mesh::en() ? "  Reset" : J("  【 再設定 】")) : std::string();
  const std::string temp_mark = temporary ? "  Temporary" : "";
  TForm1::NodeElem_setp.Visible = TForm1::Combo_NE.Enabled;
  TForm1::Combo_NE.Text = mesh::en() ? "Node_Elem_Set" : "節点・要素セット";
  const std::int32_t count = store_members(n, kind, temporary);
  if (kind == 1)
    say(i, "Node Set has set to " + name + reset_mark + temp_mark,
        J("節点セットを設定しました　セット名=") + name + J("　セット数=") + mesh::num(n) + reset_mark + temp_mark +
            J("  選択節点数=") + mesh::num(count) + "  " + post);
  else
    say(i, "Element Set has set to " + name + reset_mark + temp_mark,
        J("要素セットを設定しました　セット名 = ") + name + J("　セット数=") + mesh::num(n) + reset_mark + temp_mark +
            J("  選択要素数=") + mesh::num(count) + "  " + post);
  // Reported only after the store: by now the set exists, with its number taken and no members.
  if (count == 0) {
    if (kind == 1) say(i, "Error No Nodes sellected ", J("エラー　選択節点がありません"));
    else say(i, "Error No Elements sellected ", J("エラー　選択要素がありません"));
  }
}

}  // namespace

// The three places are 1-based, counted from the end and pulled up to 1 for short names. For
// "xtempab", length 7, they become offsets 1, 2 and 3, and offset 1 matches; for "temp123" the
// same offsets miss, so it is not temporary.
bool selection::is_temporary_set_name(const std::string& name) {
  const std::string w = words::lower(name);
  const std::int64_t L = static_cast<std::int64_t>(w.size());
  if (L < 4) return false;
  for (std::int64_t p : {L - 5, L - 4, L - 3}) {
    const std::size_t at = static_cast<std::size_t>(std::max<std::int64_t>(1, p) - 1);
    if (w.compare(at, 4, "temp") == 0) return true;
  }
  return false;
}

// Column 0 holds no set, and the name and kind tables leave one further slot unused. A width of
// 101, 102 names, 102 kinds and 101 post flags give 100, or cap_set when lower. Signed arithmetic
// lets empty tables come out as 0 sets.
std::int32_t selection::set_capacity() {
  const std::int64_t tables = std::min<std::int64_t>({static_cast<std::int64_t>(set_member.width()) - 1,
                                                      static_cast<std::int64_t>(set_name.size()) - 2,
                                                      static_cast<std::int64_t>(set_kind.size()) - 2,
                                                      static_cast<std::int64_t>(set_in_post.size()) - 1});
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(cap_set, tables)));
}

bool selection::set_has(std::int32_t j, std::int32_t s) {
  return j >= 1 && s >= 1 && static_cast<std::size_t>(j) < set_member.rows() &&
         static_cast<std::size_t>(s) < set_member.width() && set_member.at(j, s) != 0;
}

// The words "all" and "frame" are recognised before store_named evaluates item 2, so neither can
// be given plainly as a set name. Panel_56_set also runs after a failed named store.
void TForm4::Set_NEset_to(int i, int kind) {
  const std::string c2 = mesh::cell_lower(2);
  if (c2 == "all") {
    store_all(i);
    return;
  }
  if (c2 == "frame") {
    store_set_frame(i, kind);
    return;
  }
  if (scr_field[2].empty()) say(i, "Error Please define Name", J("エラー　名称を指定して下さい"));
  else store_named(i, kind);
  Panel_56_set();
}

// q counts quotation marks and jumps to 12 when a non-blank follows the first closed pair. The
// jump keeps the parity, so an odd q still means an open quote, while exactly 2 means one quoted
// text with nothing behind it. A quoted A+B ends with 2 and is cut out by the substring; two
// quoted texts joined by a plus sign end with 14 and go to the evaluator.
std::string TForm5::set_buf_to_buf(int i, const std::string& buf) {
  const std::string text = TForm3::henkan_buf2_card(i, buf);
  const std::size_t L = text.size();
  int q = 0;
  std::size_t first = 0, last = 0;
  int plus = 0;
  bool bang = false;
  for (std::size_t p = 0; p < L; ++p) {
    const char c = text[p];
    if (c == '"') {
      if (++q == 1) first = p;
      last = p;
      continue;
    }
    if (q == 2 && !is_blank(c)) q = 12;
    const bool lead = platform::is_cp932_lead(static_cast<unsigned char>(c)) && p + 1 < L;
    if (q % 2 == 0) {
      if (lead && static_cast<unsigned char>(c) == 0x81 && static_cast<unsigned char>(text[p + 1]) == 0x49) bang = true;
      if (c == '+') ++plus;
    }
    // A trail byte can itself be 0x81; read as a lead byte before the letter I (0x49), it would be
    // mistaken for the full-width mark refused below.
    if (lead) ++p;  // the trail byte of a double-byte character
  }
  if (bang) {
    say(i, "ERROR ERRR at Input 1st item", J("エラー　ダブルクオテーションが不適切です  「！」は利用できません"));
    return {};
  }
  if (q % 2 == 1 || L == 0) {
    say(i, "ERROR ERRR at Input 1st item",
        J("エラー　ダブルクオテーションが不適切です  または　出力未記載  K0=") + mesh::num(q));
    return {};
  }
  if (q == 0) return TForm2::buf_to_buf_mama(i, text);
  // A plus sign counted while q is still 2 stands before the opening quote, since one behind the
  // closing quote has already moved q to 12. Such an item needs the evaluator.
  if (q == 2 && plus == 0) return TForm2::buf_to_buf_mama(i, text.substr(first + 1, last - first - 1));
  return TForm2::buf_to_buf(i, text);
}

// Set order decides, not the place in the text: with set 1 named "b" and set 2 named "a", the text
// "a,b" gives 1.
std::int32_t TForm4::NEset_to_n(const std::string& buf) {
  const std::string t = words::lower(buf);
  if (t.empty()) return -1;
  const std::int32_t sets = std::min(set_count, static_cast<std::int32_t>(set_name.size()) - 1);
  for (std::int32_t s = 1; s <= sets; ++s) {
    const std::string m = words::lower(set_name[s]);
    if (m.empty() || m.size() > t.size()) continue;
    if (names_set(t, m)) return s;
  }
  return -1;
}

namespace {

std::int32_t listed_sets() { return std::min(set_count, selection::set_capacity()); }

}  // namespace

// A digit's place is not the set number. With only node set 1 and element set 3 offered, the text
// is "12", and E_OK_buf lines its digits up the same way.
std::string TForm4::NEset_to_NE() {
  std::string text;
  for (std::int32_t s = 1; s <= listed_sets(); ++s)
    if (set_in_post[s]) text += mesh::num(set_kind[s]);
  return text;
}

std::string TForm4::E_OK_buf(std::int32_t k) {
  std::string text;
  for (std::int32_t s = 1; s <= listed_sets(); ++s)
    if (set_in_post[s]) text += selection::set_has(k, s) ? "1" : "0";
  return text;
}

std::int32_t TForm4::Set_NE_OKS(std::int32_t k, std::int32_t jb, const std::string& buf) {
  std::int32_t skipped = 0;
  for (std::size_t p = 0; p < buf.size(); ++p) {
    if (buf[p] != '1') continue;
    // p starts at 0, so jb 3 with the text "01" reaches set 5. A "0" does not remove an existing
    // membership.
    const std::int64_t s = static_cast<std::int64_t>(jb) + static_cast<std::int64_t>(p) + 1;
    if (s < 1 || s > listed_sets()) {
      ++skipped;
      continue;
    }
    std::int64_t row = k;
    std::int64_t last = node_count;
    if (set_kind[static_cast<std::size_t>(s)] == 2) {
      // An element number outside the lookup table becomes row 0, which the test below skips. For
      // a node set, k is already the row.
      row = k >= 0 && static_cast<std::size_t>(k) < elem_index_of_label.size() ? elem_index_of_label[k] : 0;
      last = elem_count;
    }
    if (row < 1 || row > last || static_cast<std::size_t>(row) >= set_member.rows()) {
      ++skipped;
      continue;
    }
    set_member.at(static_cast<std::size_t>(row), static_cast<std::size_t>(s)) = 1;
  }
  return skipped;
}

// No set has number 0, so slot 0 of set_kind can carry the base; an empty table gives base 0.
std::int32_t TForm4::Set_NE_OKS2(std::int32_t k, const std::string& buf) {
  return Set_NE_OKS(k, set_kind.empty() ? 0 : set_kind[0], buf);
}

}  // namespace rv
