// ABAQUS results: the printed output (".dat") holds the node and element definitions, the
// element tables of eight-node solids (C3D8) and three- and four-node shells (S3, S4) at their
// integration points, and the node output (displacements). The file is read into staging
// tables and put in place once it is accepted; tables later in the file (a later step) replace
// the values of the nodes they reach.
#pragma once

#include <string>
#include <string_view>

namespace rv::TForm4 {

// Column finders of the table headings (columns of 12 characters; 0: not found). `label` is
// compared in lower case, enclosed in blanks, against the lower-cased heading line.
int define_e11(const std::string& label, std::string_view line);   // first column of the label
int define_e11n(const std::string& label, std::string_view line);  // columns of its family ("s11" .. "s23")
int define_u1(const std::string& label, std::string_view line);    // node-output column

}  // namespace rv::TForm4

namespace rv::TForm1 {

// Reads path_data_file: model, displacements and element values. False when the file was
// refused (message naming file, line and value): the model and the tables are as they were.
bool Read_Result_Abaqus();

}  // namespace rv::TForm1

namespace rv::TForm11 {

// Display values of ABAQUS results: element values only (node values are refused with a
// message), by item, surface and element family.
void Abaqus_set();
void ABAQUS_Static_set_Elem();

}  // namespace rv::TForm11
