// Bars drawn as eight-sided tubes: a unit octagon turned along the bar and placed at both
// ends, 2 pixels in from each node, as 18 drawing nodes after the model nodes.
#pragma once

#include <cstdint>

namespace rv::TForm1 {

// The unit octagon of radius (largest model extent) / 10,000.
void Define_Barr_Moto();
// Places the octagon at both ends of the bar between the nodes of these numbers into
// bar_ring_placed.
void Define_Barr(std::int32_t label1, std::int32_t label2);

// Replaces the bar's face entry k by its eight tube facets (face_count grows by 7) and
// appends the 18 drawing nodes. False, with nothing changed, when the node table has no
// rows left for them.
bool build_bar_tube(std::int32_t k, std::int32_t label1, std::int32_t label2);

}  // namespace rv::TForm1
