// The node selection command: mode and form words, the whole-model forms, the floors and
// the parsing of the number and coordinate ranges.
#pragma once

#include <cstdint>

namespace rv::TForm4 {
// Nodes of the selected elements (from the element floor): mode 0 selects exactly them,
// -2 everything else, -1 removes them; nodes below the label floor end unselected. Returns
// the number of selected nodes at or above the floor.
std::int32_t setten_sel_seall(int i, int column, std::int32_t mode);
}  // namespace rv::TForm4

// TForm2::Set_nsel(int i) is declared with the command routines.
