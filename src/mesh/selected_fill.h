// The selected-nodes form of the node fill: nodes between every selected node and its
// partner, the node whose number is larger (sall+) or smaller (sall-) by a given offset.
#pragma once

namespace rv::TForm3 {

void set_node_fill_sall(int i);

}  // namespace rv::TForm3
