// Contour pictures of the display values: the model's faces, in depth order, painted as
// colour bands or as contour lines with the levels and colours of the contour settings, the
// axis frame among them, then the legend, the data name and the extreme-value mark.
#pragma once

#include <cstdint>

namespace rv::TForm1 {

// The whole contour picture into the back buffer, then onto the window.
void Byouga_bunpu();
// Bands of every face of the face list (after the depth sort).
void Bbunpu();
// Contour lines of every face.
void LBunpu();
// Crossing of cont_band_lo on the edge from node slot k1 to k2, appended to the point list.
void ppo_2(std::int32_t k1, std::int32_t k2);
// Crossing of cont_level on the edge; every second call fills the band next to the segment.
void ppo_1(std::int32_t k1, std::int32_t k2);
// Contour line of cont_level through the edge: the first call of a pair places its start,
// the second draws the segment.
void Scan_L(std::int32_t k1, std::int32_t k2);

}  // namespace rv::TForm1
