// The kind of a result file (ResultKind): from its name, and where the name leaves it open
// from its contents; and the name of the parameter file that belongs to a result.
#pragma once

#include <string>

namespace rv::TForm4 {
// The kind the file name decides (0 when it decides nothing).
int define_k10_f(const std::string& path);
}  // namespace rv::TForm4

namespace rv::TForm1 {
// Refines res_kind from the contents of path_data_file (NEi Nastran, then NISA listings).
void Result_type_Pro();
void Result_type_NEi_Pro();
void Result_type_NISA_Pro();
// The parameter file name of a result file.
std::string define_parafile_from_result(const std::string& path);
}  // namespace rv::TForm1
