/*
 * Redraws the view from state shared with the rest of the program. It blanks BakBMP first, then
 * sets the display flags and view mode, because the fitting, projection and drawing calls that
 * follow are handed no model and no mode.
 */
#include "view/whole_model_view.h"

#include "platform/application.h"
#include "shell/model_tables.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_fitting.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

constexpr int kAllElements = 12;  // view mode: the element faces of the model
constexpr int kShownNodes = 1;    // view mode: the shown nodes

void clear_view() {
  BakBMP.Canvas.Brush.Color = platform::clWhite;
  BakBMP.Canvas.FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
}

void show_everything() {
  // Numbers start at 1, so both loops include the count itself.
  for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 1) = 1;
  for (std::int32_t e = 1; e <= elem_count; ++e) elem_flag.at(e, 1) = 1;
}

}  // namespace

void show_whole_model() {
  if (platform::headless()) return;
  clear_view();
  if (node_count <= 0) {
    show_back_buffer();
    return;
  }
  show_everything();
  view_mode = elem_count > 0 ? kAllElements : kShownNodes;
  TForm4::Auto_Focus_size_traceend();
  Kaiten(view_rot_x, view_rot_y, view_rot_z);
  view_resort = true;
  byouga_byouga();
  byouga_x();
  show_back_buffer();
}

}  // namespace rv::TForm1
