// The renumbering copy (copy count -2): one copy of a numbered range under consecutive new
// numbers S0, S0 + d, ..., placed by "m" (end values), "k" (kept, increments) or increments.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_copy.h"
#include "mesh/node_copy_core.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/number_text.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

// The settings of one run. read_items fills keep, value, the flags and P; Set_Node_Copy_m2 fills
// the rest; new_point and describe only read them. A component that is not kept becomes P * old +
// value: with an old 3 and a value of 5 the increment form (P = 1) gives 8, the end-value form (P
// = 0) gives 5.
struct Renumbering {
  std::int64_t S0 = 0, d = 1;
  mesh::SourceRange range;
  std::array<bool, 3> keep{};
  std::array<double, 3> value{};
  bool end_value = false, increment = false, all_kept = false;
  double P = 1;
  int kind = 0;
};

// Letters and items of cells 6 to 8; false after a refusal or an expression error.
bool read_items(int i, Renumbering& r) {
  mesh::CopyItems it = mesh::read_copy_items();
  if (it.kais) {
    say(i, "ERROR ERROR X-Y-Z Additions are wrong", J("エラー　Z増分Y増分Z増分　設定にミスがあります kais は利用できません"));
    return false;
  }
  if (it.sel && it.mot) {
    say(i, "error error. Use of both xmot and xsel is not acceptable", J("エラー　混在はできません　どちらかに統一願います"));
    return false;
  }
  int m = 0, k = 0;
  // Both 'm' and 'k' keep their component, but they decide how the plain values beside them are
  // read: next to an 'm' a value is the final coordinate, next to a 'k' or with no letter at all
  // it is an increment.
  for (int a = 0; a < 3; ++a) {
    const char l = it.letter[a];
    r.keep[a] = l == 'm' || l == 'k';
    m += l == 'm';
    k += l == 'k';
    if (r.keep[a] || it.expressions()) continue;  // expression words count as 0 here
    r.value[a] = it.text[a].empty() ? 0.0 : TForm2::Buf_To_Float(i, it.text[a]);
    if (scr_error_stop) return false;
  }
  if (!it.expressions()) {
    // Stays false with expression words, whose values were not read and stand at 0: they would
    // pass here for three zero increments. Otherwise it is true for zero increments without an 'm'
    // and for three equal letters.
    r.all_kept = (m == 0 && r.value == std::array<double, 3>{}) || m == 3 || k == 3;
    if (m > 0 && k > 0) {
      say(i, "ERROR ERROR X-Y-Z Additions are wrong", J("エラー　Z増分Y増分Z増分　設定にミスがあります k・m 混在利用されています"));
      return false;
    }
  }
  r.end_value = m > 0;
  r.increment = k > 0;
  r.P = r.end_value ? 0 : 1;
  return true;
}

std::string describe(const Renumbering& r) {
  if (r.all_kept) return mesh::en() ? std::string(" set to original (X,Y,Z) ") : J("   X-Y-Z 座標は元の値  ");
  static const char* const axis[] = {"X", "Y", "Z"};
  std::string d;
  if (!r.end_value && !r.increment) {
    d = J(" 座標増分=(");
    for (double v : r.value) d += TForm1::henkan_xxx_keta_e2(v, 10, 2) + ",";
    return d + ")";
  }
  for (int a = 0; a < 3; ++a) {
    const std::string v = TForm1::henkan_xxx_keta_e2(r.value[a], 10, 2) + "  ";
    if (r.keep[a])
      d += axis[a] + J("座標は元の値 ");
    else
      d += r.end_value ? axis[a] + J("座標は") + v : J("最終") + axis[a] + J("座標増分 ") + v;
  }
  return d;
}

