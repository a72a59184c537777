// The solver code of the model (SolverCode): its integer part names the solver, its first
// decimal the CalculiX solver choice (codes 40 and 57), a negative sign a run in the folder
// of the input deck. 0 while no solver is chosen.
#pragma once

namespace rv {

extern double res_kind;
// Puts the solver code back to its start value.
void reset_solver_code();

// The solver number: the absolute code rounded to an integer.
int solver_number(double code);

}  // namespace rv
