// The field view row under the script editor: the command word and items 1 to 12 of the
// current statement, spread over the row with gaps after the fields the command groups.
#pragma once

#include <array>

namespace rv::TForm2 {

// Gaps after input fields 1 to 10 (index 1 .. 10; index 0 unused), set by text_resize.
extern std::array<int, 11> input_row_gap;

// Lays the field view row out from the command word in ec0.
void text_resize(int dd);
// Shows the statement of editor line |j| in the field view row.
void edit_sita_set(int j);

}  // namespace rv::TForm2
