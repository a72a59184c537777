/*
 * Gives the edges of linear elements a node at their middle and so turns the elements into
 * quadratic ones. The selected-element command and the whole-model command go the same way:
 * classify rows by filled slots and attribute signs, collect edges in an EdgeTable, ask for room,
 * append the nodes, write their numbers, then merge where wanted. A new node's number is the first
 * new number plus the edge's index, so the order in which edges enter the table fixes the
 * numbering. The node index has to be refreshed before rows are classified.
 */
#include "mesh/second_order.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "decks/command_line_run.h"
#include "interpreter/command_routines.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/midside_nodes.h"
#include "mesh/node_table.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

enum class Form { Quad8, Tri6, Tetra10 };

// An edge of an element row: its two corner slots and the slot (or second-order entry) that
// takes its mid-side node.
struct Edge {
  int a, b, to;
};

// The order affects only the numbering; the slot comes from the third value, so edge 3-4 lands in
// slot 7 although it is the second pass.
constexpr std::array<Edge, 4> kQuadEdges{{{1, 2, 5}, {3, 4, 7}, {2, 3, 6}, {4, 1, 8}}};  // pass order
constexpr std::array<Edge, 3> kTriEdges{{{1, 2, 5}, {2, 3, 6}, {3, 1, 7}}};
constexpr std::array<Edge, 6> kTetEdges{{{1, 2, 5}, {1, 4, 8}, {2, 3, 6}, {2, 4, 9}, {3, 1, 7}, {3, 4, 10}}};
// Slot 5 takes the middle of 2-3, slot 6 that of 3-1 and slot 7 that of 1-2, against 1-2, 2-3 and
// 3-1 in the other two tetrahedron tables. Slots 8 to 10 agree in all three.
constexpr std::array<Edge, 6> kTetEdgesFrontistr{{{2, 3, 5}, {1, 4, 8}, {3, 1, 6}, {2, 4, 9}, {1, 2, 7}, {3, 4, 10}}};
constexpr std::array<Edge, 6> kTetWholeModel{{{1, 2, 5}, {2, 3, 6}, {3, 1, 7}, {1, 4, 8}, {2, 4, 9}, {3, 4, 10}}};
// A wedge row repeats slot 3 in slot 4 and slot 7 in slot 8, so its edges run between slots 1 to 3
// and 5 to 7. The third value is a column of res_elem_stress, not a slot of the row.
constexpr std::array<Edge, 9> kWedgeEdges{
    {{1, 2, 1}, {2, 3, 2}, {3, 1, 3}, {1, 5, 4}, {2, 6, 5}, {3, 7, 6}, {5, 6, 7}, {6, 7, 8}, {7, 5, 9}}};
constexpr std::array<Edge, 12> kHexEdges{{{1, 2, 1}, {2, 3, 2}, {3, 4, 3}, {4, 1, 4}, {1, 5, 5}, {2, 6, 6},
                                          {3, 7, 7}, {4, 8, 8}, {5, 6, 9}, {6, 7, 10}, {7, 8, 11}, {8, 5, 12}}};

