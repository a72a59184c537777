// NEi Nastran static and normal-modes results: the printed listing (".out") with nodal
// displacements or mode shapes, element stresses of shells and solids, grid-point stresses of
// surfaces and volumes, and applied temperatures. The model is the deck "<name>.nas" beside the
// listing when there is one, otherwise the model echo of the listing. The listing is checked
// whole (its rows kept in file order) before the model and the tables change; a chosen mode is
// read again from the lines a full read found for it.
#pragma once

#include <cstdint>

namespace rv::TForm1 {

// iter_target -1: full read of path_data_file; k >= 1: mode k read again into the tables.
// False when the listing was refused (message naming file, line and value): the model and
// the tables are then as they were.
bool Read_result_NEi_Static(int iter_target);

}  // namespace rv::TForm1

namespace rv::TForm11 {

// The step choice for NEi Nastran results: reads mode j again unless it is the one loaded.
void data_set_Iter_NEinastran(int j);

// Display values of NEi Nastran static and normal-modes results: element stresses averaged to
// the nodes or grid-point stresses, by item, surface and element family.
void NEi_Static_set();
void NEi_Static_set_Elem();
void NEi_Static_set_Node();

}  // namespace rv::TForm11
