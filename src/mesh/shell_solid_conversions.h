// Conversions between shells and solids by the element copy (declared with the command
// routines: Set_Elem_Copy_solid_shell, Set_Elem_Copy_shell_solid, set_elemcopy_nodeshell).
#pragma once

#include <cstdint>

namespace rv::TForm3 {

// For corner i (1 to 4): the slot of corner i of the last face (faces 1 to 6: 1234, 5678, 1265,
// 2376, 3487, 4158) of element k whose four corner nodes are all selected, 0 when none; for
// i = 0 the number of that face, 0 when none.
std::int32_t elem_node_sel(std::int32_t k, int i);

}  // namespace rv::TForm3
