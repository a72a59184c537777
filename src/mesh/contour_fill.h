// Contour interpolation: a graded row of new nodes along the polyline through a run of
// consecutively numbered nodes, numbered from a given or automatic first number, with the
// first and last new numbers optionally handed to script variables.
#pragma once

namespace rv::TForm3 {

// Declared with the command routines: void Set_Node_Fill_Rinkaku(int i);

}  // namespace rv::TForm3
