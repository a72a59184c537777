/*
 * Exchanges data between the selected nodes and a one-dimensional script array, in both
 * directions. nsel_to_Hairetu stores coordinates or node numbers; Hairetu_to_nsel is the way back
 * and hands the statement to renumbering, to one of the two placement forms or to
 * write_coordinates. The match made here rests on sorted_selection: the nodes are put in order
 * along an axis or by node number, and array elements are paired with them by rank. Axis orders
 * refuse neighbours closer than the tolerance, as their rank would be arbitrary. Renumbering and
 * write_coordinates finish their checks before they change the first node.
 */
#include "selection/node_arrays.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/script_arrays.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_compression.h"
#include "mesh/node_table.h"
#include "platform/encoding.h"
#include "selection/node_array_common.h"
#include "selection/node_array_placement.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::say;
using selection::KeyedNode;
using selection::NodeArray;
using words::J;

// Lies apart from the axis codes 1 to 3, so one signed number carries the kind of order as well as
// its direction.
constexpr int kNodeOrder = 7;

int csys_kind() { return static_cast<int>(std::lround(scr_csys.kind)); }

const char* axis_letter(int a) { return a == 1 ? "X" : a == 2 ? "Y" : "Z"; }

// Component a (1 .. 3) of node s: global, or (r, θ, z) in a cylindrical input system.
double component(std::int32_t s, int a, bool cylindrical) {
  if (!cylindrical) return selection::node_coordinate(s, a);
  // The result comes back in the shared scr_csys_out, so it must be read before the next call.
  TForm2::Define_r_the(selection::node_coordinate(s, 1), selection::node_coordinate(s, 2), selection::node_coordinate(s, 3));
  return scr_csys_out[static_cast<std::size_t>(a)];
}

// Order code of a word: ±1 .. ±3 axes, ±7 node numbers (first four letters "node" / "-nod"),
// 0 for any other word.
int order_code(const std::string& w) {
  if (const int a = selection::signed_axis(w)) return a;
  // Only four characters are compared, so "nodes" counts too; an empty or shorter word simply
  // differs and falls through to 0.
  if (w.compare(0, 4, "node") == 0) return kNodeOrder;
  if (w.compare(0, 4, "-nod") == 0) return -kNodeOrder;
  return 0;
}

// The selected nodes sorted by order code a; `cylindrical` keys are (r, θ, z) components.
std::vector<KeyedNode> sorted_selection(int a, bool cylindrical) {
  std::vector<KeyedNode> nodes;
  const double sign = a < 0 ? -1.0 : 1.0;
  for (std::int32_t s : selection::selected_node_slots()) {
    const double key = std::abs(a) == kNodeOrder ? node_label[s] : component(s, std::abs(a), cylindrical);
    // The sign turns the order round: x values 5 and 2 with code -1 give keys -5 and -2, so the
    // node at 5 comes first.
    nodes.push_back({sign * key, s});
  }
  selection::sort_by_key(nodes);
  return nodes;
}

// Position of the first neighbours closer than the tolerance, or -1.
std::int64_t close_pair(const std::vector<KeyedNode>& nodes) {
  // Sorted keys make it enough to compare neighbours. The position is that of the second node, at
  // least 1, so callers test for more than 0 and find the first node at q - 1.
  for (std::size_t q = 1; q < nodes.size(); ++q)
    if (nodes[q].key - nodes[q - 1].key < node_tolerance) return static_cast<std::int64_t>(q);
  return -1;
}

// ---- store ----

// The offset of item 4; false for a negative one, which would store before element 1.
bool store_offset(int i, std::int64_t& c) {
  const std::string w = mesh::cell_lower(4);
  c = 0;
  if (w.empty()) return true;
  // "shift_20" gives 20, with no upper limit at this point, and the counted form gives 1, keeping
  // element 1 for the count. A plain number is used up to 10; 11 or more gives 0.
  if (words::begins(w, "shift_")) c = TForm2::Buf_to_Int(i, scr_field[4].substr(6));
  else if (selection::counted_form(w)) c = 1;
  else c = TForm2::Buf_to_Int(i, scr_field[4]), c = c <= 10 ? c : 0;
  if (mesh::run_stopped()) return false;
  if (c >= 0) return true;
  say(i, "ERROR ERROR offset " + scr_field[4] + " would store before element 1",
      J("エラー　格納位置 ") + scr_field[4] + J(" は負です　配列の１番目より前には格納できません"));
  return false;
}

