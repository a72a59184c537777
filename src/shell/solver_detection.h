// Detection of the installed solvers: fills each solver path of the solver settings panel
// that does not name an existing program by probing the usual install places in a fixed
// order, and marks the result by the colour of the path field.
//
// Besides the Windows install places the probes know where Debian installs the solvers
// (CalculiX's ccx on the PATH, OpenFOAM's installation). A probe takes a program only from
// a place no other user can change, and never from the work folder.
#pragma once

#include <array>
#include <string>

namespace rv {

// Build choice per solver family: entry 1 NEi Nastran, entry 3 the second CalculiX program.
extern std::array<double, 11> run_solver_choice;

// The folder the probes take for the host root when they look for the Linux installs
// (usr\share\openfoam, usr\lib\openfoam*, opt\openfoam*): "Z:", the host root itself.
// Tests point it at a folder of their own.
extern std::string solver_probe_root;

// Whether a probed program (a program path) may be taken: a regular file (or, with
// `folder`, a folder) of the user or of the system that no one else can write, in a folder
// no one else can write, outside the work folder.
bool trusted_install(const std::string& program_path, bool folder = false);

// Whether the path names a program: an existing ".exe" or ".bat" file (any case), or an
// existing executable file.
bool names_program(const std::string& program_path);

void reset_solver_detection();

}  // namespace rv

namespace rv::TForm18 {

void elf_set();
void elf_set_m();
void blue_set();
void blue_set_m();
void cal_set();
void cal_set_bConv();
void Cal_Set_SPooles(bool kyousei, int kx);
bool pc64();
void NEi_set();
void Front_set();
bool mkl_pardiso_check(int kx);

}  // namespace rv::TForm18
