// The face and section forms of the element selection by coordinates: after the nodes in a
// coordinate range have been selected, an eight-slot element passes the section form when
// the solids around each of its selected nodes reach through the whole widened range, and
// the face form when those around one of them end inside it.
#pragma once

#include <cstdint>
#include <vector>

namespace rv::selection {

// Pass mark per element slot (index 0 unused) for axis 1-3 of coordinate system kind (0
// global, 11 cylindrical); section: the "danm" form, else the "face" form.
std::vector<std::uint8_t> face_section_passes(int axis, int kind, bool section);

}  // namespace rv::selection
