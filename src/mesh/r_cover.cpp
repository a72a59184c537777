// The R cover command: closes an open end of a cylindrical mesh. The selected nodes (one
// plane z = const of the current cylindrical system) are ordered by angle, the ring builder
// makes the rounded edge, the flat band and the centre over them, a full circle as two
// half covers; new nodes whose numbers are already in use replace the old nodes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/cover_arc_order.h"
#include "mesh/cover_commands.h"
#include "mesh/cover_frame.h"
#include "mesh/cover_ring.h"
#include "mesh/cover_settings.h"
#include "mesh/mesh_text.h"
#include "mesh/node_rows.h"
#include "mesh/node_table.h"
#include "mesh/renumber_table.h"
#include "selection/edge_list.h"
#include "selection/named_sets.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace mesh {

// Counts the selected nodes, lists their slots in edge_list in table order and then checks them.
// The list and edge_count are already overwritten when a later check refuses the selection.
bool collect_cover_outline(int i, int fewest, const std::string& too_few_english, double& lowest_z) {
  using words::J;
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 2)) ++n;
  double lo = 1e300, hi = -1e300;
  // The count from the first pass decides whether the list is filled at all, so k cannot run past
  // the kEdgeRows rows.
  if (n <= kEdgeRows) {
    std::int32_t k = 0;
    for (std::int32_t s = 1; s <= node_count; ++s) {
      if (!node_flag.at(s, 2)) continue;
      if (label_in_range(node_label[s])) node_index_of_label[node_label[s]] = s;
      const double z = cylindrical_of(s).z;
      lo = std::min(lo, z), hi = std::max(hi, z);
      edge_list[static_cast<std::size_t>(++k)].a = s;
    }
    edge_count = n;
    edge_column_count = {0, 0};
  }
  lowest_z = lo;
  // The system is checked before the z spread, because z was measured in the current system and
  // has the intended meaning only if that is cylindrical.
  if (std::lround(scr_csys.kind) != 11) {
    say(i, "ERROR coordinate must be cylindrical", J("エラー　円筒座標系に指定されていません"));
    return false;
  }
  if (n < fewest) {
    say(i, too_few_english + num(n), J("エラー　選択節点が不足です。　選択点数= ") + num(n));
    return false;
  }
  if (n > kEdgeRows) {
    say(i, "ERROR number  sellected points ecdeed limitation", J("エラー　節点数が多すぎます。"));
    return false;
  }
  // A spread equal to the tolerance is already refused.
  if (hi - lo >= node_tolerance) {
    say(i, "ERROR sellected Nodes must be locate at same z coordinate", J("エラー　選択節点が面上にありません。"));
    return false;
  }
  return true;
}

// Drops every old node, slot 1 to `before`, whose number a new node also carries. With 100 old
// nodes and 20 new ones, 5 of them reusing old numbers, 115 rows are kept.
void merge_cover_by_number(int i, std::int32_t before) {
  std::unordered_set<std::int32_t> made;
  for (std::int32_t s = before + 1; s <= node_count; ++s) made.insert(node_label[s]);
  std::vector<std::int32_t> kept;
  kept.reserve(static_cast<std::size_t>(node_count));
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (s > before || !made.count(node_label[s])) kept.push_back(s);
  // Nothing was replaced, so no row moves and only the index has to learn the new nodes.
  if (static_cast<std::int32_t>(kept.size()) == node_count) {
    refresh_node_index();
    return;
  }
  // The count is taken before the rows move, because the set upkeep at the end is given the old
  // number of rows. The table must be sized before record_node_labels writes to it, and the labels
  // must be recorded while they still stand in their old slots.
  const std::int32_t count = node_count;
  prepare_renumber_table(std::max(node_count, elem_count));
  const std::vector<std::int32_t> old_labels = record_node_labels();
  NodeRowData data;
  data.selection = true;
  move_node_rows(kept, count, data);
  rebuild_node_index(old_labels);
  TForm4::node_sakujyo_fromset(i, count, 1);
}

}  // namespace mesh

namespace {

using mesh::num;
using mesh::real;
using words::J;

std::string lower3(int c) { return mesh::cell_lower(c).substr(0, 3); }

// Cell 5: the pattern type; a leading "rev" asks for reversal, the rest (if any) is the type.
std::int32_t read_type(int i) {
  // "rev360" gives 360 and "rev" alone gives 0; the comparison ignores case, so "REV90" gives 90.
  std::string text = scr_field[5];
  if (lower3(5) == "rev") text = text.substr(3);
  return text.empty() ? 0 : TForm2::Buf_to_Int(i, text);
}

// Hands result value `value` to the variable named in cell `cell`; adds to the report.
void r_cover_hand_over(int i, int cell, std::int64_t value, const char* english, const char* japanese,
                       std::string& report) {
  const std::string name = scr_field[static_cast<std::size_t>(cell)];
  if (name.empty()) return;
  // Cells 1 and 2 are overwritten to feed Set_hensuu, so the caller must have read its own values
  // from them before the first hand-over.
  scr_field[1] = name;
  scr_field[2] = num(value);
  TForm2::Set_hensuu(-std::abs(i));
  report += " " + (mesh::en() ? std::string(english) : J(japanese)) + " " + name + "=" + num(value);
}

// The selected node nearest to the angle 0 of the current system, measured along its circle
// (the first in table order on ties); 0 when none is selected.
std::int32_t nearest_to_angle_zero() {
  // Returns the node's number, not its slot. The distance is the arc length: an angle of -3
  // degrees at radius 100 counts as about 5.24, so a node on a smaller circle can win with a
  // larger angle.
  std::int32_t best = 0;
  double shortest = 1e300;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    if (!node_flag.at(s, 2)) continue;
    const mesh::Cylindrical c = mesh::cylindrical_of(s);
    const double along = std::abs(c.the) / 360 * 2 * 3.14159265358979323846 * c.r;
    if (along < shortest) shortest = along, best = node_label[s];
  }
  return best;
}

