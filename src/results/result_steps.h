// Result steps of the post panel: bringing a chosen load step into the result tables and
// rebuilding the panel's item list for what the step holds.
#pragma once

namespace rv::TForm11 {

// CalculiX: reads step j again (nothing when j is the step already loaded; j = 0 after a
// first read, whose tables already hold the last step) and rebuilds the item list from the
// values now in the tables. False when the file refused the step (the tables stay).
bool data_set_Iter_CalculiX(int j);

// OpenFOAM and VTK results: the item list "P", "U", "V", "W", "Velocity", "Velocity-vector"
// with "P" chosen (the values of every item are in the tables already).
void data_set_Iter_vtk(int j);

// The panel's step button: applies the step chosen in Iter for the loaded result's solver.
void apply_chosen_step();

}  // namespace rv::TForm11
