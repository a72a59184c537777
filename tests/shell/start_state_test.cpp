// The program's state once its windows are created (the main block before the start-up
// sequence, which reads the settings file and runs the start-up script), value by value,
// against the start values the main window's creation gives the values other subsystems own,
// and the built-in registered views.

#include <charconv>
#include <map>

#include "decks/batch_slots.h"
#include "decks/output_list.h"
#include "heat_exchanger/hx_state.h"
#include "import/face_numbering.h"
#include "interpreter/command_line.h"
#include "interpreter/run_state.h"
#include "launchers/script_display_panel.h"
#include "params/output_item_text.h"
#include "params/param_study_state.h"
#include "results/result_state.h"
#include "runs/run_sequence.h"
#include "script_window/script_slots.h"
#include "selection/edge_list.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/instance_control.h"
#include "shell/program_main.h"
#include "shell/shell_test_env.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/view_navigation.h"
#include "view/view_state.h"
#include "view/view_window.h"

namespace rv {
namespace {

// Both tests call create_program() first and then read the program's global variables directly.
// Each value is turned into text and compared with the expected text, so one table can hold
// numbers, strings and whole sequences side by side.
class StartState : public testing_env::ShellEnv {
 protected:
  // The program's own start up to the start-up sequence.
  static void create_program() {
    wire_shell_handlers();
    create_windows();
    // ASSERT_FALSE compiles only in a function that returns void, so the helper must keep that
    // return type. A failure here leaves the helper, not the test that called it.
    ASSERT_FALSE(TForm1::start_refused());
  }
};

// A value as text: numbers in their shortest form, so 1.08 reads "1.08" and 100000000 "1e+08".
std::string text(double v) {
  // The shortest form of a double takes at most 24 characters, so 32 are enough for every value.
  // to_chars writes no terminating zero, which is why the string is built from the start and end
  // pointers.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}
// The quotes tell a string from a number: an empty string reads as two quotes, and the string 4
// cannot pass for the number 4. Integers take the overload above, converted to double.
std::string text(const std::string& s) { return '"' + s + '"'; }
// Both ends are included, so 1 to 30 reads thirty values and skips index 0. The elements 40, 60,
// 60 and 240 come out as "40 60 60 240", with no blank at either end.
template <class Seq>
std::string text_seq(const Seq& values, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t k = from; k <= to; ++k) out += (k == from ? "" : " ") + text(static_cast<double>(values.at(k)));
  return out;
}
// The sequence must have at least one element, because the last index is taken as size() - 1.
template <class Seq>
std::string text_seq(const Seq& values) {
  return text_seq(values, 0, values.size() - 1);
}
// The same text `value` repeated `n` times.
std::string repeated(const std::string& value, std::size_t n) {
  std::string out;
  // The blank goes before each copy except the first, the same spacing as text_seq and joined, so
  // the results can be compared directly: "4" three times gives "4 4 4".
  for (std::size_t k = 0; k < n; ++k) out += (k == 0 ? "" : " ") + value;
  return out;
}
// Like text_seq but without the cast to double, so string elements reach the quoting overload. Two
// empty paths read as two pairs of quotes with a blank between them.
template <class Seq>
std::string joined(const Seq& values, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t k = from; k <= to; ++k) out += (k == from ? "" : " ") + text(values.at(k));
  return out;
}

// got is a copy of the text made when the row is built. Later changes to the program's variables
// do not show in it.
struct Row {
  const char* name;
  std::string got;
  std::string want;
};

// EXPECT_EQ does not stop at a failure, so one run reports every row that differs, each with its
// name.
void expect_rows(const std::vector<Row>& rows) {
  for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.name;
}

// create_program() must come before the table, since building the rows already reads the
// variables. Tables read from index 1, such as the batch slots and the launch entries, leave cell
// 0 unchecked. "1.08" matches only a variable held as a double: a float widened to double would
// print digits beginning 1.08000004.
TEST_F(StartState, TheMainWindowsCreationLeavesTheStartValuesOfOtherSubsystems) {
  create_program();
  expect_rows({
      {"ui_stop", text(ui_stop), "0"},
      {"node_count", text(node_count), "-1"},
      {"elem_count", text(elem_count), "0"},
      {"res_layer_top", text(res_layer_top), "0"},
      {"res_layer_bottom", text(res_layer_bottom), "1"},
      {"ui_confirm_exit", text(ui_confirm_exit), "1"},
      {"cap_param", text(cap_param), "780"},
      {"cap_var", text(cap_var), "2500"},
      {"cap_script_array", text(cap_script_array), "5"},
      {"ui_english", text(ui_english), "0"},
      {"ui_edition_hx", text(ui_edition_hx), "0"},
      {"run_solver_code of every batch slot", text_seq(run_solver_code, 1, kBatchSlots),
       repeated("0", kBatchSlots)},
      {"ui_program_version", text(ui_program_version), "1.43063"},
      {"ui_version_text", text(ui_version_text), "\"  15J\""},
      {"run_deck_ext", text(run_deck_ext), "\".nas\""},
      {"cap_out_file", text(cap_out_file), "25000"},
      {"set_count", text(set_count), "0"},
      {"ui_epanel_left", text(ui_epanel_left), "10"},
      {"ui_epanel_top", text(ui_epanel_top), "45"},
      {"scr_launch_current", text(scr_launch_current), "1"},
      {"view_pan_step_by_launch 1..30", text_seq(view_pan_step_by_launch, 1, 30), repeated("4", 30)},
      {"hx_title_v5", text(hx_title_v5), "20"},
      {"hx_ref_temp", text(hx_ref_temp), "0"},
      {"view_legend_box", text_seq(view_legend_box, 0, 3), "40 60 60 240"},
      {"view_fname_box left, top", text_seq(view_fname_box, 0, 1), "30 3500"},
      {"view_maxmin_box", text_seq(view_maxmin_box, 0, 2), "300 70 100"},
      {"view_param_box", text_seq(view_param_box), "5 40 100 200 0 0"},
      {"view_mode", text(view_mode), "1"},
      {"run_slot_count", text(run_slot_count), "0"},
      {"ui_busy", text(ui_busy), "0"},
      {"view_rot_step", text(view_rot_step), "2"},
      {"view_zoom_step", text(view_zoom_step), "1.08"},
      {"view_pan_step", text(view_pan_step), "8"},
      {"res_deform_scale", text(res_deform_scale), "10"},
      {"sel_label_step", text(sel_label_step), "1"},
      {"sel_node_label_min", text(sel_node_label_min), "1"},
      {"sel_node_label_max", text(sel_node_label_max), "1e+08"},
      {"view_focus_x", text(view_focus_x), "0"},
      {"view_focus_y", text(view_focus_y), "0"},
      {"view_scale", text(view_scale), "10"},
      {"view_rot_x", text(view_rot_x), "0"},
      {"view_rot_y", text(view_rot_y), "0"},
      {"view_rot_z", text(view_rot_z), "0"},
      {"view_elem_attr", text(view_elem_attr), "1"},
      {"scr_slot_path 1..6", joined(scr_slot_path, 1, 6), repeated("\"\"", 6)},
      {"scr_launch_path 1..30", joined(scr_launch_path, 1, 30), repeated("\"\"", 30)},
      {"face_no_hexa", text_seq(face_no_hexa), "0 1 2 3 4 5 6"},
      {"view_capture_rect", text_seq(view_capture_rect), "120 80 520 370 400 290"},
      {"scr_text_changed", text(scr_text_changed), "0"},
      {"path_data_name", text(path_data_name), "\"Missttei\""},
      {"res_contour_shown", text(res_contour_shown), "0"},
      {"hx_data_loaded", text(hx_data_loaded), "0"},
      {"run_active", text(run_active), "0"},
      {"path_read_script", text(path_read_script), "\"\""},
      {"param_data_file", text(param_data_file), "\"\""},
      {"edge_list row 0 first integer", text(edge_list.at(0).a), "1"},
  });
}

// The map lists only rows with a rotation, while the focus mark depends on the row number alone.
// Rows 7 and 8 therefore have the mark but no rotation, and rows 17 and 18 repeat the rotations of
// rows 1 and 2 without the mark.
TEST_F(StartState, TheBuiltInRegisteredViewsAreInPlace) {
  create_program();
  // Rotation x, y, z in thousandths of a degree; rows 1 to 12 carry the automatic-focus mark
  // in both focus columns; every other cell is 0.
  const std::map<std::size_t, std::string> rotations = {
      {1, "-126567 -53439 120942"}, {2, "-42192 -53439 47800"},    {3, "-15000 17000 0"},
      {4, "-15000 -17000 0"},       {5, "15000 163000 0"},         {6, "15000 -163000 0"},
      {9, "-46406 203907 -291094"}, {10, "227812 209531 293906"}, {11, "-39774 151874 -240773"},
      {12, "225008 213758 119531"}, {17, "-126567 -53439 120942"}, {18, "-42192 -53439 47800"},
  };
  // Every row is visited, row 0 and those after 18 included, so a stray value in a row that should
  // be empty fails too.
  for (std::size_t r = 0; r < view_registered.size(); ++r) {
    const auto found = rotations.find(r);
    const std::string rotation = found == rotations.end() ? "0 0 0" : found->second;
    // The mark is -1000000, which the shortest form writes as -1e+06. Row 3 as a whole reads
    // "-15000 17000 0 -1e+06 -1e+06 0 0", seven cells.
    const std::string focus = r >= 1 && r <= 12 ? "-1e+06 -1e+06" : "0 0";
    // The rotation first, the focus after it, then the scale and the unused cell.
    EXPECT_EQ(text_seq(view_registered[r]), rotation + " " + focus + " 0 0") << "view_registered row " << r;
  }
}

}  // namespace
}  // namespace rv
