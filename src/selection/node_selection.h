// The node selection command: mode and form words, the whole-model forms, the floors and
// the parsing of the number and coordinate ranges.
#pragma once

#include <cstdint>

namespace rv::TForm4 {
// Nodes of the elements flagged in column |column| (1 shown, 2 selected) from the element
// floor: mode 0 flags exactly them, -2 everything else, -1 removes them, 1 and 2 add them;
// nodes below the label floor end unflagged. Returns the number of flagged nodes.
std::int32_t setten_sel_seall(int i, int column, std::int32_t mode);
}  // namespace rv::TForm4

// TForm2::Set_nsel(int i) is declared with the command routines.