bool second_begins(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
bool ends(const std::string& s, const char* p) {
  const std::string t(p);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// A column beyond the table's width reads as 0, the same as an empty slot, so the tests below also
// work on a narrow table.
std::int32_t slot(std::int32_t e, int c) {
  return static_cast<std::size_t>(c) < elem_conn.width() ? elem_conn.at(e, static_cast<std::size_t>(c)) : 0;
}
bool second_slot_filled(std::int32_t e, int c) { return slot(e, c) >= 1; }
bool empty_from(std::int32_t e, int first) {
  for (int c = first; c < static_cast<int>(elem_conn.width()); ++c)
    if (second_slot_filled(e, c)) return false;
  return true;
}
bool second_corners_exist(std::int32_t e, int corners) {
  for (int c = 1; c <= corners; ++c)
    if (mesh::node_slot(slot(e, c)) == 0) return false;
  return true;
}

// Element kinds the conversions take.
bool four_node_shell(std::int32_t e) {
  // Four filled slots also describe a tetrahedron; the sign of the property tells them apart. A
  // converted shell has slots 5 to 8 filled, so empty_from turns it away on a second run.
  return second_slot_filled(e, 1) && second_slot_filled(e, 2) && second_slot_filled(e, 3) && second_slot_filled(e, 4) &&
         slot(e, 3) != slot(e, 4) && empty_from(e, 5) && elem_rec[e].property >= 0;
}
bool triangle(std::int32_t e) {
  return second_slot_filled(e, 1) && second_slot_filled(e, 2) && second_slot_filled(e, 3) && slot(e, 3) == slot(e, 4) &&
         empty_from(e, 5) && elem_rec[e].property >= 0;
}
bool tetrahedron(std::int32_t e) {
  return second_slot_filled(e, 1) && second_slot_filled(e, 2) && second_slot_filled(e, 3) && second_slot_filled(e, 4) &&
         empty_from(e, 5) && elem_rec[e].property < 0;
}
bool wedge(std::int32_t e) {
  for (int c = 1; c <= 8; ++c)
    if (!second_slot_filled(e, c)) return false;
  return slot(e, 3) == slot(e, 4) && slot(e, 7) == slot(e, 8) && empty_from(e, 9);
}
// An eight-node shell fills slots 1 to 8 as well; a negative type marks it and keeps it out here.
// That is why the shell conversion stores -abs of the type, which leaves one that is already
// negative unchanged.
bool hexahedron(std::int32_t e) {
  for (int c = 1; c <= 8; ++c)
    if (!second_slot_filled(e, c)) return false;
  return slot(e, 3) != slot(e, 4) && slot(e, 7) != slot(e, 8) && empty_from(e, 9) && elem_rec[e].type >= 0;
}

const char* form_name(Form f, bool english) {
  switch (f) {
    case Form::Quad8: return english ? "a four-node shell" : "4節点シェル要素";
    case Form::Tri6: return english ? "a triangle shell" : "三角形シェル要素";
    case Form::Tetra10: return english ? "a four-node tetrahedron" : "4節点四面体要素";
  }
  return "";
}

// Line index of the thermal-stress deck writer's direct call: its capacity stop is shown in a
// message box (a quadratic shell or triangle conversion only outside a command-line run).
constexpr int kDeckWriterLine = -10;

// Room for `count` new nodes numbered from `first`; the refusal of the form otherwise.
bool room_for(int i, std::int64_t first, std::int64_t count, bool exceeded_texts) {
  // The highest new number may reach cap_node_label - 2: with a cap of 100000, 99998 passes and
  // 99999 is refused. When numbers and table room both run out, the text names the number cap.
  const bool labels = count > 0 && first + count - 1 >= static_cast<std::int64_t>(cap_node_label) - 1;
  if (!labels && mesh::node_room(count)) return true;
  const std::string cap = num(labels ? cap_node_label : cap_count);
  std::pair<std::string, std::string> text;
  if (labels) {
    text = {"ERROR Exceed Node number Max  " + cap,
            J("エラー　節点番号が上限 ") + cap + J(exceeded_texts ? " を超えました" : " オーバー。　起動設定で拡張が必要です。")};
  } else if (exceeded_texts) {
    text = {"ERROR Exceed number of Nodes Limitation  " + cap, J("エラー　節点数が上限 ") + cap + J(" を超えました")};
  } else {
    text = {"ERROR Exceed Number of Nodes Limitation  " + cap, J("エラー　節点数が上限 ") + cap + J(" オーバー。　起動設定で拡張が必要です。")};
  }
  say(i, text.first, text.second);
  if (i == kDeckWriterLine) {
    scr_error_stop = 1;
    if (exceeded_texts || !command_line_run())
      platform::message_box(platform::cp932_to_utf8(mesh::en() ? text.first : text.second));
  }
  return false;
}

// Clears the old selection before the new nodes are appended, so that the merge, which works on
// selected nodes, does not draw in older ones.
void deselect_nodes() {
  for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 0;
}

// The merge of the new (selected) nodes with tolerance text `tolerance`; the number removed.
int merge_new_nodes(int i, const std::string& tolerance) {
  // Set_Node_Merge takes its arguments from the statement fields, so fields 1 and 2 are
  // overwritten here; a caller first copies what it still needs.
  scr_field[1] = tolerance;
  scr_field[2] = "0";
  return TForm2::Set_Node_Merge(i);
}

// One new row value per element edge: the edge's index in the table.
struct Planned {
  std::int32_t element;
  const Edge* edge;
  std::int64_t index;
};

}  // namespace

// Converts every selected element or none: the first one that is not of the kind named in field 1
// ends the command before a node is made. Table and plan are filled from the corner slots alone,
// and rows are written only after the room check.
void TForm3::Set_Elem_Copy_shell_shell_2(int i) {
  if (platform::ascii_lower(scr_field[3]) != "sall") {
    say(i, "ERROR Please set 3rd item to sall", J("エラー、入力3番目は　sall　と設定願います 　シェル要素を2次要素に変換"));
    return;
  }
  const std::string word = platform::ascii_lower(scr_field[1]);
  const std::string f4 = platform::ascii_lower(scr_field[4]);
  const bool merge =
      !(second_begins(f4, "shud") || second_begins(f4, "manu") || (second_begins(f4, "no") && ends(f4, "auto")));
  bool frontistr = false;
  for (int c = 4; c <= 6; ++c) frontistr = frontistr || second_begins(platform::ascii_lower(scr_field[c]), "fro");
  Form form;
  if (word == "solidsolid123412345678910" || word == "solidsolid12345678910" || word == "solidsolid12341234567890" ||
      word == "solidsolid1234567890") {
    form = Form::Tetra10;
  } else if (word == "shellshell123412345678" || word == "shellshell12345678") {
    form = Form::Quad8;
  } else if (word == "shellshell123123456" || word == "shellshell123456") {
    form = Form::Tri6;
  } else {
    say(i, "ERROR Please set 3rd item to sall",
        J("エラー、入力1番目は　shellshell123412345678  または　solidsolid12345678910　と設定願います ") + scr_field[1]);
    return;
  }
  if (form == Form::Tetra10 && elem_conn_width < 10) {
    say(i, "ERROR Ten-node rows need 10 node slots per element (" + num(elem_conn_width) + ")",
        J("エラー　10節点要素には要素あたり10個の節点欄が必要です (") + num(elem_conn_width) + ")");
    return;
  }
  mesh::refresh_node_index();
  std::vector<std::int32_t> chosen;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!elem_flag.at(e, 2)) continue;
    const int corners = form == Form::Tri6 ? 3 : 4;
    const bool fits = (form == Form::Quad8 ? four_node_shell(e) : form == Form::Tri6 ? triangle(e) : tetrahedron(e)) &&
                      second_corners_exist(e, corners);
    if (!fits) {
      say(i, "ERROR Element " + num(e) + " is not " + form_name(form, true) + ": nothing was converted",
          J("エラー　要素 ") + num(e) + J(" は") + J(form_name(form, false)) + J("ではありません。変換しませんでした"));
      return;
    }
    chosen.push_back(e);
  }
  const auto n = static_cast<std::int64_t>(chosen.size());
  // Tetrahedra take the shared way whatever field 4 says, shells only while merging is on. The
  // same flag decides below whether the merge runs.
  const bool shared = merge || form == Form::Tetra10;

  // The edges, in the order the nodes are numbered: edge by edge over the elements for shells,
  // element by element for tetrahedra.
  mesh::EdgeTable table(static_cast<std::size_t>(n) * 3);
  // Remembers which slot waits for which index until the room is granted. With two separate quads
  // A and B and first = 101, edge 1-2 gives 101 to A and 102 to B, edge 3-4 gives 103 and 104, so
  // slot 7 of A becomes 103.
  std::vector<Planned> plan;
  auto add = [&](std::int32_t e, const Edge& edge) {
    plan.push_back({e, &edge, table.index_of(slot(e, edge.a), slot(e, edge.b), shared)});
  };
  if (form == Form::Quad8) {
    for (const Edge& edge : kQuadEdges)
      for (std::int32_t e : chosen) add(e, edge);
  } else if (form == Form::Tri6) {
    for (const Edge& edge : kTriEdges)
      for (std::int32_t e : chosen) add(e, edge);
  } else {
    for (std::int32_t e : chosen)
      for (const Edge& edge : frontistr ? kTetEdgesFrontistr : kTetEdges) add(e, edge);
  }
  const std::int32_t first = TForm2::Nodemax() + 1;
  if (!room_for(i, first, table.size(), form == Form::Tetra10)) return;

  // Taken before the append, so the difference after the merge counts the nodes that remain, not
  // those made.
  const std::int32_t before = node_count;
  deselect_nodes();
  mesh::append_midside_nodes(table, first, true);
  for (const Planned& p : plan) elem_conn.at(p.element, static_cast<std::size_t>(p.edge->to)) = static_cast<std::int32_t>(first + p.index);
  for (std::int32_t e : chosen) {
    ElemRecord& r = elem_rec[e];
    if (form == Form::Quad8) r.type = -std::abs(r.type);
    // Slots 5 to 7 now hold the mid-side nodes and slot 4 still repeats slot 3. With slot 8 empty,
    // wedge(), which needs eight filled slots, does not take the row.
    if (form == Form::Tri6) elem_conn.at(e, 8) = 0;
    // The property is negative already, since tetrahedron() asks for it. Kind 10 and the 4 in
    // column 0 are also what niji_sakusei sets, so the two places have to stay alike.
    if (form == Form::Tetra10) {
      r.property = -std::abs(r.property);
      r.kind = 10;
      elem_conn.at(e, 0) = 4;
    }
  }
  const std::string tolerance = scr_field[2];
  scr_field[1] = scr_field[2];
  scr_field[2] = "0";
  std::string merged;
  // With nothing selected the table is empty, the merge is skipped and the command reports 0
  // elements.
  if (shared && table.size() > 0) merged = num(merge_new_nodes(i, tolerance)) + " ";
  const std::int64_t added = node_count - before;
  const std::int64_t interval = std::max<std::int64_t>(n / 2, 1);
  if (form == Form::Tetra10) {
    say(i, "Change sellcted ellements into 10 node solid.  Number of elements changed=" + num(n) + "  Number of Nodes add=" + num(added) +
               (merge ? " Atomatic Node Merge" : ""),
        J("選択要素を　ソリッド2次要素に変換  変換された要素数=") + num(n) + J("　　追加節点=") + num(added) +
            J(merge ? " 節点自動マージ" : " マージ処理なし"));
    return;
  }
  const std::string head = form == Form::Quad8 ? J("選択要素を　シェル二次要素に変換  変換要素数=") : J("選択要素を　三角トライアングル二次要素変換  変換要素数=");
  say(i, "Change sellcted ellements into 8 node shell.  Number of elements changed=" + num(n) + "  Number of Nodes add=" + num(added) +
             " (" + merged + ")" + (merge ? " Atomatic Node Merge" : ""),
      head + num(n) + J("　追加節点=") + num(added) + " (" + merged + ")" + J("　マージ処理刻み=") + num(interval) +
          J(merge ? " 節点自動マージ" : " マージ処理なし"));
}

