/*
 * Keeps the coordinate system in which a script gives its points and converts between it and
 * global coordinates. The defining commands set scr_csys first, then copy it into the numbered
 * table and update the main window's panel. Define_xyz and Define_r_the use only the current
 * scr_csys and leave their results in scr_csys_out[1] to [3], so a caller has to read them before
 * the next conversion. Angles are held in degrees.
 */
#include "mesh/coordinate_systems.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "help/help_window.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "results/post_panel.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "view/main_window.h"
#include "view/view_layout.h"

namespace rv {

InputSystem scr_csys;
std::array<double, 9> scr_csys_out{};
std::int32_t scr_csys_count = 0;
std::array<InputSystem, kCsysRows + 1> scr_csys_table{};
std::int32_t view_csys_first = 1, view_csys_last = 1;
// Indexes 1 to 3 stand for X, Y and Z; Set_Hokan_Z leaves one of them at 1.
std::array<std::int32_t, 4> scr_fill_axis{0, 1, 1, 1};

namespace {

// Must stand after the variables above: objects in one source file are initialised in order of
// definition, and this one takes their start values.
const StartValues kInputSystemsStart(scr_csys, scr_csys_out, scr_csys_count, view_csys_first,
                                     view_csys_last, scr_fill_axis);

}  // namespace

void reset_input_systems() { kInputSystemsStart.restore(); }

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;

double rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

double system_cell_value(int i, int c) { return TForm2::Buf_To_Float(i, scr_field[c]); }

std::string triple(const std::array<double, 3>& v, const std::string& sep) {
  return real(v[0]) + sep + real(v[1]) + sep + real(v[2]);
}

// A new numbered definition of the current system: count, drawn range, table row.
void number_definition(bool move_first) {
  // The caller must have filled scr_csys, which is copied here. The count goes on past kCsysRows,
  // which the callers use to report the limit; the table and the first drawn number are then left
  // alone.
  ++scr_csys_count;
  view_csys_last = scr_csys_count;
  if (scr_csys_count <= kCsysRows) {
    scr_csys_table[scr_csys_count] = scr_csys;
    if (move_first) view_csys_first = scr_csys_count;
  }
}

// The main window's coordinate-system panel after a stored definition: the upper range box
// (and with `lower` the lower one) shows the last drawn system, both boxes list the new
// number, the count field shows it, and the panel shows unless post-processing does.
void show_definition(bool lower) {
  const std::string last = num(view_csys_last);  // digits: the same in CP932 and UTF-8
  const std::string count = num(scr_csys_count);
  TForm1::Entou_Large.Text = last;
  if (lower) TForm1::entou_small.Text = last;
  TForm1::edit36.Caption = count;
  TForm1::Entou_Large.Add(count);
  TForm1::entou_small.Add(count);
  if (!TForm11::Form.Visible) TForm1::j_panel.Show();
}

void say_limit(int i, const std::string& japanese_head) {
  say(i, "Error Error Exceed Limitation.  Num. of use must be less than " + num(kCsysRows),
      japanese_head + num(kCsysRows));
}

// A system whose origin or rotations are not numbers would turn every later coordinate into
// one: refused with a message, the current system staying as it is.
bool finite_system(int i, const std::array<double, 3>& origin, const std::array<double, 3>& angle) {
  for (int c = 0; c < 3; ++c)
    if (!std::isfinite(origin[c]) || !std::isfinite(angle[c])) {
      say(i, "Error Error centre or rotation of the coordinate system is not a number",
          J("エラー　座標系の中心または回転が数値になりません"));
      return false;
    }
  return true;
}

// Origin and rotations of the old cylindrical and the spherical form: 0, then each
// non-empty field as typed. False, changing nothing, when one is not a number.
bool typed_origin_and_angles(int i) {
  std::array<double, 3> origin{}, angle{};
  for (int c = 0; c < 3; ++c) {
    if (!scr_field[c + 1].empty()) origin[c] = system_cell_value(i, c + 1);
    if (!scr_field[c + 4].empty()) angle[c] = system_cell_value(i, c + 4);
  }
  if (!finite_system(i, origin, angle)) return false;
  scr_csys.origin = origin;
  scr_csys.angle = angle;
  return true;
}

// The centre of the node form: the mean of two nodes, or one node; unchanged when a named
// node does not exist. Returns the Japanese message prefix.
std::string node_centre(int i, std::array<double, 3>& centre) {
  const std::int32_t a = TForm2::Buf_to_Int(i, scr_field[2]);
  const std::int32_t b = TForm2::Buf_to_Int(i, scr_field[3]);
  // Slot 0 means no such node; two numbers need both nodes, and a single node counts only when the
  // other field gives exactly 0.
  const std::int32_t sa = a >= 1 ? mesh::node_slot_refreshed(a) : 0;
  const std::int32_t sb = b >= 1 ? mesh::node_slot_refreshed(b) : 0;
  if (a >= 1 && b >= 1) {
    if (sa && sb) {
      const auto pa = mesh::node_position(sa), pb = mesh::node_position(sb);
      for (int c = 0; c < 3; ++c) centre[c] = (pa[c] + pb[c]) / 2.0;
    }
    return "Average of Node(" + num(a) + " " + num(b) + ") ";
  }
  if (a >= 1 && b == 0 && sa) centre = mesh::node_position(sa);
  if (b >= 1 && a == 0 && sb) centre = mesh::node_position(sb);
  return {};
}

}  // namespace

