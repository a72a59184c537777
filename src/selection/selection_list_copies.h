// Copies of the selection list window: single columns of either list, several node or
// element columns at once, to the clipboard or (nodes) to a CSV file that begins with up to
// three heading lines, and the "head" form of the node selection and node copy commands that
// defines those headings.
#pragma once

#include <string>

namespace rv::TForm6 {

// Declared with the command routines: std::string set_nodecopy_head(int i).

// The heading text of a stored heading input: a double-quoted text, the captions of the
// pressed node toggles ("item", "seibun") or the data file ("file", "result"). CP932.
std::string heading_text(const std::string& input);

// Multi-column node copy to the clipboard (csv false) or to a CSV file chosen by the user.
void copy_node_columns(bool csv);
// Multi-column element copy to the clipboard.
void copy_element_columns();
// Single-column copies: k = 1 number, 2 .. 4 coordinates, 5 display value; elements k = 1
// number, 2 property, 3 material, 4 type, 5 node numbers.
void set_memo1n(int k);
void set_memo2e(int k);
void memo1_to_clip();
void memo2_to_clip();
// Writes the heading lines and the node copy to a CSV file chosen in the save dialog; false
// when nothing was written (cancelled or refused).
bool memo1_to_csv();
// The warning that no result item is chosen.
void show_result_warning();
// True when a result item is chosen for the value column.
bool result_item_chosen();

}  // namespace rv::TForm6
