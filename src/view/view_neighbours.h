// What the model view reads from subsystems that are not built yet (selection strip, model
// import, post-processing, axes, shading, parameter table), in the least form the drawing
// needs: values with their start state and services that draw nothing. A subsystem that
// builds one of them moves it into its own header and deletes it here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "view/axes.h"
#include "view/constraint_markers.h"
#include "view/image_capture_window.h"
#include "view/node_pictures.h"
#include "view/shaded_painting.h"
#include "view/view_window.h"
#include "launchers/launch_panel.h"

namespace rv {

// Selection: the strip item last applied. The element index floor and the coincidence
// tolerance are the selection model's (selection/selection_model.h).
extern int sel_strip_column;

// Model import: added to every node number read; the highest old number for an addition.
extern std::int32_t node_label_offset;

// Post-processing: magnification of the deformed shape; whether the post panel's
// deformed-shape button "変形図" is lowered; whether a contour plot is on the view.
extern double res_deform_scale;
extern bool res_deform_button_down;
extern bool res_contour_shown;

// An overlay box on the view: left, top, width, height, drag offset x, drag offset y.
using ViewBox = std::array<std::int32_t, 6>;
// Parameter table box on the view.
extern ViewBox view_param_box;
// Post-processing boxes: file-name label, maximum/minimum label, contour legend.
extern ViewBox view_fname_box, view_maxmin_box, view_legend_box;
// Rank of the extreme value marked on the view (0: none).
extern int res_rank_shown;

// Selected-items window: the lines of its element list.
extern std::vector<std::string> sel_elem_list_lines;

void reset_view_neighbours();

}  // namespace rv

namespace rv::TForm1 {
void Para_out();               // the parameter table
// The parameter table drawn in its box on the window, highlighted when the flag is true.
void Para_outm(bool lred);
void Para_click(int xx, int yy);  // a click inside the parameter table
}  // namespace rv::TForm1
