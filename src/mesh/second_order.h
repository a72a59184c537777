// Second-order conversion: mid-side nodes at the middle of element edges, one per edge however
// many elements share it (a hash of edges), then the coincident-node merge of the new nodes.
//
// - The selected-element form (an element copy with a "shellshell..." or "solidsolid..."
//   quadratic word): four-node shells become eight-node shells (negative type number),
//   triangles six-node triangles, tetrahedra ten-node tetrahedra (FrontISTR base order on
//   request). Elements of another kind among the selected refuse the command.
// - The whole-model form ("2次"): tetrahedra get slots 5 to 10, wedges and hexahedra keep their
//   rows and their mid-side node numbers go into entries 1 to 9 or 1 to 12 of their
//   res_elem_stress row, which the card writers read while the second-order indicator
//   (Panel44, yellow text) marks the model as converted; once per script run.
//
// Both check the room for every new node and number before the first is made, and change
// nothing when it is missing.
#pragma once

namespace rv::TForm3 {

// Fields: 1 the form word, 2 the merge tolerance, 3 "sall", 4 to 6 switches ("manu", "shud"
// or "no...auto": no merge; "fro": FrontISTR tetrahedron order).
void Set_Elem_Copy_shell_shell_2(int i);

}  // namespace rv::TForm3

// TForm4::niji_sakusei(int i, bool force) is declared with the command routines.
