/*
 * Sets, exchanges and sorts by the three attribute numbers of elements, chosen by k: 1 property, 2
 * material, 3 type. Set_Elem_Pro reads the statement and either passes it on to the exchange or
 * the reorder, stores a default for elements made later, or writes the value to selected elements
 * or an index range. A reorder list may run over several statements; between them its state lives
 * in reorder_pending and elem_label_range[1], which is 1 when no list is open and minus the number
 * of values while one is.
 */
#include "mesh/element_attributes.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "decks/solver_code.h"
#include "selection/selection_model.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/renumber_table.h"
#include "selection/named_sets.h"
#include "shell/capacities.h"
#include "shell/start_values.h"

namespace rv {

std::array<std::int32_t, 4> elem_default_attr{0, 1, 1, 1};
std::array<std::int32_t, 2> elem_label_range{1, 1};

namespace {

using mesh::num;
using mesh::say;
using words::begins;
using words::J;

// Values of a reorder list continued over several lines ("conti").
std::vector<std::int32_t> reorder_pending;
constexpr std::size_t kReorderValues = 9999;

// The pending list is among the start values, so a reset also drops a list that was left half
// collected.
const StartValues kElementAttributesStart(elem_default_attr, elem_label_range, reorder_pending);

std::string attr_label(int k) {
  static const char* const english[] = {"", "Real number　", "Material number ", "Type number "};
  static const char* const japanese[] = {"", "要素属性番号　", "材料番号　", "要素タイプ番号　"};
  return mesh::en() ? J(english[k]) : J(japanese[k]);
}

std::string swap_label(int k) {
  static const char* const english[] = {"", "Real ", "Material ", "Type "};
  static const char* const japanese[] = {"", "属性 ", "材料 ", "タイプ "};
  return mesh::en() ? std::string(english[k]) : J(japanese[k]);
}

bool selected(std::int32_t e) { return elem_flag.at(e, 2) != 0; }

// Sets the attribute on elements first .. last.
void set_range(int k, std::int32_t value, std::int32_t first, std::int32_t last) {
  for (std::int32_t e = first; e <= last; ++e) elem_attribute(elem_rec[e], k) = value;
}

void selected_form(int i, int k, std::int32_t value, const std::string& note) {
  std::int32_t count = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (selected(e)) {
      elem_attribute(elem_rec[e], k) = value;
      ++count;
    }
  // With nothing selected no element is changed, and the message opens with the skip notice in
  // place of the attribute name.
  const std::string head = count == 0 ? (mesh::en() ? std::string("Skip Processing. ") : J("処理を飛ばします。(選択要素なし)"))
                                      : attr_label(k);
  say(i,
      head + num(value) + "  number of element selected=" + num(count) + J("　number of whole element=") + num(elem_count),
      head + num(value) + J("  選択要素数＝") + num(count) + J("　全体要素数＝") + num(elem_count) + note);
}

void range_form(int i, int k, std::int32_t value, std::string note) {
  const std::int32_t F = TForm2::Buf_to_Int(i, scr_field[2]);
  const std::int32_t L = TForm2::Buf_to_Int(i, scr_field[3]);
  if (scr_error_stop) return;
  const std::string label = attr_label(k);
  // The size of F is taken in 64 bits because the smallest 32-bit number has no positive
  // counterpart. The test also keeps the first index of the "last made" form at 1 or above.
  if (std::abs(static_cast<std::int64_t>(F)) > elem_count || L > elem_count) {
    say(i, "ERROR " + label + num(value) + "   element number= " + num(F) + " to  " + num(L),
        J("エラー 要素数を超えています。 ") + label + num(value) + J("   要素番号＝") + num(F) + J("～") + num(L) + note);
    return;
  }
  if (F >= 1 && L >= 1) {
    set_range(k, value, F, L);
    say(i, label + num(value) + "   element number= " + num(F) + " to  " + num(L),
        label + num(value) + J("   要素番号＝") + num(F) + J("～") + num(L) + note);
    return;
  }
  if (F < 0 && L == 0) {
    // A negative F with L = 0 means the last |F| elements: F = -5 with 20 elements gives indexes
    // 16 to 20.
    const std::int32_t first = elem_count + F + 1;
    set_range(k, value, first, elem_count);
    note += J("  最後に作成された ") + num(-static_cast<std::int64_t>(F)) + J(" 個を設定");
    say(i, label + num(value) + "   element number= " + num(first) + " to  " + num(elem_count),
        label + num(value) + J("   要素番号=") + num(first) + J("～") + num(elem_count) + J("　(全要素数=") +
            num(elem_count) + ")" + note);
    return;
  }
  say(i, "ERROR ERROR Wrong Usage!", J("エラー　不適切な設定です"));
}

// ---- reorder ----

std::string order_text(int k, const std::vector<std::int32_t>& values) {
  static const char* const english[] = {"", "Reorder Using Following ReaL Order(", "Reorder Using Following Material Order(",
                                        "Reorder Using Following Type Order("};
  static const char* const japanese[] = {"", "属性で並替　順番(", "材料で並替　順番(", "要素タイプで並替　 順番("};
  std::string text = mesh::en() ? std::string(english[k]) : J(japanese[k]);
  for (std::int32_t v : values) text += num(v) + ",";
  return text + ")";
}

// The distinct absolute attribute values of the elements from the select base whose first
// node is positive, ascending.
std::vector<std::int32_t> automatic_values(int k) {
  // The set removes duplicates and sorts. Sizes are stored because set_elem_order compares by size
  // too: materials 2 and -2 form one group under the value 2.
  std::set<std::int32_t> values;
  for (std::int32_t e = std::max(sel_elem_floor, 1); e <= elem_count; ++e)
    if (elem_conn.at(e, 1) > 0) values.insert(std::abs(elem_attribute(elem_rec[e], k)));
  return {values.begin(), values.end()};
}

// Collects the values of fields 2 to 12 into the pending list; false while the list goes on
// on the next line (or after a refusal).
bool collect_values(int i, int k) {
  // The value 1 says that no list is open, so collecting starts afresh. A negative value means the
  // last statement ended in "conti", and the new values are added behind the old ones.
  if (elem_label_range[1] == 1) reorder_pending.clear();
  for (int c = 2; c <= 12; ++c) {
    if (scr_field[c].empty()) continue;
    if (begins(mesh::cell_lower(c), "conti")) {
      // elem_label_range[1] is left as it is, negative once a value has been read, and that is
      // what makes the next statement continue the list.
      say(i, " Process has not completly Finished." + order_text(k, reorder_pending),
          J(" 処理未完了。次に続きます。") + order_text(k, reorder_pending));
      return false;
    }
    if (reorder_pending.size() >= kReorderValues) {
      say(i, "ERROR ERROR Too many values of reorder. Max.=" + num(kReorderValues),
          J("エラー　並替の値が多すぎます。最大=") + num(kReorderValues));
      // Closing the list here lets the next reorder statement start with an empty one instead of
      // running into the limit again.
      elem_label_range[1] = 1;
      return false;
    }
    reorder_pending.push_back(TForm2::Buf_to_Int(i, scr_field[c]));
    elem_label_range[1] = -static_cast<std::int32_t>(reorder_pending.size());
  }
  return true;
}

struct ElemRow {
  std::int32_t property, material, type, label;
  std::array<std::int32_t, 11> conn;
};

ElemRow row_of(std::int32_t e) {
  ElemRow r{elem_rec[e].property, elem_rec[e].material, elem_rec[e].type, elem_rec[e].label, {}};
  // Two limits hold: the connectivity width in use and the ten node slots this buffer has room
  // for. put_row uses the same pair, so the slots written back are those that were read.
  for (std::int32_t s = 1; s <= elem_conn_width && s < 11; ++s) r.conn[s] = elem_conn.at(e, s);
  return r;
}

void put_row(std::int32_t e, const ElemRow& r) {
  elem_rec[e].property = r.property;
  elem_rec[e].material = r.material;
  elem_rec[e].type = r.type;
  elem_rec[e].label = r.label;
  for (std::int32_t s = 1; s <= elem_conn_width && s < 11; ++s) elem_conn.at(e, s) = r.conn[s];
}

}  // namespace

void reset_element_attributes() { kElementAttributesStart.restore(); }

std::int32_t& elem_attribute(ElemRecord& rec, int k) {
  // The result is a reference into the record, so callers assign through it. A k other than 1 or 2
  // yields the type.
  return k == 1 ? rec.property : k == 2 ? rec.material : rec.type;
}

void TForm2::Set_Elem_Pro(int i, int k) {
  // Tested before cell 1 is looked at, because in the exchange form cells 1 and 2 carry the two
  // numbers A and B.
  if (begins(mesh::cell_lower(3), "rev")) {
    Set_Elem_Pro_rev(i, k);
    return;
  }
  const std::string f1 = mesh::cell_lower(1);
  // This must come before cell 1 is read as a number, since here it holds a word.
  if (begins(f1, "re_o") || begins(f1, "reo")) {
    TForm3::set_elem_order(i, k);
    return;
  }
  // Placed after the exchange and reorder branches, so those two forms run without this condition.
  if (words::ends(words::lower(scr_field[0]), "elf") && std::abs(res_kind) != 25) {
    Write_Message(i, J("エラー。　初期に　スクリプト「計算ソフト,elf,.meg」　設定を行ってください"));
    return;
  }
  if (scr_field[1].empty()) {
    static const char* const japanese[] = {"", "エラー。　要素属性番号を設定して下さい。", "エラー。　材料番号を設定して下さい。",
                                           "エラー。　要素タイプ番号を設定して下さい。"};
    say(i, "Error error wrong sentence", J(japanese[k]));
    return;
  }
  const std::int32_t value = Buf_to_Int(i, scr_field[1]);
  if (scr_error_stop) return;
  const std::string note = value < 0 ? J("　負の設定は、基本的に推奨致しません。") : std::string();
  // A non-zero value with cells 2 and 3 empty changes no existing element. It becomes the default
  // that builders such as append_cover_quad give to new ones.
  if (value != 0 && scr_field[2].empty() && scr_field[3].empty()) {
    elem_default_attr[k] = value;
    say(i, attr_label(k) + " has set " + num(value), attr_label(k) + J(" を ") + num(value) + J("　に、設定しました。") + note);
    return;
  }
  const std::string f2 = mesh::cell_lower(2);
  if (begins(f2, "sall") || begins(f2, "seal")) {
    selected_form(i, k, value, note);
    return;
  }
  range_form(i, k, value, note);
}

// Each chosen element with A gets B and each with B gets A, in one pass: other elements, and
// negative numbers (which mark tetrahedral solids and quadratic shells), are left alone.
void TForm2::Set_Elem_Pro_rev(int i, int k) {
  const std::int32_t A = Buf_to_Int(i, scr_field[1]);
  const std::int32_t B = Buf_to_Int(i, scr_field[2]);
  if (scr_error_stop) return;
  if (A == B || A < 1 || B < 1) {
    say(i, "Illegal use of Reversible of Material or Property", J("設定が不適切です"));
    return;
  }
  const std::string f4 = mesh::cell_lower(4);
  // Another word in cell 4, or none, chooses no element; both counts then stay 0 and the statement
  // ends in the branch for a missing number.
  const bool all = f4 == "all", only_selected = f4 == "sall";
  std::vector<std::int32_t> chosen;
  if (all || only_selected)
    for (std::int32_t e = std::max(sel_elem_floor, 1); e <= elem_count; ++e)
      if (all || selected(e)) chosen.push_back(e);
  // Both numbers are counted before anything is changed, so when one of them is absent the
  // exchange is dropped as a whole, not half done.
  std::int32_t CA = 0, CB = 0;
  for (std::int32_t e : chosen) {
    const std::int32_t v = elem_attribute(elem_rec[e], k);
    CA += v == A;
    CB += v == B;
  }
  if (CA == 0 || CB == 0) {
    const std::int32_t missing = CA == 0 ? A : B;
    // A 2 in cell 5 turns the missing number from an error into a plain skip message; the elements
    // stay unchanged in both cases.
    if (Buf_To_Float(i, scr_field[5]) == 2.0) {
      say(i, "Skip exchange Process.", J("処理を飛ばします"));
    } else {
      say(i, "ERROR  " + swap_label(k) + num(missing) + " does not exist. Please set 2 at 5th input figue then process skip.",
          J("エラー　該当要素") + swap_label(k) + num(missing) +
              J(" が存在しません　　入力⑤を2 とすると、該当要素が存在しない場合、処理を飛ばします"));
    }
    return;
  }
  for (std::int32_t e : chosen) {
    std::int32_t& v = elem_attribute(elem_rec[e], k);
    // Each element is visited once, so a fresh B is not turned back into A: with A = 1 and B = 2,
    // materials 1, 2, 2 become 2, 1, 1.
    v = v == A ? B : v == B ? A : v;
  }
  say(i,
      swap_label(k) + num(A) + " Num. of elem.(" + num(CA) + ")  and " + swap_label(k) + num(B) + " Num. of elem.(" +
          num(CB) + ") has been exchanged",
      swap_label(k) + num(A) + J(" 総数(") + num(CA) + J(") と　") + swap_label(k) + num(B) + J(" 総数(") + num(CB) +
          J(")　が入替えられました"));
}

// The rows from the select base are rewritten in a buffer of their own, so the reorder needs
// no free rows after the last element.
void TForm3::set_elem_order(int i, int k) {
  // With no list open the left side is 1, so at least two elements are needed. An open list has a
  // negative value here and passes as well.
  if (!(elem_label_range[1] < elem_count)) {
    say(i, "ERROR Cannot use. Reorder is Acceptable only on Pre Processing ",
        J("エラー　利用できません。　プリプロセッシングでのみ利用可能です"));
    return;
  }
  std::vector<std::int32_t> values;
  if (mesh::cell_lower(2) == "auto") {
    values = automatic_values(k);
  } else {
    // False means the list goes on in the next statement or was refused; the element table has not
    // been touched yet.
    if (!collect_values(i, k)) return;
    values = reorder_pending;
  }
  if (scr_error_stop) return;
  const std::int32_t first = std::max(sel_elem_floor, 1);
  std::vector<ElemRow> copies;
  // Rows are copied out first because the writes below land on rows whose elements may not have
  // been placed yet.
  for (std::int32_t e = first; e <= elem_count; ++e) copies.push_back(row_of(e));
  std::vector<bool> taken(copies.size(), false);
  std::int32_t next = first;
  // Old index to new index, which the named element sets follow.
  mesh::prepare_renumber_table(elem_count);
  // Elements before the select base keep their places, so they map to themselves; without these
  // entries the table would not cover them.
  for (std::int32_t e = 1; e < first; ++e) renumber_table.at(e, 2) = e;
  // Places one copy at the next free index and records where it went. Working on materials 1, 2,
  // 1, 3 from index 1 with the list 3, 1, the old indexes 4, 1, 3 come first and 2 follows: 4 maps
  // to 1, 1 to 2, 3 to 3 and 2 to 4.
  const auto put_copy = [&](std::size_t c) {
    renumber_table.at(first + static_cast<std::int32_t>(c), 2) = next;
    put_row(next++, copies[c]);
    taken[c] = true;
  };
  std::string done, missing;
  for (std::int32_t v : values) {
    bool found = false;
    for (std::size_t c = 0; c < copies.size(); ++c) {
      std::int32_t a = copies[c].property;
      if (k == 2) a = copies[c].material;
      if (k == 3) a = copies[c].type;
      // `taken` keeps an element from being placed twice. A value repeated in the list therefore
      // finds nothing the second time and is named among the missing ones.
      if (taken[c] || std::abs(a) != v) continue;
      put_copy(c);
      found = true;
    }
    (found ? done : missing) += num(v) + ",";
  }
  // Elements whose value was not listed follow in their former order, which fills the indexes up
  // to elem_count and completes the table.
  for (std::size_t c = 0; c < copies.size(); ++c)
    if (!taken[c]) put_copy(c);
  // Ends the collecting state. After an "auto" reorder this also abandons a list still open from
  // earlier statements.
  elem_label_range[1] = 1;
  // Called once the table has an entry for each index up to elem_count, since the named sets are
  // moved by it.
  TForm4::elem_sakujyo_fromset(elem_count, 2);
  reorder_pending.clear();
  static const char* const no_en[] = {"", " No Exist of ReaL(", " No Exist of MateriaL(", " No Exist of Type("};
  static const char* const no_ja[] = {"", " 該当属性が存在しません(", " 該当材料が存在しません(", " 該当要素タイプが存在しません("};
  std::string text = order_text(k, values);
  if (!missing.empty()) text += (mesh::en() ? std::string(no_en[k]) : J(no_ja[k])) + missing + ")";
  text += (mesh::en() ? std::string(" Reorder of Following Elements Completed(") : J(" 実施済(")) + done + ")";
  TForm2::Write_Message(i, text);
}

}  // namespace rv
