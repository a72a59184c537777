#include "view/view_tables_ahead.h"

#include <algorithm>
#include <cstddef>

#include "platform/memory_pages.h"
#include "shell/model_tables.h"
#include "view/face_list.h"
#include "view/face_twins.h"

namespace rv::TForm1 {

namespace {

// Entries 1 .. last of a vector indexed from 1 (entry 0 holds nothing).
template <class V>
void map_entries_later(V& v, std::size_t last) {
  last = std::min(last, v.size() > 0 ? v.size() - 1 : 0);
  if (last >= 1) platform::map_pages_ahead_later(&v[1], last * sizeof(v[1]));
}

}  // namespace

void map_view_tables_ahead(std::int32_t nodes, std::int32_t faces) {
  if (nodes < 1 || faces < 1 || node_xyz.empty()) return;
  const auto rows = std::min<std::size_t>(static_cast<std::size_t>(nodes), node_xyz.rows() - 1);
  // In the order the set-up writes them: the projection, the face list, its sort keys, then the
  // twin search.
  for (std::size_t c = 4; c <= 6 && c < node_xyz.width(); ++c)
    platform::map_pages_ahead_later(&node_xyz.at(1, c), rows * sizeof(double));
  const auto entries = static_cast<std::size_t>(std::min(faces, face_capacity())) + static_cast<std::size_t>(axis_entry_count());
  map_entries_later(face_list, entries);
  if (face_flag.rows() > 1)
    platform::map_pages_ahead_later(&face_flag.at(1, 0), std::min(entries, face_flag.rows() - 1) * face_flag.width());
  map_entries_later(face_depth, entries);
  map_entries_later(face_order, entries);
  TForm3::prepare_twin_search(static_cast<std::int32_t>(std::min<std::size_t>(entries, face_list.size())), nodes);
}

}  // namespace rv::TForm1
