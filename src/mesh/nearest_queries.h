// Searches for the nodes and elements nearest to a point, measured along the coordinates the
// point gives (a coordinate of -123456789 is absent), that apply a selection mode to the
// selected flags. Each search is one pass over the table plus a partial sort of the k
// nearest, so a million nodes stay fast.
#pragma once

#include <cstdint>

namespace rv::TForm4 {

// Squared distance, over axes kz1 .. kz2 (1 x, 2 y, 3 z), between the centre of the corner
// nodes of element ii and the point (a, b, c).
double kyori_e(std::int32_t ii, int kz1, int kz2, double a, double b, double c);

// The element nearest to the point among the elements from the element floor (the selected
// ones for am 1, -1, 111-114); with |kosu| >= 2 also the kosu nearest. am 0 or 1 replaces the
// element selection by them, 2 adds, -1 removes, -2 selects all others; query codes 101-104
// and 111-114 change nothing. Returns the nearest element's index; 0 and an error when none.
std::int32_t elem_sel_near(int i, int am, int kosu, double xx, double yy, double zz);

// Selects the |kmax| nodes nearest to the point (kmax = -1: the nearest and every node level
// with it along the searched axis) by mode am; idou = 1 moves them onto the point. Leaves a
// summary in buf_atai and recounts sel_node_count.
void setten_sel_Near_Nsel(int i, int am, int kmax, int idou, double xx, double yy, double zz);

}  // namespace rv::TForm4
