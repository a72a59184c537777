// OpenFOAM results: a case folder with "system\controlDict", "constant\polyMesh", one folder
// per written time and, after a conversion, a "VTK" folder of legacy VTK files. From the
// chosen file the reader works out its case, loads the polyMesh (a file of the case) or the
// VTK file (mesh and values), and reads the controlDict for the application and the times.
#pragma once

#include <array>
#include <string>

namespace rv::TForm6 {

// [1] start time, [2] end time, [3] time step, [4] write interval, [5] the last time whose
// folder exists (-1 before one is found).
extern std::array<double, 6> dtime;
// The name of that folder as the case holds it ("0.3"), empty before one is found.
extern std::string dtime_folder;

// Reads the controlDict at `data` (program path): the application onto Foa_sol_panel ("***"
// when it is none the program runs) and the times into dtime; the last time folder is found
// by listing the case and comparing the folder names as numbers. False, with a message
// naming the file and line, when a time is not a number; a missing file only sets "***".
bool Read_controlDict(const std::string& data);

// Loads the case of path_data_file (the result reader of kind 70). False when nothing was
// loaded; the model and the result tables then stay as they were.
bool Read_result_Openfoam();

void reset_openfoam_result();

}  // namespace rv::TForm6

namespace rv::openfoam {

// The solver applications the program runs: the panel's name of one ("icofoam") as the
// program is called on this system ("icoFoam"), or an empty text.
std::string solver_program(const std::string& panel_name);

}  // namespace rv::openfoam
