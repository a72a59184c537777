// One copy of each selected node (count -2), numbered consecutively in line order.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/coordinate_variables.h"
#include "mesh/mesh_text.h"
#include "mesh/node_copy_core.h"
#include "mesh/node_copy_selected.h"
#include "mesh/node_copy_selected_order.h"
#include "mesh/node_copy_selected_text.h"
#include "mesh/node_lines.h"
#include "mesh/node_table.h"
#include "mesh/progress.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::cell_lower;
using mesh::CopyItems;
using mesh::num;
using mesh::say;
using words::J;

// State of one command run. The node line itself is not held here but in the shared face_order,
// positions 1 to n.
struct OneCopy {
  int i = 0;
  int kind = 0;
  bool carry = false;
  // Q is the number of the first copy and d the step, so position p gets Q + (p - 1) * d.
  std::int64_t Q = 0, d = 1;
  std::optional<mesh::OrderWord> word;
  std::int32_t K = 0, L = 0;  // chain start numbers
  CopyItems items;
  // Set when the copies keep the three source coordinates unchanged, which also lifts the limit on
  // the input system.
  bool all_kept = false;
  // Factor on the source coordinate in copy_point: 1 adds the item to it, 0 lets the item replace
  // it.
  double P = 1;
  int n = 0;
  std::string line_en, line_ja, text_en, text_ja;
  std::int32_t rearranged = 0;
};

// Takes the order from a word or from the chain numbers in cells 4 and 5. For a word K and L stay
// 0 here; the start node of a chain word is found later, in line_texts.
bool read_one_order(OneCopy& c) {
  const int i = c.i;
  mesh::strip_plus_of_cell4();
  const std::string c4 = cell_lower(4), c5 = cell_lower(5);
  // The word may stand in cell 5 when cell 4 is empty.
  const std::string order = c4.empty() && !c5.empty() ? c5 : c4;
  c.word = mesh::match_order_word(order, true, true);
  if (c.word && c.word->ring && c.kind != 11) {
    say(i, "ERROR ERROR use only on Circular coordinate", J("エラー　円筒系のみ利用可能です"));
    return false;
  }
  if (c.word) return true;
  c.K = mesh::no_chain_cell(c4) ? 0 : TForm2::Buf_to_Int(i, scr_field[4]);
  c.L = mesh::no_chain_cell(c5) ? 0 : TForm2::Buf_to_Int(i, scr_field[5]);
  if (scr_error_stop) return false;
  // With no word and no start number there is no order to number the copies by, and this form has
  // no table-order fallback.
  if (c.K == 0) {
    TForm2::Write_Message(i, J("エラー　コピーする座標順　±x,y,z　節点番号順　±node　のいずれか、又は　最初のコピー元節点番号を入力して下さい"));
    return false;
  }
  // The signs are ignored, so 12 and -12 clash as well. An absent second number is 0 and cannot
  // match, because K is not 0 here.
  if (std::abs(c.K) == std::abs(c.L)) {
    TForm2::Write_Message(i, J("エラー 　入力④と⑤　最初のコピー元節点番号　2番目の節点番号が重複です"));
    return false;
  }
  return true;
}

// Besides the report texts, this finds the start node of a chain word and stores it in K. It must
// therefore run before make_one_line, which builds the chain from K.
void line_texts(OneCopy& c) {
  static const char* const axis[] = {"X座標順", "Y座標順", "Z座標順", "-X座標順", "-Y座標順", "-Z座標順"};
  std::string text;
  if (c.word && !c.word->chain) {
    const int kx = c.word->kx;
    if (kx >= 1 && kx <= 3) text = J(axis[kx - 1]);
    // The descending texts follow the three ascending ones: kx = -1 gives index 3 and kx = -3
    // gives index 5.
    if (kx <= -1 && kx >= -3) text = J(axis[2 - kx]);
  }
  c.line_en = c.line_ja = text;
  if (c.kind == 0) {
    c.line_en = " Global" + text;
    c.line_ja = J(" 全体系") + text;
  } else if (c.kind == 11) {
    c.line_en = " Circle" + text;
    c.line_ja = J(" 円筒系") + text;
  }
  if (c.word && c.word->chain) {
    const int iw = c.word->global ? 1 : c.kind;
    c.K = TForm3::define_ntarget(c.i, iw, c.word->kx);
    c.line_en = " (" + c.line_en + mesh::chain_start_text(*c.word);
    c.line_ja = " (" + c.line_ja + mesh::chain_start_text(*c.word);
  }
}

