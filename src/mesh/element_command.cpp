/*
 * Turns one typed line into one row of the element table. read_slots evaluates and completes the
 * node numbers, and Set_Elem then checks for errors and room before it raises elem_count, so a
 * refused line leaves the table unchanged. A number that names no node is not a refusal: it is
 * reported, and the element stays.
 */
#include "mesh/element_command.h"

#include <array>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/element_attributes.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

constexpr int kTypedSlots = 8;
using Slots = std::array<std::int64_t, kTypedSlots + 1>;  // slots 1 to 8; 0 = empty

// The node numbers of fields 1 to 8 with the five-number hexahedron rule; the last filled
// slot in `last`. False when a number is out of range or slot 1 or 2 is empty.
bool read_slots(int i, Slots& slots, int& last) {
  slots.fill(0);
  for (int c = 1; c <= kTypedSlots; ++c) {
    const std::int64_t v = TForm2::Buf_to_Int(i, scr_field[c]);
    slots[c] = v > 0 ? v : 0;
  }
  const bool five = slots[5] > 0 && scr_field[6].empty() && scr_field[7].empty() && scr_field[8].empty();
  if (five) {
    // The shift is saved first because the loop's first pass overwrites slot 5. Fields 1, 2, 3, 4,
    // 100 give 101, 102, 103, 104 in slots 5 to 8; an empty slot stays empty in the second face.
    const std::int64_t shift = slots[5];
    for (int c = 1; c <= 4; ++c) slots[c + 4] = slots[c] > 0 ? slots[c] + shift : 0;
  }
  last = 0;
  for (int c = 1; c <= kTypedSlots; ++c)
    if (slots[c] > 0) last = c;
  // Tested after the shift, so the numbers made for the second face must also lie below
  // cap_node_label.
  for (int c = 1; c <= kTypedSlots; ++c)
    if (slots[c] >= cap_node_label) return false;
  return slots[1] > 0 && slots[2] > 0;
}

}  // namespace

void TForm2::Set_Elem(int i) {
  mesh::ensure_node_index();
  Slots slots;
  int last = 0;
  const bool ok = read_slots(i, slots, last);
  // An evaluation error ends the command before the wrong-numbers message can be added to it.
  if (scr_error_stop) return;
  if (!ok) {
    say(i, "Error error node numbers are wrong  ", J("エラー、要素節点番号が誤りです。"));
    return;
  }
  if (!mesh::elem_room(1)) {
    mesh::say_elem_table_full(i);
    return;
  }
  const std::int32_t e = ++elem_count;
  bool missing = false;
  std::string list;
  // Runs to the highest filled slot, so a gap below it is stored and listed as 0 but not looked up
  // as a node.
  for (int c = 1; c <= last; ++c) {
    elem_conn.at(e, c) = static_cast<std::int32_t>(slots[c]);
    list += ", " + num(slots[c]);
    if (slots[c] > 0 && mesh::node_slot(slots[c]) == 0) {
      missing = true;
      say(i, J("ERROR　 Element number= ") + num(e) + " Node Does not Exist",
          J("エラー　  要素番号＝") + num(e) + J("　節点") + num(slots[c]) + J("が存在しません") + num(c));
    }
  }
  for (int c = last + 1; c <= elem_conn_width && static_cast<std::size_t>(c) < elem_conn.width(); ++c)
    elem_conn.at(e, c) = 0;
  if (missing)
    say(i, J("ERROR　 Element number= ") + num(e) + " Node Does not Exist",
        J("エラー　  要素番号＝") + num(e) + J("　節点が存在しません"));
  ElemRecord& rec = elem_rec[e];
  rec.property = elem_default_attr[1];
  rec.material = elem_default_attr[2];
  rec.type = elem_default_attr[3];
  say(i,
      "Element  " + list + "  Element number= " + num(e) + " Real number=" + num(rec.property) +
          " Material number=" + num(rec.material) + " Type number=" + num(rec.type),
      J("要素　") + list + J("  要素番号＝") + num(e) + J("   属性番号=") + num(rec.property) + J("   材料番号=") +
          num(rec.material) + J("   タイプ番号=") + num(rec.type));
}

}  // namespace rv
