// The row fill: graded nodes along the polyline through a run of consecutively numbered
// nodes, by arc length, with nodes on the first and the last row node.
#pragma once

namespace rv::TForm2 {

// Walks the nodes nm1, nm1 + 1, ..., nm2 (nm1 < nm2): nfil fill nodes, numbers from nstart
// by zoub, interval ratio rm (rm > 1 walks from nm2 instead).
void Set_Node_Fill_Nsou(int i, int nm1, int nm2, int nfil, int nstart, int zoub, double rm);

}  // namespace rv::TForm2

namespace rv::TForm4 {

// The same walk along nm1, nm1 - 1, ..., nm2 (nm1 > nm2).
void Set_Node_Fill_Nsour(int i, int nm1, int nm2, int nfil, int nstart, int zoub, double rm);

}  // namespace rv::TForm4