// The order words of the store report (CP932).
std::string store_order_words(int a, int kind) {
  const bool en = mesh::en();
  if (std::abs(a) == kNodeOrder)
    return a > 0 ? (en ? J(" Sorintg　") : J(" 節点番号順に格納　")) : (en ? J(" Sorting　") : J(" 節点番号逆順に格納　"));
  std::string t = a > 0 ? (en ? " Sorting " : J(" 座標値順に格納　")) : (en ? J(" Sorting　") : J(" 座標値逆順に格納　"));
  if (kind == 0) t += en ? " Global " : J(" 全体系 ");
  else if (kind == 11) t += en ? " Cylindrical " : J(" 円筒系 ");
  return t;
}

}  // namespace

void TForm4::nsel_to_Hairetu(int i, const std::string& hai) {
  const NodeArray array = selection::one_dimensional_array(i, hai);
  if (!array.number) return;
  const std::int64_t k = static_cast<std::int64_t>(selection::selected_node_slots().size());
  if (array.size < k) {
    say(i, "ERROR ERROR ARRAY " + array.name + " must be greater than  " + mesh::num(k),
        J("エラー　配列　") + array.name + J("　は、配列数が不足しています　選択節点数=") + mesh::num(k));
    return;
  }
  if (k == 0) {
    say(i, J("ERROR ERROR No Nodes　sellected "), J("エラー 選択節点がありません　選択節点数=") + mesh::num(k));
    return;
  }
  const std::string item2 = mesh::cell_lower(2);
  int a = order_code(item2);
  // D says what is stored, a in which order. Item 3 overrides only the order: "x" with "-y" stores
  // x coordinates by descending y.
  const int D = std::abs(a) == kNodeOrder ? kNodeOrder : std::abs(a);
  if (const int from_item3 = order_code(mesh::cell_lower(3))) a = from_item3;
  std::int64_t c = 0;
  if (!store_offset(i, c)) return;
  if (D == 0 || a == 0) {
    say(i, "ERROR " + scr_field[2] + ", " + scr_field[3] + " Plase set X-Y-Z or Node.",
        J("エラー ") + scr_field[2] + ", " + scr_field[3] + J(" 設定ミスです"));
    return;
  }
  if (array.integer && D <= 3) {
    say(i, "ERROR " + scr_field[1] + " is Integer array.  Please change name of array",
        J("エラー ") + scr_field[1] + J(" は整数配列で利用できません"));
    return;
  }
  // The size test above ignores the offset; this one covers the elements to be written: 5 nodes
  // with offset 2 need elements 3 to 7.
  if (!array.holds(i, c + 1, c + k)) return;
  const int kind = csys_kind();
  const bool cylindrical = kind == 11;
  std::vector<KeyedNode> nodes;
  // Axis orders exist for kind 0 and for cylindrical input; with any other kind the list stays
  // empty and no node value is stored. Node number order does not depend on the kind.
  if (std::abs(a) == kNodeOrder || kind == 0 || cylindrical) nodes = sorted_selection(a, cylindrical);
  std::string values;
  for (std::size_t l = 0; l < nodes.size(); ++l) {
    const std::int32_t s = nodes[l].slot;
    const double v = D == kNodeOrder ? node_label[s] : component(s, D, cylindrical);
    set_array_element(array.number, static_cast<std::int32_t>(c + 1 + static_cast<std::int64_t>(l)), v);
    if (l < 8) values += " " + (D == kNodeOrder ? mesh::num(node_label[s]) : selection::report_value(v));
  }
  if (std::abs(a) <= 3) {
    // The values are already in the array at this point; on the error the count in element 1 and
    // the report are left out.
    if (const std::int64_t q = close_pair(nodes); q > 0) {
      const std::string first = mesh::num(node_label[nodes[q - 1].slot]), second = mesh::num(node_label[nodes[q].slot]);
      const char* letter = axis_letter(std::abs(a));
      say(i, "ERROR Node" + first + " and " + second + " located on same " + letter + " place",
          J("エラー 同一 ") + letter + J(" 座標に節点があります   節点番号") + first + J("と") + second);
      return;
    }
  }
  // Decided by the offset, not the word, so "shift_1" and a plain 1 write the count too. This is
  // the layout the counted form expects when it reads an array.
  if (c == 1) set_array_element(array.number, 1, static_cast<double>(nodes.size()));
  std::string text = item2 + store_order_words(a, kind) +
                     (mesh::en() ? " Num. of sellected nodes=" : J(" 選択節点数=")) + mesh::num(static_cast<long long>(nodes.size())) +
                     J("　") + values + J("…");
  if (c != 0) text += " Shift=" + mesh::num(c);
  say(i, text, text);
}

