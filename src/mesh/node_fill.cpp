/*
 * Reads a fill command into one record, refuses or diverts the special cases, and then writes
 * graded nodes between two end nodes once per repetition. A repetition looks up its ends, checks
 * all its numbers, converts the ends to cylindrical coordinates if needed, grades the three
 * components into a shared table and writes the nodes from it. The coordinate conversions return
 * their result in scr_csys_out, which the next conversion overwrites, so it is copied out at once.
 * A failure stops the command but leaves the nodes of earlier repetitions in place.
 */
#include "mesh/node_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "selection/selection_model.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/element_bands.h"
#include "mesh/grading.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "mesh/row_fill.h"
#include "mesh/selected_fill.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;
using Point = std::array<double, 3>;

// Every path of the fill consumes the one-shot choice of interpolated components.
struct FillAxisReset {
  ~FillAxisReset() { scr_fill_axis = {0, 1, 1, 1}; }
};

// The inputs of a two-node fill.
struct FillLine {
  std::int32_t n1 = 0, n2 = 0;
  std::int64_t count = 0;  // fill nodes between the ends
  // A missing end skips the repetition instead of stopping the command, and coincident ends are
  // accepted.
  bool tolerant = false;
  // First number of the fill nodes and the step between them.
  std::int32_t u = 0, v = 0;
  double rb = 1;
  // Number of repetitions, and the shift of all numbers from one to the next.
  std::int32_t p3 = 1, p4 = 0;
  long kind = 0;
  int elem_form = 0;
};

std::string summary(const FillLine& f, const std::string& system_word) {
  return mesh::en()
             ? "Generate nodes by filling  ( Node" + num(f.n1) + "->" + num(f.n2) + "  Number of node " + num(f.count) +
                   " 1st Node num.=" + num(f.u) + " addition=" + num(f.v) + " ratio=" + real(f.rb) + J("　Iteration=") +
                   num(f.p3) + J("　add=") + num(f.p4) + ")" + system_word
             : J("補間元節点=") + num(f.n1) + J("～") + num(f.n2) + J(" 補間数=") + num(f.count) + J(" 補間先節点=") +
                   num(f.u) + J(" 増分=") + num(f.v) + J(" 間隔比=") + real(f.rb) + J(" 繰返数=") + num(f.p3) +
                   J(" 増分=") + num(f.p4) + ")" + system_word;
}

// Fields 1 to 3 and 6: the ends, the count with its strict or tolerant form, the ratio.
void read_ends(int i, FillLine& f) {
  f.n1 = TForm2::Buf_to_Int(i, scr_field[1]);
  f.n2 = TForm2::Buf_to_Int(i, scr_field[2]);
  const std::string c3 = scr_field[3];
  const std::int64_t a1 = std::llabs(f.n1), a2 = std::llabs(f.n2);
  if (c3.empty()) {
    // Nodes 10 and 20 give 9, one for each number between them.
    f.count = std::llabs(static_cast<std::int64_t>(f.n2) - f.n1) - 1;
  } else if (c3 == "-" || c3 == "-0") {
    // Compared as text because a zero has no sign once it is an integer; the form is tolerant and
    // counts the numbers between the absolute values of the ends.
    f.tolerant = true;
    f.count = std::llabs(a2 - a1) - 1;
  } else {
    const std::int64_t c = TForm2::Buf_to_Int(i, c3);
    f.tolerant = c < 0;
    f.count = std::llabs(c);
  }
  f.rb = scr_field[6].empty() ? 1.0 : TForm2::Buf_To_Float(i, scr_field[6]);
}

// Fields 4 and 5, or the even spread of the numbers between the ends.
bool read_numbering(int i, FillLine& f) {
  if (scr_field[4].empty() && scr_field[5].empty()) {
    const std::int64_t span = static_cast<std::int64_t>(f.n2) - f.n1;
    // The span must split into count + 1 equal steps: 10 to 20 with 4 nodes gives step 2 and first
    // number 12, while 3 nodes leave a remainder of 2 and are refused. A falling span gives a
    // negative step.
    if (std::llabs(span) % (f.count + 1) != 0) {
      say(i,
          "ERROR ERROR " + num(f.n1) + "-->" + num(f.n2) + " number of node filling=" + num(f.count) +
              "  cannot be divided by 5th input.",
          J("エラー　") + num(f.n1) + J(" ～ ") + num(f.n2) + J(" 補間数 ") + num(f.count) +
              J("      ５番目の値（補間数）で割り切れません。"));
      return false;
    }
    f.v = static_cast<std::int32_t>(span / (f.count + 1));
    f.u = f.n1 + f.v;
    return true;
  }
  f.u = TForm2::Buf_to_Int(i, scr_field[4]);
  f.v = TForm2::Buf_to_Int(i, scr_field[5]);
  return true;
}

