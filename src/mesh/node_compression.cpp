/*
 * Renumbers the selected nodes consecutively from a start number, ordered by table position, a
 * coordinate or the old number. The slots stay where they are; the labels change, and the element
 * connectivity, the node index and two optional script variables follow. The range of new numbers
 * is checked against the unselected nodes before anything is rewritten, so a refusal leaves the
 * model unchanged. Old and new labels travel as two parallel lists, which lets the elements be
 * updated in one step.
 */
#include "mesh/node_compression.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/output_records.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/elem_rows.h"
#include "mesh/mesh_text.h"
#include "mesh/node_rows.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/view_state.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

// Only the beginning is compared, in lower case, so "Compress" counts as well.
bool is_comp_word(const std::string& cell) {
  const std::string w = words::lower(cell);
  return words::begins(w, "ncomp") || words::begins(w, "comp");
}

// The numbering order of item 3.
struct Order {
  int key = 0;  // 0 table order, 1..3 coordinate, 4 node number
  int sign = 1;
};

Order read_compression_order(const std::string& cell) {
  const std::string w = words::lower(cell);
  Order o;
  // The minus sign is split off before the word is compared: "-z" gives key 3 and sign -1. It
  // counts only with a known word; an unknown one leaves table order and sign 1.
  const std::string body = !w.empty() && w[0] == '-' ? w.substr(1) : w;
  if (body == "x" || body == "y" || body == "z") o.key = 1 + (body[0] - 'x');
  else if (body == "node") o.key = 4;
  if (o.key != 0 && body.size() != w.size()) o.sign = -1;
  return o;
}

std::string order_note(const Order& o, const std::string& cell) {
  if (o.key == 4) return o.sign > 0 ? J("番号増分：節点番号順に実施") : J("番号増分：元の節点番号が、大きい順に実施");
  if (o.key != 0) return J("番号増分：") + cell + J(" 座標値順  に実施");
  return {};
}

// Selected slots in numbering order.
std::vector<std::int32_t> numbering_order(const std::vector<std::int32_t>& slots, const Order& o) {
  if (o.key == 0) return slots;
  std::vector<double> keys;
  keys.reserve(slots.size());
  // Multiplying by the sign turns a descending order into an ascending sort: labels 5, 9, 7 with
  // sign -1 give the keys -5, -9, -7 and so the order 9, 7, 5.
  for (std::int32_t s : slots)
    keys.push_back(o.sign * (o.key == 4 ? static_cast<double>(node_label[s]) : node_xyz.at(s, o.key)));
  std::vector<std::int32_t> ordered;
  ordered.reserve(slots.size());
  // The sort yields 0-based positions in keys, which run parallel to slots, and not slots
  // themselves.
  for (std::int32_t k : mesh::ascending_order(keys)) ordered.push_back(slots[k]);
  return ordered;
}

// The first new number, or 0 after an error.
std::int64_t start_number(int i) {
  // The start number stands behind the command word when field 1 holds that word, otherwise in
  // field 1 itself.
  const int cell = is_comp_word(scr_field[1]) ? 2 : 1;
  const std::string& text = scr_field[cell];
  // Blank or "0" continues above the highest number in use, where no unselected node can be in the
  // way.
  const std::int64_t start = text.empty() || text == "0" ? std::int64_t{TForm2::Nodemax()} + 1 : TForm2::Buf_to_Int(i, text);
  if (scr_error_stop) return 0;
  if (start < 1) {
    say(i, "ERROR wrong Start Node Number", J("エラー　①圧縮後の節点開始番号にミスがあります　　k=") + num(cell));
    return 0;
  }
  return start;
}

// True when the new range is free of unselected nodes and inside the number capacity.
bool range_free(int i, std::int64_t first, std::int64_t last) {
  // With nothing selected, last is first - 1 and the range is empty; the capacity test is skipped
  // so that the caller can report the missing selection instead.
  if (last >= first && !mesh::label_in_range(last)) {
    mesh::say_node_number_range(i);
    return false;
  }
  std::string list;
  int listed = 0;
  // Selected nodes inside the range are no obstacle, as they give up their old numbers. The list
  // stops at ten entries to keep the message short.
  for (std::int32_t s = 1; s <= node_count && listed < 10; ++s)
    if (!node_flag.at(s, 2) && node_label[s] >= first && node_label[s] <= last) {
      list += "," + num(node_label[s]);
      ++listed;
    }
  if (listed == 0) return true;
  say(i, "ERROR   Compressd Node numbers are from " + num(first) + " to " + num(last) + " but already used at unsellected area " + list,
      J("エラー　圧縮により　選択域に割り当てられる節点番号は、") + num(first) + J("～") + num(last) +
          J("ですが、非選択域の節点番号で既に利用されています。") + list);
  return false;
}

