// OpenFOAM runs from the OpenFOAM panel of the main window: a case is registered by reading
// its mesh, its mesh is made by blockMesh or fluentMeshToFoam, its solver (the application of
// its controlDict, one of those the program knows) is run, and its results are converted to
// legacy VTK files by foamToVTK. Each action writes "kivun_bat.bat" in the work folder (the
// drive and folder of the case, the OpenFOAM environment as "set" lines, one tool, the
// listing into the completion marker), runs it through the batch runner and waits, pumping
// messages, until the marker is written, the batch fails or Stop is pressed.
#pragma once

#include <string>
#include <vector>

namespace rv::TForm1 {

void Make_BatchFile_start_Blockmesh(int k);
// k < 1: the VTK conversion; k >= 1: the solver run.
void Make_BatchFile_start_Vtk(int k);
// The OpenFOAM folder of the solver settings (E_Blue) holds OpenFOAM's "etc\bashrc".
bool blue_check();
void touroku_foam();

void Foam_mesh_makeBClick();
void foam_sClick();
void VTK_SClick();
void Foam_mesh_ReadBClick();
void Read_VTKG2Click();
void SVTKClick();
void DEL_VTKClick();
void RetryClick();

}  // namespace rv::TForm1

namespace rv::openfoam {

// The lines of the mesh batch, the run batch and the conversion batch for the case folder
// (program path without a final backslash) and the environment lines; empty, with a message,
// when a path cannot be written into a batch line or the mesh application is none the
// program runs.
std::vector<std::string> mesh_batch(const std::string& folder, const std::string& mesh_app,
                                    const std::vector<std::string>& environment);
std::vector<std::string> run_batch(const std::string& folder, const std::string& program,
                                   const std::vector<std::string>& environment);
std::vector<std::string> vtk_batch(const std::string& folder, bool latest_only,
                                   const std::vector<std::string>& environment);

// Wires the panel's buttons and menu item (once, with the other handlers of the main window).
void wire_openfoam_panel();

}  // namespace rv::openfoam
