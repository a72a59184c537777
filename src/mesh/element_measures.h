// Face areas and signed volumes of elements from their node coordinates, the totals over a
// flagged set of elements, and the reversal of a solid's node order. A node number that
// names no node counts as the origin, so the part it belongs to adds nothing sensible:
// callers check their meshes first.
#pragma once

#include <cstdint>

namespace rv::mesh {

// Shape of an element for areas and volumes, from its filled slots (not from slot 0).
enum class MeasureShape { Bar, Shell, Tetra, Pyramid, Wedge, Hexa, Tetra10 };
MeasureShape measure_shape(std::int32_t e);

}  // namespace rv::mesh

namespace rv::TForm3 {

// Twice the area of face men of a tetrahedron, pyramid, wedge (eight-slot form) or
// hexahedron (face 1 is also a shell's own face); 0 for a face number outside the shape.
double Tetra_menseki(std::int32_t ii, int men);
double Pira_menseki(std::int32_t ii, int men);
double Tri_menseki(std::int32_t ii, int men);
double HEX_shell_menseki(std::int32_t ii, int men);

// Six times the signed volume of slots 1 to 4; 0 when a node is missing.
double tetra_taiseki(std::int32_t ii);
// Twice the signed volume of the pyramid with base (1,2,3,4) and apex slot 5.
double Pira_taiseki(std::int32_t ii);
// Twice the signed volume of a hexahedron or wedge; negative when left-handed.
double Hexa_taiseki(std::int32_t ii);
// Twice the signed volume of the pyramid from face (i1, i2, i3, i4) (node numbers) to the point.
double Hexa_taiseki_2(std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4, double xp, double yp,
                      double zp);

// Area total of face men over the elements flagged in column m of elem_flag, times baix²;
// -1 after an error. i is the script line of messages (0 outside scripts).
double solid_shell_menseki_all(int i, int m, int men, double baix);
// Volume total of the solids flagged in column m, times baix³; -1 after an error or a
// left-handed solid.
double solid_taiseki_all(int i, int m, double baix);

// Selects the solids by handedness in column |mm| of elem_flag: mm < 0 the left-handed ones
// (negative volume), mm > 0 the right-handed ones, combined with the column by sel_mode.
// Elements with a negative type number never match. sel_elem_count takes the flagged count.
void solid_uraomo_Select(int i, int mm);

// Reverses the node order of the hexahedron or wedge in slot |ii|: ii > 0 exchanges the
// bottom and top rings, ii < 0 reverses the order within each ring.
void solid_kaiten_rev(std::int32_t ii);

}  // namespace rv::TForm3
