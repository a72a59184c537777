// The script's file-input command: a deck, a mesh, a node temperature table or a table file
// read into the model the run has built so far, and the reader of node temperature tables.
#pragma once

#include <string>

namespace rv::TForm3 {

// Reads the temperature table Tname for the command of script line i: after the header lines
// to skip (field 4), each line's node number and last value go into column 4 of the node's row
// of res_node_vec. A line without a node number or a value is reported and ends the table.
void read_Temperature(int i, const std::string& Tname);

}  // namespace rv::TForm3

// TForm2::input_infile(int i) is declared with the command routines.
