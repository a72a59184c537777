/*
 * Defines the variables that the interpreter's commands share during a script run and puts them
 * back in one call. The values written at the definitions are the start values: kRunStateStart is
 * built from the variables after they are initialised, and reset_run_state restores through it.
 * Slot 0 of the level arrays is a spare, so a level number serves directly as an index.
 */
#include "interpreter/run_state.h"

#include "interpreter/command_line.h"
#include "shell/start_values.h"

namespace rv {

std::int32_t scr_error_stop = 0;
std::int32_t scr_error_written = 0;
std::int32_t scr_rapid_mode = 0;
std::int32_t scr_interp_shortest = 0;
std::int32_t scr_file_input_used = 0;
std::int32_t scr_side_block_mode = 0;
std::int32_t scr_save_run = 0;
std::int32_t scr_reverse_new = 0;

std::int32_t scr_if_depth = 0;
std::array<std::int32_t, kIfLevels + 1> scr_if_open{};
// Filled with 1 rather than zeroed, because 0 marks a level whose lines are skipped.
std::array<std::int32_t, kIfLevels + 1> scr_if_taken = filled_array<std::int32_t, kIfLevels + 1>(1);

std::array<bool, 11> scr_loop_active{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_first = filled_array<std::int32_t, kLoopLevels + 1>(1);
std::array<std::int32_t, kLoopLevels + 1> scr_loop_last = filled_array<std::int32_t, kLoopLevels + 1>(1);
std::array<std::int32_t, kLoopLevels + 1> scr_loop_line{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_passes{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_counter{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_step = filled_array<std::int32_t, kLoopLevels + 1>(1);
std::array<std::int32_t, kLoopLevels + 1> scr_loop_base{};
std::array<bool, kLoopLevels + 1> scr_loop_var_flag{};
std::array<std::string, kLoopLevels + 1> scr_loop_name;

std::string scr_goto_label = "aa";
// No quit line passed yet, and a limit of 1.
std::array<std::int32_t, 2> scr_quit_count{0, 1};
std::int32_t scr_provisional = 0;

std::int32_t scr_file_count = 0;
std::int32_t scr_slot = 1;
std::array<std::string, 7> scr_slot_path;
std::string path_script;
std::string path_script_folder;
std::string path_read_script;
std::int32_t scr_text_changed = 0;

double scr_version = 0.0;
std::string scr_start_time_text;
std::string scr_end_time_text;
std::int64_t scr_start_tick = 0;
bool scr_run_refused = false;
std::array<std::int64_t, 6> scr_phase_time{};

std::array<std::string, 31> scr_launch_path;
std::array<std::string, 3> out_file_name;

namespace TForm2 {
bool skip_m = false;
std::array<std::int32_t, 2001> eq_n{};
std::array<std::string, 202> Vname;
}  // namespace TForm2

// Looks at levels 1 to 5 and ignores slot 0 and flags 6 to 10. Array and parameter declarations
// use it to refuse being run inside a loop.
bool any_loop_active() {
  for (int k = 1; k <= kLoopLevels; ++k)
    if (scr_loop_active[k]) return true;
  return false;
}

namespace {

// Must stay below the definitions: globals of one source file are initialised in order of
// definition, so here the strings and arrays already hold their start values. A new state variable
// has to be added to this list too, or reset_run_state leaves it as the last run set it.
const StartValues kRunStateStart(
    scr_error_stop, scr_error_written, scr_rapid_mode, scr_interp_shortest, scr_file_input_used,
    scr_side_block_mode, scr_save_run, scr_reverse_new, scr_if_depth, scr_if_open, scr_if_taken,
    scr_loop_active, scr_loop_first, scr_loop_last, scr_loop_line, scr_loop_passes,
    scr_loop_counter, scr_loop_step, scr_loop_base, scr_loop_var_flag, scr_loop_name,
    scr_goto_label, scr_quit_count, scr_provisional, scr_file_count, scr_slot, scr_slot_path,
    path_script, path_script_folder, path_read_script, scr_text_changed, scr_version,
    scr_start_time_text, scr_end_time_text, scr_start_tick, scr_run_refused, scr_phase_time, TForm2::skip_m,
    TForm2::eq_n, TForm2::Vname, scr_launch_path, out_file_name);

}  // namespace

void reset_run_state() { kRunStateStart.restore(); }

}  // namespace rv