void say_skip(int i, const FillLine& f) {
  if (f.p3 > 0) {
    say(i,
        J("Skip processing node fill.　Because 1st node number=") + num(f.n1) + " and 2nd node number" + num(f.n2) +
            "  Num. of generating node is " + num(f.count) + ".",
        J("節点補間　　節点番号　") + num(f.n1) + J(" ～ ") + num(f.n2) + J(" 補間節点数= ") + num(f.count) +
            J("（未処理で継続）"));
  } else {
    say(i, "Number of Times =" + num(f.p3) + ".  Skip fill process.",
        J(" 入力⑦ 繰返数=") + num(f.p3) + J("　処理を実施しません"));
  }
}

// One repetition: ends a and b, numbers from f; false when the command stops.
bool fill_repetition(int i, const FillLine& f, int r, std::string& system_word) {
  // With p4 = 100 the third repetition shifts ends and fill numbers by 200; 64 bits keep the sum
  // from overflowing before the range check.
  const std::int64_t e = static_cast<std::int64_t>(r - 1) * f.p4;
  const std::int64_t a = f.n1 + e, b = f.n2 + e, first = f.u + e;
  const std::int32_t sa = mesh::node_slot(a), sb = mesh::node_slot(b);
  if (sa == 0 || sb == 0) {
    // True lets the later repetitions go on.
    if (f.tolerant) return true;
    say(i,
        J("Error　Node ") + num(a) + "or Node " + num(b) + " does not set yet." +
            (r >= 2 ? " Setting 3rd input to minus value (Number of Fill Node) may become avoiding errors." : ""),
        J("エラー　節点 ") + num(a) + J("又は 節点 ") + num(b) + J(" が　設定されていません。") +
            (r >= 2 ? J("【3番目の補間数を、負で設定すると、解消となります】") : std::string()));
    return false;
  }
  Point P = mesh::node_position(sa), Q = mesh::node_position(sb);
  if (!f.tolerant && std::fabs(P[0] - Q[0]) + std::fabs(P[1] - Q[1]) + std::fabs(P[2] - Q[2]) == 0) {
    say(i, "ERROR ERROR location of 1st node and 2nd node are same",
        J("エラー　最初と最後の節点の座標値が同じです。３番目の補間数を負に設定でエラー回避できます") + real(P[0]) + " " +
            real(Q[0]) + "  " + real(P[1]) + " " + real(Q[1]) + "  " + real(P[2]) + " " + real(Q[2]));
    return false;
  }
  // Every number of the repetition is checked, and room made sure of, before any is written.
  std::int64_t fresh = 0;
  for (std::int64_t k = 1; k <= f.count; ++k) {
    const std::int64_t label = first + (k - 1) * f.v;
    if (!mesh::label_in_range(label)) {
      TForm2::Write_Message(i, summary(f, system_word));
      mesh::say_node_number_range(i);
      return false;
    }
    // Numbers that already have a node reuse its slot, so only the others need room.
    fresh += mesh::node_slot(label) == 0;
  }
  if (!mesh::node_room(fresh)) {
    mesh::say_node_table_full(i);
    return false;
  }
  const bool cylindrical = f.kind == 11;
  if (cylindrical) {
    TForm2::Define_r_the(P[0], P[1], P[2]);
    P = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
    TForm2::Define_r_the(Q[0], Q[1], Q[2]);
    Q = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
    const mesh::FillAngles t = mesh::fill_angles(P[0], P[1], P[2], Q[0], Q[1], Q[2], scr_interp_shortest != 0, node_tolerance);
    P[1] = t.from;
    Q[1] = t.to;
  }
  system_word = cylindrical ? " Cylindrical" : " Global";
  const int n = static_cast<int>(f.count);
  for (int j = 1; j <= 3; ++j) TForm2::Fill_Node_Fill_KX(j, n, P[j - 1], Q[j - 1], f.rb);
  for (int k = 1; k <= n; ++k) {
    const std::int32_t label = static_cast<std::int32_t>(first + static_cast<std::int64_t>(k - 1) * f.v);
    // Must be asked before take_node_slot, after which the number has a slot.
    const bool is_new = mesh::node_slot(label) == 0;
    const std::int32_t s = mesh::take_node_slot(label);
    Point g{mesh::graded(k, 1), mesh::graded(k, 2), mesh::graded(k, 3)};
    // The components were graded as r, θ and z and go back to x, y, z here, so scr_fill_axis picks
    // among the stored global components in either system.
    if (cylindrical) {
      TForm2::Define_xyz(g[0], g[1], g[2]);
      g = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
    }
    // A new node takes every component: it has no present value to keep.
    for (int j = 1; j <= 3; ++j)
      if (is_new || scr_fill_axis[j]) node_xyz.at(s, j) = g[j - 1];
  }
  return true;
}

}  // namespace

