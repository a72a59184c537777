// Layout and dragging of the OpenFOAM panel and its mesh panel on the main window: two rows of
// controls whose widths follow the screen width, the mesh panel 3 pixels right of the OpenFOAM
// panel, and a drag by either panel (or by the solver and mesh application captions) moving
// both, kept between the window's top strip and the launch panel.
#pragma once

#include <cstdint>

namespace rv::TForm1 {

void vtk_wset();

// Drags: a press stores minus its point in ui_panel_drag_x/y (when no drag is under way),
// moves place VTK_PANEL by the pointer, a release ends the drag.
void VTK_PANELMouseDown(int x, int y);
void VTK_PANELMouseMove(int x, int y);
void VTK_PANELMouseUp();
void Foa_sol_panelMouseDown(int x, int y);
void Foa_sol_panelMouseMove(int x, int y);
void foam_mesh_panelMouseDown(int x, int y);
void foam_mesh_panelMouseMove(int x, int y);
void foam_mesh_panelMouseUp();
void foam_mesh_appMouseDown(int x, int y);
void foam_mesh_appMouseMove(int x, int y);
void foam_mesh_appMouseUp();

}  // namespace rv::TForm1

namespace rv::openfoam {

// Wires the drag handlers of the two panels.
void wire_openfoam_drags();

}  // namespace rv::openfoam
