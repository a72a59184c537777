// Coordinate axes and frames of the model view: the global axis marker (X, Y and Z arrows
// with letters at the model origin), the axis frame that the face picture sorts with the
// faces, the numbered coordinate systems of scripts drawn as small triads with an arc arrow,
// the frame picture, and the axis display mode with the range of numbered systems shown.
#pragma once

#include <array>
#include <cstdint>

#include "platform/canvas.h"

namespace rv {

// Rows 1..22 of the marker: local x, y, z (0..2) and model x, y, z (3..5). Row 1 origin,
// 2..4 the tips, 5..10 the barbs of the X, Y, Z arrowheads, 11..22 the letters X, Y, Z.
extern std::array<std::array<double, 6>, 23> view_triad_points;
// Those rows on the screen in whole pixels.
extern std::array<platform::TPoint, 23> view_triad_screen;
// Rows 1..37 of the arc arrow of a numbered system: inner point A (0..2), outer point B (3..5).
extern std::array<std::array<double, 6>, 38> view_csys_arc;

// The strip's axis button "座標" is lowered: axes drawn, the axis frame sorted with faces.
// Reads and writes the bevel of the button.
struct AxisButtonState {
  operator bool() const;
  AxisButtonState& operator=(bool lowered);
};
extern AxisButtonState sel_axis_frame_down;

// A model point with the current view: screen x, screen y and depth (as the projection puts
// the nodes), and the same in whole screen pixels.
std::array<double, 3> view_point(double x, double y, double z);
// A turn about the three axes as cosines and sines, worked out once for many points.
struct ViewTurn {
  double cos_x, sin_x, cos_y, sin_y, cos_z, sin_z;
  // The turn of angles in degrees about x, y and z; the view's current turn.
  static ViewTurn of(double rx, double ry, double rz);
  static ViewTurn current();
};
// view_point with the turn given (the same numbers while the view does not change).
std::array<double, 3> view_point(const ViewTurn& turn, double x, double y, double z);
platform::TPoint marker_point(double x, double y, double z);
// The lines of the selection frame (from line 13 when view_frame_state is negative) in
// black, each in four pieces between its projected ends.
void draw_frame_lines(platform::TCanvas& c);

void reset_axes();

// Axis-marker sizes: rows 0..4 (arrow length, two arc radii, head length, head angle);
// column 0 the current setting, column k the one kept for launch entry k.
using AxisMarkerSizes = std::array<std::array<double, 31>, 5>;
extern AxisMarkerSizes view_axis_marker;
void reset_axis_marker_sizes();

}  // namespace rv

namespace rv::TForm1 {

// Geometry of the global marker and the axis frame.
void Jiku_shokika_0();
// Geometry of the triad of a numbered system (rows 1..10).
void Jiku_shokika();
// Arc of a numbered system and the model coordinates of the 22 rows, placed at (x0, y0, z0)
// and turned by rotx, roty, rotz degrees.
void jiku_make(int n, double x0, double y0, double z0, double rotx, double roty, double rotz);
// The global marker into the back buffer; the same straight onto the window while dragging.
void Byouga_Jiku_0();
void Byouga_Jiku_0c();
// The numbered systems (axis display mode 3).
void Byouga_Jiku();
void byouga_jiku_entou();
// The frame picture into the back buffer and the window.
void Byouga_Frame();
// Colours of the axis buttons and the node-number button by the axis display mode.
void zahyou_marc();
// Keeps the range of numbered systems ordered and shows it.
void j_onof(bool onn);
// Menu entries "なし", "全体座標のみ", "全体座標＆円筒座標".
void h_zahyou_1Click();
void h_zahyou_2Click();
void h_zahyou_3Click();
// The panels "全体系" and "円筒系" of the cylindrical-coordinate panel: the global axes, or
// the global axes with the numbered systems.
void zent_hyoujiClick();
void ent_hyoujiClick();
// Wires the menu entries and panels above (at the main window's creation).
void wire_axis_display();

}  // namespace rv::TForm1

namespace rv::TForm3 {

// Axis display mode |j|: 1 none, 2 global axes, 3 global and numbered systems; redraws.
void zahyou_set(int j);

}  // namespace rv::TForm3
