/*
 * Fills the number gap between selected nodes and their partners, found at a fixed number offset,
 * with evenly spaced nodes on the straight line between the two. One pass over the node table
 * gathers the pairs and the new numbers without changing anything. Only when all numbers are in
 * range and the table has room does a second loop take slots and set positions.
 */
#include "mesh/selected_fill.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using words::J;

// One selected node with its partner.
struct Pair {
  std::int32_t label, slot, partner;
};

}  // namespace

void TForm3::set_node_fill_sall(int i) {
  const std::string c2 = scr_field[2];
  const std::string head = words::lower(c2.substr(0, 5));
  const std::int64_t d = c2.size() > 5 ? TForm2::Buf_to_Int(i, c2.substr(5)) : 0;
  std::int64_t n = TForm2::Buf_to_Int(i, scr_field[3]);
  if (scr_error_stop) return;
  // With a count of 0 every number in between is filled: "sall+5" gives n = 4 and a step of 1.
  if (n == 0) n = std::llabs(d) - 1;
  if ((head != "sall+" && head != "sall-") || n < 1) {
    TForm2::Write_Message(i, J("エラー　入力２番目が不適切です"));
    return;
  }
  const std::int64_t offset = head == "sall+" ? d : -d;
  if (offset % (n + 1) != 0) {
    TForm2::Write_Message(i, J("エラー　入力２番目が　補間数+1で、割切れません"));
    return;
  }
  // For "sall+10" with n = 4 the step is 2, so node 100 and its partner 110 get 102, 104, 106 and
  // 108; with "sall-" the step is negative.
  const std::int64_t b = offset / (n + 1);
  mesh::ensure_node_index();
  std::int32_t selected = 0;
  std::vector<Pair> pairs;
  // A set, because pairs can overlap: offset 6 with n = 2 gives 3 and 5 from node 1, 5 and 7 from
  // node 3, and number 5 needs room only once.
  std::unordered_set<std::int64_t> fresh;
  bool labels_ok = true;
  for (std::int32_t k = 1; k <= node_count; ++k) {
    if (node_flag.at(k, 2) == 0) continue;
    ++selected;
    const std::int32_t L = node_label[k];
    const std::int32_t p = L >= 1 ? mesh::node_slot(L + offset) : 0;
    // A node without a partner still counts as selected in the message.
    if (p == 0) continue;
    pairs.push_back({L, k, p});
    for (std::int64_t l = 1; l <= n; ++l) {
      const std::int64_t label = L + b * l;
      if (!mesh::label_in_range(label)) labels_ok = false;
      else if (mesh::node_slot(label) == 0) fresh.insert(label);
    }
  }
  if (!labels_ok) {
    mesh::say_node_number_range(i);
    return;
  }
  if (!mesh::node_room(static_cast<std::int64_t>(fresh.size()))) {
    mesh::say_node_table_full(i);
    return;
  }
  const std::int32_t before = node_count;
  for (const Pair& pr : pairs) {
    const auto P = mesh::node_position(pr.slot), Q = mesh::node_position(pr.partner);
    for (std::int64_t l = 1; l <= n; ++l) {
      const double t = static_cast<double>(l) / static_cast<double>(n + 1);
      const std::int32_t s = mesh::take_node_slot(static_cast<std::int32_t>(pr.label + b * l));
      mesh::set_node_position(s, {(1 - t) * P[0] + t * Q[0], (1 - t) * P[1] + t * Q[1], (1 - t) * P[2] + t * Q[2]});
    }
  }
  const std::int32_t made = node_count - before;
  mesh::say(i,
            "Generate nodes by filling.  Num. of sellected nodes=" + num(selected) + J("　Num. of generated Nodes =") +
                num(made) + J("　Add=") + num(b) + "  Global",
            J("選択点の補間処理を行いました　選択点数=") + num(selected) + J(" 処理点数=") +
                num(static_cast<long long>(pairs.size())) + J("　新規作成点数=") + num(made) + J("　増分=") + num(b) +
                J("  全体系"));
}

}  // namespace rv
