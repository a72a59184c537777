/*
 * Gives each selected node new coordinates from three expressions, written on one line or as the
 * last line of a block of statements. set_node_movem picks the form and, for a block, finds the
 * end line first, so no node moves before the extent is known. Both forms then walk the slots: the
 * coordinate variables are set for a node, a block's statements run, and move_node evaluates and
 * stores the result. These steps share scr_field, which each line split overwrites, so texts
 * needed later are copied or split again.
 */
#include "mesh/node_move.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/conditional_statements.h"
#include "interpreter/editor_text.h"
#include "interpreter/expression.h"
#include "interpreter/interpreter_services.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/coordinate_variables.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "mesh/progress.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using words::J;

constexpr int kBlockLines = 30;

bool any_selected() {
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 2)) return true;
  return false;
}

// Which family of coordinate variables the texts use: 1 sel, 2 mot, 0 neither; -1 (after
// the error message) both.
int variable_family(int i, const std::vector<std::string>& texts) {
  int sel = 0, mot = 0;
  for (const std::string& t : texts) {
    sel += TForm4::num_buf(i, t, "sel");
    mot += TForm4::num_buf(i, t, "mot");
  }
  // The sums run over all texts together, so xsel in one expression and ymot in another is refused
  // as well.
  if (sel > 0 && mot > 0) {
    mesh::say(i, "error error. Use of both xmot and xsel is not acceptable", J("エラー　混在はできません　どちらかに統一願います"));
    return -1;
  }
  return mot > 0 ? 2 : sel > 0 ? 1 : 0;
}

// Family 0, where neither name occurs, takes the same path as family 1.
void set_variables(int family, int i, std::int32_t slot) {
  family == 2 ? TForm2::Set_hensuu_zah2(i, slot) : TForm2::Set_hensuu_zah1(i, slot);
}

// Evaluates the three expressions for node slot s, storing each value at once; in a
// cylindrical system the result is converted to global coordinates. On an evaluation error,
// or a value that is not a number, the node keeps its place and false is returned.
bool move_node(int i, std::int32_t s, const std::array<std::string, 3>& expr) {
  // Components are written one by one, so if the second expression fails, x already holds its new
  // value and has to be put back from this copy.
  const auto before = mesh::node_position(s);
  for (int c = 0; c < 3; ++c) {
    const double v = TForm2::Buf_To_Float(i, expr[c]);
    if (scr_error_stop || !std::isfinite(v)) {
      mesh::set_node_position(s, before);
      if (!scr_error_stop)
        mesh::say(i, "Error Error  node " + mesh::num(node_label[s]) + " moves to a coordinate that is not a number: " + expr[c],
                  J("エラー　節点 ") + mesh::num(node_label[s]) + J(" の座標が数値になりません: ") + expr[c]);
      return false;
    }
    node_xyz.at(s, c + 1) = v;
  }
  // Conversion waits for all three values because Define_xyz takes r, θ and z together; it leaves
  // x, y, z in entries 1 to 3 of scr_csys_out.
  if (std::lround(scr_csys.kind) == 11) {
    const auto rtz = mesh::node_position(s);
    TForm2::Define_xyz(rtz[0], rtz[1], rtz[2]);
    mesh::set_node_position(s, {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]});
  }
  return true;
}

// Lines of up to two characters count as blank without a split. Longer ones are split to look for
// a leading ! field, which replaces scr_field, so a caller that needs the fields must split its
// line again.
bool blank_or_comment(const std::string& line) {
  if (line.size() <= 2) return true;
  TForm2::Define_buf2x(-1, line);
  return scr_field[0] == "!";
}

// A line the block may hold: a variable statement, a one-line if statement, or a line
// whose first three fields use the coordinate variables. scr_field holds the line.
bool acceptable_line() {
  const std::string w = words::lower(scr_field[0]);
  if (scr_field[0] == J("変数") || w == "temp") return true;
  const std::string f2 = words::lower(scr_field[2]), f3 = words::lower(scr_field[3]);
  if (w == "if" && f2 == "then" && f3 != "begin" && f3 != "goto") return true;
  const std::string head = words::lower(scr_field[0] + scr_field[1] + scr_field[2]);
  for (const char* name : {"xsel", "ysel", "zsel", "xmot", "ymot", "zmot"})
    if (head.find(name) != std::string::npos) return true;
  return false;
}

