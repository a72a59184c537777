// Element kinds from the filled node slots of a connectivity row (a slot below 1 is empty):
// the ElemKind of the element record and the drawn kind in slot 0 of the row, the shape
// class of the kind selection, the kind selection itself and the corner-count check that
// element output makes.
#pragma once

#include <cstdint>

namespace rv::selection {

// ElemKind of element slot e: 2 bar, 4 triangle/quadrilateral/tetrahedron (and six filled
// slots), 5 pyramid, 7, 8 hexahedron or eight-node shell, 6 wedge (1,2,3,3,4,5,6,6), 10
// ten-node tetrahedron.
std::int32_t elem_kind(std::int32_t e);
// The kind the view draws: the kind, but 4 for a quadratic shell (8 or 6 with a negative
// type), for kind 10, and for kind 7 with a property of 0 or more.
std::int32_t drawn_kind(std::int32_t kind, std::int32_t property, std::int32_t type);
// Recomputes the kinds of elements 1 .. elem_count (ten-node tetrahedra get a negative
// property number).
void define_kinds();

// Shape class of the kind selection: 2 bar, 3 triangle, 4 quadrilateral or quadratic
// shell, -4 tetrahedron, 6 wedge, 8 hexahedron, 10 ten-node element.
std::int32_t shape_class(std::int32_t e);
// Corner count of the output check: 2, 3, 4, 6 or 8.
std::int32_t corner_count(std::int32_t e);

}  // namespace rv::selection

namespace rv::TForm4 {
void define_elem_0();
// True when every selected element has the same corner count; otherwise an error of line i.
bool elem_type_check(int i);
}  // namespace rv::TForm4

namespace rv::TForm2 {
// The kind criterion of the element selection command ("bar", "shell…", "solid…").
void Set_esel_solid(int i);
}  // namespace rv::TForm2
