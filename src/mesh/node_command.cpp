/*
 * Sets one node, new or existing, from the fields of a command line. The point is read in one of
 * three forms into a TypedPoint and then stored as global coordinates, by way of r, θ, z when the
 * current system is cylindrical. The evaluator and the conversions exchange values through the
 * shared scr_field and scr_csys_out, so the order of reading and overwriting them matters.
 * Evaluation errors show up as a stopped run, which is tested before a value is used. The node's
 * slot is taken after the refusals, so a rejected line creates no node.
 */
#include "mesh/node_command.h"

#include <array>
#include <cmath>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "selection/node_definition.h"
#include "interpreter/quiet_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;

// Coordinates as the line gives them, with the components the line holds ("m", "mm").
struct TypedPoint {
  std::array<double, 3> v{};
  // A held component keeps the node's present value; its entry in v stays 0 and is not stored.
  std::array<bool, 3> held{};
  bool global = false;  // node form: global values whatever the current system
  bool any_held() const { return held[0] || held[1] || held[2]; }
};

bool say_not_a_number(int i, const std::string& text) {
  say(i, "Error Error  figure is not a number at x y or z: " + text, J("エラー   座標が数値になりません: ") + text);
  return false;
}

// The intersection form: fields 3, 4 and 5, 6 name the nodes of two lines, 7 and 8 two
// offsets; the value functions of the evaluator compute the point.
bool intersection_point(int i, TypedPoint& p) {
  // The operands are copied first because the cells written back to fields 3 to 11 overlap the
  // fields they come from: the offsets of fields 7 and 8 move to 9 and 10.
  const std::string a = scr_field[3], b = scr_field[4], c = scr_field[5], d = scr_field[6];
  const std::string o1 = scr_field[7], o2 = scr_field[8];
  const std::array<std::string, 9> cells{"node", a, b, "node", c, d, o1, o2, ""};
  for (int k = 0; k < 9; ++k) scr_field[3 + k] = cells[k];
  p.v[0] = TForm2::Buf_To_Float(i, "kouten_x");
  p.v[1] = TForm2::Buf_To_Float(i, "kouten_y");
  // For the third coordinate the offsets are cleared and field 11 names the x-z plane, so the
  // function that gave y now gives z. The offsets thus act on x and y only.
  scr_field[9].clear();
  scr_field[10].clear();
  scr_field[11] = "x-z";
  p.v[2] = TForm2::Buf_To_Float(i, "kouten_y");
  if (mesh::run_stopped()) return false;
  for (double x : p.v)
    if (!std::isfinite(x)) return say_not_a_number(i, "kouten");
  return true;
}

// The node form: the global position of the node numbered in field 3.
bool node_point(int i, TypedPoint& p) {
  const std::int32_t other = TForm2::Buf_to_Int(i, scr_field[3]);
  if (mesh::run_stopped()) return false;
  const std::int32_t s = mesh::node_slot_refreshed(other);
  if (s == 0) {
    say(i, "Error " + scr_field[3] + " not acceptable.", J("エラー ") + scr_field[3] + J(" 未設定の可能性が高いです."));
    return false;
  }
  p.v = mesh::node_position(s);
  // The position read is already global; without this mark a cylindrical input system would
  // convert it as if it were r, θ, z.
  p.global = true;
  return true;
}

// Typed coordinates of fields 2 to 4.
bool typed_point(int i, TypedPoint& p) {
  for (int c = 0; c < 3; ++c) {
    const std::string& text = scr_field[c + 2];
    if (words::lower_is(text, "m") || words::lower_is(text, "mm")) {
      p.held[c] = true;
      continue;
    }
    // An empty field leaves the initial 0, so a blank coordinate means 0, not "keep".
    if (text.empty()) continue;
    p.v[c] = TForm2::Buf_To_Float(i, text);
    if (mesh::run_stopped()) return false;
    // The evaluator's value for text it could not resolve; refused here so that it is not stored
    // as a coordinate.
    if (p.v[c] == kNotFound) {
      say(i, "Error Error  figure is not correct  at x y or z.", J("エラー   座標に、ミスがあります"));
      return false;
    }
    if (!std::isfinite(p.v[c])) return say_not_a_number(i, text);
  }
  return true;
}

// The word in field 2 chooses the form; other content there is taken as the first coordinate.
// False means that the run stopped or an error was reported, and nothing may be stored.
bool read_point(int i, TypedPoint& p) {
  if (words::lower_is(scr_field[2], "kouten")) return intersection_point(i, p);
  if (words::lower_is(scr_field[2], "node")) return node_point(i, p);
  return typed_point(i, p);
}

// Reads the table rather than the typed values, so the message also shows the components that were
// held.
std::string xyz_text(std::int32_t s) {
  return real(node_xyz.at(s, 1)) + ", " + real(node_xyz.at(s, 2)) + ", " + real(node_xyz.at(s, 3));
}