// The end line of the block that starts at line i, or -1 after the error message.
int find_block_end(int i) {
  bool accepted = false;
  for (int k = i + 1; k <= i + kBlockLines; ++k) {
    const std::string line = script_text::line(k);
    if (blank_or_comment(line)) continue;
    TForm2::Define_buf2x(k, line);
    accepted = accepted || acceptable_line();
    if (!accepted) {
      TForm2::Write_Message(k, J("エラー　節点移動では、等式　又は　if文　(if,x>0,then,a=1など)　のみ記述可能です"));
      return -1;
    }
    if (words::lower(scr_field[1]) == "end") return k;
  }
  TForm2::Write_Message(i, J("エラー　節点移動,end　を設定されていません"));
  return -1;
}

}  // namespace

// Expects line i to be split into scr_field already, since field 1 decides between the two forms.
int TForm2::set_node_movem(int i) {
  if (!any_selected()) {
    Write_Message(i, J("エラー　節点が選択されていません。"));
    return i;
  }
  if (words::lower(scr_field[1]) != "start") {
    if (scr_field[1].empty() || scr_field[2].empty() || scr_field[3].empty()) {
      Write_Message(i, J("エラー　start　を入力して下さい"));
    } else {
      set_node_move_1(i);
    }
    return i;
  }
  Write_Message(i, J("節点移動処理を開始"));
  const int end = find_block_end(i);
  if (end < 0) return i;
  // The line before end supplies the three expressions, so it cannot be skipped as other blank or
  // comment lines are.
  if (blank_or_comment(script_text::line(end - 1))) {
    Write_Message(end, J("エラー　節点移動では、end 手前一行（のみ）は、空白文・コメント文を利用できません。"));
    return end;
  }
  set_node_move(i, i + 1, end - 1);
  Write_Message(end, J("節点移動処理を終了"));
  return end;
}

// Needs first <= last, because body.back() supplies the expressions. The copied lines are replayed
// for each selected node.
void TForm2::set_node_move(int i, int first, int last) {
  std::vector<std::string> body;
  for (int k = first; k <= last; ++k) body.push_back(script_text::line(k));
  const int family = variable_family(i, body);
  if (family < 0) return;
  const mesh::ProgressShown progress(node_count);
  bool first_node = true;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    mesh::progress_at(s);
    if (!node_flag.at(s, 2)) continue;
    const int sign = first_node ? 1 : -1;
    first_node = false;
    // Must precede the statements, which may read this node's coordinates.
    set_variables(family, sign * i, s);
    for (int k = first; k < last; ++k) {
      const std::string& line = body[static_cast<std::size_t>(k - first)];
      if (blank_or_comment(line)) continue;
      Define_buf2x(k, line);
      const std::string w = words::lower(scr_field[0]);
      if (scr_field[0] == words::J("変数") || w == "temp") {
        Set_hensuu(sign * k);
      } else {
        Set_If_then(sign * k);
      }
    }
    // The split is repeated for each node because the statements before it have replaced
    // scr_field.
    Define_buf2x(last, body.back());
    const std::array<std::string, 3> expr{scr_field[0], scr_field[1], scr_field[2]};
    // A failure ends the whole move; nodes handled earlier keep their new coordinates.
    if (!move_node(i, s, expr)) return;
  }
}

void TForm2::set_node_move_1(int i) {
  const std::array<std::string, 3> expr{scr_field[1], scr_field[2], scr_field[3]};
  const int family = variable_family(i, {expr[0], expr[1], expr[2]});
  if (family < 0) return;
  {
    // The enclosing braces destroy this object before the closing message is written.
    const mesh::ProgressShown progress(node_count);
    const std::int32_t third = node_count / 3;
    bool first_node = true;
    for (std::int32_t s = 1; s <= node_count; ++s) {
      // Shows progress about three times: with 300 nodes, third is 100 and slots 51, 151 and 251
      // match. The test third >= 1 avoids a modulo by zero below three nodes.
      if (third >= 1 && s % third == third / 2 + 1) mesh::progress_at(s);
      if (!node_flag.at(s, 2)) continue;
      set_variables(family, first_node ? i : -i, s);
      first_node = false;
      if (!move_node(i, s, expr)) return;
    }
  }
  const std::string tail = family == 2 ? " mot" : family == 1 ? " sel" : "";
  Write_Message(i, J("選択節点を移動させました  ") + expr[0] + " , " + expr[1] + " , " + expr[2] + tail);
}

}  // namespace rv
