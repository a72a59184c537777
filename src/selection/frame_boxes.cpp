/*
 * Builds the axis-parallel box round a set of nodes and stores its edges for the model view. Both
 * entry points gather nodes into a Box, one straight from the node table and one through the
 * element connectivity, and hand it to store_frame. When no node was gathered they report an error
 * and leave the stored frames as they were.
 */
#include "selection/frame_boxes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/view_state.h"

namespace rv {
namespace {

struct Box {
  std::array<double, 3> lo{1e20, 1e20, 1e20}, hi{-1e20, -1e20, -1e20};
  bool empty = true;
  void take(std::int32_t s) {
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], node_xyz.at(s, a + 1));
      hi[a] = std::max(hi[a], node_xyz.at(s, a + 1));
    }
    empty = false;
  }
};

// Writes the twelve edges of the box into records first .. first + 11 and sets the state.
void store_frame(const Box& b, int m) {
  const int old = view_frame_state;
  // The first twelve records are kept for the whole-model box, so other boxes start at 12 or
  // later. From a state of 0, a call with m = 1 fills records 12 to 23 and gives 24; the next
  // fills 24 to 35.
  const int a = m == 0 ? 0 : std::max(12, std::abs(old));
  if (view_frame_box.size() < static_cast<std::size_t>(a + 12)) view_frame_box.resize(static_cast<std::size_t>(a + 12));
  const auto corner = [&](int bits) {
    return std::array<double, 3>{bits & 1 ? b.hi[0] : b.lo[0], bits & 2 ? b.hi[1] : b.lo[1], bits & 4 ? b.hi[2] : b.lo[2]};
  };
  int r = a;
  for (int c = 0; c < 8; ++c)
    for (int bit : {1, 2, 4}) {
      if (c & bit) continue;  // each edge once, from the corner with the bit clear
      auto& rec = view_frame_box[static_cast<std::size_t>(r++)];
      rec.fill(0);
      const auto p = corner(c), q = corner(c | bit);
      for (int k = 0; k < 3; ++k) rec[k] = p[k], rec[6 + k] = q[k];
    }
  // Redoing the whole-model box must not drop the boxes stored after it, so the count never
  // shrinks. A negative state stays negative whatever m is.
  const int records = std::max(a + 12, std::abs(old));
  view_frame_state = m == -1 || old <= -12 ? -records : records;
}

}  // namespace

void TForm3::make_waku(int i, int m) {
  Box b;
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (selection::node_above_floor(s) && (m == 0 || selection::node_selected(s))) b.take(s);
  if (b.empty) {
    mesh::say(i, "Error No Node sellected ", words::J("エラー　選択点が　ありません"));
    return;
  }
  store_frame(b, m);
}

void TForm3::make_waku_e(int i, int m) {
  Box b;
  mesh::ensure_node_index();
  for (std::int32_t e = selection::first_elem(); e <= elem_count; ++e) {
    if (m != 0 && !selection::elem_selected(e)) continue;
    const auto empty = [&](int c) { return elem_conn.at(e, c) < 1; };
    // Slots 3 and 4 decide between two and more nodes, slots 7 and 8 between four and eight.
    const int n = empty(3) || empty(4) ? 2 : empty(7) || empty(8) ? 4 : 8;
    for (int c = 1; c <= n; ++c)
      if (const std::int32_t label = elem_conn.at(e, c); label >= 1)
        if (const std::int32_t s = mesh::node_slot(label)) b.take(s);
  }
  if (b.empty) {
    mesh::say(i, "Error No Element sellected ", words::J("エラー　選択要素が　ありません"));
    return;
  }
  store_frame(b, m);
}

}  // namespace rv
