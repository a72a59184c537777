// Copies of the selected nodes (cell 3 "sall", "salln" or "snall" of the node copy command):
// rows of copies numbered by an increment or automatically, placed by increments, end values,
// end increments or mirror planes (graded on request) in the Cartesian, cylindrical or
// spherical input system, optionally in a node line whose copies are joined by quadrilaterals;
// one copy with consecutive numbers (count -2); and copies whose rows take one coordinate from
// a script array. Every form leaves the node and element tables as they were when it fails.
#pragma once

namespace rv::TForm2 {

// Declared with the command routines: Set_Node_Copy_s(int i), the copy of the selected nodes.

// One copy of each selected node in line order, numbered from cell 2 with the step of cell 9.
// The command passes Ngen = -2; no other value is used (nothing is done for them).
void Set_Node_Copy_s2(int i, int Ngen);

}  // namespace rv::TForm2

namespace rv::TForm3 {

// Declared with the command routines: Set_Node_copy_sh(int i), the copy of the selected nodes
// by the values of a script array.

}  // namespace rv::TForm3