void TForm2::Define_xyz(double r, double the, double z) {
  // Turns the point about X, then Y, then Z, and last adds the origin. The signs are not alike:
  // positive angles turn Y towards -Z, X towards -Z, and X towards -Y. With origin (10, 0, 0) and
  // angle (0, 0, 90), r = 5 at 0 degrees gives (10, -5, 0).
  const double t = rad(the);
  const double sx = std::sin(rad(scr_csys.angle[0])), cx = std::cos(rad(scr_csys.angle[0]));
  const double sy = std::sin(rad(scr_csys.angle[1])), cy = std::cos(rad(scr_csys.angle[1]));
  const double sz = std::sin(rad(scr_csys.angle[2])), cz = std::cos(rad(scr_csys.angle[2]));
  const double x0 = r * std::cos(t), y0 = r * std::sin(t), z0 = z;
  const double y1 = y0 * cx + z0 * sx, z1 = -y0 * sx + z0 * cx;
  const double x2 = x0 * cy + z1 * sy, z2 = -x0 * sy + z1 * cy;
  const double X = x2 * cz + y1 * sz, Y = -x2 * sz + y1 * cz;
  scr_csys_out[1] = X + scr_csys.origin[0];
  scr_csys_out[2] = Y + scr_csys.origin[1];
  scr_csys_out[3] = z2 + scr_csys.origin[2];
}

