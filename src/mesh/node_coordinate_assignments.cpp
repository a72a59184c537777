/*
 * Turns a node reference and its value cells into a stored position. Both entry points follow one
 * path: the name gives a component mask, read_values fills the masked values, the number is looked
 * up or given a new slot, and assign writes the position. Values are read before a slot is taken,
 * so a bad value leaves no new node behind. Expression errors travel through the shared
 * scr_error_stop, and the cylindrical conversions hand back their results in the shared
 * scr_csys_out.
 */
#include "mesh/node_coordinate_assignments.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "interpreter/expression.h"
#include "selection/node_definition.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

using Mask = std::array<bool, 3>;

// The node of number n, created in the next slot at (0, 0, 0) when it does not exist; 0
// after an error message when the number or the table cannot take it.
std::int32_t node_for_assignment(int i, std::int64_t n) {
  if (!mesh::label_in_range(n)) {
    say(i, "Error Error node number " + num(n) + " is not acceptable. It must be 1 to " + num(cap_node_label - 1),
        J("エラー　節点番号 ") + num(n) + J(" は利用できません。1～") + num(cap_node_label - 1) + J(" で指定して下さい"));
    return 0;
  }
  // An existing node is returned before the room check, so it can still be changed when the table
  // is full.
  if (const std::int32_t s = mesh::node_slot_refreshed(n)) return s;
  if (!mesh::node_room(1)) {
    mesh::say_node_table_full(i);
    return 0;
  }
  const std::int32_t s = mesh::take_node_slot(static_cast<std::int32_t>(n));
  mesh::set_node_position(s, {0, 0, 0});
  return s;
}

// Values of fields 2, 3, 4 in order for the components of the mask; false after a message
// when one is not a number.
bool read_values(int i, const Mask& mask, std::array<double, 3>& values) {
  // The field moves on only for masked components. With "xz", x comes from field 2 and z from
  // field 3, and values[1] keeps what the caller put there.
  int field = 2;
  for (int c = 0; c < 3; ++c) {
    if (!mask[c]) continue;
    values[c] = TForm2::Buf_To_Float(i, scr_field[field]);
    if (scr_error_stop) return false;
    // Infinity and NaN are refused here, before they can reach the node table.
    if (!std::isfinite(values[c])) {
      say(i, "Error Error value is not a number: " + scr_field[field], J("エラー　値が数値になりません: ") + scr_field[field]);
      return false;
    }
    ++field;
  }
  return true;
}

// Writes the masked components of node slot s: global, or r, θ, z of the cylindrical system.
void assign(std::int32_t s, const Mask& mask, const std::array<double, 3>& values, bool in_current_system) {
  auto p = mesh::node_position(s);
  const bool cylindrical = in_current_system && std::lround(scr_csys.kind) == 11;
  if (cylindrical) {
    // The stored position is turned into r, θ, z first, so unmasked components keep their
    // cylindrical values. With the system on the global origin and axes, (3, 4, 0) has r = 5, and
    // assigning r = 10 alone gives (6, 8, 0).
    TForm2::Define_r_the(p[0], p[1], p[2]);
    p = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
  }
  for (int c = 0; c < 3; ++c)
    if (mask[c]) p[c] = values[c];
  if (cylindrical) {
    TForm2::Define_xyz(p[0], p[1], p[2]);
    p = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
  }
  mesh::set_node_position(s, p);
}

// Other component texts, such as "y" or "yz", are refused and leave the mask unchanged.
bool component_mask(const std::string& text, Mask& mask) {
  if (text == "x") mask = {true, false, false};
  else if (text == "xy") mask = {true, true, false};
  else if (text == "xz") mask = {true, false, true};
  else if (text == "xyz") mask = {true, true, true};
  else return false;
  return true;
}

std::string coordinate_text(std::int32_t s) {
  const auto p = mesh::node_position(s);
  return TForm1::henkan_xxx_keta_e2(p[0], 8, 2) + ", " + TForm1::henkan_xxx_keta_e2(p[1], 8, 2) + ", " +
         TForm1::henkan_xxx_keta_e2(p[2], 8, 2);
}

}  // namespace