// Reads the coordinate items, refuses the combinations this form does not take, and settles
// between adding, replacing and keeping coordinates.
bool read_one_items(OneCopy& c) {
  const int i = c.i;
  c.items = mesh::read_copy_items();
  mesh::keep_letters(c.items, "mk");
  if (c.items.kais) {
    say(i, "ERROR ERROR X-Y-Z Additions are wrong", J("エラー　Z増分Y増分Z増分　設定にミスがあります kais は利用できません"));
    return false;
  }
  // Items with per-node expressions are left alone here, since their values depend on the source
  // and are worked out in copy() for each one.
  if (!c.items.expressions() && !mesh::evaluate_copy_items(i, c.items)) return false;
  const auto& l = c.items.letter;
  if (c.items.expressions()) {
    if (c.items.sel && c.items.mot) {
      say(i, "error error. Use of both xmot and xsel is not acceptabl", J("エラー　混在できません　どちらかに統一願います"));
      return false;
    }
  } else {
    const bool zero = c.items.value[0] == 0 && c.items.value[1] == 0 && c.items.value[2] == 0;
    const bool all_m = l[0] == 'm' && l[1] == 'm' && l[2] == 'm';
    const bool all_k = l[0] == 'k' && l[1] == 'k' && l[2] == 'k';
    // Increments of 0, 0, 0 change nothing, and neither do three "m" or three "k". Zeros beside an
    // "m" are real end values, so they do not count as kept.
    c.all_kept = (!c.items.end_value && zero) || all_m || all_k;
  }
  if (c.items.end_value && c.items.end_increment) {
    say(i, "ERROR ERROR X-Y-Z Additions are wrong", J("エラー　Z増分Y増分Z増分　設定にミスがあります k・m 混在利用されています"));
    return false;
  }
  if (c.all_kept) c.items.keep = {true, true, true};
  // For "m", 50, "m" the factor 0 makes y = 0 * y + 50, while x and z are skipped by their keep
  // flags.
  if (c.items.end_value) c.P = 0;
  return true;
}

void describe_one_copy(OneCopy& c) {
  static const char* const axis[] = {"X", "Y", "Z"};
  std::string text;
  if (c.all_kept) {
    c.text_en = " set to original (X,Y,Z) ";
    c.text_ja = J("   X-Y-Z 座標は元の値  ");
    return;
  }
  if (c.items.letter_mode()) {
    for (int a = 0; a < 3; ++a) {
      const std::string v = mesh::copy_number_text(c.items.value[a]) + "  ";
      if (c.items.keep[a]) text += axis[a] + J("座標は元の値 ");
      else if (c.items.end_value) text += axis[a] + J("座標は") + v;
      else text += J("最終") + axis[a] + J("座標増分 ") + v;
    }
  } else {
    text = J(" 座標増分=(");
    for (int a = 0; a < 3; ++a) text += mesh::copy_number_text(c.items.value[a]) + ",";
    text += ")";
  }
  c.text_en = c.text_ja = text;
}

