// Elements per node: how many elements use each node as a corner, for the selection strip's
// node-sharing criterion and the view's node-sharing colours.
#pragma once

namespace rv::TForm4 {

// Rebuilds node_index_of_label, then puts in node_color_key[s], for node slots 1 ..
// node_count, the number of elements that use node s as a corner: every slot of rows of
// two or four nodes and of eight-node rows, slots 1-3 and 5-7 of the eight-slot wedge form,
// none of ten-node rows. A node repeated in one element (the third corner of a triangle,
// the apex of a pyramid) counts that element once. One pass over the elements.
void check_mesh_1b();

}  // namespace rv::TForm4
