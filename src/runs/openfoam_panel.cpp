/*
 * Places the controls of two linked panels and moves both panels with the mouse. vtk_wset derives
 * positions from the edges of controls placed before, so the order of its steps matters, and ends
 * with the mesh panel and the colours. The drag handlers share ui_panel_drag_x and
 * ui_panel_drag_y, which press fills, move reads and release sets to zero.
 */
#include "runs/openfoam_panel.h"

#include <algorithm>

#include "import/openfoam_case.h"
#include "platform/application.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_layout.h"

namespace rv::TForm1 {

namespace {

// Widths of the controls that grow on screens wider than 1280 pixels.
struct PanelWidths {
  int case_folder, buttons, read_choice, application, restart;
};

PanelWidths panel_widths() {
  if (platform::screen_size().Width > 1280) return {400, 68, 75, 50, 40};
  return {350, 62, 70, 48, 36};
}

void place(platform::Widget& w, int left, int top, int width) {
  w.Left = left;
  w.Top = top;
  w.Width = width;
}

int right_of(const platform::Widget& w) { return w.Left + w.Width; }
int bottom_of(const platform::Widget& w) { return w.Top + w.Height; }

// Needs VTK_E1 placed and VTK_PANEL at its final size, so vtk_wset calls it after both.
void lay_out_mesh_panel() {
  constexpr int kRow1 = 6;
  place(foam_mesh_app, 6, bottom_of(VTK_E1) + 2, 120);
  place(Foam_mesh_makeB, 6, kRow1, 60);
  // Ends flush with foam_mesh_app: 6 + 120 - 60 = 66, which is also the right edge of
  // Foam_mesh_makeB, so the two buttons fill the row.
  place(Foam_mesh_ReadB, right_of(foam_mesh_app) - 60, kRow1, 60);
  foam_mesh_panel.Height = VTK_PANEL.Height;
  foam_mesh_panel.Width = foam_mesh_app.Width + 12;
  foam_mesh_panel.Top = VTK_PANEL.Top;
  foam_mesh_panel.Left = right_of(VTK_PANEL) + 3;
}

void colour_panels() {
  const platform::TColor field = platform::rgb(210, 255, 255), face = platform::rgb(215, 215, 215);
  VTK_E1.Color = VTK_E2.Color = field;
  VTK_PANEL.Color = foam_mesh_panel.Color = face;
  // The font colour of Retry is the restart state itself: white means a calculation from the
  // start, any other colour one from the saved step. Changing the colour here would change the
  // run.
  if (Retry.Font.Color == platform::clWhite) {
    Retry.Color = platform::rgb(0, 0, 55);
  } else {
    Retry.Color = VTK_E1.Color;
    Retry.Font.Color = platform::rgb(155, 155, 255);
  }
}

// A press starts a drag unless one is under way.
void press(int x, int y) {
  if (ui_panel_drag_x + ui_panel_drag_y != 0) return;
  ui_panel_drag_x = -x;
  ui_panel_drag_y = -y;
}

// A move during a drag puts VTK_PANEL under the pointer, inside the main window's client
// width (room for the mesh panel beside it) and between the top strip and the launch panel;
// the mesh panel follows.
void move(int x, int y) {
  // The sum of the two stored values tells the state: negative during a drag, zero without one.
  if (ui_panel_drag_x + ui_panel_drag_y >= 0) return;
  // Only the distance from the press point counts, so one formula serves all the widgets that can
  // be dragged: with Left 30, a press at x 10 and the pointer now at x 25, left becomes 30 + 25 -
  // 10 = 45.
  int left = std::min(VTK_PANEL.Left + x + ui_panel_drag_x, client_width() - VTK_PANEL.Width - foam_mesh_panel.Width - 2);
  // The lower limits come after the upper ones and win when the window is too small for both.
  if (left < 3) left = 2;
  int top = std::min(VTK_PANEL.Top + y + ui_panel_drag_y, Macro_Panel.Top - VTK_PANEL.Height - 6);
  top = std::max(top, 26);
  VTK_PANEL.Left = left;
  VTK_PANEL.Top = top;
  foam_mesh_panel.Top = VTK_PANEL.Top;
  foam_mesh_panel.Left = right_of(VTK_PANEL) + 3;
}

void release() { ui_panel_drag_x = ui_panel_drag_y = 0; }

}  // namespace

void vtk_wset() {
  const PanelWidths w = panel_widths();
  constexpr int kRow1 = 6;
  // Row 2 first: the blueCFD field above it is as wide as its first three controls.
  place(DEL_VTK, 6, 0, 62);
  place(vtk_combo, right_of(DEL_VTK), 0, w.read_choice);
  place(Read_VTKG2, right_of(vtk_combo), 0, 60);
  place(VTK_E1, 6, kRow1, DEL_VTK.Width + Read_VTKG2.Width + vtk_combo.Width);
  VTK_E1.Text = E_Blue.Text;
  place(VTK_E2, right_of(VTK_E1), kRow1, w.case_folder);
  place(Retry, right_of(VTK_E2), kRow1, w.restart);
  place(Foa_sol_panel, right_of(Retry), kRow1, w.application);
  place(foam_s, right_of(Foa_sol_panel), kRow1, w.buttons);

  // The first pass gave these controls Top 0, as row 2 depends on the height of VTK_E1; only their
  // Top is still to be set.
  const int row2 = bottom_of(VTK_E1) + 2;
  for (platform::Widget* c : {static_cast<platform::Widget*>(&DEL_VTK), static_cast<platform::Widget*>(&vtk_combo),
                              static_cast<platform::Widget*>(&Read_VTKG2)})
    c->Top = row2;
  place(ControlDict_B, right_of(VTK_E1), row2, 60);
  place(vtk_tcombo, foam_s.Left - (Retry.Width + Foa_sol_panel.Width), row2, Retry.Width + Foa_sol_panel.Width);
  place(VTK_S, foam_s.Left, row2, w.buttons);
  // A caption that starts with an asterisk names no application: the time choice is hidden and
  // vtks_panel takes its room. With the narrow widths vtks_panel starts at 258 and ends at 548
  // beside the choice (290 wide) or at 632 without it (374 wide).
  const bool application = !Foa_sol_panel.Caption.starts_with('*');
  vtk_tcombo.Visible = application;
  place(vtks_panel, right_of(ControlDict_B), row2, (application ? vtk_tcombo.Left : foam_s.Left) - right_of(ControlDict_B));

  VTK_PANEL.Width = right_of(foam_s) + 6;
  VTK_PANEL.Height = bottom_of(VTK_S) + 6;
  lay_out_mesh_panel();
  colour_panels();
  TForm3::show_vtk_button();
}

void VTK_PANELMouseDown(int x, int y) { press(x, y); }
void VTK_PANELMouseMove(int x, int y) { move(x, y); }
void VTK_PANELMouseUp() { release(); }
void Foa_sol_panelMouseDown(int x, int y) { press(x, y); }
void Foa_sol_panelMouseMove(int x, int y) { move(x, y); }
void foam_mesh_panelMouseDown(int x, int y) {
  press(x, y);
  VTK_PANEL.Show();
}
void foam_mesh_panelMouseMove(int x, int y) { move(x, y); }
void foam_mesh_panelMouseUp() { release(); }
void foam_mesh_appMouseDown(int x, int y) {
  press(x, y);
  VTK_PANEL.Show();
}
void foam_mesh_appMouseMove(int x, int y) { move(x, y); }
void foam_mesh_appMouseUp() { release(); }

}  // namespace rv::TForm1

