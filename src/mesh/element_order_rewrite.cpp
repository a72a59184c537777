// The node-order rewrite of the element copy ("solidsolid" / "shellshell" followed by order
// digits): slot j of each source's new row takes the source's slot d_j (digit 0 stands for
// slot 10) plus a node increment, written in place or appended as a new element. The words of
// the quadratic forms hand over to the second-order conversion.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/element_copy.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "mesh/second_order.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "platform/encoding.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

// One parsed command, applied alike to each source. The length of order is also the slot count a
// source must have, and increment is added to every node number of the new row.
struct Rewrite {
  bool shell = false;          // "shellshell"
  std::vector<int> order;      // d_1 .. d_F as slots
  std::int64_t increment = 0;
  bool add = false;
};

// The order digits of field 1; empty after a refusal.
bool read_order(int i, const std::string& word, Rewrite& r) {
  r.shell = word.rfind("shellshell", 0) == 0;
  const std::size_t n = word.size();
  // The prefix has 10 letters, so lengths 14, 18 and 20 leave 4, 8 or 10 digits; the shell word
  // takes 4 only. Any other length gives f = 0, which skips the digit loop and ends in the
  // refusal.
  const int f = (n == 14) ? 4 : (!r.shell && n == 18) ? 8 : (!r.shell && n == 20) ? 10 : 0;
  bool digits = f > 0;
  for (std::size_t k = n - static_cast<std::size_t>(f); digits && k < n; ++k) digits = word[k] >= '0' && word[k] <= '9';
  if (!digits) {
    say(i, "ERROR Error urong usage of solidsolid",
        J("エラー、一番目の記述が不適切です　") + scr_field[1] + " n2=" + num(static_cast<long long>(n)) + " n8=" + (r.shell ? "4" : "8") +
            " n10=" + (r.shell ? "0" : "10"));
    return false;
  }
  // "solidsolid43218765" has length 18, so its last 8 characters give the slots 4, 3, 2, 1, 8, 7,
  // 6, 5.
  for (std::size_t k = n - static_cast<std::size_t>(f); k < n; ++k) r.order.push_back(word[k] == '0' ? 10 : word[k] - '0');
  return true;
}

void say_wrong_source(int i, int f, std::int32_t e) {
  if (f == 8) say(i, "ERROR Original element must be  8-node Element Number=" + num(e), J("エラー、コピー元要素が六面体ソリッド要素でありません。要素番号＝") + num(e));
  else if (f == 4) say(i, "ERROR Original element must be  4-node Element Number=" + num(e), J("エラー、コピー元要素が　4節点要素でありません。要素番号＝") + num(e));
  else say(i, "ERROR Original element must be 10-node Element Number=" + num(e), J("エラー、コピー元要素が　10節点要素でありません。要素番号＝") + num(e));
}

// The rewritten row of source e; false after the refusal of line i.
bool rewritten(int i, std::int32_t e, const Rewrite& r, bool selected_form, mesh::ConnRow& row) {
  const int f = static_cast<int>(r.order.size());
  // The number of order digits must equal the source's slot count; a hexahedron order is not
  // applied to a 4-node element.
  if (mesh::copied_slot_count(e) != f) {
    say_wrong_source(i, f, e);
    return false;
  }
  // Slots above f stay 0, so write_row clears whatever the target held there.
  row.fill(0);
  for (int j = 1; j <= f; ++j) {
    const int from = r.order[static_cast<std::size_t>(j - 1)];
    // The sum is formed in 64 bits so that a number too large for a slot reaches the range check
    // before it is narrowed. A source slot holding 120 with increment 1000 asks for node 1120,
    // which must already exist.
    const std::int64_t label = static_cast<std::int64_t>(elem_conn.at(e, static_cast<std::size_t>(from))) + r.increment;
    if (!mesh::label_in_range(label) || mesh::node_slot(label) == 0) {
      say(i, "ERROR ERROR  Node" + num(label) + " is not defined",
          selected_form ? J("エラー、ソリッド構築に必要な節点番号 ") + num(label) + J(" が定義されていません") + num(from)
                        : J("エラー、節点番号 ") + num(label) + J(" が定義されていません"));
      return false;
    }
    row[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(label);
  }
  return true;
}

// The row is complete before this is called, so target and source may be the same element. A row
// supplies slots 1 to 10; wider tables get 0 in the remaining columns.
void write_row(std::int32_t target, std::int32_t source, const mesh::ConnRow& row) {
  for (int c = 1; c < static_cast<int>(elem_conn.width()); ++c) elem_conn.at(target, static_cast<std::size_t>(c)) = c <= 10 ? row[static_cast<std::size_t>(c)] : 0;
  // An element rewritten in place keeps its attributes, its kind in slot 0 and its selection flag.
  // An appended one takes the first two from its source and starts unselected.
  if (target == source) return;
  ElemRecord& rec = elem_rec[target];
  const ElemRecord& src = elem_rec[source];
  rec.property = src.property;
  rec.material = src.material;
  rec.type = src.type;
  elem_conn.at(target, 0) = elem_conn.at(source, 0);
  elem_flag.at(target, 2) = 0;
}

}  // namespace