// Builds the cover over the ordered arc; a full circle as two halves sharing the first and
// the middle arc node.
bool build(int i, std::int32_t first, std::int32_t type, double sr, bool rev) {
  if (type < 360) return TForm2::make_cover(i, first, type, sr, rev);
  const std::int32_t n = edge_count;
  // An odd count has no middle node that splits the circle into two equal halves.
  if (n % 2 != 0) {
    mesh::say(i, "ERROR ERROR Nubmer of nodes are not good " + num(n),
              J("エラー　360度の円を作成する時　輪郭の節点数は、２で割切れる事が必要です 　節点数 = ") + num(n));
    return false;
  }
  std::vector<std::int32_t> arc(static_cast<std::size_t>(n) + 1);
  for (std::int32_t k = 1; k <= n; ++k) arc[static_cast<std::size_t>(k)] = edge_list[static_cast<std::size_t>(k)].a;
  // With 12 nodes each half has 7: the first uses arc nodes 1 to 7, the second uses 1, then 12
  // down to 7. Nodes 1 and 7 are shared. The second half runs the other way round, so its reversal
  // flag is flipped.
  edge_count = n / 2 + 1;
  if (!TForm2::make_cover(i, first, 187, sr, rev) || scr_error_stop) return false;
  for (std::int32_t k = 2; k <= n / 2 + 1; ++k) edge_list[static_cast<std::size_t>(k)].a = arc[static_cast<std::size_t>(n - k + 2)];
  // bunc[5] is read only here, after the first half has been built, to number the second half.
  return TForm2::make_cover(i, TForm2::bunc[5] + 1, 187, sr, !rev);
}

}  // namespace