namespace rv::openfoam {

void wire_openfoam_drags() {
  using platform::MouseButton, platform::ShiftState, platform::Widget;
  // The returned handlers hold the function pointer by value, so they stay valid after this
  // function has returned.
  const auto down = [](void (*f)(int, int)) {
    return [f](Widget&, MouseButton, ShiftState, int x, int y) { f(x, y); };
  };
  const auto moved = [](void (*f)(int, int)) { return [f](Widget&, ShiftState, int x, int y) { f(x, y); }; };
  const auto up = [](void (*f)()) { return [f](Widget&, MouseButton, ShiftState, int, int) { f(); }; };
  const auto wire = [&](Widget& panel, void (*pressed)(int, int), void (*dragged)(int, int), void (*released)()) {
    panel.OnMouseDown = down(pressed);
    panel.OnMouseMove = moved(dragged);
    panel.OnMouseUp = up(released);
  };
  wire(TForm1::VTK_PANEL, TForm1::VTK_PANELMouseDown, TForm1::VTK_PANELMouseMove, TForm1::VTK_PANELMouseUp);
  // Foa_sol_panel has no release handler of its own; the one of VTK_PANEL does the same work, as
  // the drag state is shared.
  wire(TForm1::Foa_sol_panel, TForm1::Foa_sol_panelMouseDown, TForm1::Foa_sol_panelMouseMove, TForm1::VTK_PANELMouseUp);
  wire(TForm1::foam_mesh_panel, TForm1::foam_mesh_panelMouseDown, TForm1::foam_mesh_panelMouseMove,
       TForm1::foam_mesh_panelMouseUp);
  wire(TForm1::foam_mesh_app, TForm1::foam_mesh_appMouseDown, TForm1::foam_mesh_appMouseMove,
       TForm1::foam_mesh_appMouseUp);
}

}  // namespace rv::openfoam
