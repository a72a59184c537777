// Node order of element copies: the order code written into the first item of an element copy
// (a decimal digit after the count, a ".1" to ".5" suffix, or dashes) picks a rotation of the
// corners or a reversal; the dispatcher strips it from the item before the copy reads it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

// Slot s (1 to 10) of a written row takes the node of source slot scr_copy_perm[s]; entry 0 is
// unused.
extern std::array<std::int32_t, 11> scr_copy_perm;
extern std::array<std::int32_t, 11> scr_copy_perm_rev;  // the reversed order last built
extern std::int32_t scr_copy_order;        // reversal code, 0 to 5
extern std::int32_t scr_copy_order_shell;  // code of the order in use, 0 to 5

// Plain order and both codes 0 (run start).
void reset_element_copy_order();

namespace mesh {
// The eight first entries of the rotation (reversed = false) or reversal order of code 0 to 5;
// a code without an order of its own (6 to 9) takes the order of code 0.
std::array<std::int32_t, 11> copy_order_table(int code, bool reversed);
}  // namespace mesh

}  // namespace rv

namespace rv::TForm16 {

// Declared with the command routines: void nnnn_set(int i);

// The rotation order from cell 1 (a count with its decimal, or "shell.N").
void nrer_set(int i);
// The reversal order from cell 1, copied into the order in use.
void nrev_set(int i);

}  // namespace rv::TForm16