// A name without a period returns 0 before any value is read. A refusal still returns the count,
// so the caller ends the statement.
int TForm3::period_check_set(int i, const std::string& name) {
  const std::string low = words::lower(name);
  int periods = 0;
  for (char c : low) periods += c == '.';
  const auto say_period = [i] { say(i, "Error Error illegal usage of period", J("エラー　ピリオドは一度しか利用できません")); };
  if (periods != 1) {
    if (periods > 1) say_period();
    return periods;
  }
  const std::size_t dot = low.find('.');
  Mask mask{};
  const long kind = std::lround(scr_csys.kind);
  if (!component_mask(low.substr(dot + 1), mask) || (kind != 0 && kind != 11)) {
    say_period();
    return periods;
  }
  const std::int64_t n = TForm2::Buf_to_Int(i, name.substr(0, dot));
  if (scr_error_stop) return periods;
  std::array<double, 3> values{};
  if (!read_values(i, mask, values)) return periods;
  if (const std::int32_t s = node_for_assignment(i, n)) assign(s, mask, values, true);
  return periods;
}

bool TForm3::xxn_set(int i, const std::string& name) {
  const std::string low = words::lower(name);
  const std::string head = low.substr(0, 4);
  // Leaves out the first letter, so "xyzn(12)" gives "yzn(" here.
  const std::string head3 = low.size() >= 5 ? low.substr(1, 4) : std::string();
  Mask mask{};
  bool global = false;
  if (head == "xxn(" || head == "yyn(" || head == "zzn(" || head == "xxj(" || head == "yyj(" || head == "zzj(") {
    // The letters x, y, z are consecutive, so "yyn(" sets mask[1].
    mask[head[0] - 'x'] = true;
    global = head[2] == 'j';
  } else if (head3 == "yzn(" || head3 == "yzj(") {
    mask = {true, true, true};
    global = head3[2] == 'j';
  } else {
    return false;
  }
  const std::size_t open = low.find('(');
  // At least one character must follow the bracket, or the unsigned length below would wrap. The
  // last character is dropped as the closing bracket: "xxn(12)" has size 7 and open = 3, so two
  // characters from position 4 give "12".
  if (low.size() < open + 2) return false;
  const std::string number_text = name.substr(open + 1, name.size() - open - 2);
  const std::int64_t n = TForm2::Buf_to_Int(i, number_text);
  if (scr_error_stop) return false;
  const bool three = mask[0] && mask[1] && mask[2];
  std::array<double, 3> values{};
  if (!read_values(i, mask, values)) return true;
  std::int32_t s = mesh::node_slot_refreshed(n);
  std::string note;
  if (!three) {
    // The one-component forms need an existing node, because they supply only one of its three
    // coordinates.
    if (s == 0) {
      say(i, "Error Error " + number_text + " has not defined yet", J("エラー　節点") + number_text + J("が未定義です"));
      return false;
    }
    const int c = mask[0] ? 0 : mask[1] ? 1 : 2;
    note = J("節点") + num(n) + J("　") + low.substr(0, 1) + J("　座標設定を ") + TForm1::henkan_xxx_keta_e2(values[c], 9, 2) +
           J(" 修正します");
  } else {
    note = J("節点") + num(n) + J("　") + low.substr(0, 3) +
           (s ? J("　座標を修正します") : J("　座標を新規で設定します "));
    // node_for_assignment has already written its message when it gives 0, so the name counts as
    // handled.
    if (s == 0 && (s = node_for_assignment(i, n)) == 0) return true;
    TForm4::set_node_string(i, static_cast<int>(n), 1, name);
  }
  const long kind = std::lround(scr_csys.kind);
  // The global forms work under any system kind. The current-system forms need kind 0 or 11;
  // otherwise the refusal takes the place of the note.
  if (!global && kind != 0 && kind != 11) {
    note = J("エラー　球座標など　利用できません");
  } else {
    assign(s, mask, values, !global);
  }
  TForm2::Write_Message(i, note + J("節点番号=") + num(n) + J("　節点数=") + num(node_count) + J("  座標 (") +
                               coordinate_text(s) + ")");
  return true;
}

}  // namespace rv
