// Script arrays to and from the selected nodes: "a[nsel]" stores a coordinate or the node
// numbers of every selected node into array a, sorted; "a[-nsel]" writes the array's values
// into the selected nodes' coordinates or node numbers by sorted rank, or places nodes on
// the values (node_array_placement).
#pragma once

#include <string>

namespace rv::TForm4 {

// Item 2 the quantity (x, y, z, -x ..., node, -node), item 3 the order, item 4 the offset.
void nsel_to_Hairetu(int i, const std::string& hai);
// Item 2 the target (node, x, y, z, -x ...), item 3 the count, item 4 the order or the
// placement word (near, out), item 5 the tail count.
void Hairetu_to_nsel(int i, const std::string& hai);
// Node numbers from the array, the k-th value to the k-th selected node along an axis.
void Hairetu_to_nsel_Node(int i, const std::string& hai);

}  // namespace rv::TForm4
