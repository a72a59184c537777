// The node-number compression: the selected nodes get consecutive new numbers from a start
// number, in the order of a key (number, x, y or z, ascending or descending, or table order);
// connectivity follows. Nodes keep their slots, so sets and selection are unaffected.
#pragma once

namespace rv::TForm2 {

// Declared with the command routines: void Set_Ncompress(int i) and void set_node_num(int i),
// the Japanese word that runs the compression when its third item begins "comp" or "ncomp".

}  // namespace rv::TForm2
