// Moving elements between table slots: the commands that delete or reorder elements build
// the list of old indexes in their new order and rewrite the element table from it.
#pragma once

#include <cstdint>
#include <vector>

namespace rv::mesh {

// What moves with an element besides every connectivity slot (the drawn kind in slot 0
// included) and the kind, property, material and type words.
struct ElemRowData {
  bool label = false;      // the element number; otherwise it stays with the index
  bool flags = false;      // flag [4] and the evaluation-region mark; otherwise they stay
  bool selection = false;  // with flags: flag [2] moves too; otherwise it is cleared
};

// Rewrites slots first .. first + order.size() - 1 from the old indexes in `order` (each at
// or after `first`). When that is fewer slots than before, the slots after them up to
// old_count are emptied (connectivity 0, records 1, flags off) and elem_count becomes the last
// slot written.
void move_elem_rows(std::int32_t first, const std::vector<std::int32_t>& order, std::int32_t old_count,
                    const ElemRowData& data);

// Filled node slots of a connectivity row: every slot 1 .. elem_conn_width holding a number
// of 1 or more. Pyramids, six-node triangles and ten-node tetrahedra keep all their nodes
// through every command that looks at a row.
std::int32_t conn_width();
inline bool filled(std::int32_t label) { return label >= 1; }

// Positions 0 .. keys.size() - 1 ordered by key, ascending; equal keys end in the reverse of
// their order, as the shared merge sort leaves them.
std::vector<std::int32_t> ascending_order(const std::vector<double>& keys);

}  // namespace rv::mesh