// Reads the cells, collects and orders the outline, builds the cover, merges reused numbers and
// hands the results to variables. All cells that steer the build are read before the hand-over,
// which reuses cells 1 and 2. Steps after the build also run when it failed, so that the origin is
// restored and partly made nodes are merged.
void TForm2::Set_R_Cover(int i) {
  std::int64_t first = scr_field[2].empty() ? 0 : Buf_to_Int(i, scr_field[2]);
  if (scr_error_stop) return;
  // Without a start number the cover is numbered from just above the result of Nodemax.
  if (first == 0) first = Nodemax() + 1;
  const double sr = Buf_To_Float(i, scr_field[1]);
  if (scr_error_stop) return;
  std::int32_t start = scr_field[6].empty() ? 0 : Buf_to_Int(i, scr_field[6]);
  const bool second_rev = lower3(7) == "rev";
  const std::int32_t second = second_rev || scr_field[7].empty() ? 0 : Buf_to_Int(i, scr_field[7]);
  std::int32_t type = read_type(i);
  if (scr_error_stop) return;
  const bool full_circle_search = (type == 360 || type == 362) && start == 0;
  if (full_circle_search) start = nearest_to_angle_zero();
  // "-0" loses its sign when it becomes a number, so the text itself is tested. A nonzero negative
  // SR does not set the flag by its sign.
  const bool rev = scr_field[1] == "-0" || lower3(3) == "rev" || lower3(5) == "rev" || (sr == 0 && words::begins(scr_field[1], "-"));
  double lowest_z = 0;
  if (!mesh::collect_cover_outline(i, 3, "ERROR Number of sellected nodes are not sufficient. Num. of Nodes= ", lowest_z)) return;
  if (sr == 0 && bunc[2] == 0 && (type == 0 || type == 90)) type = -91;
  if (sr != 0 && bunc[2] == 0) {
    mesh::say(i, "ERROR Both SR greater than 0 and Dvision Input 2nd Item 0 are not acceptable", J("エラー　SRに対し　分割数②=0 が不適切です。"));
    return;
  }
  // Saved because some types shift the origin for the build.
  const std::array<double, 3> origin = scr_csys.origin;
  // The order is used as the walk by angle left it: a full circle sweeps past 300° and is
  // refused as an arc, and an arc too wide for one cover is refused by the ring builder.
  if (start == 0) {
    if (TForm4::search_Node_thmin(i) == 0) return;
  } else if (full_circle_search) {
    TForm4::narabi_node_theat(i, start, start, false);
  } else if (second_rev) {
    // With "rev" in cell 7 the start node is passed for both ends and the last argument becomes
    // true; without a second node it is also passed twice, but with false.
    TForm4::narabi_node_theat(i, start, start, true);
  } else {
    TForm4::narabi_node_theat(i, start, second == 0 ? start : second, false);
  }
  if (scr_error_stop) return;
  if (bunc[2] < 0 && sr == 0) {
    mesh::say(i, "ERROR ERROR SR 0 is not acceptable. Minus setting of 2nd item at Rcover Bunkatu  (" + num(bunc[1]) + "," + num(bunc[2]) + ")",
              J("エラー　SR=0　の指定は不可です。　　Rカバー分割数　  (") + num(bunc[1]) + "," + num(bunc[2]) + J(")  ②番目 負に注意"));
    return;
  }
  const std::int32_t n = edge_count;
  // The builder takes the outline from edge_list, which is still in table order, so the slots are
  // put into walking order here.
  for (std::int32_t k = 1; k <= n; ++k) edge_list[static_cast<std::size_t>(k)].a = cover_arc_order[static_cast<std::size_t>(k)];
  // The number is noted now because the merge may move this node to another slot.
  const std::int32_t start_label = node_label[cover_arc_order[1]];
  // Types such as 92 and 182 qualify; 90 does not, and 362 is kept out by the upper limit.
  const bool moved = type > 0 && type <= 183 && type % 10 == 2;
  if (moved) {
    const auto a = mesh::node_position(edge_list[1].a), b = mesh::node_position(edge_list[static_cast<std::size_t>(n)].a);
    // The origin moves to the midpoint of the arc's two end nodes: ends at x = 0 and x = 10 put it
    // at x = 5.
    scr_csys.origin = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
  }
  // These marks separate old from new: nodes above `before` belong to this cover, and so do
  // elements from first_elem on.
  const std::int32_t before = node_count, first_elem = elem_count + 1;
  const bool built = build(i, static_cast<std::int32_t>(first), type, sr, rev);
  if (node_count > before) mesh::merge_cover_by_number(i, before);
  std::string report;
  r_cover_hand_over(i, 8, first, " start node Num.", " 開始節点番号", report);
  // The merge keeps the row order and every new row, so the last slot still holds the last node
  // made.
  r_cover_hand_over(i, 9, node_count >= 1 ? node_label[node_count] : 0, " end node Num.", " 終了節点番号", report);
  r_cover_hand_over(i, 10, first_elem, " start elem Num.", " 開始要素番号", report);
  r_cover_hand_over(i, 11, elem_count, " end elem Num.", " 終了要素番号", report);
  if (!scr_field[12].empty()) {
    // With first = 1001 and 12 outline nodes, 1012 is handed over.
    if (bunc[2] == 0) report += " " + scr_field[12] + (mesh::en() ? std::string(" cannot set") : J(" 指定不可"));
    else r_cover_hand_over(i, 12, first + n - 1, " end_r node Num.", " Ｒ終了節点番号", report);
  }
  // This must stay ahead of the return for a failed build, or the shifted origin would remain in
  // force.
  if (moved) scr_csys.origin = origin;
  // Only the last character counts, so "revx" both reverses the cover and leaves out its elements.
  const bool nodes_only = !scr_field[3].empty() && (scr_field[3].back() == 'x' || scr_field[3].back() == 'X');
  if (nodes_only) {
    // The connectivity rows are cleared before elem_count drops back, so no old node numbers
    // linger in the rows given up.
    for (std::int32_t e = first_elem; e <= elem_count; ++e)
      for (std::int32_t c = 1; c <= elem_conn_width && static_cast<std::size_t>(c) < elem_conn.width(); ++c) elem_conn.at(e, c) = 0;
    elem_count = first_elem - 1;
  }
  if (!built || scr_error_stop) return;
  const std::string last = num(node_count >= 1 ? node_label[node_count] : 0);
  std::string text = mesh::en() ? "Rcover location Z=" + real(lowest_z) + "has generated   R=" + real(std::abs(sr)) + " Node Number=" + num(first) + " to " + last +
                                      (rev ? "  Reverse" : "")
                                : J("円筒カバー　 Ｚ座標＝") + real(lowest_z) + J("を作成しました。　Ｒの大きさ＝") + real(std::abs(sr)) + J("　　 節点番号は ") + num(first) +
                                      J("～") + last + J("　選択部における開始点=") + num(start_label) + (rev ? J("　【反転】") : std::string());
  if (nodes_only) text += mesh::en() ? " Compose Node Only" : J(" 要素作成なし");
  if (bunc[2] == -2 || bunc[2] == -4)
    text += mesh::en() ? " Nodes on the Arc Edge Line are arranged to equal distance" : J(" 作成円弧（輪）の端部外周は等間隔となります");
  Write_Message(i, text + report);
}

}  // namespace rv