namespace {

// ---- write coordinates ----

struct Counts {
  // h is the number of elements before the first value; -1 means that no form has matched yet.
  std::int64_t n = 0, g = 0, c = 0, h = -1;
};

// The count n, tail count g, value count c and the first value's element h + 1.
bool read_counts(int i, const NodeArray& array, std::int64_t k, Counts& q) {
  q.n = TForm2::Buf_to_Int(i, scr_field[3]);
  q.g = scr_field[5].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[5]);
  if (mesh::run_stopped()) return false;
  // Plain form: the first n nodes take elements 1 to n. Item 5 may be empty, 0 or -1.
  if ((q.g == 0 || q.g == -1) && q.n >= 1) {
    q.c = q.n;
    q.h = 0;
  }
  // Head and tail form: the first n and the last g nodes are set, and they must not overlap, hence
  // at most k together. Element 1 gives the count of values.
  if (q.n >= 1 && q.g >= 1) {
    if (q.n + q.g > k) {
      say(i, "ERROR ERROR ARRAY " + array.name + " must be greater than  " + mesh::num(k),
          J("エラー　座標移動させる節点の総数") + mesh::num(q.n + q.g) + J("が　　選択節点数") + mesh::num(k) + J("を超えています"));
      return false;
    }
    q.c = std::llround(array.at(1));
    q.h = 1;
  }
  if (selection::counted_form(mesh::cell_lower(3))) {
    q.n = q.c = std::llround(array.at(1));
    q.g = 0;
    q.h = 1;
  }
  if (q.h >= 0 && q.n >= 1 && q.g >= 1 && q.c < q.n + q.g) {
    // The tail values end at element c: they must lie after the first n.
    say(i, "ERROR ERROR ARRAY " + array.name + " holds " + mesh::num(q.c) + " values, fewer than " + mesh::num(q.n + q.g),
        J("エラー　配列　") + array.name + J("　の値の数 ") + mesh::num(q.c) + J(" が 設定数 ") + mesh::num(q.n + q.g) + J(" より少ない"));
    return false;
  }
  if (array.size < q.c) {
    say(i, "ERROR ERROR ARRAY " + array.name + " must be greater than  " + mesh::num(k),
        J("エラー　配列　") + array.name + J("　は、配列数が不足しています　選択節点数=") + mesh::num(k));
    return false;
  }
  if (q.h >= 0 && q.c > 0 && !array.holds(i, q.h + 1, q.c + q.h)) return false;
  // More values than nodes are no error in the plain and counted forms: with 10 values for 8 nodes
  // the last two stay unused.
  q.c = std::min(q.c, k);
  q.n = std::min(q.n, k);
  // Reached with h still -1 when no form matched, for example with a count of 0 or with -3 in item
  // 5.
  if (q.h == -1) {
    say(i, "ERROR ERROR ARRAY " + array.name + " must be greater than  " + mesh::num(k),
        J("エラー　入力５番目は、-100　または　正の整数として下さい 　現在の入力５番目=") + mesh::num(q.g));
    return false;
  }
  return true;
}

std::string target_head(int axis, int a) {
  static const char* const kAxis[] = {"", "選択点のX座標値を配列値で置換", "選択点のY座標値を配列値で置換", "選択点のZ座標値を配列値で置換"};
  std::string t = kAxis[axis];
  switch (a) {
    case 1: t += "（X座標値順）"; break;
    case 2: t += "（Y座標値順）"; break;
    case 3: t += "（Z座標値順）"; break;
    case -1: t += "（X座標値逆順）"; break;
    case -2: t += "（Y座標値逆順）"; break;
    case -3: t += "（Z座標値逆順）"; break;
    case 7: t += "（節点番号順）"; break;
    default: t += "（節点番号逆順）"; break;
  }
  return platform::sjis(t);
}

std::string last_char(const std::string& s) { return s.empty() ? std::string() : s.substr(s.size() - 1); }

// Order word of item 4 for the coordinate form: ±1 .. ±3, ±7 ("node(s)", "-node(s)"); 0 else.
int write_order(const std::string& w) {
  // Whole words only, unlike order_code: "+x" gives 0 here, and the caller falls back on its own
  // order.
  if (w == "x" || w == "y" || w == "z" || w == "-x" || w == "-y" || w == "-z") return selection::signed_axis(w);
  if (w == "node" || w == "nodes") return kNodeOrder;
  if (w == "-node" || w == "-nodes") return -kNodeOrder;
  return 0;
}

