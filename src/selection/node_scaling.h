// Scaling the selected nodes: the "sunpou" / "scale" form of the node copy multiplies the
// coordinates of every selected node by three factors, in global x, y, z or, in a
// cylindrical input system, in its r, θ and z.
#pragma once

namespace rv::TForm5 {

// Factors from items 6, 7, 8 ("m", empty or 0 keep the coordinate); iw the kind of the input
// system (0 Cartesian, 11 cylindrical; any other kind changes nothing).
void set_node_copy_scale(int i, int iw);

}  // namespace rv::TForm5