// Fills face_order with the sources and sets n. Typed start numbers and chain words both arrive
// with K set and take the first branch; the other words go through line_get_all.
void make_one_line(OneCopy& c) {
  if (c.K != 0) {
    std::string start = J(" コピー元の開始節点=") + num(c.K);
    if (c.L != 0) start += J(" コピー元２番目の節点=") + num(c.L);
    c.line_en += start;
    c.line_ja += start;
    c.n = TForm4::narabi_node_kyori(c.i, c.K, c.L, 0, 2);
  } else if (c.word && std::abs(c.word->kx) <= 4) {
    // A "j" in cell 5 asks for global order just like a "j" in the word itself.
    const int iw = c.word->global || cell_lower(5) == "j" ? 1 : c.kind;
    c.n = TForm3::line_get_all(c.i, iw, c.word->kx, c.word->report);
    c.line_en += "**";
    c.line_ja += "**";
  }
  // The first source is repeated at the end to close the ring: 12 sources give 13 positions, and
  // the last copy has its own number but the place of the first.
  if (c.word && c.word->ring && c.n >= 1) {
    ++c.n;
    face_order[static_cast<std::size_t>(c.n)] = face_order[1];
  }
}

// The point of the copy of a source with starting coordinates S.
std::array<double, 3> copy_point(const OneCopy& c, const std::array<double, 3>& S) {
  // Copies that keep their coordinates skip the conversion there and back, so no rounding enters
  // them.
  const bool cylindrical = c.kind == 11 && !c.all_kept;
  std::array<double, 3> p = S;
  if (cylindrical) {
    TForm2::Define_r_the(S[0], S[1], S[2]);
    // The result comes back through shared variables, so it is taken over before another
    // conversion can replace it.
    p = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
  }
  // A component of 20 with item 5 becomes 1 * 20 + 5 = 25 as an increment and 0 * 20 + 5 = 5 as an
  // end value. In the cylindrical system this works on the converted components.
  for (int a = 0; a < 3; ++a)
    if (!c.items.keep[a]) p[a] = c.P * p[a] + c.items.value[a];
  return cylindrical ? mesh::system_to_global(p, 11) : p;
}

bool copy(OneCopy& c, mesh::NodeCopyWriter& writer) {
  // The starting points are saved before anything is placed, because a copy may take the number of
  // a source further down the line and move it. Index 0 is unused, to match the positions of
  // face_order.
  std::vector<std::array<double, 3>> start(static_cast<std::size_t>(c.n) + 1);
  for (std::int32_t p = 1; p <= c.n; ++p) start[static_cast<std::size_t>(p)] = mesh::node_position(face_order[static_cast<std::size_t>(p)]);
  const bool report = !c.word || c.word->report;
  const double tol2 = node_tolerance * node_tolerance;
  std::array<double, 3> previous{};
  for (std::int32_t p = 1; p <= c.n; ++p) {
    const std::int32_t a = face_order[static_cast<std::size_t>(p)];
    const std::int64_t L = c.Q + (p - 1) * c.d;
    // This must be looked up before place(), after which the number belongs to the copy in either
    // case.
    const std::int32_t existing = mesh::node_slot(L);
    // The variables for this source are set before its expressions are evaluated, otherwise the
    // items would use those of the source before it.
    if (c.items.sel) TForm2::Set_hensuu_zah1(c.i, a);
    if (c.items.mot) TForm2::Set_hensuu_zah2(c.i, a);
    if (c.items.expressions() && !mesh::evaluate_items_in_copy(c.i, c.items)) return false;
    const auto point = copy_point(c, start[static_cast<std::size_t>(p)]);
    const auto e = writer.place(L, a, point);
    if (e != mesh::PlaceError::none) {
      mesh::say_selected_place_error(c.i, e, false);
      return false;
    }
    // Counts the copies that took over the number of a selected node, for the final report.
    if (existing != 0 && node_flag.at(static_cast<std::size_t>(existing), 2)) ++c.rearranged;
    // Each copy is compared with the one before it, in squared distances. Doubled words such as
    // "xx" switch the test off. The closing copy of a ring is not compared with the first copy, on
    // which it lies.
    if (p >= 2 && report) {
      const double dx = point[0] - previous[0], dy = point[1] - previous[1], dz = point[2] - previous[2];
      if (dx * dx + dy * dy + dz * dz < tol2) {
        say(c.i, "ERROR ERROR 2 Nodes Exist on same place" + num(L - c.d) + J(" 節点") + num(L),
            J("エラー　コピー元節点で、座標重複節点があります　節点=") + num(L - c.d) + J(" 節点=") + num(L) +
                J("　節点マージ等で重複を省くか、入力5番目を xx,yy,zz とします"));
        return false;
      }
    }
    previous = point;
  }
  return true;
}

