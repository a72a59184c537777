/*
 * Restores the view's state module by module and then sizes the main window's view again.
 */
#include "view/view_reset.h"

#include "view/axes.h"
#include "view/colour_dialog.h"
#include "view/image_capture_window.h"
#include "view/face_painting.h"
#include "view/range_box.h"
#include "view/model_counts.h"
#include "view/view_layout.h"
#include "view/view_state.h"
#include "view/view_window.h"

namespace rv {

void reset_view() {
  reset_view_state();
  reset_model_counts();
  reset_colour_dialog();
  reset_range_box();
  reset_attribute_rank();
  TForm4::reset_brightness();
  reset_axis_marker_sizes();
  reset_registered_views();
  reset_image_capture();
  // Comes last because reset_view_state has replaced the back buffer with an empty bitmap.
  TForm1::Form1_resize_je();
}

}  // namespace rv
