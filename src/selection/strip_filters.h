// The node and element filters of the selection strip. A column's button applies its
// criterion, mode and range to the shown flags (byte [1] of node_flag and elem_flag), counts
// and reports the result, numbers the filter step on the column's order label, keeps the
// evaluation region up to date and redraws the view. The selected flags are never changed.
#pragma once

namespace rv::TForm4 {

// Set by an element filter that chose the quadratic quadrilateral shells.
extern bool check_2;
// Puts the element filter's values back to their start values.
void reset_element_filter();

// Node test on the shown flags: kx 0 node-number range; 1, 2, 3 coordinate range along x, y,
// z (radius, angle, axial coordinate in a cylindrical input system); 4 shown := selected by
// the script; -4 shown := made by the current script file; 5 every node. Other values only
// count and report.
void setten_sel(int kx);

// Node filter of column m (1 to 6); the caller sets view_mode (1 blue, 2 red) first.
void byouga_setten(int m);
// Element filter of column m; the caller sets view_mode (11 blue, 12 red) first.
void byouga_elem(int m);

}  // namespace rv::TForm4