// Passes over elements that fit no kind, where the selected form refuses. The guards need a solver
// to be set, panel text that is not yet yellow, and a table row for every element. A completed run
// turns the text yellow, which blocks the next one.
void TForm4::niji_sakusei(int i, bool force) {
  if (force) TForm1::Panel44.Show();
  if (!TForm1::Output_2.Enabled) {
    say(i, "Error Please set solver.", J("エラー　ソルバーの設定を行って下さい。"));
    return;
  }
  if (TForm1::Panel44.Font.Color == platform::clYellow) {
    say(i, "Error this process can only use at once.", J("エラー　２次要素変換命令は、一度しか利用できません"));
    return;
  }
  // Entries 1 to 12 beside column 0 need a width of 13, and rows counted from 1 need one more than
  // the elements: 100 elements want 101 rows.
  if (res_elem_stress.width() < 13 || res_elem_stress.rows() <= static_cast<std::size_t>(std::max(elem_count, 0))) {
    say(i, "ERROR The second-order table holds " + num(static_cast<long long>(res_elem_stress.rows()) - 1) + " elements, fewer than " + num(elem_count),
        J("エラー　2次要素の表の行数 ") + num(static_cast<long long>(res_elem_stress.rows()) - 1) + J(" が要素数 ") + num(elem_count) + J(" より少ないです"));
    return;
  }
  mesh::refresh_node_index();
  // Two passes over the elements: the first finds the edges (and so the room needed), the
  // second, after the nodes are made, looks each edge up again for its node number.
  enum Kind : std::uint8_t { kNone, kTet, kWedge, kHex };
  std::vector<std::uint8_t> kinds(static_cast<std::size_t>(std::max(elem_count, 0)) + 1, kNone);
  auto edges_of = [](std::uint8_t kind) -> std::pair<const Edge*, std::size_t> {
    if (kind == kTet) return {kTetWholeModel.data(), kTetWholeModel.size()};
    if (kind == kWedge) return {kWedgeEdges.data(), kWedgeEdges.size()};
    if (kind == kHex) return {kHexEdges.data(), kHexEdges.size()};
    return {nullptr, 0};
  };
  mesh::EdgeTable table(static_cast<std::size_t>(std::max(elem_count, 0)) * 3 + 16);
  bool any_tet = false, any_wedge = false, any_hex = false;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    // Clears the entries of every element, converted or not, so that no older value in the row can
    // be read as a node number.
    for (std::size_t c = 1; c <= 12; ++c) res_elem_stress.at(static_cast<std::size_t>(e), c) = 0;
    std::uint8_t& kind = kinds[static_cast<std::size_t>(e)];
    // The tests exclude one another: a tetrahedron has nothing from slot 5 on, and slot 3 equal to
    // slot 4 parts the wedge from the hexahedron. Without ten slots per element a tetrahedron
    // stays kNone.
    if (tetrahedron(e) && second_corners_exist(e, 4) && elem_conn_width >= 10) kind = kTet, any_tet = true;
    else if (wedge(e) && second_corners_exist(e, 8)) kind = kWedge, any_wedge = true;
    else if (hexahedron(e) && second_corners_exist(e, 8)) kind = kHex, any_hex = true;
    const auto [edges, count] = edges_of(kind);
    for (std::size_t k = 0; k < count; ++k) table.index_of(slot(e, edges[k].a), slot(e, edges[k].b));
  }
  // Finding nothing to convert is no error: the panel is hidden and its text keeps its colour, so
  // a later call can still convert.
  if (!any_tet && !any_wedge && !any_hex) {
    TForm1::Panel44.Hide();
    return;
  }
  const std::int32_t first = TForm2::Nodemax() + 1;
  if (!room_for(i, first, table.size(), true)) return;
  deselect_nodes();
  mesh::append_midside_nodes(table, first, false);
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const std::uint8_t kind = kinds[static_cast<std::size_t>(e)];
    const auto [edges, count] = edges_of(kind);
    for (std::size_t k = 0; k < count; ++k) {
      // Corner slots and edge tables are unchanged since the first pass, so the same pair gives
      // the same index. With first = 101, a hexahedron's edge 8-5 at index 11 puts 112 into entry
      // 12.
      const auto label = static_cast<std::int32_t>(first + table.index_of(slot(e, edges[k].a), slot(e, edges[k].b)));
      if (kind == kTet) elem_conn.at(e, static_cast<std::size_t>(edges[k].to)) = label;
      else res_elem_stress.at(static_cast<std::size_t>(e), static_cast<std::size_t>(edges[k].to)) = label;
    }
    if (kind == kTet) {
      elem_rec[e].kind = 10;
      elem_conn.at(e, 0) = 4;
    }
  }
  if (scr_field[1].empty()) scr_field[1] = mesh::real(0.00001);
  const std::string tolerance = scr_field[1];
  merge_new_nodes(i, tolerance);
  // Set ahead of the early return, so that callers with i below 10, among them the deck writer's
  // -10, mark the model too and only go without the message.
  TForm1::Panel44.Font.Color = platform::clYellow;
  if (i < 10) return;
  std::string converted;
  if (any_tet) converted += J("四面体要素");
  if (any_wedge) converted += J("三角柱要素");
  if (any_hex) converted += J("六面体要素");
  TForm2::Write_Message(i, converted + J("　を、２次要素に変換しました。節点マージ値=") + tolerance);
}

}  // namespace rv
