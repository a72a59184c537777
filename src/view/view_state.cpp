/*
 * Defines the view's shared variables with their start values and can put them back.
 * kViewStateStart is built after the variables it lists, in the same file, so it sees them already
 * initialised. reset_view_state restores that list and then empties the three pictures, which are
 * not part of it.
 */
#include "view/view_state.h"

#include "shell/start_values.h"

namespace rv {

double view_focus_x = 0, view_focus_y = 0;
double view_scale = 10;
double view_offset_x = 0, view_offset_y = 0;
double view_rot_x = 0, view_rot_y = 0, view_rot_z = 0;
double view_rot_x_prev = 0, view_rot_y_prev = 0, view_rot_z_prev = 0;
std::array<double, 3> view_turn_centre{};
std::array<double, 3> view_deform_factor{};
std::array<double, 7> view_model_box{};
std::array<double, 2> view_point_xy{};

ViewBox view_param_box{5, 40, 100, 200, 0, 0};
ViewBox view_fname_box{30, 3500, 100, 20, 0, 0};
ViewBox view_maxmin_box{300, 70, 100, 20, 0, 0};
ViewBox view_legend_box{40, 60, 60, 240, 0, 0};

int view_mode = 1;
int view_shade_mode = -1;
int view_shade_filter = -1;
int view_elem_attr = 1;
std::array<std::uint32_t, 7> view_face_color{
    0, platform::rgb(0, 80, 215), platform::rgb(80, 155, 0), platform::rgb(255, 80, 0),
    platform::rgb(255, 0, 255), platform::rgb(80, 80, 80), platform::rgb(0, 0, 105)};
// Rows match view_face_color entry by entry, so a changed start colour has to be changed in both
// tables.
std::array<std::array<int, 3>, 7> view_face_rgb{
    {{0, 0, 0}, {0, 80, 215}, {80, 155, 0}, {255, 80, 0}, {255, 0, 255}, {80, 80, 80}, {0, 0, 105}}};

std::int32_t face_count = 0;
std::int32_t face_count_all = 0;
std::int32_t face_axis_count = 0;
std::int32_t node_bar_count = 0;
std::int32_t face_build_count = 0;
std::int32_t sel_region_elem_count = 0;
bool view_resort = true;
int view_shaded_drawn = 0;

int view_axis_divisions = 128;
// Defined after view_axis_divisions because its size is computed from it: 128 + 7 = 135 rows,
// numbered 0 to 134.
std::vector<std::array<double, 18>> view_axis_points(static_cast<std::size_t>(view_axis_divisions) + 7);
std::array<std::uint32_t, 4> view_axis_color{0, platform::clBlue, platform::rgb(0, 128, 0),
                                              platform::clRed};
std::vector<std::array<double, 12>> view_frame_box;
int view_frame_state = 0;

std::array<std::array<double, 3>, 9> bar_ring{};
// Two rings of nine points, one for each end of the bar.
std::array<std::array<double, 3>, 18> bar_ring_placed{};

namespace {

// A variable added above must be listed here too, or reset_view_state leaves it at its current
// value.
const StartValues kViewStateStart(
    view_focus_x, view_focus_y, view_scale, view_offset_x, view_offset_y, view_rot_x, view_rot_y,
    view_rot_z, view_rot_x_prev, view_rot_y_prev, view_rot_z_prev, view_turn_centre,
    view_deform_factor, view_model_box, view_point_xy, view_param_box, view_fname_box,
    view_maxmin_box, view_legend_box, view_mode, view_shade_mode, view_shade_filter,
    view_elem_attr, view_face_color, view_face_rgb, face_count, face_count_all, face_axis_count,
    node_bar_count, face_build_count, sel_region_elem_count, view_resort, view_shaded_drawn,
    view_axis_divisions, view_axis_points, view_axis_color, view_frame_box, view_frame_state,
    bar_ring, bar_ring_placed);

}  // namespace

void reset_view_state() {
  kViewStateStart.restore();
  // The pictures are replaced by empty ones, so the back buffer has to be sized again before the
  // next drawing; reset_view does this with Form1_resize_je.
  TForm1::BakBMP = platform::Bitmap();
  TForm1::BBAKBMP = platform::Bitmap();
  TForm1::WindowBMP = platform::Bitmap();
}

}  // namespace rv

namespace rv::TForm1 {

platform::Bitmap BakBMP;
platform::Bitmap BBAKBMP;
platform::Bitmap WindowBMP;

void show_back_buffer() { WindowBMP = BakBMP; }

}  // namespace rv::TForm1
