// The node fill command: graded nodes between two existing nodes, row after row, in the
// Cartesian or the cylindrical input system, optionally joined by quadrilateral bands; the
// row form (both numbers negative) and the selected-nodes form ("sall") go elsewhere.
#pragma once

namespace rv::TForm2 {

// Declared with the command routines: void Set_Node_Fill(int i);

}  // namespace rv::TForm2

namespace rv::mesh {

// The angles a cylindrical fill grades between: theta1 (possibly moved by -360) and the end
// angle. r, z of both ends decide whether ends on one ray turn.
struct FillAngles {
  double from, to;
};
FillAngles fill_angles(double r1, double t1, double z1, double r2, double t2, double z2, bool shortest, double tolerance);

}  // namespace rv::mesh
