// Selecting from named sets: the plain recall ("setfrom" as item 1), the recall that combines
// a set with the selection by a mode word (item 2 "setfrom"), first or last members, and the
// shift of a selection to the nodes (or elements on the nodes) numbered an offset further.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace rv::TForm4 {
// Declared with the command routines: void Set_NEset_from(int i, int kind).
}  // namespace rv::TForm4

namespace rv::TForm5 {

// Declared with the command routines: void Set_NEset_from_2(int i, int kind).

// Selects the first element, in index order and not selected now, whose corner nodes are
// those of element e_num with `shift` added to their numbers (a quadrilateral or hexahedron
// also in the reversed corner order); none found selects nothing.
void esel_shift(std::int32_t e_num, std::int32_t shift);

}  // namespace rv::TForm5

namespace rv::selection {

// The elements by the node number in their first slot, in index order, so that the shifted
// copy of an element is found without a sweep over all elements.
class ElementsByFirstNode {
 public:
  ElementsByFirstNode();
  // esel_shift over this index; returns true when an element was selected.
  bool select_shifted(std::int32_t e_num, std::int32_t shift) const;

 private:
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> by_first_;
};

}  // namespace rv::selection
