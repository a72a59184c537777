// NISA static results: the printed listing (".out") holds the element-type table, the model
// echo (node and element blocks), per load case a displacement block and a stress block of up
// to three layer sections (stress components, then principal stresses), and temperatures.
// The listing is read into staging tables and put in place once it is accepted; every load
// case keeps its rows in the result tables, so a chosen case is copied, not read again.
#pragma once

namespace rv::TForm1 {

// Reads path_data_file (kind 1). False when the listing was refused (message naming file,
// line and value): the model and the result tables are then as they were.
bool Read_Result_Nisa_Static();

}  // namespace rv::TForm1

namespace rv::TForm11 {

// The step choice for NISA static results: copies load case j from its rows into the base
// rows (displacements and both stress layers; temperatures stay).
void data_set_Iter_Nisa(int j);

// Display values of NISA static results: node values by item and surface.
void Nisa_Static_set();

}  // namespace rv::TForm11