// Hands the first or last new number to the script variable named in cell `cell`.
void compression_hand_over(int i, int cell, int number, std::int64_t value, std::string& report) {
  // Copied before fields 1 and 2 are overwritten with the name and value that Set_hensuu is to
  // work on. An empty cell means that no variable is wanted.
  const std::string name = scr_field[cell];
  if (name.empty()) return;
  scr_field[1] = name;
  scr_field[2] = num(value);
  TForm2::Set_hensuu(-std::abs(i));
  report += (mesh::en() ? std::string(" Temporary-") : J(" 変数-")) + num(number) + " " + name + "=" + num(value);
}

}  // namespace

// Replaces old node labels by new ones throughout the connectivity; the two lists must have the
// same length. Each cell is looked up once by its old label in a sorted map, so overlapping ranges
// do not interfere: with 5 to 6 and 6 to 7, a cell holding 5 becomes 6 and is not carried on to 7.
// Labels outside the map stay as they are.
void mesh::follow_in_elements(const std::vector<std::int32_t>& old_labels, const std::vector<std::int32_t>& new_labels) {
  std::vector<std::pair<std::int32_t, std::int32_t>> map;
  map.reserve(old_labels.size());
  for (std::size_t k = 0; k < old_labels.size(); ++k) map.emplace_back(old_labels[k], new_labels[k]);
  std::sort(map.begin(), map.end());
  const std::int32_t width = mesh::conn_width();
  for (std::int32_t e = 1; e <= elem_count; ++e)
    for (std::int32_t c = 1; c <= width; ++c) {
      const std::int32_t label = elem_conn.at(e, c);
      if (!mesh::filled(label)) continue;
      // The smallest possible second value makes the search stop at the pair with this label,
      // whatever its new number is.
      const auto it = std::lower_bound(map.begin(), map.end(), std::make_pair(label, INT32_MIN));
      if (it != map.end() && it->first == label) elem_conn.at(e, c) = it->second;
    }
}

void TForm2::Set_Ncompress(int i) {
  if (out_set_count >= 1) {
    say(i, "ERROR ERROR Node Compresion must be done before output Nodes or Elements",
        J("エラー 節点番号圧縮は、節点・要素　出力処理前に実施してください 　出力数=") + num(out_set_count));
    return;
  }
  mesh::refresh_node_index();
  // Taken before the renumbering, because the closing message compares the highest number before
  // and after.
  const std::int32_t highest = mesh::highest_node_label();
  std::vector<std::int32_t> slots;
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 2)) slots.push_back(s);
  const std::int64_t first = start_number(i);
  if (first < 1) return;
  // In 64 bits, so that a range running past the 32-bit limit reaches the capacity test without
  // overflowing. Three nodes from 101 end at 103.
  const std::int64_t last = first + static_cast<std::int64_t>(slots.size()) - 1;
  if (!range_free(i, first, last)) return;
  if (slots.empty()) {
    say(i, "ERROR.   No node sellected", J("エラー　選択節点が未指定です　　圧縮を行う節点の、選択指定を行って下さい。"));
    return;
  }
  const std::string order_cell = scr_field[3];
  const Order order = read_compression_order(order_cell);
  const std::vector<std::int32_t> ordered = numbering_order(slots, order);
  // Both lists are complete before a label changes, since the element update and the index rebuild
  // still need the old numbers.
  std::vector<std::int32_t> old_labels, new_labels;
  for (std::size_t k = 0; k < ordered.size(); ++k) {
    old_labels.push_back(node_label[ordered[k]]);
    new_labels.push_back(static_cast<std::int32_t>(first + static_cast<std::int64_t>(k)));
  }
  mesh::follow_in_elements(old_labels, new_labels);
  for (std::size_t k = 0; k < ordered.size(); ++k) node_label[ordered[k]] = new_labels[k];
  // The index finds slots by number, so it is rebuilt after the last label is set; before that, a
  // look-up by a new number could miss its node.
  mesh::rebuild_node_index(old_labels);
  std::string variables;
  // Runs after the start number has been read, because handing over a variable overwrites fields 1
  // and 2.
  compression_hand_over(i, 5, 1, first, variables);
  compression_hand_over(i, 6, 2, last, variables);
  view_resort = true;
  say(i, "Nodes has compressed Max(Before Compressing)=" + num(highest) + " Max(After Compression)=" + num(last) + variables,
      J("選択域節点番号を圧縮しました。圧縮前の最大値=") + num(highest) + J("　圧縮後の最大値") + num(last) + J("です。　") +
          order_note(order, order_cell) + variables);
}

// Acts only when field 3 holds the compression word; other statements pass through without effect.
void TForm2::set_node_num(int i) {
  if (is_comp_word(scr_field[3])) Set_Ncompress(i);
}

}  // namespace rv