void write_coordinates(int i, const NodeArray& array, int target, int target_sign) {
  const std::int64_t k = static_cast<std::int64_t>(selection::selected_node_slots().size());
  Counts q;
  if (!read_counts(i, array, k, q)) return;
  if (array.integer) {
    say(i, J("エラー ") + scr_field[1] + J(" は整数配列　座標置換では利用できません　(節点置換では利用可）"),
        J("エラー ") + scr_field[1] + J(" は整数配列　座標置換では利用できません　(節点置換では利用可）"));
    return;
  }
  const std::string item4 = mesh::cell_lower(4);
  int a = write_order(item4);
  const std::string letter = last_char(a ? scr_field[4] : scr_field[2]);
  // Without an order word the nodes are sorted along the replaced axis itself, in the direction of
  // item 2: "-z" gives -3.
  if (a == 0) a = target_sign * target;
  const std::string head = target_head(target, a);
  const std::vector<KeyedNode> nodes = sorted_selection(a, false);
  if (const std::int64_t p = close_pair(nodes); p > 0) {
    const std::string text = J("エラー 同一 ") + letter + J(" 座標に、選択節点があります 　節点番号=") +
                             mesh::num(node_label[nodes[p - 1].slot]) + J(" と ") + mesh::num(node_label[nodes[p].slot]);
    say(i, text, text);
    return;
  }
  for (std::int64_t K = 1; K <= q.c - 1; ++K) {
    // Only pairs near the two used ends are tested. With n = 3, g = 2 and c = 10 these are 1-2,
    // 2-3, 8-9 and 9-10; values further in may repeat.
    if (std::abs(array.at(K + 1 + q.h) - array.at(K + q.h)) < node_tolerance && (K <= q.n - 1 || K >= q.c - q.g)) {
      const std::string text = J("エラー 配列が同一 ") + last_char(scr_field[2]) + J(" 座標値設定です");
      say(i, text, text);
      return;
    }
  }
  const std::int64_t m = static_cast<std::int64_t>(nodes.size());
  for (std::int64_t K = 1; K <= m; ++K) {
    const std::int32_t s = nodes[static_cast<std::size_t>(K - 1)].slot;
    // The tail is counted from the back. With 6 nodes, n = 2, g = 2 and c = 5, nodes 1 and 2 take
    // values 1 and 2, nodes 5 and 6 take values 4 and 5, and nodes 3 and 4 stay. With g at 0 or -1
    // the second test never holds.
    if (K <= q.n) selection::set_node_coordinate(s, target, array.at(K + q.h));
    else if (K >= m - q.g + 1) selection::set_node_coordinate(s, target, array.at(q.c - m + K + q.h));
  }
  std::string values;
  for (std::int64_t K = 1; K <= std::min<std::int64_t>(q.c, 8); ++K) values += " " + selection::report_value(array.at(K + q.h));
  const std::string text = J("設定された節点数=") + mesh::num(q.g + q.n) + J("　") + head + values + J("…");
  say(i, text, text);
}

}  // namespace

void TForm4::Hairetu_to_nsel(int i, const std::string& hai) {
  const NodeArray array = selection::one_dimensional_array(i, hai);
  if (!array.number) return;
  const std::int64_t k = static_cast<std::int64_t>(selection::selected_node_slots().size());
  // Refused here for all forms, so the calls below can count on at least one node.
  if (k == 0) {
    say(i, J("ERROR ERROR No Nodes　sellected "), J("エラー 選択節点がありません　選択節点数=") + mesh::num(k));
    return;
  }
  const std::string item2 = mesh::cell_lower(2);
  if (item2 == "node" || item2 == "nodes") {
    Hairetu_to_nsel_Node(i, hai);
    return;
  }
  const int axis = selection::signed_axis(item2);
  if (axis == 0) {
    say(i, "ERROR ERROR ARRAY " + array.name + " eguation must be set to Nodes ",
        J("エラー　配列　") + array.name + J("　等式右辺は(入力2番目) node　または　x～z　としてください 　現在の入力２番目= ") +
            scr_field[2]);
    return;
  }
  const std::string item4 = mesh::cell_lower(4);
  if (item4 == "near" || item4 == "snear") {
    Hairetu_to_nsel_Near(i, hai);
    return;
  }
  if (item4 == "out" || item4 == "soto") {
    Hairetu_to_nsel_Soto(i, hai);
    return;
  }
  write_coordinates(i, array, std::abs(axis), axis < 0 ? -1 : 1);
}