void TForm2::Set_Elem_Copy_solid_solid(int i) {
  const std::string f6 = platform::ascii_lower(scr_field[6]);
  // Field 6 is either one of these words or a number; a number other than 0 limits the command to
  // runs that save the model. An empty field counts as 0 and sets no limit.
  if (f6 != "a" && f6 != "auto" && f6 != "add") {
    const std::int64_t only_when_saving = scr_field[6].empty() ? 0 : Buf_to_Int(i, scr_field[6]);
    if (scr_error_stop) return;
    if (only_when_saving != 0 && !scr_save_run) {
      say(i, " Quit copy elements process.   copy elements node all time require inout 0",
          J("処理を飛ばします。　 要素コピーは、形状保存時のみ行います。　"));
      return;
    }
  }
  const std::string word = platform::ascii_lower(scr_field[1]);
  const bool shell = word.rfind("shellshell", 0) == 0;
  // These lengths mean 6 or 8 digits after "shellshell" and 11 after "solidsolid". They must leave
  // before read_order, which refuses them.
  if ((shell && (word.size() == 16 || word.size() == 18)) || (!shell && word.size() == 21)) {
    TForm3::Set_Elem_Copy_shell_shell_2(i);
    return;
  }
  // The lookups of node_slot in rewritten depend on this index, so it is brought up to date before
  // the first row is made.
  mesh::refresh_node_index();
  Rewrite r;
  if (!read_order(i, word, r)) return;
  const double real_increment = scr_field[2].empty() ? 0.0 : Buf_To_Float(i, scr_field[2]);
  if (scr_error_stop) return;
  r.increment = std::llround(real_increment);
  // Add mode looks at the increment before rounding: 0.4 shifts the node numbers by 0 but still
  // appends new elements.
  r.add = platform::ascii_lower(scr_field[5]) == "a" || real_increment != 0;

  // The sources and the form of the message.
  enum class Sources { Selected, LastN, Range } kind;
  std::vector<std::int32_t> sources;
  std::int64_t first = 0, last = 0;
  if (platform::ascii_lower(scr_field[3]) == "sall") {
    kind = Sources::Selected;
    for (std::int32_t e = 1; e <= elem_count; ++e)
      if (elem_flag.at(e, 2)) sources.push_back(e);
  } else {
    first = Buf_to_Int(i, scr_field[3]);
    last = scr_field[4].empty() ? 0 : Buf_to_Int(i, scr_field[4]);
    if (scr_error_stop) return;
    // A negative field 3 counts back from the end of the table: -3 with 10 elements takes 10, 9, 8
    // in that order, and field 4 plays no part in the choice.
    if (first < 0 && -first <= elem_count) {
      kind = Sources::LastN;
      for (std::int64_t k = 0; k < -first; ++k) sources.push_back(static_cast<std::int32_t>(elem_count - k));
    } else if (first > 0 && last >= first && last <= elem_count) {
      kind = Sources::Range;
      for (std::int64_t e = first; e <= last; ++e) sources.push_back(static_cast<std::int32_t>(e));
    } else {
      // A start of 0, a reversed range or one past the last element ends the command with the
      // table unchanged.
      return;
    }
  }
  // Room for all new elements is settled here, since the append loop below raises elem_count
  // without a further test.
  if (r.add && !mesh::elem_room(static_cast<std::int64_t>(sources.size()))) {
    mesh::say_elem_table_full(i);
    return;
  }

  // Add mode writes nothing unless every row can be made; replace mode rewrites as it goes.
  std::vector<mesh::ConnRow> rows;
  // Replacing at once does not disturb later sources, because each new row reads the slots of its
  // own element only.
  for (std::int32_t e : sources) {
    mesh::ConnRow row{};
    if (!rewritten(i, e, r, kind == Sources::Selected, row)) return;
    if (r.add) rows.push_back(row);
    else write_row(e, e, row);
  }
  // Targets lie behind the old end of the table, so no source is overwritten. With 10 elements and
  // -3, new element 11 comes from 10, 12 from 9 and 13 from 8. In replace mode rows is empty and
  // nothing is appended.
  for (std::size_t k = 0; k < rows.size(); ++k) write_row(++elem_count, sources[k], rows[k]);

  const std::string K_en = r.shell ? "shell element has change to shell element. " : "solid element has change to solid element. ";
  const std::string K_jp = r.shell ? J("シェル要素を、シェル要素に") : J("ソリッド要素を、ソリッド要素に");
  const std::string D_en = r.add ? "  Excanget to Solid Elements and add to Original model" : "";
  const std::string D_jp = r.add ? J("　変換した要素を元のモデルに追加") : "";
  std::string O = "Nmb=" + num(static_cast<long long>(r.order.size())) + J("　要素順");
  // The list shows slots rather than typed digits, so a typed 0 appears as 10.
  for (int d : r.order) O += "-" + num(d);
  const std::string count = num(static_cast<long long>(sources.size()));
  switch (kind) {
    case Sources::LastN:
      say(i, "Last " + scr_field[3] + " element. " + K_en + D_en + O, J("最後に生成された要素から順に、　") + K_jp + J("変換しました。変換個数＝") + scr_field[3] + D_jp + O);
      break;
    case Sources::Range:
      say(i, "Eelement number " + num(first) + " to " + num(last) + " " + K_en + O,
          J("要素番号") + num(first) + J("～") + num(last) + "  " + K_jp + J("に変換しました") + D_jp + J("　総数=") + count + O);
      break;
    case Sources::Selected:
      say(i, K_en + D_en + O, K_jp + J("に変換しました。　") + D_jp + J("　変換要素総数=") + count + O);
      break;
  }
}

}  // namespace rv
