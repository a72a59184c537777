/*
 * Holds view, selection and post-processing state as plain globals, with one function that puts
 * them back to their start values.
 */
#include "view/view_neighbours.h"

#include <algorithm>
#include <string>


#include "shell/model_tables.h"
#include "view/face_painting.h"
#include "view/model_counts.h"
#include "view/face_list.h"
#include "view/view_navigation.h"

namespace rv {

int sel_strip_column = -1;
std::int32_t node_label_offset = 0;
double res_deform_scale = 10.0;
bool res_deform_button_down = false;
bool res_contour_shown = false;
// The last two numbers are the drag offset, and both at zero mean the box is not held; a press at
// (5, 50) stores 0 and -10.
ViewBox view_param_box{5, 40, 100, 200, 0, 0};
ViewBox view_fname_box{30, 3500, 100, 20, 0, 0};
ViewBox view_maxmin_box{300, 70, 100, 20, 0, 0};
ViewBox view_legend_box{40, 60, 60, 240, 0, 0};
int res_rank_shown = 0;
std::vector<std::string> sel_elem_list_lines;

// Repeats the initialisers above, so a changed start value must be changed in both places.
void reset_view_neighbours() {
  sel_strip_column = -1;
  node_label_offset = 0;
  res_deform_scale = 10.0;
  res_deform_button_down = false;
  res_contour_shown = false;
  view_param_box = {5, 40, 100, 200, 0, 0};
  view_fname_box = {30, 3500, 100, 20, 0, 0};
  view_maxmin_box = {300, 70, 100, 20, 0, 0};
  view_legend_box = {40, 60, 60, 240, 0, 0};
  res_rank_shown = 0;
  sel_elem_list_lines.clear();
}

}  // namespace rv

namespace rv::TForm1 {
}  // namespace rv::TForm1
