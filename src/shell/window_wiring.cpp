/*
 * Runs the wiring function of one window after another. The order of the calls decides which
 * handler a shared widget ends up with, so a new window's call has to be placed with that in mind.
 */
#include "shell/window_wiring.h"

#include "help/help_window_ops.h"
#include "launchers/launch_runs.h"
#include "launchers/prepost_strip.h"
#include "launchers/priority_monitor.h"
#include "results/post_panel.h"
#include "script_window/script_window_frame.h"
#include "selection/selection_list_handlers.h"
#include "selection/strip_column_model.h"
#include "shell/axis_marker_dialog.h"
#include "view/image_capture_window.h"
#include "view/main_window.h"
#include "view/view_window.h"

namespace rv {

void wire_windows() {
  TForm1::wire_main_window();
  // Also works on the main window, so where both calls reach a widget, this one's handler stays.
  TForm1::wire_launch_panel();  // the launch panel and the editor panel on the main window
  TForm2::wire_script_window();
  TForm4::wire_strip_events();
  TForm5::wire_axis_marker_dialog();
  TForm6::wire_selection_list();
  TForm7::wire_view_window();
  TForm8::wire_capture_window();
  TForm11::wire_post_panel();
  THELP::wire_help_window();
  TForm16::wire_priority_monitor();
  TForm18::wire_prepost_strip();
}

}  // namespace rv