bool TForm2::Define_r_the(double x, double y, double z) {
  // Only kind 11, the cylindrical system, is converted; for other kinds, the spherical 12
  // included, the coordinates come back unchanged.
  if (std::lround(scr_csys.kind) != 11) {
    scr_csys_out[1] = x;
    scr_csys_out[2] = y;
    scr_csys_out[3] = z;
    return true;
  }
  // Undoes Define_xyz step by step: the origin comes off first, then Z, Y and X are turned back
  // with negated angles. The point (10, -5, 0) in the system with origin (10, 0, 0) and angle (0,
  // 0, 90) gives r = 5 and angle 0 again.
  const double sx = std::sin(rad(-scr_csys.angle[0])), cx = std::cos(rad(-scr_csys.angle[0]));
  const double sy = std::sin(rad(-scr_csys.angle[1])), cy = std::cos(rad(-scr_csys.angle[1]));
  const double sz = std::sin(rad(-scr_csys.angle[2])), cz = std::cos(rad(-scr_csys.angle[2]));
  const double dx = x - scr_csys.origin[0], dy = y - scr_csys.origin[1], dz = z - scr_csys.origin[2];
  const double x1 = dx * cz + dy * sz, y1 = -dx * sz + dy * cz;
  const double x2 = x1 * cy + dz * sy, z2 = -x1 * sy + dz * cy;
  const double y3 = y1 * cx + z2 * sx, z3 = -y1 * sx + z2 * cx;
  const double r = std::sqrt(x2 * x2 + y3 * y3);
  double the = 0.0;
  if (r > 0.0) {
    // Rounding can push the quotient just past 1, where acos gives NaN; on the axis, where r is 0,
    // the angle stays 0.
    the = std::acos(std::clamp(x2 / r, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    // acos covers only 0 to 180, so the side of the axis sets the sign; the tolerance keeps a
    // point at 180 degrees from flipping to -180 through rounding.
    if (y3 < -0.00001) the = -the;
  }
  scr_csys_out[1] = r;
  scr_csys_out[2] = the;
  scr_csys_out[3] = z3;
  return true;
}

void TForm2::Set_Entou_2(int i) {
  const std::string f7 = mesh::cell_lower(7);
  const bool typed_in_current = words::begins(f7, "ent") || words::begins(f7, "cir");
  // Field 7 starting with ent or cir means the centre is typed in the current system, whose kind
  // is read before scr_csys is replaced.
  const long current_kind = typed_in_current ? std::lround(scr_csys.kind) : 0;
  std::string prefix;
  std::array<double, 3> origin = scr_csys.origin, angle{};
  if (mesh::cell_lower(1) == "node") {
    prefix = node_centre(i, origin);
  } else {
    origin = {system_cell_value(i, 1), system_cell_value(i, 2), system_cell_value(i, 3)};
    if (current_kind == 11) {
      // Uses the old origin and angles, so it must run before they are overwritten: r, angle and z
      // of the centre become global x, y and z.
      Define_xyz(origin[0], origin[1], origin[2]);
      origin = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
    }
  }
  // This form stores the angles negated, unlike Set_Entou: a typed 90 about Z becomes -90, and
  // Define_xyz then turns X towards +Y.
  for (int c = 0; c < 3; ++c) angle[c] = -system_cell_value(i, c + 4);
  if (!finite_system(i, origin, angle)) return;
  scr_csys.origin = origin;
  scr_csys.angle = angle;
  scr_csys.kind = 11;
  number_definition(true);
  if (scr_csys_count <= kCsysRows) show_definition(true);
  if (scr_csys_count == 1) TForm1::Form1_resize_je();
  // Past the limit the new system is still the current one, but it has no table row and gets the
  // limit message in place of the summary.
  if (scr_csys_count > kCsysRows) {
    say_limit(i, J("エラー、円筒系定義数が多すぎです。　最大利用回数="));
    return;
  }
  say(i,
      J("Cyrindrical coordinate 　Center=(") + triple(scr_csys.origin, ", ") + ")  Rotation=(" +
          triple(scr_csys.angle, ",") + J(")　 Number of Cyrindrical coordinate=") + num(scr_csys_count),
      prefix + J("円筒系　中心= (") + triple(scr_csys.origin, ",") + J(")　回転＝(") + triple(scr_csys.angle, ",") +
          J(")　に設定。円筒座標数=") + num(scr_csys_count));
}

void TForm2::Set_Entou(int i) {
  if (!typed_origin_and_angles(i)) return;
  scr_csys.kind = 11;
  // The false leaves the first drawn system where it was, so the drawn range grows; Set_Entou_2
  // moves it to the new one.
  number_definition(false);
  if (scr_csys_count <= kCsysRows) show_definition(false);
  TForm1::j_Panel_2.Color = platform::rgb(210, 230, 255);
  TForm1::j_panel.Color = platform::rgb(0, 0, 255);
  if (scr_csys_count > kCsysRows) {
    say_limit(i, J("エラー、円筒系定義数が多すぎです。　最大利用回数="));
    return;
  }
  say(i,
      J("Cyrindrical coordinate 　Center=(") + triple(scr_csys.origin, ", ") + ")  Rotation=(" +
          triple(scr_csys.angle, ", ") + J(")　 Number of Cyrindrical coordinate=") + num(scr_csys_count),
      J("円筒系　中心= (") + triple(scr_csys.origin, ",") + J(")　回転=(") + triple(scr_csys.angle, ",") +
          J(")　に設定。円筒座標数=") + num(scr_csys_count) + J("　互換レベル=") + num(TForm1::gokan_c.ItemIndex));
}

void TForm2::Set_kyuu(int i) {
  if (!typed_origin_and_angles(i)) return;
  // Spherical systems share the count and the table with the cylindrical ones.
  scr_csys.kind = 12;
  number_definition(false);
  TForm1::edit36.Caption = num(scr_csys_count);
  TForm1::Entou_Large.Text = num(view_csys_last);
  say(i,
      J("Cyrindrical coordinate 　Center=(") + triple(scr_csys.origin, ", ") + ")  Rotation=(" +
          triple(scr_csys.angle, ", ") + J(")　 Number of Cyrindrical coordinate=") + num(scr_csys_count),
      J("球座標 　中心＝ ( ") + triple(scr_csys.origin, ", ") + J(" )　　回転＝( ") + triple(scr_csys.angle, ", ") +
          J(")　に設定しました。円筒座標数＝") + num(scr_csys_count));
  if (scr_csys_count > kCsysRows) say_limit(i, J("エラー、円筒座標定義回数が多すぎです。　最大利用回数="));
}

void TForm2::Set_Tuujyou(int i) {
  // Only the kind is cleared; origin, angles, count and table stay, so numbering goes on at the
  // next definition.
  scr_csys.kind = 0;
  TForm1::j_Panel_2.Color = TForm1::KI_panel_2.Color;
  TForm1::j_panel.Color = THELP::KI_panel_1.Color;
  say(i, "set global coordinate", J("全体座標に設定しました。"));
}

void TForm2::Define_short(int i) {
  const bool was = scr_interp_shortest != 0;
  scr_interp_shortest = TForm2::Buf_To_Float(i, scr_field[1]) == 1.0 ? 1 : 0;
  const bool now = scr_interp_shortest != 0;
  const std::string state = now ? J("円筒座標における節点補間を、最短で実施します")
                                : J("円筒座標における節点補間を、（右ねじ）回転方向に、実施します");
  const std::string before = was ? J("最短補間（以前の設定）") : J("右ねじ回転方向（以前の設定）");
  const std::string mark = mesh::en() ? (was == now ? J("　No Change") : J("　Changed"))
                                      : (was == now ? J("　変化なし") : J("　変化あり"));
  Write_Message(i, state + before + mark);
}

void TForm2::Set_Hokan_Z(int i) {
  const double v = TForm2::Buf_To_Float(i, scr_field[1]);
  if (v != 1.0 && v != 2.0 && v != 3.0) {
    Write_Message(i, J("エラー。項目１番目の値は、１～３で指定して下さい。"));
    return;
  }
  const int axis = static_cast<int>(v);
  // All flags are cleared first so that just one axis remains: 3 gives {0, 0, 0, 1}. Values such
  // as 2.5 have been refused above.
  scr_fill_axis = {0, 0, 0, 0};
  scr_fill_axis[axis] = 1;
  static const char* const letters[] = {"", "Ｘ，", "Ｙ，", "Ｚ，"};
  Write_Message(i, J("座標系") + J(letters[axis]) + J("を補間します。　補間を一度実行すると取り消されます。"));
}

}  // namespace rv
