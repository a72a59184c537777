// NEi Nastran heat-transfer results: the printed listing ("<name>_NEiH.out") holds the model
// echo (nodes, element tables, the property table) and the node temperature tables. The
// listing is read into staging tables and put in place once it is accepted.
#pragma once

#include <string>

namespace rv::TForm1 {

// Reads path_data_file: the model from its echo (nodes that no element names are dropped),
// the materials of its property table, and the temperatures of the last temperature table.
// False when the listing was refused (message naming file, line and value): the model and
// the result tables are then as they were.
bool Read_Result_NEi_Heat();

}  // namespace rv::TForm1