void TForm4::Hairetu_to_nsel_Node(int i, const std::string& hai) {
  const NodeArray array = selection::one_dimensional_array(i, hai);
  if (!array.number) return;
  // The index must be current, since node_slot decides below whether a number is in use.
  mesh::refresh_node_index();
  const std::int64_t s = static_cast<std::int64_t>(selection::selected_node_slots().size());
  const std::string item3 = mesh::cell_lower(3);
  std::int64_t c = -1, h = 0;
  if (selection::counted_form(item3)) {
    c = std::llround(array.at(1));
    h = 1;
  } else {
    const std::int64_t n = TForm2::Buf_to_Int(i, scr_field[3]);
    if (mesh::run_stopped()) return;
    if (n >= 1) c = n;
  }
  // Exactly one number per node: the renumbering loop indexes numbers by the position of the node.
  if (c < 0 || s != c) {
    const std::string text = J("エラー 置換数と選択節点数が不一致　または設定が不適切です　 置換数(予定)=") + mesh::num(c) +
                             J("　選択節点数=") + mesh::num(s);
    say(i, text, text);
    return;
  }
  if (!array.holds(i, 1 + h, c + h)) return;
  std::vector<std::int32_t> numbers;
  std::unordered_set<std::int32_t> seen;
  for (std::int64_t K = 1; K <= c; ++K) {
    const double v = std::round(array.at(K + h));
    // Clamped before the cast, because converting a real beyond the integer's range is undefined;
    // 4e9 still lies above any signed 32-bit number.
    if (!mesh::label_in_range(static_cast<std::int64_t>(std::clamp(v, -1.0, 4e9)))) {
      say(i, "ERROR ERROR node number " + mesh::real(v) + " of array " + array.name + " lies outside the node numbers",
          J("エラー　配列　") + array.name + J("　の節点番号 ") + mesh::real(v) + J(" は節点番号の範囲外です"));
      return;
    }
    const auto number = static_cast<std::int32_t>(v);
    // A number in use is refused even when its node is selected: nodes 1 and 2 cannot become 2 and
    // 3 in one statement.
    if (mesh::node_slot(number) >= 1) {
      const std::string text = J("エラー　すでに利用済みの節点 ") + mesh::num(number) + J(" に対し　節点置き換えはできません");
      say(i, text, text);
      return;
    }
    if (!seen.insert(number).second) {
      say(i, "ERROR ERROR node number " + mesh::num(number) + " stands twice in array " + array.name,
          J("エラー　配列　") + array.name + J("　に節点番号 ") + mesh::num(number) + J(" が２回あります"));
      return;
    }
    numbers.push_back(number);
  }
  const std::string item4 = mesh::cell_lower(4);
  const int axis = write_order(item4);
  const bool by_axis = axis != 0 && std::abs(axis) <= 3;
  // Any word that is not an axis, "-node" included, sorts by ascending node number.
  const std::vector<KeyedNode> nodes = sorted_selection(by_axis ? axis : kNodeOrder, false);
  if (by_axis) {
    if (const std::int64_t p = close_pair(nodes); p > 0) {
      const std::string text = J("エラー 同一 ") + last_char(scr_field[4]) + J(" 座標に、選択節点があります") +
                               mesh::num(node_label[nodes[p - 1].slot]) + J(" と ") + mesh::num(node_label[nodes[p].slot]);
      say(i, text, text);
      return;
    }
  }
  const std::string head = J(!by_axis ? "節点番号順に格納　" : axis > 0 ? "座標値順に格納　" : "座標値逆順に格納　");
  std::string list;
  std::vector<std::int32_t> old_numbers;
  for (std::size_t K = 0; K < nodes.size(); ++K) {
    const std::int32_t slot = nodes[K].slot;
    const std::int32_t old = node_label[slot];
    // Clears the old number's entry so that it no longer leads to this slot; the bounds test keeps
    // a number beyond the index from writing outside it.
    if (old >= 1 && static_cast<std::size_t>(old) < node_index_of_label.size()) node_index_of_label[old] = 0;
    old_numbers.push_back(old);
    node_label[slot] = numbers[K];
    if (K < 7) list += " " + mesh::num(old) + J("→") + mesh::num(numbers[K]);
  }
  // The elements on the renumbered nodes keep them.
  mesh::follow_in_elements(old_numbers, numbers);
  mesh::refresh_node_index();
  const std::string text = J("節点番号を配列値で置換えました　設定された節点数=") + mesh::num(s) + " " + head + list;
  say(i, text, text);
}

}  // namespace rv
