// The overlap merge: pairs of selected elements on the same nodes (a shell on a solid's face,
// a duplicated shell, solids sharing a face) are found through the elements of each node,
// never by a pairwise search; of each pair the element whose property number is in the list
// (the other's not) is marked. The marked elements are then deleted, or the unmarked listed
// ones, or the marked ones get a new property, material or type number. Deleting compacts the
// element table; flags and named element sets follow their elements.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/elem_rows.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "mesh/progress.h"
#include "mesh/renumber_table.h"
#include "platform/application.h"
#include "selection/named_sets.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "platform/encoding.h"

namespace rv {

namespace {

using mesh::num;
using words::J;

bool begins(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

int attribute_of(const std::string& field1, const std::string& field3) {
  if (begins(field3, J("属性")) || begins(field3, J("要素属性"))) return 1;
  if (begins(field3, J("材料")) || begins(field3, J("要素材料"))) return 2;
  if (begins(field3, J("タイプ")) || begins(field3, J("要素タイプ"))) return 3;
  const std::string three = field1.size() >= 5 ? platform::ascii_lower(field1.substr(2, 3)) : "";
  if (three == "rea") return 1;
  if (three == "mat") return 2;
  if (three == "typ") return 3;
  return 1;
}

std::int32_t& attribute(ElemRecord& r, int which) { return which == 2 ? r.material : which == 3 ? r.type : r.property; }

// Node set of an element: its first 8 slots when slot 8 holds a node, else its first 4.
int node_set_size(std::int32_t e) { return elem_conn.at(e, 8) >= 1 ? 8 : 4; }
bool in_node_set(std::int32_t e, std::int32_t label) {
  const int n = node_set_size(e);
  for (int c = 1; c <= n; ++c)
    if (elem_conn.at(e, static_cast<std::size_t>(c)) == label) return true;
  return false;
}
bool slots_in(std::int32_t h, int from, int to, std::int32_t k) {
  for (int c = from; c <= to; ++c)
    if (!in_node_set(k, elem_conn.at(h, static_cast<std::size_t>(c)))) return false;
  return true;
}

std::array<double, 3> corner_sums(std::int32_t e) {
  std::array<double, 3> sum{};
  for (std::size_t c = 1; c <= 4; ++c) {
    const std::int32_t s = mesh::node_slot(elem_conn.at(e, c));
    if (s == 0) continue;
    for (std::size_t a = 0; a < 3; ++a) sum[a] += node_xyz.at(s, a + 1);
  }
  return sum;
}

// The compaction: elements flagged in `gone` leave the table; the rest close up in index
// order with their flags, and named element sets follow.
int delete_elements(const std::vector<std::uint8_t>& gone, bool labels) {
  const std::int32_t before = elem_count;
  mesh::prepare_renumber_table(before);
  std::vector<std::int32_t> kept;
  for (std::int32_t e = 1; e <= before; ++e) {
    if (gone[static_cast<std::size_t>(e)]) continue;
    kept.push_back(e);
    renumber_table.at(e, 2) = static_cast<std::int32_t>(kept.size());
  }
  const int deleted = before - static_cast<std::int32_t>(kept.size());
  if (deleted > 0) {
    mesh::move_elem_rows(1, kept, before, {.label = labels, .flags = true, .selection = true});
    TForm4::elem_sakujyo_fromset(before, 2);
  }
  return deleted;
}

}  // namespace

void TForm2::Set_Elem_Shell_Merge(int i) {
  const int which = attribute_of(scr_field[1], scr_field[3]);
  const std::string three = scr_field[1].size() >= 5 ? platform::ascii_lower(scr_field[1].substr(2, 3)) : "";
  const bool word_in_field1 = three == "rea" || three == "mat" || three == "typ";
  const std::int64_t save_only = word_in_field1 || scr_field[1].empty() ? 0 : Buf_to_Int(i, scr_field[1]);
  if (scr_error_stop) return;
  if (save_only != 0 && !scr_save_run) {
    if (!mesh::en()) Write_Message(i, J(" 重複節点削除処理は、形状保存時のみ行います。"));
    return;
  }
  const std::int64_t v = scr_field[2].empty() ? 0 : Buf_to_Int(i, scr_field[2]);
  std::vector<std::int64_t> list;
  int length = 1;
  for (int f = 4; f <= 7; ++f)
    if (!scr_field[f].empty()) length = f - 3;
  for (int f = 4; f < 4 + length; ++f) list.push_back(scr_field[f].empty() ? 0 : Buf_to_Int(i, scr_field[f]));
  if (scr_error_stop) return;
  auto listed = [&](std::int64_t value) { return std::find(list.begin(), list.end(), value) != list.end(); };

  mesh::refresh_node_index();
  const std::int32_t n = elem_count;
  for (std::int32_t e = 1; e <= n; ++e) elem_flag.at(e, 3) = 1;
  // Positions in descending order of the corner z-sums.
  std::vector<double> keys(static_cast<std::size_t>(n));
  for (std::int32_t e = 1; e <= n; ++e) keys[static_cast<std::size_t>(e - 1)] = -corner_sums(e)[2];
  std::vector<std::int32_t> order = mesh::ascending_order(keys);
  std::vector<std::int32_t> position(static_cast<std::size_t>(n) + 1);
  for (std::size_t p = 0; p < order.size(); ++p) position[static_cast<std::size_t>(order[p] + 1)] = static_cast<std::int32_t>(p);

  // The selected elements of each node number (their node sets).
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> elements_of;
  for (std::int32_t e = 1; e <= n; ++e) {
    if (!elem_flag.at(e, 2)) continue;
    for (int c = 1; c <= node_set_size(e); ++c) {
      auto& list_of_node = elements_of[elem_conn.at(e, static_cast<std::size_t>(c))];
      if (list_of_node.empty() || list_of_node.back() != e) list_of_node.push_back(e);
    }
  }
  {
    const mesh::ProgressShown progress(n);
    const std::int32_t step = std::max(2, n / 4);
    for (std::int32_t s = 0; s + 1 < n; ++s) {
      if ((s + 1) % step == 1) mesh::progress_at(s + 1);
      if (s % 1024 == 0) platform::ProcessMessages();
      if (ui_stop) return;
      const std::int32_t h = order[static_cast<std::size_t>(s)] + 1;
      if (!elem_flag.at(h, 2)) continue;
      const auto found = elements_of.find(elem_conn.at(h, 1));
      if (found == elements_of.end()) continue;
      const auto hs = corner_sums(h);
      for (std::int32_t k : found->second) {
        if (k == h || position[static_cast<std::size_t>(k)] <= s) continue;
        const auto ks = corner_sums(k);
        if (std::abs(hs[0] - ks[0]) + std::abs(hs[1] - ks[1]) + std::abs(hs[2] - ks[2]) > 10) continue;
        auto decide = [&] {
          const bool h_listed = listed(elem_rec[h].property), k_listed = listed(elem_rec[k].property);
          if (h_listed && !k_listed) elem_flag.at(h, 3) = 0;
          if (k_listed && !h_listed) elem_flag.at(k, 3) = 0;
        };
        if (slots_in(h, 1, 4, k)) decide();
        if (node_set_size(h) == 8 && slots_in(h, 5, 8, k)) decide();
      }
    }
  }
  std::vector<std::uint8_t> gone(static_cast<std::size_t>(n) + 1, 0);
  int count = 0;
  if (v >= 1) {
    for (std::int32_t e = 1; e <= n; ++e)
      if (elem_flag.at(e, 3) == 0) {
        attribute(elem_rec[e], which) = static_cast<std::int32_t>(v);
        ++count;
      }
    if (count == 0) {
      Write_Message(i, J("重なり要素はありませんでした"));
      return;
    }
    const char* head = which == 2 ? "重なり要素の材料番号を。" : which == 3 ? "重なり要素のタイプ番号を。" : "重なり要素の属性番号を。";
    Write_Message(i, J(head) + num(v) + J("　に設定しました。重なり数＝") + num(count));
    return;
  }
  if (v == -1) {
    for (std::int32_t e = 1; e <= n; ++e) {
      const std::int32_t value = attribute(elem_rec[e], which);
      bool in_four = false;
      for (int f = 4; f <= 7; ++f) in_four = in_four || value == (f - 4 < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(f - 4)] : 0);
      gone[static_cast<std::size_t>(e)] = elem_flag.at(e, 3) == 1 && in_four;
    }
    count = delete_elements(gone, false);
    Write_Message(i, count > 0 ? J("重なりのない要素を削除しました。削除数＝") + num(count) : J("削除要素（重なりのない要素）はありませんでした"));
    return;
  }
  for (std::int32_t e = 1; e <= n; ++e) gone[static_cast<std::size_t>(e)] = elem_flag.at(e, 3) == 0;
  count = delete_elements(gone, true);
  Write_Message(i, count > 0 ? J("重なり要素を削除しました。削除数＝") + num(count) : J("重なり要素はありませんでした"));
}

}  // namespace rv