// Point of the new node made from slot a, whose coordinates were `start` when the command began.
std::array<double, 3> new_point(const Renumbering& r, std::int32_t a, const std::array<double, 3>& start) {
  if (r.kind == 11) {
    // The result of Define_r_the is delivered in scr_csys_out[1] to [3], so it is copied out at
    // once. The rule is then applied in cylindrical components and the point turned back to global
    // ones.
    TForm2::Define_r_the(start[0], start[1], start[2]);
    std::array<double, 3> c{scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
    for (int k = 0; k < 3; ++k)
      if (!r.keep[k]) c[k] = r.P * c[k] + r.value[k];
    return mesh::system_to_global(c, 11);
  }
  // Kept components come from the position at the start of the command, the others from the slot's
  // position at this moment. The two differ if the slot has been moved since the sources were
  // gathered.
  const auto now = mesh::node_position(a);
  std::array<double, 3> p = start;
  for (int k = 0; k < 3; ++k)
    if (!r.keep[k]) p[k] = r.P * now[k] + r.value[k];
  return p;
}

// Returns false in every case, so that place_copies can report and stop in one statement.
bool say_coincident(int i, std::int64_t L, std::int64_t previous, double distance) {
  say(i, "ERROR ERROR 2 Nodes Exist on same place" + num(L) + J(" 節点") + num(previous),
      J("エラー　コピー元節点で、座標重複節点があります　節点:") + num(L) + J(" 節点:") + num(previous) +
          J("　節点マージ等で重複を省くか、入力8番目に10を入力願います") + mesh::real(distance));
  return false;
}

// Places the copies; false after the message of the error that ended it.
bool place_copies(int i, const Renumbering& r, mesh::NodeCopyWriter& w) {
  struct Source {
    std::int32_t slot;
    std::array<double, 3> start;
  };
  // All sources and their positions are gathered before the first copy is placed. A new number
  // that falls inside the source range is therefore not picked up as a further source.
  std::vector<Source> sources;
  const std::int64_t u = r.range.places();
  for (std::int64_t k = 1; k <= u; ++k)
    if (const std::int32_t a = mesh::node_slot(r.range.number(k))) sources.push_back({a, mesh::node_position(a)});
  // One step back, because the loop adds d first. Numbers are used up by existing nodes only: with
  // sources 10, 11, 12, node 11 absent, S0 = 100 and d = 1, node 10 becomes 100 and node 12
  // becomes 101.
  std::int64_t L = r.S0 - r.d;
  std::array<double, 3> previous{};
  for (std::size_t n = 0; n < sources.size(); ++n) {
    L += r.d;
    const auto p = new_point(r, sources[n].slot, sources[n].start);
    const mesh::PlaceError e = w.place(L, sources[n].slot, p);
    if (e != mesh::PlaceError::none) {
      if (e == mesh::PlaceError::label_too_high)
        say(i, "Error Error Exceed Limitation " + num(cap_node_label),
            J("エラー　節点番号上限 ") + num(cap_node_label) + J(" を超えました"));
      else if (e == mesh::PlaceError::table_full)
        say(i, "Error Error Total number of nodes exceed limitation ", J("エラー　節点数が") + num(cap_count) + J("を超えています。"));
      else
        mesh::say_place_error(i, e);
      return false;
    }
    // Compares a copy with the one placed just before it, not with all others. The n > 0 test is
    // needed because previous starts at the origin, and a first copy lying there would be refused.
    const double distance = std::hypot(p[0] - previous[0], p[1] - previous[1], p[2] - previous[2]);
    if (n > 0 && distance < node_tolerance) return say_coincident(i, L, L - r.d, distance);
    previous = p;
  }
  return true;
}

}  // namespace

void TForm2::Set_Node_Copy_m2(int i) {
  Renumbering r;
  const bool carry = scr_temp_mark;
  r.S0 = scr_field[2].empty() ? static_cast<std::int64_t>(Nodemax()) + 1 : Buf_to_Int(i, scr_field[2]);
  r.range.n1 = Buf_to_Int(i, scr_field[3]);
  r.range.n2 = scr_field[4].empty() ? r.range.n1 : Buf_to_Int(i, scr_field[4]);
  r.range.h = scr_field[5].empty() ? 1 : Buf_to_Int(i, scr_field[5]);
  // The step is a divisor in the test below, so 0 must be replaced before it gets there.
  if (r.range.h == 0) r.range.h = 1;
  if (scr_error_stop || !read_items(i, r)) return;
  r.d = scr_field[9].empty() ? 1 : Buf_to_Int(i, scr_field[9]);
  if (scr_error_stop) return;
  // The step has to end exactly on n2, in either direction: 1 to 10 by 3 passes (9 % 3 = 0), 1 to
  // 9 by 3 is refused (8 % 3 = 2).
  if (std::llabs(r.range.n2 - r.range.n1) % std::llabs(r.range.h) != 0) {
    say(i, "Error Error 5th input is wrong.  cannot be step", J("エラー　５番目の値に問題があります。割り切れません"));
    return;
  }
  mesh::ensure_node_index();
  if (!mesh::check_range_steps(i, r.range, mesh::kCopyRangeTexts)) return;
  // A spherical input system has no rule of its own here: it is treated as Cartesian.
  r.kind = r.all_kept || mesh::input_system_kind() != 11 ? 0 : 11;
  mesh::NodeCopyWriter writer(carry, false);
  // On an error the function leaves before keep(), so the copies placed up to then are not
  // confirmed.
  if (!place_copies(i, r, writer)) return;
  writer.keep();
  const std::int64_t last = writer.last_label();
  std::string description = describe(r);
  // Hands a number over through the given cell; an empty name means that there is no variable to
  // mention in the message.
  const auto variable = [&](int cell, std::int64_t value) {
    const std::string name = mesh::hand_over_number(i, cell, value, true);
    if (!name.empty()) description += (mesh::en() ? std::string("  Temporary ") : J("  変数 ")) + name + "=" + num(value);
  };
  variable(10, r.S0);
  variable(11, last);
  const mesh::SourceRange& g = r.range;
  say(i,
      "Node copy     Node Number " + num(g.n1) + " to " + num(g.n2) + " Step=" + num(g.h) + J("　　StartNumber = ") +
          num(r.S0) + J("　Add=") + num(r.d) + " " + description,
      J("節点コピー    節点番号") + num(g.n1) + J("～") + num(g.n2) + J("　節点区切") + num(g.h) + J("　最初の節点番号=") +
          num(r.S0) + J(" 節点番号増分=") + num(r.d) + " " + description);
}

}  // namespace rv
