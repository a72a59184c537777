// The solver settings panel: which solver family runs and result reading work with, the build
// chosen for each family and where its program lies, the panel's colours, place and lock.
#pragma once

#include <array>
#include <string>

#include "platform/widgets.h"

namespace rv {

// Executable typed for solver family 1..9.
extern std::array<std::string, 10> run_solver_other_path;
// Puts the other solvers' paths back to their start values.
void reset_solver_settings();

}  // namespace rv

namespace rv::TForm1 {

// Reads the choice controls into run_solver_choice, fills the NEi Nastran, NISA and ABAQUS
// fields from the choices, then applies solve_color_set().
void solve_set();
// Shows the stored choices (run_solver_choice) in the choice controls.
void solve_set_b();
// From the selected family: the deck and result extensions, the face-number label, the
// result-menu captions, the information window's solver label and the field colours.
void solve_color_set();
// The check lock: on, clicks on the family radios select nothing and the nine check buttons
// look raised; off, the radios answer again and a passed check stays shown pressed.
void auto_mode(bool on);
// Selects one family radio of the panel (the others of the group go off).
void select_family(platform::RadioButton& radio);
// The family radio that is selected, or nullptr.
platform::RadioButton* selected_family();
// A batch slot starts: the family of its solver code (rounded, sign dropped) is selected and
// the panel repainted; a code of no family keeps the selection.
void select_family_of_run(double code);
// An OpenFOAM case or VTK file was read through its menu entry: OpenFOAM is selected and the
// panel repainted.
void select_openfoam_family();

// The panel's own buttons and menu entries.
void s_setClick();
void y_solveClick();
void sol_Set_panelClick();
void sol_close_panelClick();
void a_panelMMouseDown(int x, int y);
void a_panelMMouseMove(int x, int y);
void a_panelMMouseUp();
void Combo_staticClick();

void wire_solver_settings();

}  // namespace rv::TForm1

namespace rv::TForm4 {
// Places the panel on its first showing and moves it to the next colour scheme.
void solve_panel_set();
}  // namespace rv::TForm4
