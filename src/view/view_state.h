// Program-wide state of the model view: the projection (focus, scale, offsets, angles, turn
// centre), the display modes, the counts of the face list, the axis-frame points and the
// main window's off-screen pictures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace rv {

// ---- projection ----
extern double view_focus_x, view_focus_y;  // model x, y projected onto the offsets
extern double view_scale;                  // pixels per model unit
extern double view_offset_x, view_offset_y;  // screen point of the focus (set by the layout)
extern double view_rot_x, view_rot_y, view_rot_z;  // view angles in degrees
extern double view_rot_x_prev, view_rot_y_prev, view_rot_z_prev;  // angles of the last projection
extern std::array<double, 3> view_turn_centre;    // screen x, screen y, depth
extern std::array<double, 3> view_deform_factor;  // displacement factors x, y, z
extern std::array<double, 7> view_model_box;      // min x, y, z, max x, y, z, largest extent
extern std::array<double, 2> view_point_xy;       // last point of Kaiten_xyz

// ---- overlay boxes ----
// An overlay box on the view: left, top, width, height, drag offset x, drag offset y.
using ViewBox = std::array<std::int32_t, 6>;
// Parameter table box on the view.
extern ViewBox view_param_box;
// Post-processing boxes: file-name label, maximum/minimum label, contour legend.
extern ViewBox view_fname_box, view_maxmin_box, view_legend_box;

// ---- display modes ----
extern int view_mode;          // 1..10 nodes, 11 and more faces (see the display buttons)
extern int view_shade_mode;    // -1 normal, 0 solid faces by number, 1..6 one number, -2..-4
extern int view_shade_filter;  // -1 plain colours, 0 colours by attribute value
extern int view_elem_attr;     // 1 property, 2 material, 3 type
// Colours of solid face numbers 1 to 6 (entry 0 unused).
extern std::array<std::uint32_t, 7> view_face_color;
// The same colours as red, green, blue rows (row 0 unused), scaled by the shaded painters.
extern std::array<std::array<int, 3>, 7> view_face_rgb;

// ---- face list ----
extern std::int32_t face_count;       // faces to draw, entries 1 .. face_count
extern std::int32_t face_count_all;   // entries a builder made before the reduction
extern std::int32_t face_axis_count;  // axis-frame entries after the faces
extern std::int32_t node_bar_count;   // drawing nodes of bar tubes after node_count
// sel_elem_count, the region elements whose first face is marked, is the selection
// model's count (selection/selection_model.h).
extern std::int32_t face_build_count; // builds since start
extern std::int32_t sel_region_elem_count;  // region elements at the last twin search
extern bool view_resort;              // the depth order is stale
extern int view_shaded_drawn;         // 1 after a face drawing

// ---- axis frame ----
// Rows 0 .. view_axis_divisions + 6, 18 reals a row: model x, y, z of lines 1..3 in 0..8,
// screen x, y, depth of lines 1..3 in 9..17.
extern int view_axis_divisions;
extern std::vector<std::array<double, 18>> view_axis_points;
extern std::array<std::uint32_t, 4> view_axis_color;  // pens of axis lines 1..3 (0 unused)

// Selection frame: |view_frame_state| records of two points (model x, y, z and screen x, y,
// depth of point A in 0..5, of point B in 6..11).
extern std::vector<std::array<double, 12>> view_frame_box;
extern int view_frame_state;

// Unit octagon of bar tubes and its placed copy at both ends of the current bar.
extern std::array<std::array<double, 3>, 9> bar_ring;
extern std::array<std::array<double, 3>, 18> bar_ring_placed;

// Puts every value above back to its start value and empties the pictures.
void reset_view_state();

}  // namespace rv

namespace rv::TForm1 {

// The off-screen picture of the model view and the cut-out for pictures.
extern platform::Bitmap BakBMP;
extern platform::Bitmap BBAKBMP;
// What the main window shows: BakBMP as last copied to the window.
extern platform::Bitmap WindowBMP;

// Copies BakBMP to the window at (0, 0).
void show_back_buffer();

}  // namespace rv::TForm1
