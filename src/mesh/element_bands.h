// Quadrilateral shell bands between rows of nodes whose numbers follow the copy rule: row r,
// place k holds node n1 + (k - 1) * nstep + (r - 1) * zoub.
#pragma once

namespace rv::TForm3 {

// Appends the quadrilaterals between the rows: ngen rows including the source row (negative:
// the first band starts at the first copy row), zoub the number step from row to row, n1 and
// n2 the first and last numbers of the source row, nstep the step along a row, n12 the form
// (1, 2: first edge along the row, forwards or back; 3, 4: along the copy direction). Elements
// take the default attributes. Refuses, with an error against line i, a band that would
// overfill the element table; an element one of whose corners does not exist is left out.
void elem_set_node_copy(int i, int ngen, int zoub, int n1, int n2, int nstep, int n12);

}  // namespace rv::TForm3
