/*
 * Creates the program's windows in a fixed sequence and puts forms and program-wide variables back
 * to their starting values within the running process. The two jobs take their forms from
 * different places: creation walks the table below, while the reset walks the platform's own list
 * of forms. The reset works from the outside in, first the forms, then the platform's pending
 * events and dialog records, then the variables of one subsystem after another. It holds no state
 * of its own beyond the constant table; the data it resets belongs to the subsystems.
 */
#include "shell/program_main.h"

#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/wall_temperatures.h"
#include "help/help_window.h"
#include "import/face_numbering.h"
#include "import/frontistr_mesh_reader.h"
#include "import/import_entry.h"
#include "import/nastran_deck_reader.h"
#include "interpreter/card_templates.h"
#include "decks/decks_reset.h"
#include "interpreter/interpreter_reset.h"
#include "interpreter/solver_sweep.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/text_items.h"
#include "interpreter/quadratic_window.h"
#include "launchers/prepost_strip.h"
#include "mesh/mesh_reset.h"
#include "selection/named_sets.h"
#include "selection/selection_model.h"
#include "launchers/priority_monitor.h"
#include "interpreter/script_variables.h"
#include "params/output_item_text.h"
#include "params/param_picture_window.h"
#include "params/item_tabs.h"
#include "params/param_push.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "selection/selection_list_window.h"
#include "selection/selection_strip.h"
#include "shell/axis_marker_dialog.h"
#include "shell/capacities.h"
#include "shell/colour_set.h"
#include "shell/settings_controls.h"
#include "launchers/launch_panel.h"
#include "launchers/prepost_strip.h"
#include "launchers/priority_jobs.h"
#include "launchers/script_display_panel.h"
#include "shell/control_lock.h"
#include "shell/empty_window.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "shell/instance_control.h"
#include "shell/model_tables.h"
#include "shell/solver_detection.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/colour_settings_window.h"
#include "runs/runs_reset.h"
#include "view/image_capture_window.h"
#include "view/main_window.h"
#include "view/view_navigation.h"
#include "view/view_reset.h"
#include "view/view_window.h"

namespace rv {

namespace {

// The windows in start-up order. Naming each one here also keeps it in the program.
platform::Form* const kStartupOrder[] = {
    &TForm1::Form,  &TForm2::Form,  &TForm3::Form,  &TForm4::Form,  &TForm5::Form,
    &TForm6::Form,  &TForm7::Form,  &TForm8::Form,  &TForm9::Form,  &TForm10::Form,
    &TForm11::Form, &TForm13::Form, &TForm14::Form, &THELP::Form,   &TForm16::Form,
    &TForm17::Form, &TForm18::Form,
};

}  // namespace

// The table's order is the creation order, and each Create returns before the next begins, so code
// in one window's creation can count only on the windows listed before it. THELP, for instance,
// comes after TForm14 and before TForm16. The entries are addresses of existing objects, so none
// is null and nothing here has to be freed.
void create_windows() {
  for (platform::Form* form : kStartupOrder) form->Create();
}

// Creates no window. Nothing registers itself for this sequence: a subsystem that gains variables
// outside its form needs its own call here, or this function leaves their old values in place.
void reset_program() {
  // Forms go first, so anything a later reset writes to a control stays; run at the end, this loop
  // could overwrite it.
  for (platform::Form* form : platform::all_forms()) form->reset_all();
  // Follows the form loop so that events raised while forms are being reset are dropped along with
  // the older ones.
  platform::clear_events();
  platform::clear_dialog_queue();
  platform::clear_dialog_log();
  // Program-wide variables, in the order the main window's creation sets them.
  reset_ui_flags();
  reset_capacities();
  reset_model_tables();
  reset_view();
  reset_view_navigation();
  TForm2::reset_script_window();
  reset_work_folder();
  reset_instance_control();
  reset_startup();
  reset_solver_detection();
  reset_control_lock();
  TForm13::reset_information_window();
  reset_hx_state();
  reset_wall_temperatures();
  reset_result_state();
  reset_post_panel();
  reset_interpreter_state();
  reset_decks();
  reset_card_checks();
  reset_parameter_commands();
  reset_param_study_state();
  reset_output_texts();
  reset_item_tabs();
  clear_param_history();
  reset_solver_sweep();
  reset_card_context();
  reset_script_values();
  reset_mesh_state();
  // Placed after reset_mesh_state, so neither selection reset runs against the previous mesh
  // state.
  selection::reset_selection_state();
  selection::reset_named_sets();
  reset_import_entry();
  reset_frontistr_sections();
  reset_you_poa_bou();
  reset_face_numbering();
  reset_runs();
  reset_colour_set();
  launchers::reset_launch_panel_sizes();
  settings::reset_parked_controls();
  TForm18::reset_strip_state();
  launchers::reset_priority_jobs();
  TForm1::reset_script_display_panel();
}

}  // namespace rv
