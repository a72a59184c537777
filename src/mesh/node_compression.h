// The node-number compression: the selected nodes get consecutive new numbers from a start
// number, in the order of a key (number, x, y or z, ascending or descending, or table order);
// connectivity follows. Nodes keep their slots, so sets and selection are unaffected.
#pragma once

#include <cstdint>
#include <vector>

namespace rv::TForm2 {

// Declared with the command routines: void Set_Ncompress(int i) and void set_node_num(int i),
// the Japanese word that runs the compression when its third item begins "comp" or "ncomp".

}  // namespace rv::TForm2

namespace rv::mesh {

// Rewrites every filled connectivity slot that names a renumbered node (old_labels[k]) with
// its new number (new_labels[k]).
void follow_in_elements(const std::vector<std::int32_t>& old_labels, const std::vector<std::int32_t>& new_labels);

}  // namespace rv::mesh
