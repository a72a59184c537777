// Element copies: numbered copies of a range, a downward range, the last N or the selected
// elements with their node numbers shifted by an increment per copy (node order rotated or
// reversed by the order code, property, material and type numbers stepped on request), the
// same rewrite in place with a count of 1 or -1, and the label shift.
//
// A copy either completes or changes nothing: every shifted node is checked, and the room
// for the new elements asked for, before the first row is written.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rv::TForm2 {

// Declared with the command routines: Set_Elem_Copy(int i, bool shift) (range, downward and
// last-N forms), Set_Elem_Copys(int i, bool shift) (selected form), Set_Elem_Copy_eshift(int i).

}  // namespace rv::TForm2

namespace rv::mesh {

using ConnRow = std::array<std::int32_t, 11>;  // slots 1 to 10; entry 0 unused

// Number of slots of element e that an element copy orders: 2; 4 when slots 3 and 4 hold
// nodes; 8 when slots 5 and 8 do as well; 10 when slots 9 and 10 do as well.
int copied_slot_count(std::int32_t e);

// The row of element e with every node number of at least 1 raised by `add`, slots 1 to the
// ordered count taken through scr_copy_perm; filled slots past that count (a pyramid apex,
// the mid-side nodes of a six-node triangle) keep their places. False when a raised number
// names no node: `missing` and `missing_slot` then tell which.
bool shifted_row(std::int32_t e, std::int64_t add, ConnRow& row, std::int64_t& missing, int& missing_slot);
// The same row when every raised number is known to name a node.
void shifted_row_checked(std::int32_t e, std::int64_t add, ConnRow& row);

}  // namespace rv::mesh