void hand_over_and_report(OneCopy& c) {
  // An empty line reports the first number as the last one too.
  const std::int64_t last = c.n >= 1 ? c.Q + (c.n - 1) * c.d : c.Q;
  for (const auto& [cell, value] : {std::pair<int, std::int64_t>{10, c.Q}, {11, last}}) {
    const std::string name = mesh::hand_over_number(c.i, cell, value, true);
    if (name.empty()) continue;
    c.text_en += "  Temporary " + name + "=" + num(value);
    c.text_ja += J("  変数 ") + name + "=" + num(value);
  }
  const bool ring = c.word && c.word->ring;
  if (c.rearranged > 0) {
    c.text_en += "  sellected " + num(c.rearranged) + " nodes has arranged.";
    c.text_ja += J("  選択点と生成点が重複。 選択点") + num(c.rearranged) + J(" 点の番号と座標変更");
  }
  std::string head_en = "copy Sellected nodes  Node Number from " + num(c.Q) + " to " + num(last) + " Node Add=" + num(c.d);
  std::string head_ja = J("節点コピー(選択節点より)  作成節点番号") + num(c.Q) + J("～") + num(last) + J("　節点増分=") + num(c.d);
  if (ring) {
    head_en += "　First Node has copied duplicatedly for Making Circle ";
    head_ja += J("　 円生成のため　最初の点から重複点を作成");
  }
  say(c.i, head_en + c.line_en + " " + c.text_en, head_ja + c.line_ja + " " + c.text_ja);
}

}  // namespace

// Reads numbering, order and items, then builds the line and places the copies. Refusals up to
// make_one_line leave before the writer exists, and a failure in copy() leaves without keep().
void TForm2::Set_Node_Copy_s2(int i, int Ngen) {
  if (Ngen != -2) return;
  OneCopy c;
  c.i = i;
  c.carry = scr_temp_mark;
  c.kind = mesh::input_system_kind();
  mesh::ensure_node_index();
  if (Nsel_s() == 0) {
    say(i, "Error 　Sellected node does not exist", J("エラー　(sall) コピー元、節点が存在しません。"));
    return;
  }
  // An empty cell or an automatic word starts one above the highest node number.
  c.Q = scr_field[2].empty() || mesh::is_auto_word(scr_field[2]) ? Nodemax() + 1 : Buf_to_Int(i, scr_field[2]);
  c.d = scr_field[9].empty() ? 1 : Buf_to_Int(i, scr_field[9]);
  if (scr_error_stop) return;
  if (!read_one_order(c)) return;
  line_texts(c);
  if (!read_one_items(c)) return;
  // copy_point converts for kind 11 only and treats the rest as Cartesian, so other systems are
  // accepted only when no coordinate changes.
  if (c.kind != 0 && c.kind != 11 && !c.all_kept) {
    say(i, "Error Error something is wrong at node copy. coordinate=" + num(c.kind),
        J("エラー　設定に問題があります　座標系=") + num(c.kind));
    return;
  }
  describe_one_copy(c);
  const mesh::ProgressShown progress(node_count);
  make_one_line(c);
  mesh::NodeCopyWriter writer(c.carry, true);
  if (!copy(c, writer)) return;
  writer.keep();
  hand_over_and_report(c);
}

}  // namespace rv
