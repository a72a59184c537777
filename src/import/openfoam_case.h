// OpenFOAM cases on the import side: where a chosen file lies in its case, whether the case
// has its mesh and set-up files, the mesh application its Allrun script calls, and the state
// of the OpenFOAM panel's buttons that follows from these.
#pragma once

#include <string>
#include <string_view>

namespace rv::TForm3 {

// The case-file code of a path (program path): -108 a file ending in "allrun" or "allclean",
// -100 a file in a "polyMesh" folder, -105 in "constant", -200 in "system", the time for a
// file in a time folder (0 also for the folder "0"), 0 otherwise. Enables the panel's run,
// conversion and mesh-read buttons exactly when the polyMesh folder the path leads to holds
// its five files; outside command-line runs a message names what is missing.
double check_polymesh(const std::string& path);

// The case folder of VTK_E2, its system folder and the three set-up files exist; otherwise a
// message names what is missing and the answer is false.
bool check_3files();

// The mesh application an Allrun file calls: "blockmesh", "fluentmeshtofoam" or "***".
std::string check_allrun(const std::string& path);

// Brings the panel's VTK-read button, read choice, time choice and controlDict button up to
// date with the case of VTK_E2.
void show_vtk_button();

}  // namespace rv::TForm3

namespace rv::openfoam {

// The case folder of the panel (VTK_E2) as a program path, without a final backslash.
std::string case_folder();
// The last name of a folder path.
std::string case_name(const std::string& folder);
// A word that is wholly a real as OpenFOAM and its VTK files write it (a '+' before it
// allowed); false for anything else and an empty word.
bool real_word(std::string_view word, double& v);

}  // namespace rv::openfoam