mesh::FillAngles mesh::fill_angles(double r1, double t1, double z1, double r2, double t2, double z2, bool shortest,
                                   double tolerance) {
  double te = t2;
  // Without the shortest option the fill turns towards increasing angle: 350 to 10 becomes 350 to
  // 370, and equal angles become a full turn.
  if (!shortest && t2 - t1 < 1e-10) te = t2 + 360.0;
  // Ends on one ray that differ in r or z are joined straight along it, which takes back the full
  // turn just added.
  if (std::fabs(t2 - t1) < 1e-5 && (std::fabs(z2 - z1) > tolerance || std::fabs(r2 - r1) > tolerance)) te = t1;
  if (shortest) {
    // One end is moved so that angles within -180 to 180 are joined by a turn of at most 180: 170
    // to -170 becomes -190 to -170, and -170 to 170 becomes -170 to -190.
    if (t1 - t2 > 180.0) {
      t1 -= 360.0;
    } else if (t2 - t1 > 180.0) {
      t2 -= 360.0;
    }
    te = t2;
  }
  return {t1, te};
}

void TForm2::Set_Node_Fill(int i) {
  // Declared first so that every return below resets the choice, including the hand-over to the
  // selected-nodes form, and only after the nodes have been written.
  const FillAxisReset axis_reset;
  if (mesh::cell_lower(1) == "sall") {
    TForm3::set_node_fill_sall(i);
    return;
  }
  FillLine f;
  f.p3 = scr_field[7].empty() ? 1 : Buf_to_Int(i, scr_field[7]);
  f.p4 = Buf_to_Int(i, scr_field[8]);
  // Without a shift each repetition would write the same numbers again, so one is enough; this
  // also replaces a repetition count of 0.
  if (f.p4 == 0) f.p3 = 1;
  f.kind = mesh::cell_lower(9) == "j" ? 0 : std::lround(scr_csys.kind);
  if (f.kind == 12) {
    say(i, "ERROR ERROR Polar coordinate System is not acceptable.", J("エラー　球座標系の節点補間はサポートされておりません。"));
    return;
  }
  read_ends(i, f);
  if (scr_error_stop) return;
  if (f.rb == 0 || !std::isfinite(f.rb)) {
    say(i, "ERROR ERROR  Value of the  6th Input  0 is not acceptable", J("エラー　間隔比率は、０以上の値でないといけません。"));
    return;
  }
  // Passing this leaves count at 1 or more, which the division in read_numbering relies on.
  if (f.n1 == f.n2 || f.count <= 0 || f.p3 == 0) {
    say_skip(i, f);
    return;
  }
  if (f.count > mesh::max_graded_rows()) {
    mesh::say_node_table_full(i);
    return;
  }
  if (!read_numbering(i, f) || scr_error_stop) return;
  if (f.n1 < 0 && f.n2 < 0) {
    const int c = static_cast<int>(f.count);
    const std::int64_t a1 = -static_cast<std::int64_t>(f.n1), a2 = -static_cast<std::int64_t>(f.n2);
    const std::int64_t far_start = f.u + (f.count + 1) * f.v;
    if (!mesh::label_in_range(a1) || !mesh::label_in_range(a2) || !mesh::label_in_range(far_start)) {
      mesh::say_node_number_range(i);
      return;
    }
    if (a1 < a2) {
      Set_Node_Fill_Nsou(i, static_cast<int>(a1), static_cast<int>(a2), c, f.u, f.v, f.rb);
    } else {
      Set_Node_Fill_Nsou(i, static_cast<int>(a2), static_cast<int>(a1), c, static_cast<int>(far_start), -f.v, 1.0 / f.rb);
    }
    return;
  }
  if (f.n1 < 1 || f.n2 < 1 || f.u < 0) {
    say(i,
        "ERROR Value of the 1st Input " + num(f.n1) + " Value of the 2nd Input " + num(f.n2) + " 4th Input " + num(f.u) +
            " must be Greater than 1",
        J("エラー １番目の値") + num(f.n1) + J(" ２番目の値") + num(f.n2) + J(" ４番目の値 ") + num(f.u) +
            J(" は、正の整数でないといけません。"));
    return;
  }
  // A zero step would give all the fill nodes one number; a single node needs no step.
  if (f.count >= 2 && f.v == 0) {
    say(i, J("ERROR　ERROR　5rd Input 0 is not aceptable"), J("エラー　５番目の値が０ですと、処理できません。"));
    return;
  }
  if (f.p3 > cap_count) {
    mesh::say_count_past_tables(i, f.p3);
    return;
  }
  f.elem_form = Buf_to_Int(i, scr_field[12]);
  mesh::ensure_node_index();
  std::string system_word;
  for (int r = 1; r <= f.p3; ++r)
    if (!fill_repetition(i, f, r, system_word)) return;
  // A band needs at least two rows, and each row has count + 2 nodes with its ends. The last row
  // starts at n1 + (p3 - 1) * p4: from node 1, with 3 rows and shift 100, that is 201.
  if (f.elem_form >= 1 && f.elem_form <= 4 && f.p3 >= 2 && std::abs(f.p4) >= 1)
    TForm3::elem_set_node_copy(i, static_cast<int>(f.count) + 2, f.v, f.n1,
                               static_cast<int>(std::clamp<std::int64_t>(f.n1 + (f.p3 - 1LL) * f.p4, INT32_MIN, INT32_MAX)),
                               f.p4, f.elem_form);
  Write_Message(i, summary(f, system_word));
}

}  // namespace rv