void store_cartesian(int i, std::int32_t label, std::int32_t s, const TypedPoint& p, bool again) {
  // Held components are skipped, so the table keeps its old value: "5, m, 0" on a node at (1, 2,
  // 3) gives (5, 2, 0).
  for (int c = 0; c < 3; ++c)
    if (!p.held[c]) node_xyz.at(s, c + 1) = p.v[c];
  if (TForm2::drop_plain_message(i)) return;  // rapid mode: the message would be dropped unseen
  say(i,
      "Node " + num(label) + " has been " + (again ? "Re" : "") + "set at (" + xyz_text(s) + J(")　Number of nodes=") +
          num(node_count),
      J("節点 ") + num(label) + J(" を (") + xyz_text(s) + J(")に") + (again ? J("再") : "") +
          J("設定しました。　節点数=") + num(node_count));
}

void store_cylindrical(int i, std::int32_t label, std::int32_t s, const TypedPoint& p, bool again) {
  std::array<double, 3> rtz = p.v;
  // The table holds global values only, so the old r, θ, z must be computed before one of them can
  // be held. For a node at (10, 30, 0), "20, m, 5" gives (20, 30, 5). The held values are copied
  // out before Define_xyz overwrites scr_csys_out.
  if (p.any_held()) {
    const auto g = mesh::node_position(s);
    TForm2::Define_r_the(g[0], g[1], g[2]);
    for (int c = 0; c < 3; ++c)
      if (p.held[c]) rtz[c] = scr_csys_out[c + 1];
  }
  TForm2::Define_xyz(rtz[0], rtz[1], rtz[2]);
  mesh::set_node_position(s, {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]});
  // Converted back from the stored position, so the message reports what the table now holds. It
  // runs ahead of the rapid-mode return, so scr_csys_out ends up the same with or without a
  // message.
  const auto g = mesh::node_position(s);
  TForm2::Define_r_the(g[0], g[1], g[2]);
  if (TForm2::drop_plain_message(i)) return;
  const std::string cyl = real(scr_csys_out[1]) + ", " + real(scr_csys_out[2]) + ", " + real(scr_csys_out[3]);
  say(i,
      "Node " + num(label) + " has been " + (again ? "Re" : "") + "set at (" + xyz_text(s) +
          ")    Cylindrical coordinate(r,th,z) =  (" + cyl + ")",
      J("節点 ") + num(label) + J(" を  (") + xyz_text(s) + J(") に") + (again ? J("再") : "") +
          J("設定しました。  円筒座標系は（") + cyl + J(")　です"));
}

}  // namespace

void TForm2::Set_setten(int i) {
  if (mesh::run_stopped()) return;
  const double line_second = Buf_To_Float(i, scr_field[5]);
  // In the intersection form field 5 names a node of the second line, so a number of 2 or more
  // there does not make the statement a node line.
  if (!words::lower_is(scr_field[2], "kouten") && line_second >= 2) {
    if (scr_field[6].empty() && scr_field[7].empty() && scr_field[8].empty()) {
      say(i, "Error noe setting defined.", J("エラー　設定されていません"));
      return;
    }
    TForm4::Set_setten(i);
    return;
  }
  const long kind = std::lround(scr_csys.kind);
  const std::int32_t label = Buf_to_Int(i, scr_field[1]);
  if (mesh::run_stopped()) return;
  if (!mesh::label_in_range(label)) {
    say(i, J("Error Error Node Number must be greater than 0.　　amd must be less than ") + num(cap_node_label),
        J("エラー   節点番号は、正の整数でないといけません。 上限値を超えても行けません") + num(cap_node_label));
    return;
  }
  TForm4::set_node_string(i, label, 1, scr_field[1]);
  TypedPoint p;
  if (!read_point(i, p)) return;
  if (kind == 12) {
    Write_Message(i, J("エラーエラー　球座標系は　サポートされておりません。"));
    return;
  }
  // Looked up before the slot is taken, since afterwards a new node could not be told from an
  // existing one; this decides the two refusals below and the "Re" in the message.
  std::int32_t s = mesh::node_slot_refreshed(label);
  const bool again = s != 0;
  // A new node has no earlier component that "m" could keep.
  if (!again && p.any_held()) {
    say(i, "ERROR ERROR Using m is not acceptable", J("エラー　m　は利用できません"));
    return;
  }
  // Room is needed only for a new number; setting an existing node again works even when the table
  // is full.
  if (!again && !mesh::node_room(1)) {
    mesh::say_node_table_full(i);
    return;
  }
  s = mesh::take_node_slot(label);
  if (kind == 11 && !p.global) {
    store_cylindrical(i, label, s, p, again);
  } else {
    store_cartesian(i, label, s, p, again);
  }
}

}  // namespace rv
