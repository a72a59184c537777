// The fin block command "フィン作成": fin plates stacked along z from the companion fin mesh,
// ring levels between the plates, fin and pipe-wall quadrilaterals and the connection solids
// between pipe pairs; and the fin wall command "フィン壁設定", which hands the left and right
// edges of the fin mesh to the script arrays kabe_x1, kabe_y1, kabe_x2 and kabe_y2.
#pragma once

#include <array>
#include <cstdint>

namespace rv {

extern std::int32_t hx_first_fin_elem, hx_first_pipe_elem;
// hx_fin_wall[row][col]: rows 1 .. 50, columns 1 .. 5.
extern std::array<std::array<double, 6>, 51> hx_fin_wall;
// Slots 1 .. 50; slot 50 of the y lists holds the number of points of the edge.
extern std::array<double, 51> hx_wall_left_x, hx_wall_left_y, hx_wall_right_x, hx_wall_right_y;

// Puts the fin block's values back to their start values, the fin wall's included.
void reset_fin_block_state();
// Puts the fin wall table and the edge lists back to their start values.
void reset_fin_wall();
// Run start: columns 1 to 4 of the fin wall table are cleared.
void clear_fin_wall_table();

}  // namespace rv

namespace rv::TForm2 {
void Set_fin(int i);
void Set_fpipe_3(int i);
void Define_fin_kabe();
}  // namespace rv::TForm2
